#include "modes/pve/maze/MazeInfoPanel.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <string_view>

#include "battle/hud/results/HeroThumbScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/QuestType.h"
#include "data/tables/TableEnums.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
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
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/maze/MazeCellButton.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kArea = "maze";

// A text without its surrounding blanks.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
constexpr int K(MAZE_TYPE t) { return static_cast<int>(t); }
constexpr float kGridY = 535.0f;  // the grid's place on the floor view
// The rows above the grid, top down: the title with the back button, the reset line, the floor
// indicators (a few units clear of the grid's top row, whose cells reach up to 285).
constexpr float kTitleY = 428.0f;
constexpr float kDescY = 344.0f;
constexpr float kFloorRowY = 308.0f;
// The dim and the popup layer draw above the views (the hero list's panel is at 4).
constexpr int kDimPanelDepth = 6;

void Toast(const std::string& text) { ToastUI::Instance().Show(text); }
UserInfo& Account() { return CUserData::Instance().userInfoData; }
std::vector<std::int32_t>& Cells() { return Account().mazePatternInfo.nMapData; }
int CellKind(int p) { return CUtils::GetPatternTypeByPosition(p); }

std::optional<float> Share(std::string_view text) {
  float v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}
std::optional<int> Whole(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

CLobbyUIManager* Lobby() { return CLobbyUIManager::Find(); }
void LobbyInput(bool on) {
  if (CLobbyUIManager* m = Lobby()) m->EnableCollision(on);
}

// The hero list of both maze editors (the squad and the battle team): its stored sort, its keys,
// its cells in their maze form and the hero card's maze form.
void UseMazeHeroList(LadderPolicy& p) {
  p.sortSetting = "maze_sort";
  p.sortOrderSetting = "maze_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.cellMethod = "SetButtonMazeMode";
  p.cardForm = lobby::IHeroCellScreens::ModeForm::MAZE;
}

}  // namespace

void MazeInfoPanel::Bind(engine::ClassBinder<MazeInfoPanel>& b) {
  b.Method("OnSelectCell", &MazeInfoPanel::OnSelectCell);
  b.Method("EnableCollision", &MazeInfoPanel::EnableCollision);
  b.Method("ProcessSetFloor", &MazeInfoPanel::ProcessSetFloor);
  b.Method("SuccessSetFloor", &MazeInfoPanel::SuccessSetFloor);
  b.Method("GetServerData", &MazeInfoPanel::GetServerData);
  b.Method("ResetData", &MazeInfoPanel::ResetData);
  b.Method("SetInfo", &MazeInfoPanel::SetInfo);
  b.Method("SuccessGetStatus", &MazeInfoPanel::SuccessGetStatus);
  b.Method("GameStart", &MazeInfoPanel::GameStart);
  b.Method("GiveUp", &MazeInfoPanel::GiveUp);
  b.Method("ErrorMaze", &MazeInfoPanel::ErrorMaze);
  b.Method("Back", &MazeInfoPanel::Back);
  b.Method("OnClickBack", &MazeInfoPanel::OnClickBack);
  b.Method("ProcessSetTeam", &MazeInfoPanel::ProcessSetTeam);
  b.Method("SuccessSetTeam", &MazeInfoPanel::SuccessSetTeam);
  b.Method("SuccessGetReward", &MazeInfoPanel::SuccessGetReward);
  b.Method("SuccessGetPointReward", &MazeInfoPanel::SuccessGetPointReward);
  b.Method("RefreshShopInfo", &MazeInfoPanel::RefreshShopInfo);
  b.Method("SetShopInfo", &MazeInfoPanel::SetShopInfo);
  b.Method("OnClickMakeTeam", &MazeInfoPanel::OnClickMakeTeam);
  b.Method("OnClickStart", &MazeInfoPanel::OnClickStart);
  b.Method("OnClickRefresh", &MazeInfoPanel::OnClickRefresh);
  b.Method("OnClickGiveUp", &MazeInfoPanel::OnClickGiveUp);
  b.Method("OnClickOpenBox", &MazeInfoPanel::OnClickOpenBox);
  b.Method("OnFinishMoveBox", &MazeInfoPanel::OnFinishMoveBox);
  b.Method("OnFinishActionFindEnemy", &MazeInfoPanel::OnFinishActionFindEnemy);
  b.Method("OnClickCloseRewardPopup", &MazeInfoPanel::OnClickCloseRewardPopup);
  b.Method("OnClickReward", &MazeInfoPanel::OnClickReward);
  b.Method("OnClickShop", &MazeInfoPanel::OnClickShop);
}

GameObject* MazeInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::MAZE_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<MazeInfoPanel>();
  return panel;
}

engine::Vec3 MazeInfoPanel::CellAnchor(int p) {
  return {static_cast<float>((p % 4) * 160 - 240), static_cast<float>(-(p / 4) * 110 - 300), 0};
}

LadderPolicy MazeInfoPanel::TeamPolicy(std::function<std::vector<HeroInfo>()> squadRows,
                                       std::function<float(int id)> lifeOf, std::function<void()> heroChanged) {
  LadderPolicy p;
  p.name = "maze";
  p.teamIds = {net::maze::kTeamId};
  p.slots = 5;
  // The account's maze team list: the panel writes the server's five into it at each
  // encounter, the editor edits it in place.
  p.teamArray = [](int) -> std::vector<int>& { return Account().nHeroMazeTeamList; };
  p.currentTeamId = [] { return net::maze::kTeamId; };
  p.setCurrentTeamId = [](int) {};
  p.editInPlace = true;
  // No cost: every slot takes any hero; a hero of a base hero in the team takes only its slot.
  p.costLimited = false;
  p.joinCostCheck = false;
  p.rentals = true;
  UseMazeHeroList(p);
  p.cellRefresh = "RefreshMazeHeroData";
  // Only the squad's heroes with life left are offered.
  p.listRows = [squadRows](int) { return squadRows ? squadRows() : std::vector<HeroInfo>{}; };
  // The panel saves the team itself: at the battle's start and when it closes, when edited.
  p.saveText = [](const std::string&) { return net::maze::TeamSaveText(Account().nHeroMazeTeamList); };
  p.saveOnlyChanged = true;
  p.saveOnDisable = false;
  p.slotColumns = 5;
  p.slotColumnStep = 124;
  p.slotLives = true;
  p.heroChanged = std::move(heroChanged);
  // Slot 3 opens at player level 5: below it the slot shows its lock, takes no hero from the
  // list and ignores its taps.
  p.slotAllows = [](int slot, const HeroInfo&) { return !SlotLocked(slot); };
  p.slotTap = [](int slot) {
    if (!SlotLocked(slot)) return false;
    engine::log::Info(kArea, "battle slot 3 opens at level 5");
    return true;
  };
  p.slotDrawn = [lifeOf](int slot, LadderSlotButton& cell, const HeroInfo& record) {
    // The lock takes the tap without the slot's click.
    cell.SetClosed(SlotLocked(slot));
    if (SlotLocked(slot)) {
      cell.SetHeroStatus(true, slot, true);
      cell.SetLife(false, 0.0f);
      return;
    }
    cell.SetLife(record.nId != 0, record.nId != 0 && lifeOf ? lifeOf(record.nId) : 0.0f);
  };
  return p;
}

bool MazeInfoPanel::SlotLocked(int slot) {
  return slot == kLockedSlot && !CUtils::CheckUserLevel(kLockedSlotLevel, false);
}

LadderPolicy MazeInfoPanel::SquadPolicy(std::function<std::vector<int>&()> squadIds, std::function<void()> drawn) {
  LadderPolicy p;
  p.name = "maze squad";
  p.teamIds = {0};  // the squad has no team id; it is sent by "maze.set.team.php"
  p.slots = kSquad;
  p.teamArray = [squadIds](int) -> std::vector<int>& { return squadIds(); };
  p.currentTeamId = [] { return 0; };
  p.setCurrentTeamId = [](int) {};
  p.editInPlace = true;
  p.costLimited = false;
  p.joinCostCheck = false;
  p.rentals = false;
  // A hero stands in the squad once; heroes of one base hero may both be picked.
  p.cleanDuplicates = false;
  UseMazeHeroList(p);
  p.cellRefresh = "RefreshMazeSelectHeroData";
  p.squadList = true;
  p.saveText = [](const std::string&) { return std::string(); };
  p.saveOnlyChanged = true;
  p.saveOnDisable = false;
  p.slotColumns = 5;
  p.slotColumnStep = 124;
  p.slotDrawn = [drawn](int slot, LadderSlotButton&, const HeroInfo&) {
    if (slot == kSquad - 1 && drawn) drawn();
  };
  return p;
}

std::vector<HeroInfo> MazeInfoPanel::BattleListRows() const {
  std::vector<HeroInfo> rows;
  for (const HeroInfo& h : m_selectHeroInfo) {
    if (h.nId == 0 || h.fLifeRemind <= 0.0f || !Account().heroList.Find(h.nId)) continue;
    if (!SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), h)) continue;
    rows.push_back(h);
  }
  const std::string key = engine::StoredSettings::Current().GetString("maze_sort", "RARITY");
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(rows, key, SharedSortFilter::Filter().orderType,
                                               [](const HeroInfo& h) { return &h; });
  return rows;
}

