#include "modes/pve/maze/MazeBoxPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "data/tables/TableEnums.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "engine/ui/Widget.h"
#include "gameui/thumbs/MazeItemThumbScript.h"
#include "lobby/CLobbyUIManager.h"
#include "modes/pve/maze/MazeFloorView.h"
#include "modes/pve/maze/MazeInfoPanel.h"
#include "modes/pve/maze/MazeRun.h"
#include "net/commands/MazeCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kMazeBoxPopupArea = "maze";
constexpr int K(MAZE_TYPE t) { return static_cast<int>(t); }
// The dim and the popup layer draw above the views (the hero list's panel is at 4).
constexpr int kDimPanelDepth = 6;
using P = MazeInfoPanel;

}  // namespace

void MazeBoxPopup::Build(GameObject& panel) {
  auto send = layerui::MessageSender(panel);
  // The popup layer: the box, the reward view.
  m_dim = &layerui::MakeSprite("Dim", &panel, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 60)->gameObject();
  m_dim->GetComponent<engine::ui::Sprite>()->SetTouchable(true);
  m_popup = GameObject::Create("Popup", &panel);
  // Above every view's widgets, the squad's thumbnails (drawn high for the result popups) too:
  // the dim darkens them and takes their taps while a box or its rewards show.
  m_dim->AddComponent<engine::ui::Panel>()->SetDepth(kDimPanelDepth);
  m_popup->AddComponent<engine::ui::Panel>()->SetDepth(kDimPanelDepth + 1);
  m_box = GameObject::Create("Box", m_popup);
  m_boxLabel = layerui::MakeLabel("BoxLabel", m_box, {0, 80, 0}, 560, 40, 26, 72);
  m_boxPicture = layerui::MakeSprite("BoxPicture", m_popup, P::kBoxLandAt, 200, 160, "maze_box_a",
                                     Color::FromBytes(0xc8, 0x90, 0x40), 70);
  m_boxPicture->SetTouchable(false);
  m_boxPicture->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(send("OnClickOpenBox"));
  // The flight: position and size together, the position's end landing the box.
  GameObject& boxPicture = m_boxPicture->gameObject();
  m_boxMove = boxPicture.AddComponent<engine::ui::TweenPosition>();
  m_boxMove->to = P::kBoxLandAt;
  m_boxScale = boxPicture.AddComponent<engine::ui::TweenScale>();
  m_boxScale->from = {P::kBoxStartScale, P::kBoxStartScale, 1};
  m_boxScale->to = {1, 1, 1};
  for (engine::ui::UITweener* t :
       {static_cast<engine::ui::UITweener*>(m_boxMove), static_cast<engine::ui::UITweener*>(m_boxScale)}) {
    t->duration = P::kBoxFlightSeconds;
    t->ease = engine::tween::Ease::EaseOutCubic;
    t->tweenGroup = P::kBoxTweenGroup;
    t->SetEnabled(false);
  }
  m_boxMove->AddOnFinished(send("OnFinishMoveBox"));
  // The enemy's marker: from its cell to the middle, growing, the position's end ending it.
  m_enemy = &layerui::MakeSprite("EnemyMarker", m_popup, P::kBoxLandAt, 120, 120, "maze_obj_enemy",
                                 Color::FromBytes(0xd0, 0x40, 0x40), 70)
                 ->gameObject();
  m_enemyMove = m_enemy->AddComponent<engine::ui::TweenPosition>();
  m_enemyMove->to = P::kBoxLandAt;
  auto* enemyScale = m_enemy->AddComponent<engine::ui::TweenScale>();
  enemyScale->from = {P::kBoxStartScale, P::kBoxStartScale, 1};
  enemyScale->to = {1, 1, 1};
  for (engine::ui::UITweener* t :
       {static_cast<engine::ui::UITweener*>(m_enemyMove), static_cast<engine::ui::UITweener*>(enemyScale)}) {
    t->duration = P::kEnemyFlightSeconds;
    t->ease = engine::tween::Ease::EaseOutCubic;
    t->SetEnabled(false);
  }
  m_enemyMove->AddOnFinished(send("OnFinishActionFindEnemy"));
  m_reward = GameObject::Create("Reward", m_popup);
  layerui::MakeSprite("RewardBack", m_reward, {0, 0, 0}, 620, 460, "popup_back", Color::FromBytes(0x30, 0x34, 0x48),
                      64);
  m_rewardTitle = layerui::MakeLabel("RewardTitle", m_reward, {0, 180, 0}, 560, 40, 28, 72);
  m_rewardPoint = layerui::MakeLabel("RewardPoint", m_reward, {0, 130, 0}, 560, 30, 22, 72);
  for (int i = 0; i < kRewardCells; ++i)
    m_rewardItems[i] = gameui::MazeItemThumbScript::Make(*m_reward, "RewardItem" + std::to_string(i),
                                                         {static_cast<float>((i % 3) * 170 - 170),
                                                          static_cast<float>(40 - (i / 3) * 150), 0},
                                                         130);
  layerui::MakeButton("RewardClose", m_reward, {0, -190, 0}, 200, 64, Localization::Get("BUTTON_OK"),
                      send("OnClickCloseRewardPopup"), nullptr, 74);
  // Each presentation shows its own part of the popup layer.
  for (GameObject* o : {m_enemy, m_box, &m_boxPicture->gameObject(), m_reward}) o->SetActive(false);
}

