/*
 * Builds the level-up screen in code, fills it from the difference between the passed earlier rank
 * and the current user data, and walks it through its pages. m_nStep holds the progress: 0 while
 * the board opens, 1 once it stands, 2 with the second page shown, 3 when closed. Taps act at
 * steps 1 and 2, and m_isTurning blocks them while a page tween runs. The tweens' finish callbacks
 * move the steps on, so a Show must start the tweens before taps have an effect. Closing reports
 * to the stored receiver, or to the common popup when there is none.
 */
#include "battle/hud/results/VictoryLevelUpDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "net/services/CSDKManager.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;
using engine::ui::UITweener;

namespace {

// Marks the player's current level on the road; the other levels are white.
const Color kHighlight(0.5f, 0.9f, 0.9f, 1.0f);

std::string LevelText(int level) { return Format("{0}.{1}", Localization::Get("BASIC_LV"), level); }

}  // namespace

// Levels up to 75 are listed singly; from 80 a rule takes over. LevelRoad also asks for level 0,
// which falls through to the empty name.
std::string VictoryLevelUpDetail::RewardSprite(int level) {
  switch (level) {
    case 5:
    case 15: return "00_gem_icon";
    case 10:
    case 20:
    case 30:
    case 40:
    case 60:
    case 70: return "item_thumbnail_99";
    case 25:
    case 35:
    case 45:
    case 55:
    case 75: return "item_cardpack15";
    case 50: return "item_thumbnail_96";
    case 65: return "item_cardpack_p";
    default: break;
  }
  // From 80 to 300 the rewards alternate: 90 is a multiple of ten and gives "item_thumbnail_96",
  // 95 gives "item_cardpack_p", and 305 is past both ranges and gives an empty name.
  if (level >= 80 && level <= 300 && level % 10 == 0) return "item_thumbnail_96";
  if (level >= 85 && level <= 295 && level % 10 == 5) return "item_cardpack_p";
  return "";
}

// The two gem levels, 5 and 15, read "x 50"; the others get an empty text, which also clears a
// count left from an earlier Show.
std::string VictoryLevelUpDetail::RewardCount(int level) {
  return level == 5 || level == 15 ? Format("x {0}", 50) : std::string();
}