std::string MazeInfoPanel::ErrorText(const std::string& reason) {
  static constexpr std::string_view kCodes[] = {"SERVERERROR_USER_STATUS", "SERVERERROR_USER_STAIR",
                                                "SERVERERROR_DEF_TEAM",    "SERVERERROR_OVER_STAIR",
                                                "SERVERERROR_USER_HERO",   "SERVERERROR_USER_REWARD"};
  if (reason == "SERVERERROR_REWARD_POINT") return Localization::Get(reason);
  const std::string unknown = Localization::Get("SERVERERROR_UNKNOWN");
  for (std::size_t code = 0; code < std::size(kCodes); ++code)
    if (reason == kCodes[code]) return Format("{0}({1})", unknown, static_cast<int>(code));
  return unknown;
}

// --- Building ---

void MazeInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  auto& settings = engine::StoredSettings::Current();
  if (!settings.HasKey("maze_sort")) settings.SetString("maze_sort", "RARITY");
  if (!settings.HasKey("maze_sort_order")) settings.SetInt("maze_sort_order", 0);

  layerui::MakeSprite("Card", self, {0, -30, 0}, 700, 1000, "panel_card", Color::FromBytes(0x22, 0x26, 0x34), 2);
  // The title row sits clear of the player header above it.
  i_labelTitle = layerui::MakeLabel("Title", self, {0, kTitleY, 0}, 420, 44, 28, 12);
  i_labelTitle->SetText(Localization::Get("MAZE_MODE"));
  layerui::MakeButton("BackButton", self, {-290, kTitleY, 0}, 110, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));

  // The squad selection: ten slots, the owned heroes to pick from, the confirm button.
  i_objHeroListInfo = GameObject::Create("HeroListInfo", self);
  i_labelSelectedHeroCount = layerui::MakeLabel("SelectCount", i_objHeroListInfo, {0, kSquadCountY, 0}, 400, 32, 22,
                                                12);
  layerui::MakeLabel("ListCaption", i_objHeroListInfo, {0, kSquadCaptionY, 0}, 600, 30, 20, 12,
                     Color::FromBytes(0xa8, 0xb4, 0xc8))
      ->SetText(Localization::Get("MAZE_SELECT_HERO_DESC"));
  // The squad's ten slots on the shared team editor: a tap on an empty slot opens the owned
  // heroes' list, a tap on a placed hero its card (release, change).
  {
    engine::Ref<MazeInfoPanel> squadPanel(this);
    m_squadEditor = LadderTeamEditor::Make(*i_objHeroListInfo, SquadPolicy(
                                                                   [squadPanel]() -> std::vector<int>& {
                                                                     static std::vector<int> none;
                                                                     MazeInfoPanel* p = squadPanel.Get();
                                                                     if (!p) {
                                                                       none.assign(kSquad, 0);
                                                                       return none;
                                                                     }
                                                                     return p->m_squadIds;
                                                                   },
                                                                   [squadPanel] {
                                                                     if (MazeInfoPanel* p = squadPanel.Get())
                                                                       p->TakeEditedSquad();
                                                                   }));
    engine::Transform& t = m_squadEditor->gameObject().transform();
    t.SetLocalPosition({0, kSquadEditorY, 0});
    t.SetLocalScale({kEditorScale, kEditorScale, 1});
    // One list opened by the slots, and no leader in a squad.
    for (const char* name : {"TeamSelect", "LeaderSkill"})
      if (engine::Transform* o = t.Find(name)) o->gameObject().SetActive(false);
  }
  layerui::MakeButton("MakeTeamButton", i_objHeroListInfo, {0, -330, 0}, 300, 76, Localization::Get("MAZE_MAKE_TEAM"),
                      send("OnClickMakeTeam"));

  // The floor: title of the floor, points, the grid, the squad's lives, the indicators.
  i_objMazeInfo = GameObject::Create("MazeInfo", self);
  i_labelFloorInfo = layerui::MakeLabel("FloorInfo", i_objMazeInfo, {-220, 385, 0}, 200, 36, 26, 12,
                                        Color::FromBytes(0xff, 0xe0, 0x60));
  i_labelBattlePoint = layerui::MakeLabel("BattlePoint", i_objMazeInfo, {30, 385, 0}, 200, 28, 18, 12);
  i_labelDesc = layerui::MakeLabel("Desc", i_objMazeInfo, {0, kDescY, 0}, 620, 28, 18, 12,
                                   Color::FromBytes(0xa8, 0xb4, 0xc8));
  // One indicator a floor, 80 apart: its point mark, then its "B{n}" label beside it, so the
  // mark never lies under the text.
  for (int i = 0; i < kFloors; ++i) {
    const float x = static_cast<float>(i * 80 - 280);
    i_spriteFloorInfo[i] = layerui::MakeSprite(("Floor" + std::to_string(i)).c_str(), i_objMazeInfo,
                                               {x - kFloorMarkOffset, kFloorRowY, 0}, kFloorMarkSize, kFloorMarkSize,
                                               "play_indi_point_a", Color::FromBytes(0x40, 0x48, 0x60), 10);
    i_labelBasement[i] = layerui::MakeLabel(("FloorLabel" + std::to_string(i)).c_str(), i_objMazeInfo,
                                            {x + kFloorLabelOffset, kFloorRowY, 0}, kFloorLabelWidth, 30, 22, 12);
  }
  GameObject* grid = GameObject::Create("Grid", i_objMazeInfo);
  grid->transform().SetLocalPosition({0, kGridY, 0});
  for (int p = 0; p < kCells; ++p) i_cellButton.push_back(MazeCellButton::Make(*grid, p, CellAnchor(p)));
  GameObject* lives = GameObject::Create("SquadLives", i_objMazeInfo);
  lives->transform().SetLocalPosition({0, -200, 0});
  for (int i = 0; i < kSquad; ++i) {
    GameObject* slot = GameObject::Create("MazeSlot" + std::to_string(i), lives);
    slot->transform().SetLocalPosition({static_cast<float>((i % 5) * 100 - 200), static_cast<float>(-(i / 5) * 80), 0});
    layerui::MakeButton(
        "Slot", slot, {0, 0, 0}, 74, 74, "", [this, i] { OnClickHero(i); }, nullptr, 14);
    auto* thumb = MazeHeroThumbScript::Create(*slot, "Thumb");
    thumb->CellObject().transform().SetLocalScale({0.6f, 0.6f, 1});
    i_MazeHeroes.push_back(thumb);
  }
  i_labelPoint = layerui::MakeLabel("MazePoint", i_objMazeInfo, {245, 385, 0}, 200, 28, 18, 12);
  layerui::MakeButton("PointBoxButton", i_objMazeInfo, kPointBoxAt, 200, 56, Localization::Get("MAZE_BOX_1"),
                      send("OnClickReward"));
  layerui::MakeButton("RefreshButton", i_objMazeInfo, {20, kPointBoxAt.y, 0}, 160, 56,
                      Localization::Get("MAZE_NEW_RUN"), send("OnClickRefresh"), &i_labelRefresh);
  layerui::MakeButton("GiveUpButton", i_objMazeInfo, {205, kPointBoxAt.y, 0}, 160, 56,
                      Localization::Get("MAZE_GIVE_UP"), send("OnClickGiveUp"));

  // The battle preparation: the own five and the enemy's five.
  i_objBattleInfo = GameObject::Create("BattleInfo", self);
  layerui::MakeLabel("MyTitle", i_objBattleInfo, {0, 380, 0}, 400, 34, 24, 12)
      ->SetText(Localization::Get("MAZE_MY_TEAM"));
  i_labelEnemyTitle = layerui::MakeLabel("EnemyTitle", i_objBattleInfo, {0, 40, 0}, 400, 34, 24, 12,
                                         Color::FromBytes(0xff, 0x90, 0x80));
  for (int i = 0; i < 5; ++i) {
    GameObject* enemy = GameObject::Create("EnemySlot" + std::to_string(i), i_objBattleInfo);
    enemy->transform().SetLocalPosition({static_cast<float>(i * 124 - 248), -60, 0});
    layerui::MakeButton(
        "Slot", enemy, {0, 0, 0}, 112, 112, "", [this, i] { OnSelectEnemy(i); }, nullptr, 14);
    i_EnemyHeroes.push_back(MazeHeroThumbScript::Create(*enemy, "Thumb"));
    i_objEnemySlots.push_back(enemy);
  }
  i_labelEnemyPower = layerui::MakeLabel("EnemyPower", i_objBattleInfo, {0, -150, 0}, 400, 30, 22, 12);
  layerui::MakeButton("StartButton", i_objBattleInfo, {0, -320, 0}, 320, 80, Localization::Get("MAZE_BATTLE_START"),
                      send("OnClickStart"));
  // The own five on the ladders' editor (its power and leader texts above the slots, the hero
  // list over the lower half while it is open); a slot tap edits the team.
  engine::Ref<MazeInfoPanel> panel(this);
  m_editor = LadderTeamEditor::Make(
      *i_objBattleInfo,
      TeamPolicy([panel] { return panel.Get() ? panel.Get()->BattleListRows() : std::vector<HeroInfo>{}; },
                 [](int id) {
                   const float* life = CGameManager::Instance().m_dicHPHero.Find(id);
                   return life ? *life : 0.0f;
                 },
                 [panel] {
                   if (MazeInfoPanel* p = panel.Get()) p->RefreshTeamHero();
                 }));
  m_editor->gameObject().transform().SetLocalPosition({0, kEditorY, 0});
  m_editor->gameObject().transform().SetLocalScale({kEditorScale, kEditorScale, 1});
  // One team and a list opened by the slots: no list toggle.
  if (engine::Transform* toggle = m_editor->gameObject().transform().Find("TeamSelect"))
    toggle->gameObject().SetActive(false);

  // The popup layer: the box, the reward view.
  i_objDim = &layerui::MakeSprite("Dim", self, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 60)->gameObject();
  i_objDim->GetComponent<engine::ui::Sprite>()->SetTouchable(true);
  i_objPopup = GameObject::Create("Popup", self);
  // Above every view's widgets, the squad's thumbnails (drawn high for the result popups) too:
  // the dim darkens them and takes their taps while a box or its rewards show.
  i_objDim->AddComponent<engine::ui::Panel>()->SetDepth(kDimPanelDepth);
  i_objPopup->AddComponent<engine::ui::Panel>()->SetDepth(kDimPanelDepth + 1);
  i_objBox = GameObject::Create("Box", i_objPopup);
  i_labelBox = layerui::MakeLabel("BoxLabel", i_objBox, {0, 80, 0}, 560, 40, 26, 72);
  i_spriteBox = layerui::MakeSprite("BoxPicture", i_objPopup, kBoxLandAt, 200, 160, "maze_box_a",
                                    Color::FromBytes(0xc8, 0x90, 0x40), 70);
  i_spriteBox->SetTouchable(false);
  i_spriteBox->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(send("OnClickOpenBox"));
  // The flight: position and size together, the position's end landing the box.
  GameObject& boxPicture = i_spriteBox->gameObject();
  i_tweenBoxMove = boxPicture.AddComponent<engine::ui::TweenPosition>();
  i_tweenBoxMove->to = kBoxLandAt;
  i_tweenBoxScale = boxPicture.AddComponent<engine::ui::TweenScale>();
  i_tweenBoxScale->from = {kBoxStartScale, kBoxStartScale, 1};
  i_tweenBoxScale->to = {1, 1, 1};
  for (engine::ui::UITweener* t :
       {static_cast<engine::ui::UITweener*>(i_tweenBoxMove), static_cast<engine::ui::UITweener*>(i_tweenBoxScale)}) {
    t->duration = kBoxFlightSeconds;
    t->ease = engine::tween::Ease::EaseOutCubic;
    t->tweenGroup = kBoxTweenGroup;
    t->SetEnabled(false);
  }
  i_tweenBoxMove->AddOnFinished(send("OnFinishMoveBox"));
  // The enemy's marker: from its cell to the middle, growing, the position's end ending it.
  i_objEnemy = &layerui::MakeSprite("EnemyMarker", i_objPopup, kBoxLandAt, 120, 120, "maze_obj_enemy",
                                    Color::FromBytes(0xd0, 0x40, 0x40), 70)
                    ->gameObject();
  i_tweenEnemyMove = i_objEnemy->AddComponent<engine::ui::TweenPosition>();
  i_tweenEnemyMove->to = kBoxLandAt;
  auto* enemyScale = i_objEnemy->AddComponent<engine::ui::TweenScale>();
  enemyScale->from = {kBoxStartScale, kBoxStartScale, 1};
  enemyScale->to = {1, 1, 1};
  for (engine::ui::UITweener* t :
       {static_cast<engine::ui::UITweener*>(i_tweenEnemyMove), static_cast<engine::ui::UITweener*>(enemyScale)}) {
    t->duration = kEnemyFlightSeconds;
    t->ease = engine::tween::Ease::EaseOutCubic;
    t->SetEnabled(false);
  }
  i_tweenEnemyMove->AddOnFinished(send("OnFinishActionFindEnemy"));
  i_objReward = GameObject::Create("Reward", i_objPopup);
  layerui::MakeSprite("RewardBack", i_objReward, {0, 0, 0}, 620, 460, "popup_back", Color::FromBytes(0x30, 0x34, 0x48),
                      64);
  i_labelRewardTitle = layerui::MakeLabel("RewardTitle", i_objReward, {0, 180, 0}, 560, 40, 28, 72);
  i_labelRewardPoint = layerui::MakeLabel("RewardPoint", i_objReward, {0, 130, 0}, 560, 30, 22, 72);
  for (int i = 0; i < kRewardCells; ++i)
    i_objRewardItem[i] = gameui::MazeItemThumbScript::Make(*i_objReward, "RewardItem" + std::to_string(i),
                                                           {static_cast<float>((i % 3) * 170 - 170),
                                                            static_cast<float>(40 - (i / 3) * 150), 0},
                                                           130);
  layerui::MakeButton("RewardClose", i_objReward, {0, -190, 0}, 200, 64, Localization::Get("BUTTON_OK"),
                      send("OnClickCloseRewardPopup"), nullptr, 74);
  i_objShop = &layerui::MakeButton("Goblin", i_objMazeInfo, {0, 0, 0}, 90, 90, "", send("OnClickShop"))->gameObject();
  i_spriteShopIcon = layerui::MakeSprite("GoblinPicture", i_objShop, {0, 6, 0}, 80, 80, "maze_goblin_1",
                                         Color::FromBytes(0x60, 0xa0, 0x50), 21);
  i_labelShopRemainTime = layerui::MakeLabel("GoblinTime", i_objShop, {0, -38, 0}, 120, 24, 16, 22,
                                             Color::FromBytes(0xff, 0xe0, 0x60));
  // Each presentation shows its own part of the popup layer.
  for (GameObject* o : {i_objEnemy, i_objBox, &i_spriteBox->gameObject(), i_objReward}) o->SetActive(false);
  HideAll();
}