void MazeBoxPopup::Hide() {
  m_popup->SetActive(false);
  m_dim->SetActive(false);
  // A flight cut short by the hidden layer never ends by itself.
  m_bEnemyFlying = false;
}

void MazeBoxPopup::HideLayer() { m_popup->SetActive(false); }

void MazeBoxPopup::Reset() {
  // A box presentation cut short by leaving the panel starts afresh.
  m_bPointBoxOpening = false;
  m_bBoxLanded = false;
  m_bEnemyFlying = false;
}

bool MazeBoxPopup::layerShown() const { return m_popup->activeSelf(); }
bool MazeBoxPopup::boxShown() const { return m_popup->activeSelf() && m_box->activeSelf(); }
bool MazeBoxPopup::rewardShown() const { return m_popup->activeSelf() && m_reward->activeSelf(); }

// --- Boxes ---

void MazeBoxPopup::SetBox(int nPosition) {
  m_popup->SetActive(true);
  GameObject& picture = m_boxPicture->gameObject();
  picture.SetActive(true);
  // No tap until it has landed.
  m_boxPicture->SetTouchable(false);
  m_bBoxLanded = false;
  picture.transform().SetLocalScale({P::kBoxStartScale, P::kBoxStartScale, 1});
  if (m_run.pointReward) {
    picture.transform().SetLocalPosition(P::kPointBoxAt);
    m_boxPicture->SetSpriteName("maze_box_d");
    const std::string name = Localization::Get("MAZE_BOX_1");
    m_boxLabel->SetText(Format(Localization::Get("MAZE_FIND_BOX"), name));
    m_rewardTitle->SetText(name);
    return;
  }
  if (nPosition >= 0 && nPosition < P::kCells)
    picture.transform().SetLocalPosition(P::CellAnchor(nPosition) + engine::Vec3{0, P::kGridY, 0});
  const char* name = nullptr;
  const char* key = nullptr;
  const int floor = m_run.floor;
  if (floor >= 1 && floor <= 3) name = "maze_box_a", key = "MAZE_BOX_4";
  else if (floor >= 4 && floor <= 5) name = "maze_box_b", key = "MAZE_BOX_3";
  else if (floor >= 6 && floor <= 8) name = "maze_box_c", key = "MAZE_BOX_2";
  if (!name) return;
  m_boxPicture->SetSpriteName(name);
  const std::string text = Localization::Get(key);
  m_rewardTitle->SetText(text);
  m_boxLabel->SetText(Format(Localization::Get("MAZE_FIND_BOX"), text));
}