// Both Awake and Show call this, so the level label serves as the mark that the widgets exist;
// without the check a second call would add a second set and append to the row and step lists
// again.
void VictoryLevelUpDetail::Build() {
  if (i_labelLvData) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(60);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  // Lies at depth 40, under the board's widgets, and its face is made transparent below, so it
  // takes taps without being seen.
  engine::ui::Button* tap = layerui::MakeButton(
      "Tap", root, {0, 0, 0}, 720, 1280, "", [this] { OnClickNext(); }, nullptr, 40);
  if (auto* face = tap->gameObject().GetComponent<engine::ui::Sprite>()) face->SetColor(Color(0, 0, 0, 0));
  // The opening: the board grows in; its tween is the screen's first.
  GameObject* board = GameObject::Create("Board", root);
  auto* open = board->AddComponent<engine::ui::TweenScale>();
  open->from = {0.6f, 0.6f, 1.0f};
  open->to = engine::Vec3::One();
  open->duration = 0.3f;
  layerui::MakeSprite("Back", board, {0, 120, 0}, 620, 560, "popup_bg", Color::FromBytes(0x1c, 0x22, 0x33), 41);
  layerui::MakeLabel("Title", board, {0, 360, 0}, 600, 70, 48, 45, gold)->SetText("LEVEL UP!");
  i_labelLvData = layerui::MakeLabel("Level", board, {0, 280, 0}, 300, 70, 56, 45, gold);
  // Five rows, 46 units apart (y 200 down to 16): row 0 for the stamina refill and four for the
  // possible rises.
  for (int i = 0; i < 5; ++i) {
    GameObject* row = GameObject::Create("Row", board);
    row->transform().SetLocalPosition({0, 200.0f - 46.0f * static_cast<float>(i), 0});
    layerui::MakeLabel("Label", row, {0, 0, 0}, 560, 40, 26, 45, text);
    i_objLevelUpData.push_back(row);
  }
  // The level road.
  i_objNode = GameObject::Create("Road", board);
  i_objNode->transform().SetLocalPosition({0, -60, 0});
  i_objPrev = GameObject::Create("Prev", i_objNode);
  i_objPrev->transform().SetLocalPosition({-250, 0, 0});
  i_spritePrevReward = layerui::MakeSprite("Reward", i_objPrev, {0, 20, 0}, 56, 56, "", Color::White(), 44);
  i_labelPrevLv = layerui::MakeLabel("Lv", i_objPrev, {0, -30, 0}, 100, 30, 20, 45, text);
  i_labelPrevCount = layerui::MakeLabel("Count", i_objPrev, {0, -55, 0}, 100, 30, 18, 45, text);
  // The four levels between the two reward levels, at x -150, -50, 50 and 150, which keeps a
  // spacing of 100 from Prev at -250 to Next at 250.
  for (int i = 0; i < 4; ++i) {
    GameObject* step = GameObject::Create("Step", i_objNode);
    step->transform().SetLocalPosition({-150.0f + 100.0f * static_cast<float>(i), 0, 0});
    layerui::MakeSprite("Dot", step, {0, 10, 0}, 20, 20, "road_dot", Color::FromBytes(0x6f, 0xd0, 0x5a), 44);
    i_labelLevelStep.push_back(layerui::MakeLabel("Lv", step, {0, -30, 0}, 100, 30, 20, 45, text));
  }
  i_objNext = GameObject::Create("Next", i_objNode);
  i_objNext->transform().SetLocalPosition({250, 0, 0});
  i_spriteNextReward = layerui::MakeSprite("Reward", i_objNext, {0, 20, 0}, 56, 56, "", Color::White(), 44);
  i_labelNextLv = layerui::MakeLabel("Lv", i_objNext, {0, -30, 0}, 100, 30, 20, 45, text);
  i_labelNextCount = layerui::MakeLabel("Count", i_objNext, {0, -55, 0}, 100, 30, 18, 45, text);
  i_labelNextRewardText = layerui::MakeLabel("RewardText", i_objNext, {0, -80, 0}, 160, 30, 16, 45, text);
  i_objPointer = &layerui::MakeSprite("Pointer", i_objNode, {0, 0, 0}, 24, 24, "road_pointer", gold, 46)->gameObject();
  // The end points are left open here; PointAt sets them once the current level's place is known.
  auto* bob = i_objPointer->AddComponent<engine::ui::TweenPosition>();
  bob->style = engine::ui::TweenStyle::PingPong;
  bob->duration = 0.5f;
  // The second page slides up from under the board.
  i_objNextPanel = GameObject::Create("NextPanel", root);
  i_objNextPanel->transform().SetLocalPosition({0, -300, 0});
  layerui::MakeSprite("Back", i_objNextPanel, {0, 0, 0}, 620, 140, "popup_bg", Color::FromBytes(0x24, 0x2c, 0x40), 41);
  layerui::MakeLabel("Text", i_objNextPanel, {0, 0, 0}, 600, 60, 26, 45, text)->SetText("TAP TO CONTINUE");
  auto* page = i_objNextPanel->AddComponent<engine::ui::TweenAlpha>();
  page->from = 0.0f;
  page->to = 1.0f;
  page->duration = 0.3f;
  // The group number keeps this tween apart from the opening ones: Show plays it the other way and
  // OnClickNext picks it out by this number.
  page->tweenGroup = kSecondPageGroup;
  i_objNextPanel->SetActive(false);
}

std::vector<UITweener*> VictoryLevelUpDetail::Tweens() const {
  return UITweener::Under(const_cast<GameObject*>(&gameObject()));
}

// A result screen may have left the time scale at its fast-forward value, so it goes back to 1
// here. The tweens are stopped and lose their callbacks, so Show has to come after the enabling:
// callbacks it added earlier would be lost.
void VictoryLevelUpDetail::OnEnable() {
  engine::Time::SetTimeScale(1.0f);
  for (UITweener* t : Tweens()) {
    t->SetEnabled(false);
    t->onFinished.clear();
  }
}

void VictoryLevelUpDetail::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::VICTORY_LEVEL_UP,
                        PopupUI::PageBuilder<VictoryLevelUpDetail>(PopupUI::PopupMenu::VICTORY_LEVEL_UP));
}

// The popup keeps the receiver and the callback, and the page itself is shown with a null
// receiver. Closed therefore takes the OnPressOk path, which leads to the callback. A dropped
// request gives a null page and shows nothing.
void VictoryLevelUpDetail::ShowLevelUpPopup(GameObject* objReceiver, const UserRankUpInfo& prevRankData,
                                            const std::string& strCallBack) {
  PopupUI& popup = PopupUI::Instance();
  if (auto* page = popup.RequestPanel<VictoryLevelUpDetail>(PopupUI::PopupMenu::VICTORY_LEVEL_UP,
                                                            {objReceiver, strCallBack}))
    page->Show(prevRankData, nullptr, "");
}