// --- Showing and leaving ---

void MazeInfoPanel::OnActive() {
  m_bChangeTeam = false;
  // A box presentation cut short by leaving the panel starts afresh.
  m_bPointBoxOpening = false;
  m_bBoxLanded = false;
  m_bEnemyFlying = false;
  m_squadRecords.clear();
  m_enemyRecords.clear();
  HideAll();
  BeginEntrance();
  GetServerData();
}

void MazeInfoPanel::OnClose() {
  TakeEditedTeam();
  if (m_bChangeTeam) SaveTeam(false);
}

bool MazeInfoPanel::CloseInnerPopup() {
  if (m_squadEditor && squadShown() && m_squadEditor->isInvenShown()) {
    m_squadEditor->OnClickCancel();
    return true;
  }
  if (m_editor && battleShown() && m_editor->isInvenShown()) {
    m_editor->OnClickCancel();
    return true;
  }
  if (rewardShown()) {
    OnClickCloseRewardPopup();
    return true;
  }
  return false;
}

void MazeInfoPanel::HideAll() {
  for (GameObject* o : {i_objHeroListInfo, i_objMazeInfo, i_objBattleInfo, i_objPopup, i_objDim}) o->SetActive(false);
  // A flight cut short by the hidden layer never ends by itself.
  m_bEnemyFlying = false;
}

bool MazeInfoPanel::floorShown() const { return i_objMazeInfo->activeSelf(); }
bool MazeInfoPanel::battleShown() const { return i_objBattleInfo->activeSelf(); }
bool MazeInfoPanel::squadShown() const { return i_objHeroListInfo->activeSelf(); }
bool MazeInfoPanel::boxShown() const { return i_objPopup->activeSelf() && i_objBox->activeSelf(); }
bool MazeInfoPanel::rewardShown() const { return i_objPopup->activeSelf() && i_objReward->activeSelf(); }

void MazeInfoPanel::Connect(const std::string& text, const char* success) {
  CWWWConnect::Instance().Connect(text, &gameObject(), success, "ErrorMaze");
}

void MazeInfoPanel::GetServerData() { Connect(net::maze::MainText(false), "SetInfo"); }

void MazeInfoPanel::ResetData() {
  auto& settings = engine::StoredSettings::Current();
  if (settings.HasKey("maze_shop_type")) settings.SetInt("maze_shop_type", 0);
  Connect(net::maze::MainText(true), "SetInfo");
}

std::string MazeInfoPanel::ResetMomentText() const {
  const int hour = CGameManager::Instance().Setting("MAZE_TIME");
  char text[8];
  std::snprintf(text, sizeof text, "%02d:00", std::clamp(hour, 0, 23));
  return text;
}

// --- The maze answer ---

void MazeInfoPanel::SetInfo(const std::string& strData) {
  const auto a = net::maze::ReadMain(strData);
  if (!a) {
    engine::log::Warning(kArea, "the maze answer cannot be read: " + a.error());
    ErrorMaze(strData);
    return;
  }
  InitSelectHeroList();
  m_bLock = false;
  m_isClearAll = false;
  i_labelDesc->SetText(Format(Localization::Get("MAZE_INFO_DESC_4"), ResetMomentText()));
  m_nBattlePoint = a->nBattlePoint;
  i_labelBattlePoint->SetText(Format("{0} {1:N0}", Localization::Get("MAZE_BATTLE_POINT"), m_nBattlePoint));
  m_bEnableRefresh = a->bResetMaze;
  if (a->bSetTeam) {
    ShowSelectHeroList();
    CreateMazeTeamList(a->strUserHeroes, "1|1|1|1|1|1|1|1|1|1|");
    RefreshSelectHeroList();
  } else {
    m_bLock = a->bStairStatus;
    ShowMazeInfo();
    CreateMazeTeamList(a->strUserHeroes, a->strUserGauge);
    RefreshMazeHeroList();
    SetFloorInfo(a->nCurrentStair, a->nMaxStair);
    InitPatternData(a->nStairPattern);
    LoadUserPatternData(a->strUserPattern);
    if (const int p = FirstCell(K(MAZE_TYPE::CLEAR_ENEMY)); p >= 0) {
      CUtils::SetUserPatternData(p, K(MAZE_TYPE::CLOSE_ENEMY));
      ProcessSetUserPattern();
    }
    bool clearing = false;
    if (const int p = FirstCell(K(MAZE_TYPE::END_POINT)); p >= 0) {
      CUtils::SetUserPatternData(p, K(MAZE_TYPE::STAIR));
      clearing = true;
    }
    SetPointInfo(a->nMazePoint, a->nMaxPoint);
    RefreshCell();
    if (clearing) ClearAll();
    m_nShopRemainTime = a->nStoreEtime;
    m_goblinStore = a->goblinStore;
    i_objPopup->SetActive(false);
    // Each answer places the goblin anew: an earlier countdown ends with it.
    StopRoutine(m_shopCountdown);
    i_objShop->SetActive(false);
    if (a->bSetPoint) {
      ErrorPopupUI::Instance().Show(Localization::Get("MAZE_SEASON_OFF_TITLE"),
                                    Localization::Get("MAZE_SEASON_OFF_INFO"), 1, &gameObject(), "ResetData",
                                    "ResetData");
    } else if (m_bLock && m_nRemainHeroCount > 0) {
      if (const int p = FirstCell(K(MAZE_TYPE::OPEN_ENEMY)); p >= 0) ProcessGetStatus(p);
      m_bLock = false;
    } else if (FirstCell(K(MAZE_TYPE::BOX)) >= 0) {
      ShowBox();
    } else if (m_nShopRemainTime > 0 && m_nCurrentFloor == kFloors) {
      LobbyHooks::Current().neighbours.ShopUI().SetMazeEventShopList(m_goblinStore, m_nShopRemainTime);
      ShowShop();
    }
  }
  if (CLobbyUIManager* m = Lobby()) m->RefreshPlayerStatPanel();
}

void MazeInfoPanel::ShowMazeInfo() {
  HideAll();
  i_objMazeInfo->SetActive(true);
  m_bSelectMode = false;
}

void MazeInfoPanel::CreateMazeTeamList(const std::string& strTeamInfo, const std::string& strTeamLifeInfo) {
  m_nRemainHeroCount = 0;
  const std::vector<std::string_view> ids = OpponentTeamText::Cut(strTeamInfo, '|');
  const std::vector<std::string_view> lives = OpponentTeamText::Cut(strTeamLifeInfo, '|');
  CGameManager& gm = CGameManager::Instance();
  gm.m_dicHPHero = {};
  // The piece after the last "|" is never read; a gauge text shorter than the ids gives the
  // heroes without a piece life 0.
  for (std::size_t i = 0; i + 1 < ids.size() && i < m_selectHeroInfo.size(); ++i) {
    const auto id = Whole(ids[i]);
    if (!id) {
      engine::log::Info(kArea, "a squad entry is no hero id: \"" + std::string(ids[i]) + "\"");
      continue;
    }
    float life = 0;
    if (i + 1 < lives.size()) {
      const auto v = Share(lives[i]);
      if (!v) engine::log::Info(kArea, "a squad life is no number: \"" + std::string(lives[i]) + "\"");
      life = v ? std::clamp(*v, 0.0f, 1.0f) : 0.0f;
    }
    if (const MyHeroInfo* owned = Account().heroList.Find(*id)) m_selectHeroInfo[i] = SquadRecordOf(*owned);
    else life = 0;
    m_selectHeroInfo[i].fLifeRemind = life;
    gm.m_dicHPHero.Set(*id, life);
    if (life > 0) ++m_nRemainHeroCount;
  }
}

namespace {
// Every field of an owned hero a battle record is built from.
bool SameOwnedHero(const MyHeroInfo& a, const MyHeroInfo& b) {
  return a.nId == b.nId && a.nExp == b.nExp && a.nFusionCount == b.nFusionCount && a.nHeroId == b.nHeroId &&
         a.nType == b.nType && a.nSkinCount == b.nSkinCount && a.nOption1 == b.nOption1 && a.nOption2 == b.nOption2 &&
         a.nOption3 == b.nOption3 && a.nOption4 == b.nOption4 && a.isLock == b.isLock &&
         a.nActiveSkillLevel == b.nActiveSkillLevel && a.nLeaderSkillLevel == b.nLeaderSkillLevel &&
         a.nSubStat1 == b.nSubStat1 && a.strSubStat2 == b.strSubStat2 && a.nSubStat3 == b.nSubStat3 &&
         a.isTraining == b.isTraining;
}
}  // namespace

const HeroInfo& MazeInfoPanel::SquadRecordOf(const MyHeroInfo& owned) {
  CGameManager& gm = CGameManager::Instance();
  if (m_recordTables != gm.m_gameData) {
    m_squadRecords.clear();
    m_enemyRecords.clear();
    m_recordTables = gm.m_gameData;
  }
  // A rental's record carries its time-out, so it is built each time.
  const auto it = m_squadRecords.find(owned.nId);
  if (it != m_squadRecords.end() && owned.nSubStat3 == 0 && SameOwnedHero(it->second.owned, owned))
    return it->second.record;
  return m_squadRecords.insert_or_assign(owned.nId, SquadRecord{owned, gm.GenerateHeroInfoData(owned)})
      .first->second.record;
}

void MazeInfoPanel::RefreshTeamHero() {
  m_squadRecords.clear();
  CGameManager& gm = CGameManager::Instance();
  for (HeroInfo& h : m_selectHeroInfo) {
    if (h.nId == 0) continue;
    const MyHeroInfo* owned = Account().heroList.Find(h.nId);
    if (!owned) continue;
    const float life = h.fLifeRemind;
    h = SquadRecordOf(*owned);
    if (const float* kept = gm.m_dicHPHero.Find(h.nId)) h.fLifeRemind = *kept;
    else h.fLifeRemind = life;
  }
  if (m_bSelectMode) RefreshSelectHeroList();
  else RefreshMazeHeroList();
}

// --- The floor ---

void MazeInfoPanel::InitPatternData(int nPatternId) {
  const auto* row = CGameManager::Instance().GameData().dicMazePatternData.Find(nPatternId);
  if (!row || !*row) {
    Toast("Error - Pattern id : " + std::to_string(nPatternId));
    return;
  }
  CUserData::Instance().SetUserMazePatternData(**row);
  Cells().resize(kCells, K(MAZE_TYPE::NONE));
}

void MazeInfoPanel::LoadUserPatternData(const std::string& strData) {
  if (!strData.empty()) {
    const std::vector<std::string_view> pieces = OpponentTeamText::Cut(strData, '|');
    if (pieces.size() > static_cast<std::size_t>(kCells))
      engine::log::Info(kArea, Format("a floor of {0} cells: the cells past 16 are not applied",
                                      static_cast<int>(pieces.size())));
    for (std::size_t i = 0; i < pieces.size() && i < static_cast<std::size_t>(kCells); ++i) {
      auto kind = Whole(pieces[i]);
      if (!kind) {
        engine::log::Info(kArea, "a floor cell is no number: \"" + std::string(pieces[i]) + "\"");
        continue;
      }
      if (*kind == K(MAZE_TYPE::SELECT)) *kind = m_bLock ? K(MAZE_TYPE::OPEN_ENEMY) : K(MAZE_TYPE::BOX);
      CUtils::SetUserPatternData(static_cast<int>(i), *kind);
    }
  }
  for (int p = 0; p < kCells && p < static_cast<int>(i_cellButton.size()); ++p)
    i_cellButton[p]->SetInfo(p, CellKind(p), &gameObject(), m_nCurrentFloor, m_nBattlePoint);
}

bool MazeInfoPanel::IsAvailableCell(int nIdx) const {
  if (nIdx < 0 || nIdx >= kCells) return false;
  const int k = CellKind(nIdx);
  return k == K(MAZE_TYPE::START_POINT) || k == K(MAZE_TYPE::OPEN_ROAD) || k == K(MAZE_TYPE::END_POINT) ||
         k == K(MAZE_TYPE::CLOSE_ENEMY) || k == K(MAZE_TYPE::BOX) || k == K(MAZE_TYPE::STAIR);
}

bool MazeInfoPanel::GetCellStatus(int nIdx) const {
  const int k = CellKind(nIdx);
  return k == K(MAZE_TYPE::SELECT) || k == K(MAZE_TYPE::OPEN_ENEMY);
}

bool MazeInfoPanel::CheckCell(int nIdx, bool bCheckOnly) {
  const int kind = CellKind(nIdx);
  if (m_bLock && !bCheckOnly && kind != K(MAZE_TYPE::OPEN_ENEMY)) {
    Toast(Localization::Get("MAZE_FORCE_BATTLE"));
    return false;
  }
  if (kind == K(MAZE_TYPE::START_POINT)) return true;
  if (m_nRemainHeroCount < 1) return false;
  const int column = nIdx % 4;
  if (column > 0 && IsAvailableCell(nIdx - 1)) return true;
  if (column < 3 && IsAvailableCell(nIdx + 1)) return true;
  if (nIdx > 3 && IsAvailableCell(nIdx - 4)) return true;
  if (nIdx < 12 && IsAvailableCell(nIdx + 4)) return true;
  if (!bCheckOnly) Toast(Localization::Get("MAZE_UNAVAILABLE_CELL"));
  return false;
}

void MazeInfoPanel::RefreshCell() {
  if (i_cellButton.empty()) return;
  for (int p = 0; p < kCells; ++p) {
    const bool disabled = m_bLock || !CheckCell(p, true);
    i_cellButton[p]->SetMazeType(CellKind(p), disabled, m_nCurrentFloor, m_nMaxFloor);
  }
}

int MazeInfoPanel::FirstCell(int kind) const { return CUtils::GetPositionByPatternType(kind); }

void MazeInfoPanel::SetClearPosition(int nX, int nY) {
  if (nX < 0 || nX > 3 || nY < 0 || nY > 3) return;
  const int p = nY * 4 + nX;
  const int kind = CellKind(p);
  if (kind == K(MAZE_TYPE::NONE)) return;
  if (kind == K(MAZE_TYPE::SECRET_ROAD)) CUtils::SetUserPatternData(p, K(MAZE_TYPE::OPEN_ROAD));
  else if (kind == K(MAZE_TYPE::SECRET_OBSTACLE)) CUtils::SetUserPatternData(p, K(MAZE_TYPE::OPEN_OBSTACLE));
  else if (kind == K(MAZE_TYPE::SECRET_EVENT)) CUtils::SetUserPatternData(p, K(MAZE_TYPE::CLOSE_ENEMY));
  if (p < static_cast<int>(i_cellButton.size()))
    i_cellButton[p]->SetMazeType(CellKind(p), m_bLock || !CheckCell(p, true), m_nCurrentFloor, m_nMaxFloor);
}

void MazeInfoPanel::ClearAll() { StartRoutine(CO_ClearAll()); }

engine::Routine MazeInfoPanel::CO_ClearAll() {
  m_isClearAll = true;
  LobbyInput(false);
  std::vector<int> hidden;
  for (int p = 0; p < kCells; ++p) {
    const int k = CellKind(p);
    if (k == K(MAZE_TYPE::SECRET_ROAD) || k == K(MAZE_TYPE::SECRET_OBSTACLE) || k == K(MAZE_TYPE::SECRET_EVENT))
      hidden.push_back(p);
  }
  co_await engine::WaitSeconds(0.5f);
  while (!hidden.empty()) {
    // The exclusive bound keeps the last listed cell for the end.
    const int k = engine::Random::Range(0, std::max(1, static_cast<int>(hidden.size()) - 1));
    const int entry = hidden[static_cast<std::size_t>(k)];
    SetClearPosition(entry % 4, entry / 4);
    hidden.erase(hidden.begin() + k);
    co_await engine::WaitSeconds(engine::Random::Range(0.05f, 0.1f));
  }
  m_isClearAll = false;
  engine::log::Trace(kArea, "the floor is uncovered");
  ProcessSetUserPattern();
}

void MazeInfoPanel::ProcessSetUserPattern() {
  LobbyInput(false);
  CWWWConnect::Instance().Connect(net::maze::SetPatternText(CUtils::GetUserPatternData()), &gameObject(),
                                  "EnableCollision", "EnableCollision");
}

void MazeInfoPanel::EnableCollision() {
  LobbyInput(true);
  RefreshCell();
}

void MazeInfoPanel::OnSelectCell(int nIdx) {
  const int kind = CellKind(nIdx);
  if (m_nRemainHeroCount < 1) {
    if (kind == K(MAZE_TYPE::START_POINT)) SetFloor(m_nCurrentFloor - 1);
    else if (kind == K(MAZE_TYPE::STAIR)) {
      if (m_nCurrentFloor != kFloors) SetFloor(m_nCurrentFloor + 1);
    } else Toast(Localization::Get("MAZE_NOT_ENOUGH_HERO"));
    return;
  }
  if (m_isClearAll) {
    engine::log::Info(kArea, "the floor is being uncovered: the tap waits");
    return;
  }
  if (!CheckCell(nIdx, false)) return;
  switch (static_cast<MAZE_TYPE>(kind)) {
    case MAZE_TYPE::SECRET_ROAD: CUtils::SetUserPatternData(nIdx, K(MAZE_TYPE::OPEN_ROAD)); break;
    case MAZE_TYPE::SECRET_OBSTACLE: CUtils::SetUserPatternData(nIdx, K(MAZE_TYPE::OPEN_OBSTACLE)); break;
    case MAZE_TYPE::SECRET_EVENT: CUtils::SetUserPatternData(nIdx, K(MAZE_TYPE::SELECT)); break;
    case MAZE_TYPE::START_POINT: SetFloor(m_nCurrentFloor - 1); return;
    case MAZE_TYPE::BOX: ShowBox(); return;
    case MAZE_TYPE::STAIR:
      // The last floor's stair is drawn as floor and goes nowhere.
      if (m_nCurrentFloor != kFloors) SetFloor(m_nCurrentFloor + 1);
      return;
    default: break;
  }
  ProcessGetStatus(nIdx);
}

void MazeInfoPanel::SetFloor(int nFloor) {
  if (nFloor < 1 || nFloor > m_nMaxFloor) {
    engine::log::Info(kArea, Format("floor {0} is not open", nFloor));
    return;
  }
  ErrorPopupUI::Instance().Show("", Format(Localization::Get("MAZE_NEXT_FLOOR_MOVE"), Format("B{0}", nFloor)), 2,
                                &gameObject(), "ProcessSetFloor", "", engine::Value(nFloor));
}

void MazeInfoPanel::ProcessSetFloor(int nFloor) { Connect(net::maze::SetStairText(nFloor), "SuccessSetFloor"); }
void MazeInfoPanel::SuccessSetFloor() { GetServerData(); }

void MazeInfoPanel::SetFloorInfo(int nCurrentFloor, int nMaxFloor) {
  nCurrentFloor = std::clamp(nCurrentFloor, 1, kFloors);
  nMaxFloor = std::clamp(nMaxFloor, 1, kFloors);
  i_labelFloorInfo->SetText(Format(Localization::Get("MAZE_FLOOR_INFO"), nCurrentFloor));
  i_labelTitle->SetText(Format("{0} - {1}", Localization::Get("MAZE_MODE"),
                               Format(Localization::Get("MAZE_FLOOR_INFO"), nCurrentFloor)));
  m_nCurrentFloor = nCurrentFloor;
  m_nMaxFloor = nMaxFloor;
  for (int i = 0; i < kFloors; ++i) {
    const bool current = i + 1 == nCurrentFloor;
    i_spriteFloorInfo[i]->SetSpriteName(current ? "play_indi_point_b" : "play_indi_point_a");
    i_spriteFloorInfo[i]->SetColor(current ? Color::FromBytes(0xc0, 0x90, 0x20) : Color::FromBytes(0x40, 0x48, 0x60));
    i_labelBasement[i]->SetFontSize(current ? 25 : 22);
    i_labelBasement[i]->SetColor(current              ? Color::FromBytes(0xff, 0xff, 0x00)
                                 : i + 1 <= nMaxFloor ? Color::White()
                                                      : Color::FromBytes(0x80, 0x80, 0x80));
    i_labelBasement[i]->SetText(Format(Localization::Get("BASIC_BASEMENT"), i + 1));
  }
}

// --- The cell query and the encounter ---

void MazeInfoPanel::ProcessGetStatus(int nIdx) {
  Connect(net::maze::GetStatusText(CUtils::GetUserPatternData(), GetCellStatus(nIdx) ? 1 : 0), "SuccessGetStatus");
}

void MazeInfoPanel::SuccessGetStatus(const std::string& strData) {
  const auto a = net::maze::ReadStatus(strData);
  if (!a) {
    engine::log::Warning(kArea, "the cell answer cannot be read: " + a.error());
    GetServerData();
    return;
  }
  if (a->nReward == 2 || a->nReward == 3) {
    RefreshCell();
  } else if (a->nReward == 1) {
    if (const int p = FirstCell(K(MAZE_TYPE::SELECT)); p >= 0) CUtils::SetUserPatternData(p, K(MAZE_TYPE::BOX));
    RefreshCell();
    ShowBox();
  } else {
    m_bLock = true;
    SetHeroes(*a);
    if (const int p = FirstCell(K(MAZE_TYPE::SELECT)); p >= 0) {
      CUtils::SetUserPatternData(p, K(MAZE_TYPE::OPEN_ENEMY));
    }
    RefreshCell();
    ActionFindEnemy();
  }
}

void MazeInfoPanel::SetHeroes(const net::maze::StatusAnswer& status) {
  m_defenderInfoData = DefenderInfo{};
  auto heroes = std::make_shared<std::vector<HeroInfo>>();
  const std::vector<std::string_view> parts = OpponentTeamText::Cut(status.strDefTeam, '#');
  const bool fullLife = status.strDefGauge.empty() || status.strDefGauge == "0";
  const std::vector<std::string_view> gauges = OpponentTeamText::Cut(status.strDefGauge, '|');
  CGameManager& gm = CGameManager::Instance();
  if (m_nCurrentFloor < kFloors) {
    *heroes = EnemyRecords(parts[0]);
  } else {
    // The last floor's enemies come from the enemy table.
    std::vector<std::string_view> entries = OpponentTeamText::Cut(parts[0], '|');
    entries.pop_back();
    for (std::string_view e : entries) {
      const std::vector<std::string_view> f = OpponentTeamText::Cut(e, ',');
      std::vector<int> v;
      for (std::size_t i = 0; i < 10 && i < f.size(); ++i) v.push_back(Whole(f[i]).value_or(-1));
      if (v.size() < 10 || std::find(v.begin(), v.end(), -1) != v.end()) {
        engine::log::Info(kArea, "an enemy entry is short or holds no number: \"" + std::string(e) + "\"");
        continue;
      }
      heroes->push_back(gm.GenerateHeroInfoData(v[0], v[1], v[2], 0, v[3], v[4], v[5], false, v[6], v[7], v[8], v[9], 0,
                                                "", 0));
    }
  }
  if (heroes->size() > 5) {
    engine::log::Info(kArea, "an enemy team of more than five: the rest is not read");
    heroes->resize(5);
  }
  int power = 0;
  for (std::size_t j = 0; j < heroes->size(); ++j) {
    HeroInfo& h = (*heroes)[j];
    if (!fullLife && j + 1 < gauges.size()) h.fLifeRemind = std::clamp(Share(gauges[j]).value_or(1.0f), 0.0f, 1.0f);
    power += CUtils::GetHeroPower(h);
  }
  i_labelEnemyPower->SetText(Format("{0} {1:N0}", Localization::Get("MAZE_POWER"), power));
  m_defenderInfoData.heroList = heroes;
  // The enemy's thumbnails are drawn when the battle preparation shows them.
  if (battleShown()) DrawEnemyHeroes();
  m_defenderInfoData.nMana = parts.size() > 1 ? Whole(parts[1]).value_or(0) : 0;
  m_defenderInfoData.strName = Localization::Get(m_nCurrentFloor == kFloors ? "MAZE_FINAL_BOSS_TITLE"
                                                                            : "MAZE_ENEMY_TITLE");
  for (int s = 0; s < 5; ++s) CreateMyTeamHero(s, status.index[s]);
  RefreshMyHeroList();
}

std::vector<HeroInfo> MazeInfoPanel::EnemyRecords(std::string_view part) {
  CGameManager& gm = CGameManager::Instance();
  if (m_recordTables != gm.m_gameData) {
    m_squadRecords.clear();
    m_enemyRecords.clear();
    m_recordTables = gm.m_gameData;
  }
  if (m_enemyRecords.size() > kEnemyRecordsKept) m_enemyRecords.clear();
  // An entry's record follows from its text and the tables alone: each entry is read as the
  // shared reader reads it (one entry and its "|"), once a visit.
  std::vector<std::string_view> entries = OpponentTeamText::Cut(part, '|');
  entries.pop_back();  // the piece after the last "|" is never a hero
  std::vector<HeroInfo> heroes;
  heroes.reserve(entries.size());
  for (std::string_view entry : entries) {
    auto it = m_enemyRecords.find(entry);
    if (it == m_enemyRecords.end()) {
      std::vector<HeroInfo> one = OpponentTeamText::ReadHeroEntries(std::string(entry) + "|");
      it = m_enemyRecords.emplace(std::string(entry), one.empty() ? std::nullopt : std::optional<HeroInfo>(one.front()))
               .first;
    }
    if (it->second) heroes.push_back(*it->second);
  }
  return heroes;
}

void MazeInfoPanel::DrawEnemyHeroes() {
  const auto& heroes = m_defenderInfoData.heroList;
  for (std::size_t j = 0; j < i_EnemyHeroes.size(); ++j) {
    // A slot without an enemy shows nothing, its button neither.
    const bool filled = heroes && j < heroes->size();
    i_objEnemySlots[j]->SetActive(filled);
    i_EnemyHeroes[j]->CellObject().SetActive(filled);
    if (filled) {
      const HeroInfo& h = (*heroes)[j];
      i_EnemyHeroes[j]->SetHeroThumb(h);
      i_EnemyHeroes[j]->SetHP(h.fLifeRemind);
    }
  }
}

void MazeInfoPanel::CreateMyTeamHero(int nIdx, int nHeroId) {
  if (nIdx < 0 || nIdx >= 5) return;
  m_heroInfos[nIdx] = HeroInfo{};
  m_heroInfos[nIdx].nId = 0;
  CGameManager& gm = CGameManager::Instance();
  const float* life = gm.m_dicHPHero.Find(nHeroId);
  const MyHeroInfo* owned = Account().heroList.Find(nHeroId);
  if (life && owned && *life > 0) {
    // A squad hero's record was built from the same owned hero with this answer: it is taken
    // as it is rather than built again.
    const auto squad = std::find_if(m_selectHeroInfo.begin(), m_selectHeroInfo.end(),
                                    [nHeroId](const HeroInfo& h) { return h.nId == nHeroId; });
    m_heroInfos[nIdx] = squad != m_selectHeroInfo.end() ? *squad : gm.GenerateHeroInfoData(*owned);
    m_heroInfos[nIdx].fLifeRemind = *life;
  }
}

void MazeInfoPanel::RefreshMyHeroList() {
  for (int p = 0; p < 5; ++p) {
    const HeroInfo& h = m_heroInfos[p];
    CUserData::Instance().SetMazeTeamList(p, h.nId != 0 && Account().heroList.Find(h.nId) ? h.nId : 0);
  }
  // The editor draws the account's maze team list (slots, lives, power, the leader's text) when
  // the battle view shows it.
  if (m_editor && battleShown()) OpenEditor();
}

void MazeInfoPanel::OpenEditor() {
  m_editor->Open();
  m_editorBase = Account().nHeroMazeTeamList;
}

void MazeInfoPanel::TakeEditedTeam() {
  if (!m_editor) return;
  // The team differs from the one the editor opened with or last took: it was edited.
  if (!m_editorBase.empty() && Account().nHeroMazeTeamList != m_editorBase) {
    m_bChangeTeam = true;
    m_editorBase = Account().nHeroMazeTeamList;
  }
  const std::vector<int>& team = Account().nHeroMazeTeamList;
  for (int p = 0; p < 5; ++p) CreateMyTeamHero(p, p < static_cast<int>(team.size()) ? team[p] : 0);
}

void MazeInfoPanel::OnSelectEnemy(int n) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The last floor's boss stays a secret; on the other floors the enemy's card opens to view.
  if (m_nCurrentFloor == kFloors) {
    Toast(Localization::Get("NOTICE_SECRET"));
    return;
  }
  const auto& heroes = m_defenderInfoData.heroList;
  if (!heroes || n < 0 || n >= static_cast<int>(heroes->size())) return;
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&(*heroes)[static_cast<std::size_t>(n)], nullptr, false);
}

void MazeInfoPanel::ActionFindEnemy() {
  const int p = FirstCell(K(MAZE_TYPE::OPEN_ENEMY));
  if (m_nRemainHeroCount < 1 || p < 0) return;
  // One flight at a time: an answer for the same enemy during it changes nothing.
  if (m_bEnemyFlying) return;
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_BOSS);
  SetEnemy(p);
  // The popup layer shows the marker alone.
  for (GameObject* o : {i_objBox, &i_spriteBox->gameObject(), i_objReward}) o->SetActive(false);
  i_objPopup->SetActive(true);
  i_objEnemy->SetActive(true);
  if (auto* w = i_objEnemy->GetComponent<engine::ui::Widget>()) w->SetAlpha(1);
  i_tweenEnemyMove->from = i_objEnemy->transform().localPosition();
  i_tweenEnemyMove->to = kBoxLandAt;
  m_bEnemyFlying = true;
  engine::ui::UITweener::PlayAll(i_objEnemy, true);
  engine::log::Trace(kArea, Format("the enemy flies in from cell {0}", p));
}

void MazeInfoPanel::SetEnemy(int nPosition) {
  i_objEnemy->transform().SetLocalPosition(CellAnchor(nPosition) + engine::Vec3{0, kGridY, 0});
  i_objEnemy->transform().SetLocalScale({kBoxStartScale, kBoxStartScale, 1});
}

void MazeInfoPanel::OnFinishActionFindEnemy() {
  if (!m_bEnemyFlying) return;
  m_bEnemyFlying = false;
  i_objMazeInfo->SetActive(false);
  i_objEnemy->SetActive(false);
  ShowBattleInfo();
}

void MazeInfoPanel::ShowBattleInfo() {
  i_labelEnemyTitle->SetText(Localization::Get(m_nCurrentFloor == kFloors ? "MAZE_FINAL_BOSS_TITLE"
                                                                          : "MAZE_ENEMY_TITLE"));
  HideAll();
  i_objBattleInfo->SetActive(true);
  m_bSelectMode = false;
  DrawEnemyHeroes();
  if (m_editor) OpenEditor();
}

void MazeInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  TakeEditedTeam();
  if (m_heroInfos[0].nId == 0) {
    Toast(Localization::Get("ERROR_TEAM_LEADER_EMPTY"));
    return;
  }
  SaveTeam(true);
}

void MazeInfoPanel::SaveTeam(bool bStart) {
  if (bStart && !m_bChangeTeam) {
    GameStart();
    return;
  }
  m_bChangeTeam = false;
  const std::string text = net::maze::TeamSaveText(Account().nHeroMazeTeamList);
  if (bStart) CWWWConnect::Instance().Connect(text, &gameObject(), "GameStart", "");
  else CWWWConnect::Instance().Connect(text, nullptr, "", "");
}

void MazeInfoPanel::GameStart() {
  engine::log::Trace(kArea, Format("the battle on floor {0} starts", m_nCurrentFloor));
  CGameManager::Instance().MazeGameStart(m_defenderInfoData, m_nCurrentFloor);
}

// --- New run, give-up, errors, back ---

void MazeInfoPanel::OnClickRefresh() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_bEnableRefresh) {
    ErrorPopupUI::Instance().Show("",
                                  Localization::Get(m_nShopRemainTime < 1 ? "MAZE_NEXT_CHALLENGE"
                                                                          : "MAZE_NEXT_CHALLENGE_GOBLIN"),
                                  2, &gameObject(), "ResetData", "GetServerData");
  } else {
    Toast(Format(Localization::Get("MAZE_RESET_ERROR"), ResetMomentText()));
  }
}

void MazeInfoPanel::OnClickGiveUp() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ErrorPopupUI::Instance().Show("", Localization::Get("MAZE_FORCE_FINISH_WARNING"), 2, &gameObject(), "GiveUp");
}

void MazeInfoPanel::GiveUp() { Connect(net::maze::GiveUpText(CUtils::GetUserPatternData(), kSquad), "GetServerData"); }

void MazeInfoPanel::SkipWin() {
#if TESSAR_DEVELOPMENT_BUILD
  const int p = FirstCell(K(MAZE_TYPE::OPEN_ENEMY));
  if (p < 0) return;
  CUtils::SetUserPatternData(p, K(MAZE_TYPE::CLEAR_ENEMY));
  Connect(net::maze::SkipText(true, CUtils::GetUserPatternData(), GetSelectedHeroHP()), "GetServerData");
#else
  engine::log::Info(kArea, "the win shortcut is for development builds only");
#endif
}

void MazeInfoPanel::SkipLose() {
#if TESSAR_DEVELOPMENT_BUILD
  Connect(net::maze::SkipText(false, CUtils::GetUserPatternData(), GetSelectedHeroHP()), "GetServerData");
#else
  engine::log::Info(kArea, "the loss shortcut is for development builds only");
#endif
}

void MazeInfoPanel::ErrorMaze(const std::string& strData) {
  const std::string reason = net::maze::ReasonOf(strData);
  engine::log::Info(kArea, "a maze command was refused: " + (reason.empty() ? std::string("no reason") : reason));
  Toast(ErrorText(reason));
  m_bPointBoxOpening = false;
  if (reason == "SERVERERROR_REWARD_POINT") {
    m_bPointReward = false;
    return;
  }
  if (CLobbyUIManager* m = Lobby()) m->IsPanelSwitch(false);
  StartRoutine(CO_CloseLater());
}

engine::Routine MazeInfoPanel::CO_CloseLater() {
  co_await engine::WaitSeconds(1.0f);
  OnClickBack();
}

void MazeInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (squadShown()) ErrorPopupUI::Instance().Show("", Localization::Get("MAZE_TEAM_NOT_SET"), 2, &gameObject(), "Back");
  else Back();
}

void MazeInfoPanel::Back() {
  if (CLobbyUIManager* m = Lobby()) m->ClosePanel();
}

// --- The squad ---

void MazeInfoPanel::InitSelectHeroList() {
  m_selectHeroInfo.assign(kSquad, HeroInfo{});
  for (HeroInfo& h : m_selectHeroInfo) h.nId = 0;
}

void MazeInfoPanel::ShowSelectHeroList() {
  HideAll();
  i_objHeroListInfo->SetActive(true);
  i_labelTitle->SetText(Localization::Get("MAZE_MODE"));
  m_bSelectMode = true;
  for (int i = 0; i < kSquad; ++i) m_squadIds[i] = m_selectHeroInfo[i].nId;
  m_squadEditor->Open();
  RefreshSelectHeroList();
}

void MazeInfoPanel::RefreshSelectHeroList() {
  // The editor's slots take the squad's ids; its redraw then reads the squad back (the same
  // records) and writes the count.
  for (int i = 0; i < kSquad; ++i) m_squadIds[i] = m_selectHeroInfo[i].nId;
  m_squadEditor->SetTeamInfo();
}

void MazeInfoPanel::TakeEditedSquad() {
  int filled = 0;
  for (int i = 0; i < kSquad; ++i) {
    const int id = m_squadIds[i];
    HeroInfo& h = m_selectHeroInfo[i];
    if (h.nId != id) {
      m_bChangeTeam = true;
      const MyHeroInfo* owned = id != 0 ? Account().heroList.Find(id) : nullptr;
      if (owned) {
        h = SquadRecordOf(*owned);
        h.fLifeRemind = 1.0f;
      } else {
        if (id != 0) engine::log::Info(kArea, Format("squad slot {0} holds no owned hero {1}", i, id));
        h = HeroInfo{};
        h.nId = 0;
        m_squadIds[i] = 0;
      }
    }
    filled += h.nId != 0 ? 1 : 0;
  }
  i_labelSelectedHeroCount->SetText(Format(Localization::Get("MAZE_HERO_SELECT_COUNT_INFO"), filled, kSquad));
}

void MazeInfoPanel::RefreshMazeHeroList() {
  for (int i = 0; i < kSquad; ++i) {
    const HeroInfo& h = m_selectHeroInfo[i];
    if (h.nId != 0) {
      i_MazeHeroes[i]->SetHeroThumb(h);
      i_MazeHeroes[i]->SetHP(h.fLifeRemind);
    } else {
      i_MazeHeroes[i]->SetBlank();
    }
  }
}

void MazeInfoPanel::OnClickHero(int nIdx) {
  if (nIdx < 0 || nIdx >= kSquad) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  HeroInfo& h = m_selectHeroInfo[nIdx];
  // The squad view's slots are the editor's; these thumbnails are the floor view's.
  if (m_bSelectMode) return;
  // The floor view: the card for viewing only; nothing is placed from here.
  if (h.nId == 0) {
    engine::log::Info(kArea, Format("squad slot {0} is empty", nIdx));
    return;
  }
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&h, nullptr, false);
}

bool MazeInfoPanel::CheckSelectHeroCount() {
  int count = 0;
  for (const HeroInfo& h : m_selectHeroInfo) count += h.nId != 0 ? 1 : 0;
  if (count == 0) {
    Toast(Localization::Get("MAZE_SELECT_NO_ONE"));
    return false;
  }
  if (count == kSquad) {
    ProcessSetTeam();
    return true;
  }
  ErrorPopupUI::Instance().Show("", Format(Localization::Get("MAZE_HERO_SELECT_COUNT_WARNING"), count), 2,
                                &gameObject(), "ProcessSetTeam");
  return false;
}

void MazeInfoPanel::OnClickMakeTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CheckSelectHeroCount();
}

std::string MazeInfoPanel::GetSelectedHeroData() const {
  std::string text;
  for (const HeroInfo& h : m_selectHeroInfo)
    if (h.nId != 0) text += std::to_string(h.nId) + "|";
  return text;
}

std::string MazeInfoPanel::GetSelectedHeroHP() const {
  std::string text;
  for (const HeroInfo& h : m_selectHeroInfo)
    if (h.nId != 0) text += Format("{0:F3}|", h.fLifeRemind);
  return text;
}

void MazeInfoPanel::ProcessSetTeam() {
  Connect(net::maze::SetTeamText(GetSelectedHeroData(), GetSelectedHeroHP()), "SuccessSetTeam");
}

void MazeInfoPanel::SuccessSetTeam() { GetServerData(); }

// --- Boxes, rewards and points ---

void MazeInfoPanel::SetBox(int nPosition) {
  i_objPopup->SetActive(true);
  GameObject& picture = i_spriteBox->gameObject();
  picture.SetActive(true);
  // No tap until it has landed.
  i_spriteBox->SetTouchable(false);
  m_bBoxLanded = false;
  picture.transform().SetLocalScale({kBoxStartScale, kBoxStartScale, 1});
  if (m_bPointReward) {
    picture.transform().SetLocalPosition(kPointBoxAt);
    i_spriteBox->SetSpriteName("maze_box_d");
    const std::string name = Localization::Get("MAZE_BOX_1");
    i_labelBox->SetText(Format(Localization::Get("MAZE_FIND_BOX"), name));
    i_labelRewardTitle->SetText(name);
    return;
  }
  if (nPosition >= 0 && nPosition < kCells)
    picture.transform().SetLocalPosition(CellAnchor(nPosition) + engine::Vec3{0, kGridY, 0});
  const char* name = nullptr;
  const char* key = nullptr;
  if (m_nCurrentFloor >= 1 && m_nCurrentFloor <= 3) name = "maze_box_a", key = "MAZE_BOX_4";
  else if (m_nCurrentFloor >= 4 && m_nCurrentFloor <= 5) name = "maze_box_b", key = "MAZE_BOX_3";
  else if (m_nCurrentFloor >= 6 && m_nCurrentFloor <= 8) name = "maze_box_c", key = "MAZE_BOX_2";
  if (!name) return;
  i_spriteBox->SetSpriteName(name);
  const std::string text = Localization::Get(key);
  i_labelRewardTitle->SetText(text);
  i_labelBox->SetText(Format(Localization::Get("MAZE_FIND_BOX"), text));
}

void MazeInfoPanel::ActionBox() {
  // From where the picture stands now; every flight tween of the popup layer from its start.
  i_tweenBoxMove->from = i_spriteBox->gameObject().transform().localPosition();
  i_tweenBoxMove->to = kBoxLandAt;
  engine::ui::UITweener::PlayAll(i_objPopup, true, kBoxTweenGroup);
}

void MazeInfoPanel::OnFinishMoveBox() {
  if (!i_spriteBox->gameObject().activeInHierarchy()) return;
  i_spriteBox->SetTouchable(true);
  m_bBoxLanded = true;
  engine::log::Trace(kArea, "the box has landed");
}