void MazeBoxPopup::ActionBox() {
  // From where the picture stands now; every flight tween of the popup layer from its start.
  m_boxMove->from = m_boxPicture->gameObject().transform().localPosition();
  m_boxMove->to = P::kBoxLandAt;
  engine::ui::UITweener::PlayAll(m_popup, true, P::kBoxTweenGroup);
}

void MazeBoxPopup::OnFinishMoveBox() {
  if (!m_boxPicture->gameObject().activeInHierarchy()) return;
  m_boxPicture->SetTouchable(true);
  m_bBoxLanded = true;
  engine::log::Trace(kMazeBoxPopupArea, "the box has landed");
}

void MazeBoxPopup::ShowBox() {
  m_owner.StopRoutine(m_boxRoutine);
  m_boxRoutine = m_owner.StartRoutine(CO_ShowBox());
}

engine::Routine MazeBoxPopup::CO_ShowBox() {
  m_run.pointReward = false;
  m_reward->SetActive(false);
  m_box->SetActive(false);
  const int p = MazeFloorView::FirstCell(K(MAZE_TYPE::BOX));
  if (p < 0) {
    // Nothing to present: no empty dim left over the floor.
    m_popup->SetActive(false);
    m_dim->SetActive(false);
    co_return;
  }
  m_popup->SetActive(true);
  m_dim->SetActive(true);
  CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
  SetBox(p);
  ActionBox();
  engine::log::Trace(kMazeBoxPopupArea, Format("a floor box flies in from cell {0}", p));
  co_await engine::WaitSeconds(P::kBoxPanelDelay);
  m_box->SetActive(true);
}

void MazeBoxPopup::OnClickOpenBox() {
  // The point box opens by itself; a floor box takes one tap, once it has landed.
  if (m_run.pointReward || !m_bBoxLanded) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int p = MazeFloorView::FirstCell(K(MAZE_TYPE::BOX));
  if (p < 0) return;
  m_bBoxLanded = false;
  m_boxPicture->SetTouchable(false);
  CUtils::SetUserPatternData(p, K(MAZE_TYPE::END_POINT));
  m_owner.Connect(net::maze::SetRewardText(CUtils::GetUserPatternData()), "SuccessGetReward");
}

void MazeBoxPopup::SuccessGetReward(const std::string& strData) {
  const auto a = net::maze::ReadReward(strData);
  if (!a) {
    engine::log::Warning(kMazeBoxPopupArea, "the box answer cannot be read: " + a.error());
    m_owner.GetServerData();
    return;
  }
  SetReward(a->rewards, a->nMazePoint);
}

void MazeBoxPopup::SetReward(const std::vector<std::string>& rewards, int nMazePoint) {
  m_dim->SetActive(true);
  m_popup->SetActive(true);
  m_box->SetActive(false);
  m_boxPicture->gameObject().SetActive(false);
  m_reward->SetActive(true);
  // An opened box counts for the box-finding quests; progress is saved at once.
  if (CUtils::CheckQuest(static_cast<int>(QuestType::MAZE_FIND), 1, 0, 0))
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveQuest(&m_owner.gameObject(), "", "", "");
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
  m_owner.StartRoutine(CO_ShowReward(rewards, nMazePoint));
}

engine::Routine MazeBoxPopup::CO_ShowReward(std::vector<std::string> rewards, int nMazePoint) {
  for (gameui::MazeItemThumbScript* c : m_rewardItems) c->gameObject().SetActive(false);
  if (nMazePoint >= 1) {
    m_rewardPoint->SetAlpha(1);
    m_rewardPoint->SetText(Format("[e0b99a]{0} :[-] [ffff00]{1}[-]", Localization::Get("MAZE_POINT_TITLE"),
                                  nMazePoint));
  } else {
    m_rewardPoint->SetAlpha(0);
    m_rewardPoint->SetText("");
  }
  if (rewards.size() > static_cast<std::size_t>(kRewardCells))
    engine::log::Info(kMazeBoxPopupArea,
                      Format("{0} rewards: the cells show the first six", static_cast<int>(rewards.size())));
  co_await engine::NextFrame();
  for (std::size_t i = 0; i < rewards.size() && i < static_cast<std::size_t>(kRewardCells); ++i) {
    m_rewardItems[i]->gameObject().SetActive(true);
    m_rewardItems[i]->SetInfo(rewards[i]);
    CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
    co_await engine::WaitSeconds(0.3f);
  }
}

void MazeBoxPopup::OnClickCloseRewardPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_reward->SetActive(false);
  m_dim->SetActive(false);
  m_popup->SetActive(false);
  m_owner.GetServerData();
}

void MazeBoxPopup::OnClickReward() {
  // One point box at a time: a second tap while it is asked for or flying opens nothing more.
  if (m_bPointBoxOpening) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_run.point < m_run.maxPoint || m_run.maxPoint <= 0) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_REWARD_POINT"));
    return;
  }
  m_run.pointReward = true;
  m_bPointBoxOpening = true;
  m_owner.Connect(net::maze::PointRewardText(), "SuccessGetPointReward");
}

void MazeBoxPopup::SuccessGetPointReward(const std::string& strData) {
  const auto a = net::maze::ReadReward(strData);
  if (!a) {
    engine::log::Warning(kMazeBoxPopupArea, "the point box answer cannot be read: " + a.error());
    m_run.pointReward = false;
    m_bPointBoxOpening = false;
    return;
  }
  m_owner.SetPointInfo(a->nMazePoint, m_run.maxPoint);
  m_owner.StopRoutine(m_boxRoutine);
  m_boxRoutine = m_owner.StartRoutine(CO_ShowPointBox(a->rewards));
}

// The point box flies from its button to the middle and opens by itself: its panel a while
// after the flight starts, its rewards a second later.
engine::Routine MazeBoxPopup::CO_ShowPointBox(std::vector<std::string> rewards) {
  m_popup->SetActive(true);
  m_dim->SetActive(true);
  m_reward->SetActive(false);
  m_box->SetActive(false);
  CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
  SetBox(-1);
  ActionBox();
  engine::log::Trace(kMazeBoxPopupArea, "the point box flies in");
  co_await engine::WaitSeconds(P::kBoxPanelDelay);
  m_box->SetActive(true);
  co_await engine::WaitSeconds(P::kPointBoxOpenDelay);
  m_bPointBoxOpening = false;
  // The answer's points are those left after the box, not points won: no points line.
  SetReward(rewards, 0);
}

// --- The enemy ---

void MazeBoxPopup::ActionFindEnemy() {
  const int p = MazeFloorView::FirstCell(K(MAZE_TYPE::OPEN_ENEMY));
  if (m_run.remainHeroes < 1 || p < 0) return;
  // One flight at a time: an answer for the same enemy during it changes nothing.
  if (m_bEnemyFlying) return;
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_BOSS);
  SetEnemy(p);
  // The popup layer shows the marker alone.
  for (GameObject* o : {m_box, &m_boxPicture->gameObject(), m_reward}) o->SetActive(false);
  m_popup->SetActive(true);
  m_enemy->SetActive(true);
  if (auto* w = m_enemy->GetComponent<engine::ui::Widget>()) w->SetAlpha(1);
  m_enemyMove->from = m_enemy->transform().localPosition();
  m_enemyMove->to = P::kBoxLandAt;
  m_bEnemyFlying = true;
  engine::ui::UITweener::PlayAll(m_enemy, true);
  engine::log::Trace(kMazeBoxPopupArea, Format("the enemy flies in from cell {0}", p));
}

void MazeBoxPopup::SetEnemy(int nPosition) {
  m_enemy->transform().SetLocalPosition(P::CellAnchor(nPosition) + engine::Vec3{0, P::kGridY, 0});
  m_enemy->transform().SetLocalScale({P::kBoxStartScale, P::kBoxStartScale, 1});
}

bool MazeBoxPopup::FinishEnemyFlight() {
  if (!m_bEnemyFlying) return false;
  m_bEnemyFlying = false;
  m_enemy->SetActive(false);
  return true;
}

}  // namespace modes