// Stores whom Closed will call. The one-argument Show leaves these two fields as they are, so
// calling it directly keeps the receiver of the earlier call.
void VictoryLevelUpDetail::Show(const UserRankUpInfo& prevRankData, GameObject* objReceiver,
                                const std::string& strCallBack) {
  m_objReceiver = objReceiver;
  m_strCallBack = strCallBack;
  Show(prevRankData);
}

// A row index past the list is ignored. The row is switched on because an earlier Show may have
// hidden it.
void VictoryLevelUpDetail::SetRow(std::size_t row, const std::string& value) {
  if (row >= i_objLevelUpData.size() || !i_objLevelUpData[row]) return;
  i_objLevelUpData[row]->SetActive(true);
  if (engine::Transform* label = i_objLevelUpData[row]->transform().Find("Label"))
    if (auto* l = label->gameObject().GetComponent<engine::ui::Label>()) l->SetText(value);
}

void VictoryLevelUpDetail::Show(const UserRankUpInfo& prevRankData) {
  Build();
  m_nStep = 0;
  m_isTurning = false;
  m_prevRankData = prevRankData;
  CSoundManager::Instance().PlayUISound(UISound::LEVEL_UP);
  const UserInfo& user = CUserData::Instance().userInfoData;
  if (i_labelLvData) i_labelLvData->SetText(std::to_string(user.nLevel));
  SetRow(0, Format(Localization::Get("VICTORY_LEVELUP_STAMINA_FULL"), user.nMaxStamina));
  std::size_t r = 0;
  // Counts the changed values in r, so the rows fill without gaps. With maximum stamina up by 2,
  // mana up by 5 and the rest equal, the rises take rows 1 and 2, and the loop below hides rows 3
  // and 4.
  auto rise = [&](int now, int before, const char* key, bool needsRow) {
    if (now == before) return;
    // Stamina and cost always have a row; friend slots and mana are skipped when none is left.
    if (!needsRow || r + 1 < i_objLevelUpData.size()) SetRow(r + 1, Format(Localization::Get(key), now - before));
    ++r;
  };
  rise(user.nMaxStamina, prevRankData.nMaxStamina, "VICTORY_LEVELUP_MAX_STAMINA", false);
  rise(user.nCost, prevRankData.nCost, "VICTORY_LEVELUP_MAX_COST", false);
  rise(user.nFriendCount, prevRankData.nFriendCount, "VICTORY_LEVELUP_MAX_FRIENDCOUNT", true);
  rise(user.nMana, prevRankData.nMana, "VICTORY_LEVELUP_MAX_MANA", true);
  for (std::size_t i = r + 1; i < i_objLevelUpData.size(); ++i)
    if (i_objLevelUpData[i]) i_objLevelUpData[i]->SetActive(false);
  LevelRoad();
  const std::vector<UITweener*> tweens = Tweens();
  // The first tween is the board's opening, and its end allows the first tap. The max keeps a late
  // or repeated finish from pulling the step back from 2 or 3.
  if (!tweens.empty()) tweens.front()->AddOnFinished([this] { m_nStep = std::max(m_nStep, 1); });
  for (UITweener* t : tweens) {
    t->SetEnabled(true);
    // The opening tweens run forward while the second page's runs backward, towards alpha 0.
    t->Play(t->tweenGroup != kSecondPageGroup);
  }
  if (user.isTutorial && CUtils::GetMainQuest().nData <= 1403) {
    CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 11);
    CSDKManager::Instance().SetFunnel(SDKFunnel::FOURTH, 10);
  }
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  // One key per user, such as "mentor_42" for user 42. A stored 3 is kept; a different value is
  // set to 1.
  const std::string key = Format(kMentorKey, user.nUserId);
  if (settings.GetInt(key) != 3) settings.SetInt(key, 1);
}

// Takes the target's local x as it is, which works because the pointer and its targets are all
// children of the road node. The bob's end points must move too, or the running tween would carry
// the pointer back to its old place.
void VictoryLevelUpDetail::PointAt(GameObject& over) {
  if (!i_objPointer) return;
  const engine::Vec3 p = over.transform().localPosition();
  if (auto* bob = i_objPointer->GetComponent<engine::ui::TweenPosition>()) {
    bob->from = {p.x, 0, p.z};
    bob->to = {p.x, 10, p.z};
  }
  i_objPointer->transform().SetLocalPosition({p.x, 0, p.z});
}