void MazeInfoPanel::ShowBox() {
  StopRoutine(m_boxRoutine);
  m_boxRoutine = StartRoutine(CO_ShowBox());
}

engine::Routine MazeInfoPanel::CO_ShowBox() {
  m_bPointReward = false;
  i_objReward->SetActive(false);
  i_objBox->SetActive(false);
  const int p = FirstCell(K(MAZE_TYPE::BOX));
  if (p < 0) {
    // Nothing to present: no empty dim left over the floor.
    i_objPopup->SetActive(false);
    i_objDim->SetActive(false);
    co_return;
  }
  i_objPopup->SetActive(true);
  i_objDim->SetActive(true);
  CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
  SetBox(p);
  ActionBox();
  engine::log::Trace(kArea, Format("a floor box flies in from cell {0}", p));
  co_await engine::WaitSeconds(kBoxPanelDelay);
  i_objBox->SetActive(true);
}

void MazeInfoPanel::OnClickOpenBox() {
  // The point box opens by itself; a floor box takes one tap, once it has landed.
  if (m_bPointReward || !m_bBoxLanded) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int p = FirstCell(K(MAZE_TYPE::BOX));
  if (p < 0) return;
  m_bBoxLanded = false;
  i_spriteBox->SetTouchable(false);
  CUtils::SetUserPatternData(p, K(MAZE_TYPE::END_POINT));
  Connect(net::maze::SetRewardText(CUtils::GetUserPatternData()), "SuccessGetReward");
}

void MazeInfoPanel::SuccessGetReward(const std::string& strData) {
  const auto a = net::maze::ReadReward(strData);
  if (!a) {
    engine::log::Warning(kArea, "the box answer cannot be read: " + a.error());
    GetServerData();
    return;
  }
  SetReward(a->rewards, a->nMazePoint);
}

void MazeInfoPanel::SetReward(const std::vector<std::string>& rewards, int nMazePoint) {
  i_objDim->SetActive(true);
  i_objPopup->SetActive(true);
  i_objBox->SetActive(false);
  i_spriteBox->gameObject().SetActive(false);
  i_objReward->SetActive(true);
  // An opened box counts for the box-finding quests; progress is saved at once.
  if (CUtils::CheckQuest(static_cast<int>(QuestType::MAZE_FIND), 1, 0, 0))
    if (CLobbyUIManager* m = Lobby()) m->SaveQuest(&gameObject(), "", "", "");
  if (CLobbyUIManager* m = Lobby()) m->RefreshPlayerStatPanel();
  StartRoutine(CO_ShowReward(rewards, nMazePoint));
}

engine::Routine MazeInfoPanel::CO_ShowReward(std::vector<std::string> rewards, int nMazePoint) {
  for (gameui::MazeItemThumbScript* c : i_objRewardItem) c->gameObject().SetActive(false);
  if (nMazePoint >= 1) {
    i_labelRewardPoint->SetAlpha(1);
    i_labelRewardPoint->SetText(Format("[e0b99a]{0} :[-] [ffff00]{1}[-]", Localization::Get("MAZE_POINT_TITLE"),
                                       nMazePoint));
  } else {
    i_labelRewardPoint->SetAlpha(0);
    i_labelRewardPoint->SetText("");
  }
  if (rewards.size() > static_cast<std::size_t>(kRewardCells))
    engine::log::Info(kArea, Format("{0} rewards: the cells show the first six", static_cast<int>(rewards.size())));
  co_await engine::NextFrame();
  for (std::size_t i = 0; i < rewards.size() && i < static_cast<std::size_t>(kRewardCells); ++i) {
    i_objRewardItem[i]->gameObject().SetActive(true);
    i_objRewardItem[i]->SetInfo(rewards[i]);
    CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
    co_await engine::WaitSeconds(0.3f);
  }
}

void MazeInfoPanel::OnClickCloseRewardPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objReward->SetActive(false);
  i_objDim->SetActive(false);
  i_objPopup->SetActive(false);
  GetServerData();
}

void MazeInfoPanel::SetPointInfo(int nPoint, int nMaxPoint) {
  m_nPoint = nPoint;
  m_nMaxPoint = nMaxPoint;
  i_labelPoint->SetText(Format("{0} {1:N0}/{2:N0}", Localization::Get("MAZE_POINT_TITLE"), m_nPoint, m_nMaxPoint));
}

void MazeInfoPanel::OnClickReward() {
  // One point box at a time: a second tap while it is asked for or flying opens nothing more.
  if (m_bPointBoxOpening) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nPoint < m_nMaxPoint || m_nMaxPoint <= 0) {
    Toast(Localization::Get("SERVERERROR_REWARD_POINT"));
    return;
  }
  m_bPointReward = true;
  m_bPointBoxOpening = true;
  Connect(net::maze::PointRewardText(), "SuccessGetPointReward");
}

void MazeInfoPanel::SuccessGetPointReward(const std::string& strData) {
  const auto a = net::maze::ReadReward(strData);
  if (!a) {
    engine::log::Warning(kArea, "the point box answer cannot be read: " + a.error());
    m_bPointReward = false;
    m_bPointBoxOpening = false;
    return;
  }
  SetPointInfo(a->nMazePoint, m_nMaxPoint);
  StopRoutine(m_boxRoutine);
  m_boxRoutine = StartRoutine(CO_ShowPointBox(a->rewards));
}

// The point box flies from its button to the middle and opens by itself: its panel a while
// after the flight starts, its rewards a second later.
engine::Routine MazeInfoPanel::CO_ShowPointBox(std::vector<std::string> rewards) {
  i_objPopup->SetActive(true);
  i_objDim->SetActive(true);
  i_objReward->SetActive(false);
  i_objBox->SetActive(false);
  CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
  SetBox(-1);
  ActionBox();
  engine::log::Trace(kArea, "the point box flies in");
  co_await engine::WaitSeconds(kBoxPanelDelay);
  i_objBox->SetActive(true);
  co_await engine::WaitSeconds(kPointBoxOpenDelay);
  m_bPointBoxOpening = false;
  // The answer's points are those left after the box, not points won: no points line.
  SetReward(rewards, 0);
}

void MazeInfoPanel::OnClickShop() {
  LobbyHooks::Current().neighbours.ShopUI().ShowMazeEventShop(&gameObject(), "RefreshShopInfo");
}

int MazeInfoPanel::ShopLook() {
  return std::clamp(engine::StoredSettings::Current().GetInt("maze_shop_type", 0), 1, kShopLooks);
}

bool MazeInfoPanel::goblinShown() const { return i_objShop->activeInHierarchy(); }

void MazeInfoPanel::ShowShop() {
  auto& settings = engine::StoredSettings::Current();
  if (settings.GetInt("maze_shop_type", 0) == 0) {
    settings.SetInt("maze_shop_type", engine::Random::Range(1, kShopLooks + 1));
    Toast(Localization::Get("MAZE_SHOP_OPEN_DESC"));
  }
  i_spriteShopIcon->SetSpriteName(Format("maze_goblin_{0}", ShopLook()));
  const int stair = FirstCell(K(MAZE_TYPE::STAIR));
  if (stair < 0) {
    i_objShop->SetActive(false);
    return;
  }
  StopRoutine(m_shopCountdown);
  i_objShop->transform().SetLocalPosition(CellAnchor(stair) + engine::Vec3{0, kGridY, 0});
  i_objShop->SetActive(true);
  m_shopCountdown = StartRoutine(UpdateShopRemainTime());
}

// The goblin's countdown in real time, so a scaled or paused game clock does not hold it; the
// seconds come from the store's own time at the start, the fraction of a second cut off.
engine::Routine MazeInfoPanel::UpdateShopRemainTime() {
  while (!goblinShown()) co_await engine::NextFrame();
  const int start = m_nShopRemainTime;
  const float startClock = engine::Time::realtimeSinceStartup();
  i_labelShopRemainTime->SetText(CTimerManager::GetVeryShortTimeString(start));
  while (true) {
    if (m_nShopRemainTime < 1) {
      i_objShop->SetActive(false);
      Toast(Localization::Get("MAZE_SHOP_CLOSED_DESC"));
      engine::log::Trace(kArea, "the goblin leaves");
      co_return;
    }
    const int remaining = start - static_cast<int>(engine::Time::realtimeSinceStartup() - startClock);
    m_nShopRemainTime = remaining;
    if (remaining < 1) i_objShop->SetActive(false);
    else i_labelShopRemainTime->SetText(Trimmed(CTimerManager::GetShortTimeString(remaining)));
    co_await engine::WaitRealSeconds(1.0f);
  }
}

void MazeInfoPanel::RefreshShopInfo() { Connect(net::maze::MainText(false), "SetShopInfo"); }

void MazeInfoPanel::SetShopInfo(const std::string& strData) {
  const auto a = net::maze::ReadMain(strData);
  if (!a) {
    engine::log::Warning(kArea, "the store answer cannot be read: " + a.error());
    return;
  }
  m_nShopRemainTime = a->nStoreEtime;
  if (m_nShopRemainTime < 1) {
    LobbyHooks::Current().neighbours.ShopUI().Hide();
    return;
  }
  m_goblinStore = a->goblinStore;
  LobbyHooks::Current().neighbours.ShopUI().SetMazeEventShopList(m_goblinStore, m_nShopRemainTime);
}

}  // namespace modes