void VictoryLevelUpDetail::LevelRoad() {
  const int c = CUserData::Instance().userInfoData.nLevel;
  // The multiple of five below the current block. Level 7 gives 5, so the road runs from 5 over 6
  // to 9 up to 10. Level 10 also gives 5: a reward level closes its block and does not open the
  // next.
  const int d = ((c - 1) / 5) * 5;
  if (i_labelPrevLv) i_labelPrevLv->SetText(LevelText(d));
  if (i_labelNextLv) i_labelNextLv->SetText(LevelText(d + 5));
  for (std::size_t i = 0; i < i_labelLevelStep.size() && i < 4; ++i) {
    engine::ui::Label* step = i_labelLevelStep[i];
    const int level = d + 1 + static_cast<int>(i);
    step->SetText(LevelText(level));
    step->SetColor(level == c ? kHighlight : Color::White());
    // The label sits at x 0 inside its step, so the pointer needs the parent, which carries the
    // place on the road.
    if (level == c)
      if (engine::Transform* parent = step->gameObject().transform().parent()) PointAt(parent->gameObject());
  }
  if (i_labelNextLv) i_labelNextLv->SetColor(d + 5 == c ? kHighlight : Color::White());
  if (d + 5 == c && i_objNext) PointAt(*i_objNext);
  if (i_objPrev) i_objPrev->SetActive(d != 0);
  if (i_objNode) {
    const engine::Vec3 p = i_objNode->transform().localPosition();
    // For levels 1 to 5 there is no earlier reward level and Prev is hidden. What remains spans x
    // -150 to 250, with its middle at 50, so a shift by -50 centres it.
    i_objNode->transform().SetLocalPosition({d != 0 ? 0.0f : -50.0f, p.y, p.z});
  }
  if (i_spritePrevReward) i_spritePrevReward->SetSpriteName(RewardSprite(d));
  if (i_spriteNextReward) i_spriteNextReward->SetSpriteName(RewardSprite(d + 5));
  if (i_labelPrevCount) i_labelPrevCount->SetText(RewardCount(d));
  if (i_labelNextCount) i_labelNextCount->SetText(RewardCount(d + 5));
  if (i_labelNextRewardText) i_labelNextRewardText->SetText("");
}

void VictoryLevelUpDetail::OnClickNext() {
  if (m_nStep == 1 && !m_isTurning) {
    // Further taps while the second page comes in do nothing.
    m_isTurning = true;
    if (i_objNextPanel) i_objNextPanel->SetActive(true);
    for (UITweener* t : UITweener::Under(&gameObject(), kSecondPageGroup)) {
      // Drops the callbacks of the previous direction, so that SecondPageShown does not run again
      // when the same tween plays in reverse.
      t->onFinished.clear();
      t->AddOnFinished([this] { SecondPageShown(); });
      t->SetEnabled(true);
      t->PlayForward();
    }
  } else if (m_nStep == 2 && !m_isTurning) {
    // Closing: later taps (and the achievement popup's OK) do nothing more.
    m_isTurning = true;
    for (UITweener* t : UITweener::Under(&gameObject(), kSecondPageGroup)) {
      t->onFinished.clear();
      t->AddOnFinished([this] { Closed(); });
      t->PlayReverse();
    }
    for (UITweener* t : Tweens()) t->ResetToBeginning();
  }
}

void VictoryLevelUpDetail::SecondPageShown() {
  if (m_nStep != 1) return;  // once for the page, however many tweens it has
  m_nStep = 2;
  m_isTurning = false;
  const int level = CUserData::Instance().userInfoData.nLevel;
  // At levels such as 10 or 15 an alert opens over the page. Its OK sends OnClickNext here, which
  // at step 2 closes the screen just as a tap does.
  if (level % 5 == 0)
    ErrorPopupUI::Instance().Show(Localization::Get("ALERT"),
                                  Format(Localization::Get("VICTORY_LEVELUP_ACHIEVEMENT_4"), level), 1, &gameObject(),
                                  "OnClickNext");
}

// Each tween of the group calls this; the first call moves the step to 3, so the others return.
// The step changes before the receiver is called, so a receiver that calls Show at once keeps its
// fresh step 0.
void VictoryLevelUpDetail::Closed() {
  if (m_nStep != 2 || !m_isTurning) return;
  m_isTurning = false;
  m_nStep = 3;  // closed until the next Show
  if (m_objReceiver) m_objReceiver->SendMessage(m_strCallBack);
  else PopupUI::Instance().OnPressOk();
}

// Goes straight to the popup's cancel, without touching the step or the stored receiver.
void VictoryLevelUpDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }
