/*
 * Runs the screen before a battle: five team pages, an owned-hero list for editing them, the
 * helper column and the start buttons. OnActive opens it for the lobby's chosen stage; trial and
 * lost stages first ask the server, and both roads meet in SetStageInfo. Team edits change the id
 * lists in place, mark the team and call SetTeamInfo, which rebuilds records, cost and power from
 * those lists. Taps on slots are read by the current select mode. Pending changes are sent when
 * the panel is disabled, and a refused save hands the old lists back.
 */
#include "stage/info/StageInfoPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/TeamCostAlert.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/commands/TeamCommands.h"
#include "stage/info/HelperButton.h"
#include "stage/info/StageInfoHeroButton.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kArea = "stage";

void StageInfoPanelShow(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

UserInfo& Account() { return CUserData::Instance().userInfoData; }

// Returns the account's own list, not a copy, so an edit through it is at once the account's team.
// The index counts from 0; a value outside 0 to 3 gives the fifth team.
std::vector<int>& StoryTeam(int index) {
  UserInfo& u = Account();
  switch (index) {
    case 0: return u.nHeroTeamList_1;
    case 1: return u.nHeroTeamList_2;
    case 2: return u.nHeroTeamList_3;
    case 3: return u.nHeroTeamList_4;
    default: return u.nHeroTeamList_5;
  }
}

// The base hero of an owned hero's design row, 0 when the hero or its row is unknown.
constexpr auto& BaseHeroOfOwned = CUtils::GetOwnedBaseHeroId;

std::shared_ptr<IStageInfoScreens>& ScreensSlot() {
  static std::shared_ptr<IStageInfoScreens> slot;
  return slot;
}

}  // namespace

// --- The screens behind the panel ---

RecordingStageInfoScreens& StageInfoPanel::ScreensStandIn() {
  static RecordingStageInfoScreens standIn;
  return standIn;
}
IStageInfoScreens& StageInfoPanel::Screens() { return ScreensSlot() ? *ScreensSlot() : ScreensStandIn(); }
// Passing null goes back to the recorder. Its list of calls is emptied on each change, so records
// from before do not mix in.
void StageInfoPanel::SetScreens(std::shared_ptr<IStageInfoScreens> screens) {
  ScreensSlot() = std::move(screens);
  ScreensStandIn().calls.clear();
}

const std::vector<std::string>& StageInfoPanel::HeroSortKeys() {
  static const std::vector<std::string> keys{"RARITY", "POWER", "ATTACK",   "DEFENSE",  "HP",
                                             "COST",   "LEVEL", "PROPERTY", "UNITTYPE", "GET",
                                             "FUSION", "LOCK",  "USE",      "GENDER",   "GPA"};
  return keys;
}

std::vector<std::string> StageInfoPanel::HelperSortKeys(HelperTypes type) {
  std::vector<std::string> keys{"RARITY", "POWER",    "ATTACK",   "DEFENSE", "HP",
                                "LEVEL",  "PROPERTY", "UNITTYPE", "FUSION"};
  if (type == HelperTypes::NORMAL) keys.insert(keys.end(), {"SORT_FRIEND", "SORT_GUILD", "SORT_NOFRIEND"});
  keys.push_back("GPA");
  return keys;
}

// List cells send themselves as the message argument, while the team methods want a hero. This
// adapter looks up the cell's hero through the lobby hook and calls Fn with it; without a hook, or
// for a cell with no hero, the message is dropped.
template <auto Fn>
void StageInfoPanel::ByCell(GameObject* cell) {
  const lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  const HeroInfo* hero = cells.heroOfCell ? cells.heroOfCell(cell) : nullptr;
  if (hero) (this->*Fn)(*hero);
}

// Slots, cells and server answers reach the panel by these names. Connect and SendMessage take the
// same strings, so renaming one here without its senders cuts the link without a build error.
void StageInfoPanel::Bind(ClassBinder<StageInfoPanel>& b) {
  using P = StageInfoPanel;
  b.Method("OnSelectHero", &P::OnSelectHero);
  b.Method("JoinTeam", &P::ByCell<&P::JoinTeam>);
  b.Method("ReleaseTeam", &P::ByCell<&P::ReleaseTeam>);
  b.Method("ChangeHeroMode", &P::ByCell<&P::ChangeHeroMode>);
  b.Method("JoinSelectPosition", &P::ByCell<&P::JoinSelectPosition>);
  b.Method("SwapSelectPosition", &P::ByCell<&P::SwapSelectPosition>);
  b.Method("RefreshTeamHero", &P::RefreshTeamHero);
  b.Method("GetTrialInfo", &P::GetTrialInfo);
  b.Method("GetLostTeamInfo", &P::GetLostTeamInfo);
  b.Method("SetLostTeamInfo", &P::SetLostTeamInfo);
  b.Method("ErrorLostTeam", &P::ErrorLostTeam);
  b.Method("ShowSubFriendList", &P::ShowSubFriendList);
  b.Method("ShowRaidFriendList", &P::ShowRaidFriendList);
  b.Method("OnClickHelperTutorial", &P::OnClickHelperTutorial);
  b.Method("OnClickStart", &P::OnClickStart);
  b.Method("CheckQuiz", &P::CheckQuiz);
  b.Method("OnFinishQuiz", &P::OnFinishQuiz);
  b.Method("OnClickAutoStart", &P::OnClickAutoStart);
  b.Method("RaidGameStart", &P::RaidGameStart);
  b.Method("SuccessGameStart", &P::SuccessGameStart);
  b.Method("ErrorGameStart", &P::ErrorGameStart);
  b.Method("SuccessSaveTeam", &P::SuccessSaveTeam);
  b.Method("ErrorSaveTeam", &P::ErrorSaveTeam);
  b.Method("SuccessRaidGameStart", &P::SuccessRaidGameStart);
  b.Method("OnClickBack", &P::OnClickBack);
  b.Method("OpenWithFirstHelper", &P::OpenWithFirstHelper);
  b.Method("OpenAndStart", &P::OpenAndStart);
  b.Method("OpenAndAuto", &P::OpenAndAuto);
  b.Method("OpenAndShowTeam", &P::OpenAndShowTeam);
}

// The flag goes up before OnActive, which for raid and story stages runs the whole set-up before
// it returns; set afterwards, it would come too late. The three openers below work the same way.
void StageInfoPanel::OpenAndAuto() {
  m_isRouteAuto = true;
  OnActive();
}

void StageInfoPanel::OpenAndShowTeam() {
  m_isRouteTeam = true;
  OnActive();
}

void StageInfoPanel::OpenWithFirstHelper() {
  m_isRouteHelper = true;
  OnActive();
}

void StageInfoPanel::OpenAndStart() {
  m_isRouteHelper = true;
  m_isRouteStart = true;
  OnActive();
}

GameObject* StageInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::STAGE_INFO), &parent);
  AddSlideTweens(*panel);
  auto* p = panel->AddComponent<StageInfoPanel>();
  p->MakeLayout();
  StoredSettings& s = StoredSettings::Current();
  if (!s.HasKey("stage_sort")) s.SetString("stage_sort", "RARITY");
  if (!s.HasKey("stage_sort_order")) s.SetInt("stage_sort_order", 0);
  if (!s.HasKey("helper_sort")) s.SetString("helper_sort", "POWER");
  panel->SetActive(false);
  return panel;
}

GameObject* StageInfoPanel::MakeLayout() {
  GameObject* panel = &gameObject();
  // The button callbacks hold this Ref instead of a bare pointer, so one that fires after the
  // panel is gone does nothing.
  Ref<StageInfoPanel> self(this);
  auto call = [self](void (StageInfoPanel::*fn)()) {
    return [self, fn] {
      if (StageInfoPanel* s = self.Get()) (s->*fn)();
    };
  };
  layerui::MakeButton("Back", panel, {-290, 390, 0}, 100, 50, "<", call(&StageInfoPanel::OnClickBack), nullptr, 14);
  i_spriteChapterProperty = layerui::MakeSprite("Property", panel, {-200, 390, 0}, 44, 44, "stage_icon_add",
                                                Color::White(), 14);
  i_labelStageName = layerui::MakeLabel("StageName", panel, {20, 390, 0}, 380, 60, 24, 14);
  i_labelStamina = layerui::MakeLabel("Stamina", panel, {280, 390, 0}, 80, 30, 22, 14);
  // The stamina cost's lightning icon before its number.
  layerui::MakeSprite("StaminaIcon", panel, {240, 390, 0}, 30, 30, "icon_stamina", Color::White(), 14);
  i_labelLeaderSkillTitle = layerui::MakeLabel("LeaderSkill", panel, {0, 330, 0}, 640, 30, 18, 14);
  i_labelFriendSkillTitle = layerui::MakeLabel("FriendSkill", panel, {0, 300, 0}, 640, 30, 18, 14);
  // The five team pages side by side; only the current one shows its slots.
  for (int t = 0; t < kTeams; ++t) {
    GameObject* page = GameObject::Create(std::to_string(t + 1), panel);
    page->transform().SetLocalPosition({0, 170, 0});
    i_objTeam[t] = page;
    for (int s = 0; s < kSlots; ++s) {
      StageInfoHeroButton* b = StageInfoHeroButton::Make(*page, "Slot" + std::to_string(s));
      b->gameObject().transform().SetLocalPosition({-260.0f + 130.0f * static_cast<float>(s), 0, 0});
      // Teams lie one after another in a flat array, so with five slots the second team's first
      // slot is index 5.
      i_heroButtons[t * kSlots + s] = b;
    }
    i_spriteTeamIcons[t] = layerui::MakeSprite("Dot", panel, {-60.0f + 30.0f * static_cast<float>(t), 70, 0}, 16, 16,
                                               "00_indi_point_a", Color::White(), 14);
  }
  // The arrows stand outside the team's five slots, at the screen's edges.
  i_objLeftArrow = &layerui::MakeButton("Left", panel, {-341, 170, 0}, 36, 80, "<",
                                        call(&StageInfoPanel::OnClickLeftButton), nullptr, 15)
                        ->gameObject();
  i_objRightArrow = &layerui::MakeButton("Right", panel, {341, 170, 0}, 36, 80, ">",
                                         call(&StageInfoPanel::OnClickRightButton), nullptr, 15)
                         ->gameObject();
  layerui::MakeButton("TeamButton", panel, {250, 70, 0}, 110, 40, "TEAM", call(&StageInfoPanel::ShowTeamInfo), nullptr,
                      15);
  i_labelCurrentTeamPower = layerui::MakeLabel("Power", panel, {-150, 30, 0}, 260, 30, 22, 14);
  // The words before the team's power and its cost against the account's limit.
  const Color caption = Color::FromBytes(0xa8, 0xb4, 0xc8);
  layerui::MakeLabel("PowerCaption", panel, {-265, 30, 0}, 90, 30, 18, 14, caption)
      ->SetText(Localization::Get("POWER"));
  layerui::MakeLabel("CostCaption", panel, {55, 30, 0}, 90, 30, 18, 14, caption)->SetText(Localization::Get("COST"));
  // The power flash: a glow over the power label that fades out once the power changes.
  Sprite* flash = layerui::MakeSprite("PowerFlash", panel, {-150, 30, 0}, 280, 40, "00_team_power_flash",
                                      Color::FromBytes(0xff, 0xf0, 0x90), 15);
  i_tweenPowerActive = flash->gameObject().AddComponent<TweenAlpha>();
  i_tweenPowerActive->from = 1.0f;
  i_tweenPowerActive->to = 0.0f;
  i_tweenPowerActive->duration = 0.5f;
  i_tweenPowerActive->SetEnabled(false);
  flash->gameObject().SetActive(false);
  i_labelCurrentCost = layerui::MakeLabel("Cost", panel, {150, 30, 0}, 200, 30, 22, 14);
  // The cost banner scrolls across just above the team pages while the shown team costs more
  // than the account's limit.
  i_AlertCost = TeamCostAlert::Make(*panel, {0, 262, 0});
  // The helper column: one line per offered helper.
  i_objHelperList = GameObject::Create("Helpers", panel);
  i_objHelperList->transform().SetLocalPosition({0, -60, 0});
  layerui::MakeButton("HelperSort", i_objHelperList, {220, 40, 0}, 200, 36, "",
                      call(&StageInfoPanel::OnClickHelperSortPopup), &i_labelHelperSortValue, 14);
  // The stored sort from the start; a team shown sets it again.
  i_labelHelperSortValue->SetText(Localization::Get(StoredSettings::Current().GetString("helper_sort", "POWER")));
  i_objHelperLock = &layerui::MakeLabel("Lock", i_objHelperList, {0, -60, 0}, 300, 30, 20, 14)->gameObject();
  i_objHelperBuff = &layerui::MakeLabel("Buff", i_objHelperList, {-220, 40, 0}, 200, 26, 16, 14,
                                        Color::FromBytes(0x80, 0xff, 0x80))
                         ->gameObject();
  i_objHelperBuff->GetComponent<Label>()->SetText("HELPER");
  i_objHelperBuff->SetActive(false);  // no helper chosen yet: "NO HELPER" shows in its place
  i_objHelperEmpty = &layerui::MakeLabel("Empty", i_objHelperList, {-220, 40, 0}, 200, 26, 16, 14,
                                         Color::FromBytes(0xa0, 0xa0, 0xa0))
                          ->gameObject();
  i_objHelperEmpty->GetComponent<Label>()->SetText("NO HELPER");
  // The helper rows scroll in their own clipped view under the column's header.
  GameObject* helperView = GameObject::Create("HelperScroll", i_objHelperList);
  helperView->transform().SetLocalPosition({0, -140, 0});
  auto* helperClip = helperView->AddComponent<engine::ui::Panel>();
  helperClip->SetClipping(engine::ui::Clipping::SoftClip);
  // It ends 20 above the start buttons and holds three rows whole.
  helperClip->SetClipRegion(0, 0, 680, 3 * HelperButton::kHeight);
  helperClip->SetDepth(3);
  auto* helperScroll = helperView->AddComponent<engine::ui::ScrollView>();
  helperScroll->movement = engine::ui::Movement::Vertical;
  helperScroll->countHiddenChildren = true;
  GameObject* helperGrid = GameObject::Create("HelperGrid", helperView);
  // The first row's centre is 150 - 50 = 100 above the view's middle, so a row 100 high has its
  // top on the upper edge of the 300-high view.
  helperGrid->transform().SetLocalPosition({0, 150 - HelperButton::kHeight / 2, 0});
  i_objHelperGrid = helperGrid->AddComponent<UIReuseableGrid>();
  i_objHelperGrid->arrangement = engine::ui::Arrangement::Horizontal;
  i_objHelperGrid->maxPerLine = 1;
  i_objHelperGrid->cellWidth = HelperButton::kWidth;
  i_objHelperGrid->cellHeight = HelperButton::kHeight;
  // The owned-hero list covers the helper column while placing.
  i_objInven = GameObject::Create("Inven", panel);
  i_objInven->transform().SetLocalPosition({0, -200, 0});
  layerui::MakeSprite("InvenBG", i_objInven, {0, 0, 0}, 700, 460, "inven_bg", Color::FromBytes(0x20, 0x20, 0x28), 20);
  layerui::MakeButton("Sort", i_objInven, {220, 210, 0}, 200, 36, "", call(&StageInfoPanel::OnClickSortPopup),
                      &i_labelSortValue, 22);
  layerui::MakeButton("Cancel", i_objInven, {-290, 210, 0}, 100, 40, "X", call(&StageInfoPanel::OnClickCancel), nullptr,
                      22);
  // The overlay draws over the helper rows' view; its grid scrolls in a clipped view of its own
  // (the hero cells are 116 x 146, five to a line).
  i_objInven->AddComponent<engine::ui::Panel>()->SetDepth(4);
  i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*i_objInven, "InvenScroll", "Grid",
                                                     {{0, -30, 0}, 700, 380, 5, {-280, 190 - 80, 0}, 5, 140, 160});
  i_objInven->SetActive(false);
  // The start group: the start and auto pair, or the single start of trial, lost and raid.
  i_objStartButton = GameObject::Create("Start", panel);
  i_objStartButton->transform().SetLocalPosition({65, 10, 0});
  GameObject* starts = GameObject::Create("Row", i_objStartButton);
  starts->transform().SetLocalPosition({0, -420, 0});
  i_objNormalButton = GameObject::Create("Normal", starts);
  layerui::MakeButton("StartButton", i_objNormalButton, {80, 0, 0}, 220, 80, "START",
                      call(&StageInfoPanel::OnClickStart), nullptr, 16);
  i_buttonAuto = layerui::MakeButton("AutoButton", starts, {-180, 0, 0}, 160, 80, "AUTO",
                                     call(&StageInfoPanel::OnClickAuto), nullptr, 16)
                     ->gameObject()
                     .GetComponent<Sprite>();
  // One button serves trial, lost and raid. Its label is kept because the text depends on the
  // mode: the tries left, or a plain start.
  Label* lost = nullptr;
  i_objLostButton = &layerui::MakeButton("LostButton", starts, {0, 0, 0}, 300, 80, "",
                                         call(&StageInfoPanel::OnClickStart), &lost, 16)
                         ->gameObject();
  i_labelLostStartButton = lost;
  i_objLostButton->SetActive(false);
  return panel;
}

// --- Lobby contract ---

void StageInfoPanel::OnEnable() {
  LobbyPanel::OnEnable();
  SharedSortFilter::ResetFilter(
      static_cast<tavrik::SortingOrderTypes>(StoredSettings::Current().GetInt("stage_sort_order")));
}

void StageInfoPanel::OnDisable() {
  // Hiding the panel sends the pending edits. The flag is also up after a mere page change, since
  // the save carries the current team's number as well as the changed teams.
  if (m_isTeamChange) SaveGameSever();
  m_isTeamChange = false;
  LobbyPanel::OnDisable();
}

// Resets what the last visit left, then branches by stage type. Raid and the default types have
// what they need and set up at once; the other two store the stage and wait for an answer.
void StageInfoPanel::OnActive() {
  CLobbyUIManager* m = uiManager();
  if (m && m->m_isFirstPanel) m->SetBlackPanel(false);
  SetHideButton();
  m_helperHeroInfo.reset();
  m_isTeamChange = false;
  if (!m || !m->m_selectStageInfo) {
    log::Warning(kArea, "the stage information panel opened without a stage");
    if (!m || m->IsPanelSwitch()) BeginEntrance();
    return;
  }
  const StageInfo& stage = *m->m_selectStageInfo;
  switch (stage.nStageType) {
    case StageType::RAID:
      // Copied first, because SetStageInfo builds the title from the raid step's level and boss.
      m_raidStep = m->m_selectRaidStep;
      SetStageInfo(stage);
      break;
    case StageType::TRIAL:
      m_stageInfo = stage;
      CWWWConnect::Instance().Connect(net::stage::TrialStatusText(), &gameObject(), "GetTrialInfo", "ErrorLostTeam");
      break;
    case StageType::LOST:
      m_stageInfo = stage;
      // Two requests in a row: the status answer asks for the team, and the team's answer does the
      // set-up.
      CWWWConnect::Instance().Connect(net::stage::LostStatusText(), &gameObject(), "GetLostTeamInfo", "ErrorLostTeam");
      break;
    default: SetStageInfo(stage); break;
  }
  m_isTeamChange = false;
}

void StageInfoPanel::OnClose() { SetHideButton(); }

// Back from a battle the lobby opens here: what the battle left for the player (the friend
// request to a lending stranger, the new level's notice, the game tip after a loss) shows now.
// Not in the tutorial, whose next step points at the main screen's widgets: the tutorial's
// road goes on from the main screen.
void StageInfoPanel::OnEntranceFinished() {
  if (!Account().isTutorial) CheckPopupOnFirstEntrance();
}

// The return value tells the back key whether it was used up: true once the hero list has been
// closed, false when there was none to close.
bool StageInfoPanel::CloseInnerPopup() {
  if (!isInvenShown()) return false;
  OnClickCancel();
  return true;
}

void StageInfoPanel::OnBackKey() {
  // The open list closes even in the tutorial or under a back lock; those two block leaving the
  // panel.
  if (CloseInnerPopup()) return;
  if (Account().isTutorial || CGameManager::Instance().IsBackButtonLock()) return;
  OnClickBack();
}

void StageInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

// --- Trial and lost status ---

// An answer without its counts is a failed status: the panel's error road closes it.
void StageInfoPanel::GetTrialInfo(const std::string& answer) {
  const auto status = net::stage::ReadTrialStatus(answer);
  if (!status) {
    log::Warning(kArea, "the trial status answer is unreadable: " + status.error());
    ErrorLostTeam(answer);
    return;
  }
  const int max = status->maxCount;
  // Shows the tries left and the total: a maximum of 3 with 1 used gives 2 and 3.
  i_labelLostStartButton->SetText(Format(Localization::Get("LOST_MODE_START"), max - status->usedCount, max));
  // The stage is read again from the lobby, and nothing is set up if the selection went away while
  // the request was out.
  if (CLobbyUIManager* m = uiManager(); m && m->m_selectStageInfo) SetStageInfo(*m->m_selectStageInfo);
}

void StageInfoPanel::GetLostTeamInfo(const std::string& answer) {
  const auto status = net::stage::ReadLostStatus(answer);
  if (!status) {
    log::Warning(kArea, "the lost status answer is unreadable: " + status.error());
    ErrorLostTeam(answer);
    return;
  }
  const int max = status->maxCount;
  i_labelLostStartButton->SetText(Format(Localization::Get("LOST_MODE_START"), max - status->usedCount, max));
  CLobbyUIManager* m = uiManager();
  const int stageId = m && m->m_selectStageInfo ? m->m_selectStageInfo->nId : m_stageInfo.nId;
  CWWWConnect::Instance().Connect(net::stage::LostTeamText(stageId), &gameObject(), "SetLostTeamInfo", "ErrorLostTeam");
}

void StageInfoPanel::SetLostTeamInfo(const std::string& answer) {
  const auto team = net::stage::ReadLostTeam(answer);
  if (!team) {
    log::Warning(kArea, "the lost team answer is unreadable: " + team.error());
    ErrorLostTeam(answer);
    return;
  }
  // The team goes into the members before SetStageInfo, which copies it to the working list and
  // loads the slots from there.
  for (int i = 0; i < 4; ++i) m_nSpecialTeamList[i] = team->heroes[i];
  m_nSpecialTeamId = team->teamId;
  if (CLobbyUIManager* m = uiManager(); m && m->m_selectStageInfo) SetStageInfo(*m->m_selectStageInfo);
}

// Shared exit of the trial and lost requests, for refused and unreadable answers alike. The switch
// flag is dropped before closing, since the entrance that belongs to it will not run.
void StageInfoPanel::ErrorLostTeam(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  if (CLobbyUIManager* m = uiManager()) {
    m->IsPanelSwitch(false);
    m->ClosePanel();
  }
}

// --- Set-up ---

std::string StageInfoPanel::StageTitle(const StageInfo& stage, const RaidStep* step) {
  // Asked only where it is shown: a raid step's chapter id says whether its boss was seen, it
  // names no chapter.
  const auto chapterName = [&stage] { return Localization::Get(Format("CHAPTER_NAME_{0}", stage.nChapterId)); };
  switch (stage.nStageType) {
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::LOST:
    case StageType::TRIAL:
    case StageType::EVENT: {
      const std::string chapter = chapterName();
      const std::string name = Localization::Get(Format("STAGE_NAME_{0}", stage.nId));
      // A chapter name with a bracket is split over two lines: "Tower(East)" with the stage name
      // "Gate" gives "Tower - Gate" and below it "(East)". From a second bracket on, the chapter's
      // text is dropped, so "Tower(East)(2)" gives the same.
      const std::size_t open = chapter.find('(');
      if (open == std::string::npos) return Format("{0} - {1}", chapter, name);
      const std::size_t next = chapter.find('(', open + 1);
      const std::string inside = chapter.substr(open + 1,
                                                next == std::string::npos ? std::string::npos : next - open - 1);
      return Format("{0} - {2}\n({1}", chapter.substr(0, open), inside, name);
    }
    case StageType::RAID: {
      const int level = step ? step->nLevel : 0;
      std::string boss;
      if (step && !step->enemyList.empty() && step->enemyList.front()) boss = step->enemyList.front()->strName;
      if (stage.nChapterId != 0 || stage.isClear)
        return Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), level, boss);
      return Format("{0}.{1} ??????", Localization::Get("BASIC_LV"), level);
    }
    // The stage number is the last decimal digit of the id, so id 1203 shows as 3 and id 1210 as
    // 0.
    default: return Format("{0} - {1}", chapterName(), stage.nId % 10);
  }
}

void StageInfoPanel::TeamSelectableMode(bool on) {
  for (Sprite* dot : i_spriteTeamIcons) StageInfoPanelShow(&dot->gameObject(), on);
  StageInfoPanelShow(i_objLeftArrow, on);
  StageInfoPanelShow(i_objRightArrow, on);
}

// Loads the whole screen for one stage. The order matters: choose the lists, hand them to the save
// ledger, remove duplicates, rebuild the slots, and then draw what depends on them. The panel can
// open for one stage after another, so the records and marks of the last one are cleared on the
// way.
void StageInfoPanel::SetStageInfo(const StageInfo& stage) {
  m_stageInfo = stage;
  m_hasStage = true;
  static const char* kIcons[] = {"stage_icon_red", "stage_icon_blue", "stage_icon_green", "stage_icon_dark",
                                 "stage_icon_light"};
  const int property = static_cast<int>(stage.nProperty);
  i_spriteChapterProperty->SetSpriteName(property >= 0 && property < 5 ? kIcons[property] : "stage_icon_add");
  StageInfoPanelShow(&i_spriteChapterProperty->gameObject(), true);
  for (auto& team : m_heroInfos)
    for (HeroInfo& h : team) h = HeroInfo{};
  // The account's team number counts from 1, while the arrays count from 0; hence the - 1 wherever
  // m_nCurrentTeam is used as an index.
  m_nCurrentTeam = std::clamp(Account().nCurrentTeam, 1, kTeams);
  TeamSelectableMode(true);
  if (IsLost()) {
    m_nCurrentTeam = 1;
    TeamSelectableMode(false);
    m_specialTeam.assign(m_nSpecialTeamList.begin(), m_nSpecialTeamList.end());
  }
  // The ledger gets the lists before the duplicate check edits them, so it is given them as they
  // were on opening. The lost team has a key of its own, apart from the story teams 0 to 4.
  if (IsLost()) m_saves.Keep({kLostTeamKey}, [this](int key) -> std::vector<int>& { return SavedTeam(key); });
  else m_saves.Keep({0, 1, 2, 3, 4}, [this](int key) -> std::vector<int>& { return SavedTeam(key); });
  m_isPossible.fill(true);
  m_isChange.fill(false);
  // Each team keeps one hero per base hero: a later duplicate is dropped and the team resent.
  for (int k = 0; k < kTeams; ++k) {
    // In the lost mode all five entries point at the one special list. The first pass has removed
    // its duplicates by then, so the later passes find none and mark nothing.
    m_dicTeam[k] = IsLost() ? &m_specialTeam : &StoryTeam(k);
    std::vector<int>& list = *m_dicTeam[k];
    if (list.size() < kOwnSlots) list.resize(kOwnSlots);
    std::vector<int> bases;
    for (int& id : list) {
      if (id == 0) continue;
      const int base = BaseHeroOfOwned(id);
      // A hero without a known base cannot be compared, so it is left here; SetTeamInfo drops it
      // later if the account does not own it.
      if (base == 0) continue;
      // Walking from the front keeps the first of two copies, so the leader in place 0 is never
      // the one dropped.
      if (std::find(bases.begin(), bases.end(), base) != bases.end()) {
        log::Info(kArea,
                  "team " + std::to_string(k + 1) + " held hero " + std::to_string(id) + " twice by its base hero");
        id = 0;
        m_isChange[k] = true;
      } else {
        bases.push_back(base);
      }
    }
  }
  SetTeamInfo();
  ShowHelperHero();
  i_labelStageName->SetText(StageTitle(stage, IsRaid() ? &m_raidStep : nullptr));
  // Until the boss has been seen its property stays hidden, in line with the question marks in the
  // title.
  if (IsRaid() && stage.nChapterId == 0 && !stage.isClear)
    StageInfoPanelShow(&i_spriteChapterProperty->gameObject(), false);
  m_nStageStamina = CUtils::GetStamina(stage);
  i_labelStamina->SetText(std::to_string(m_nStageStamina));
  const bool single = IsLost() || stage.nStageType == StageType::TRIAL || IsRaid();
  i_objStartButton->transform().SetLocalPosition(single ? Vec3{0, 10, 0} : Vec3{65, 10, 0});
  StageInfoPanelShow(&i_buttonAuto->gameObject(), !single);
  StageInfoPanelShow(i_objNormalButton, !single);
  StageInfoPanelShow(i_objLostButton, single);
  if (IsRaid()) i_labelLostStartButton->SetText(Localization::Get("GAME_START"));
  i_buttonAuto->SetSpriteName(Account().nLevel > 9 && stage.isClear ? "00_button_gold_red" : "00_button_gold_gray_s");
  SetTeamPage(m_nCurrentTeam);
  // The entrance runs only for a switch that leads here (a refused start may have sent the
  // lobby to the main screen meanwhile).
  if (CLobbyUIManager* m = uiManager(); !m || (m->IsPanelSwitch() && m->SwitchTarget() == LobbyMenu::STAGE_INFO))
    BeginEntrance();
  RequestHelperList();
  log::Trace(kArea, "stage information of " + std::to_string(stage.nId) + " on team " + std::to_string(m_nCurrentTeam));
}

// --- Teams ---

std::vector<int>& StageInfoPanel::TeamList(int index) {
  if (!m_dicTeam[index]) m_dicTeam[index] = &StoryTeam(index);
  return *m_dicTeam[index];
}

std::vector<int> StageInfoPanel::CurrentTeam() const {
  const std::vector<int>* list = m_dicTeam[m_nCurrentTeam - 1];
  return list ? *list : std::vector<int>{};
}

int StageInfoPanel::GetCurrentLeaderId() const { return m_heroInfos[m_nCurrentTeam - 1][0].nId; }

// Rebuilds records, slots, cost and power from the id lists for the five teams, so it must follow
// each change to a list. It also hides the hero list; callers that want it to stay open call
// ShowInven afterwards. The helper's record is outside this loop and survives.
void StageInfoPanel::SetTeamInfo() {
  StageInfoPanelShow(i_objInven, false);
  m_nCurrentCost.fill(0);
  m_nCurrentTeamPower.fill(0);
  for (int k = 0; k < kTeams; ++k) {
    m_isPossible[k] = true;
    std::vector<int>& list = TeamList(k);
    if (list.size() < kOwnSlots) list.resize(kOwnSlots);
    for (int s = 0; s < kOwnSlots; ++s) {
      StageInfoHeroButton* b = slot(k, s);
      m_heroInfos[k][s] = HeroInfo{};
      // The list is the account's own, so an id that this check turns into 0 is gone from the
      // stored team, not just from the slot.
      list[s] = list[s] == 0 ? 0 : CUtils::IsExistHero(list[s]);
      const MyHeroInfo* owned = list[s] ? Account().heroList.Find(list[s]) : nullptr;
      if (owned) {
        b->SetHeroStatus(true, s);
        HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(*owned);
        m_nCurrentCost[k] += record.nCost;
        m_nCurrentTeamPower[k] += CUtils::GetHeroPower(record);
        b->SetHeroInfo(record, false);
        // One barred hero makes the whole team impossible for this stage. The lock is set after
        // SetHeroInfo, which would otherwise overwrite the mark.
        if (CUtils::CheckBanStage(record, m_stageInfo.nChapterId)) {
          b->SetUseLock();
          m_isPossible[k] = false;
        }
        m_heroInfos[k][s] = std::move(record);
      } else {
        list[s] = 0;
        b->SetHeroStatus(false, s);
      }
      // Gives each own slot its target back, ending the limits JoinTeam may have set.
      b->SetSelectStatus(true, &gameObject());
    }
  }
  const HeroInfo& leader = m_heroInfos[m_nCurrentTeam - 1][0];
  i_labelLeaderSkillTitle->SetText(leader.nHeroId != 0 ? CUtils::GetHeroLBuffDesc(leader.leaderSkillInfo.get(),
                                                                                  leader.nLeaderSkillLevel)
                                                       : "");
  DrawPowerAndCost();
}

// The helper adds to the shown power but not to the cost, which covers the own heroes alone.
void StageInfoPanel::DrawPowerAndCost() {
  int power = m_nCurrentTeamPower[m_nCurrentTeam - 1];
  if (m_helperHeroInfo) power += CUtils::GetHeroPower(m_heroInfos[m_nCurrentTeam - 1][kHelperSlot]);
  i_labelCurrentTeamPower->SetText(Format("{0:N0}", power));
  const int used = m_nCurrentCost[m_nCurrentTeam - 1];
  i_labelCurrentCost->SetText(Format("{0} / {1}", used, Account().nCost));
  CheckTweenAction(power);
  // A banner already running keeps scrolling through further edits of an over-cost team.
  if (used <= Account().nCost) i_AlertCost->StopCostAlert();
  else if (!i_AlertCost->running()) i_AlertCost->AlertCostOver();
}

void StageInfoPanel::CheckTweenAction(int power) {
  // The last shown value is kept so that a redraw without a change does not flash: 12000 to 12000
  // is still, 12000 to 12500 flashes.
  if (power == m_nTweenTeamPower) return;
  const int before = m_nTweenTeamPower;
  m_nTweenTeamPower = power;
  // The first power shown after opening does not flash.
  if (before == 0 || !i_tweenPowerActive) return;
  i_tweenPowerActive->gameObject().SetActive(true);
  i_tweenPowerActive->ResetToBeginning();
  i_tweenPowerActive->PlayForward();
}

void StageInfoPanel::SetTeamPage(int page) {
  page = std::clamp(page, 1, kTeams);
  StageInfoPanelShow(i_objInven, false);
  // A page change drops a half-done selection, since its slot belonged to the page being left.
  m_selectMode = SelectMode::NONE;
  m_isSelectMode = false;
  if (page != m_nCurrentTeam) {
    // No team's own mark is set here: leaving will send the new team number, and no hero list on
    // account of a mere page change.
    m_isTeamChange = true;
    m_nCurrentTeam = page;
    CUserData::Instance().SetCurrentTeam(page);
  }
  SetCurrentTeamInfo();
  SetHideButton();
}

void StageInfoPanel::SetCurrentTeamInfo() {
  for (int i = 0; i < kTeams; ++i)
    i_spriteTeamIcons[i]->SetSpriteName(i + 1 == m_nCurrentTeam ? "00_indi_point_b" : "00_indi_point_a");
  if (auto* b = i_objLeftArrow->GetComponent<Button>()) b->SetEnabled(m_nCurrentTeam > 1);
  if (auto* b = i_objRightArrow->GetComponent<Button>()) b->SetEnabled(m_nCurrentTeam < kTeams);
  const HeroInfo& leader = m_heroInfos[m_nCurrentTeam - 1][0];
  i_labelLeaderSkillTitle->SetText(leader.nHeroId != 0 ? CUtils::GetHeroLBuffDesc(leader.leaderSkillInfo.get(),
                                                                                  leader.nLeaderSkillLevel)
                                                       : "");
  // A raid helper may not repeat a base hero of the new team.
  if (IsRaid() && m_helperHeroInfo) {
    // Compared by base hero, so two heroes with different ids can still clash. The helper goes
    // before the power is drawn, or the total would still include it.
    const int base = CUtils::GetBaseHeroId(m_helperHeroInfo->nHeroId);
    for (int s = 0; s < kOwnSlots; ++s)
      if (m_heroInfos[m_nCurrentTeam - 1][s].nId != 0 && m_heroInfos[m_nCurrentTeam - 1][s].nBaseHeroId == base) {
        m_helperHeroInfo.reset();
        ShowHelperHero();
        RefreshHelperRows();
        break;
      }
  }
  DrawPowerAndCost();
  i_labelHelperSortValue->SetText(Localization::Get(StoredSettings::Current().GetString("helper_sort", "POWER")));
}

void StageInfoPanel::OnClickLeftButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nCurrentTeam > 1 && !IsLost()) {
    SetActiveButton();
    SetTeamPage(m_nCurrentTeam - 1);
  }
}

void StageInfoPanel::OnClickRightButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nCurrentTeam < kTeams && !IsLost()) {
    SetActiveButton();
    SetTeamPage(m_nCurrentTeam + 1);
  }
}

void StageInfoPanel::SetHideButton() {
  for (int t = 0; t < kTeams; ++t) {
    StageInfoPanelShow(i_objTeam[t], t + 1 == m_nCurrentTeam);
    for (int s = 0; s < kSlots; ++s) slot(t, s)->SetHeroAnimation("normal");
  }
}

void StageInfoPanel::SetActiveButton() {
  for (int t = 0; t < kTeams; ++t)
    for (int s = 0; s < kSlots; ++s) slot(t, s)->SetHeroAnimation("walk");
}

// Two marks: one names the team whose list must be sent, the other tells OnDisable that there is
// something to send at all.
void StageInfoPanel::MarkCurrentChanged() {
  m_isChange[m_nCurrentTeam - 1] = true;
  m_isTeamChange = true;
}

// Returns 0 both for the leader and for an id not in the team, so callers must not take 0 as proof
// that the hero was found.
int StageInfoPanel::GetCurrentPosition(int id) const {
  for (int s = 0; s < kSlots; ++s)
    if (m_heroInfos[m_nCurrentTeam - 1][s].nId == id) return s;
  return 0;
}

// Entry point for taps on slots, read by the select mode: with none, it opens a hero's card, or
// the list for an empty place; under SELECT_INVEN it exchanges two places; under SET_POSITION it
// puts down the hero chosen by JoinTeam.
void StageInfoPanel::OnSelectHero(int p) {
  if (p < 0 || p >= kSlots) return;
  const int t = m_nCurrentTeam - 1;
  // Undoes the muting done by JoinTeam, whichever branch follows.
  for (int s = 0; s < kSlots; ++s) slot(t, s)->SetSelectStatus(true, &gameObject());
  // The helper's place can be looked at but not edited here, whatever the mode.
  if (p == kHelperSlot) {
    if (m_heroInfos[t][kHelperSlot].nId != 0) Screens().ShowMode(m_heroInfos[t][kHelperSlot]);
    return;
  }
  std::vector<int>& team = TeamList(t);
  switch (m_selectMode) {
    case SelectMode::NONE:
      if (team[p] != 0) {
        m_isSelectMode = true;
        m_selectedHero = m_heroInfos[t][p];
        m_hasSelectedHero = true;
        Screens().ShowStageMode(m_selectedHero, &gameObject());
      } else {
        m_hasSelectedHero = false;
        SelectHeroMode(p, nullptr);
      }
      break;
    case SelectMode::SELECT_INVEN: {
      m_selectMode = SelectMode::NONE;
      // The place tapped before this one, as stored at the end of this method.
      const int q = m_nSelectedPosition;
      // A move that would leave the team without its leader is refused (the team screen's rule).
      if ((p == 0 && team[q] == 0) || (q == 0 && team[p] == 0)) {
        // With p = 0 and an empty q, the swap would move the leader out and a zero in; the second
        // half of the test is the mirror case. Tapping the same place twice is let through, as
        // that swap changes nothing.
        if (p != q) {
          Toast("HERO_LEADER_RELEASE_ERROR");
          return;
        }
      }
      std::swap(team[p], team[q]);
      MarkCurrentChanged();
      SetTeamInfo();
      // SetTeamInfo has just hidden the list, so it is shown again, this time without asking the
      // fill for a reset.
      ShowInven(false);
      return;
    }
    case SelectMode::SET_POSITION:
      // Tested again, because an earlier tap gives muted slots their target back.
      if (!AcceptsPlacing(p)) return;
      team[p] = m_selectedHero.nId;
      m_selectMode = SelectMode::NONE;
      SetTeamInfo();
      ShowInven(false);
      break;
    case SelectMode::CHANGE_POSITION: return;
  }
  // Remembered as the first partner of a later swap; branches that return early leave the old
  // value.
  m_nSelectedPosition = p;
}

// Opens the list for filling or swapping place p; a null hero stands for an empty place. The place
// is kept in m_nTargetPosition, which JoinSelectPosition and SwapSelectPosition use when a cell
// answers.
void StageInfoPanel::SelectHeroMode(int p, const HeroInfo* hero) {
  if (!isInvenShown()) ShowInven(true);
  m_selectMode = SelectMode::SELECT_INVEN;
  m_hasSelectedHero = hero != nullptr;
  m_selectedHero = hero ? *hero : HeroInfo{};
  m_isSelectMode = true;
  m_nTargetPosition = p;
  if (i_objInvenGrid) i_objInvenGrid->gameObject().BroadcastMessage("RefreshStageHeroData");
}

void StageInfoPanel::ChangeHeroMode(const HeroInfo& hero) { SelectHeroMode(GetCurrentPosition(hero.nId), &hero); }

// Two rules. A base hero already in the team may go only where its own kind stands, so no base
// appears twice. The cost of the hero being replaced is given back first: with a limit of 100, a
// team at 90 and a hero of 20 in the place, a newcomer of 30 fits and one of 31 does not.
bool StageInfoPanel::AcceptsPlacing(int p) const {
  if (p < 0 || p >= kOwnSlots) return false;
  const int t = m_nCurrentTeam - 1;
  const HeroInfo& placed = m_selectedHero;
  bool baseInTeam = false;
  for (int s = 0; s < kOwnSlots; ++s)
    if (m_heroInfos[t][s].nId != 0 && m_heroInfos[t][s].nBaseHeroId == placed.nBaseHeroId) baseInTeam = true;
  if (baseInTeam && m_heroInfos[t][p].nBaseHeroId != placed.nBaseHeroId) return false;
  // The hero fits when its cost is within what is left under the maximum once the slot's
  // hero (if any) leaves.
  return placed.nCost <= Account().nCost - m_nCurrentCost[t] + m_heroInfos[t][p].nCost;
}

void StageInfoPanel::JoinTeam(const HeroInfo& hero) {
  // Marked now, because the tap that later puts the hero down does not mark the team itself.
  MarkCurrentChanged();
  m_selectedHero = hero;
  m_hasSelectedHero = true;
  m_selectMode = SelectMode::SET_POSITION;
  const int t = m_nCurrentTeam - 1;
  // Places that would refuse the hero lose their target, so taps there send nothing until the
  // slots are set again.
  for (int s = 0; s < kSlots; ++s) slot(t, s)->SetSelectStatus(true, AcceptsPlacing(s) ? &gameObject() : nullptr);
}

void StageInfoPanel::ReleaseTeam(const HeroInfo& hero) {
  const int p = GetCurrentPosition(hero.nId);
  if (p == 0) {
    // The leader stays: a team without a leader could not be saved or started.
    Toast("HERO_LEADER_RELEASE_ERROR");
    return;
  }
  MarkCurrentChanged();
  m_selectedHero = hero;
  m_hasSelectedHero = true;
  TeamList(m_nCurrentTeam - 1)[p] = 0;
  SetTeamInfo();
}

// Puts the hero into the place SelectHeroMode noted, replacing what was there. SetTeamInfo counts
// the cost anew, and the banner runs if the total passes the limit.
void StageInfoPanel::JoinSelectPosition(const HeroInfo& hero) {
  MarkCurrentChanged();
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
  std::vector<int>& team = TeamList(m_nCurrentTeam - 1);
  if (m_nTargetPosition >= 0 && m_nTargetPosition < kOwnSlots) team[m_nTargetPosition] = hero.nId;
  SetTeamInfo();
}

// Exchanges the hero with whatever stands at the noted place: with {11, 0, 13}, hero 13 and target
// 1, the team becomes {11, 13, 0}.
void StageInfoPanel::SwapSelectPosition(const HeroInfo& hero) {
  std::vector<int>& team = TeamList(m_nCurrentTeam - 1);
  const int target = m_nTargetPosition;
  for (int i = 0; i < kOwnSlots; ++i) {
    if (team[i] != hero.nId) continue;
    // Moving the leader onto an empty place would leave place 0 empty. The other way is allowed: a
    // hero moved to place 0 becomes leader and the old leader takes its place.
    if (i == 0 && team[target] == 0 && target != 0) {
      Toast("HERO_LEADER_RELEASE_ERROR");
      return;
    }
    MarkCurrentChanged();
    m_isSelectMode = false;
    m_selectMode = SelectMode::NONE;
    team[i] = team[target];
    team[target] = hero.nId;
    SetTeamInfo();
    return;
  }
  MarkCurrentChanged();
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
}

void StageInfoPanel::RefreshTeamHero() { SetTeamInfo(); }

bool StageInfoPanel::isInvenShown() const { return i_objInven && i_objInven->activeSelf(); }

// Filters, sorts and draws the owned heroes. The records must be complete and sorted before the
// rows are made, because each row points into m_invenRows; a later push or sort could leave rows
// on the wrong hero or on freed memory.
void StageInfoPanel::ShowInven(bool reset) {
  StageInfoPanelShow(i_objInven, true);
  const std::string key = StoredSettings::Current().GetString("stage_sort", "RARITY");
  m_invenRows.clear();
  for (const auto& [id, owned] : Account().heroList) {
    HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(owned);
    if (!SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), record)) continue;
    m_invenRows.push_back(std::move(record));
  }
  // The key comes from the settings, the order from the shared filter. OnEnable and
  // OnChangeSortValue keep the stored order and the filter's in step.
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(m_invenRows, key, SharedSortFilter::Filter().orderType,
                                               [](const HeroInfo& h) { return &h; });
  std::vector<lobby::StageHeroRow> rows;
  rows.reserve(m_invenRows.size());
  for (const HeroInfo& h : m_invenRows)
    rows.push_back({&h, key, &gameObject(), CUtils::CheckBanStage(h, m_stageInfo.nChapterId)});
  const lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  if (cells.fill && i_objInvenGrid) cells.fill(*i_objInvenGrid, rows, "SetButtonStageMode", reset);
  i_labelSortValue->SetText(Localization::Get(key));
}

void StageInfoPanel::ShowTeamInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(LobbyMenu::TEAM);
}

void StageInfoPanel::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Ref<StageInfoPanel> self(this);
  PopupUI::Instance().ShowSortPopupWithFilter(
      &gameObject(), "", SortingExtension::GetSortValueDefaultRarity("stage_sort"),
      static_cast<int>(SortingExtension::GetSortOrderDefaultDescending("stage_sort_order")), HeroSortKeys(),
      kHeroCommonFilterGroups, [self] {
        StageInfoPanel* p = self.Get();
        const SortingFilter& f = SharedSortFilter::Filter();
        if (p) p->OnChangeSortValue(f.sortingKey.value_or("RARITY"), static_cast<int>(f.orderType));
      });
}

void StageInfoPanel::OnChangeSortValue(const std::string& key, int order) {
  StoredSettings::Current().SetString("stage_sort", key);
  StoredSettings::Current().SetInt("stage_sort_order", order);
  // ShowInven sorts by the filter's order, so storing the setting alone would not show until the
  // panel is enabled again.
  SharedSortFilter::Filter().orderType = static_cast<tavrik::SortingOrderTypes>(order);
  ShowInven(true);
}

void StageInfoPanel::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
  StageInfoPanelShow(i_objInven, false);
}

// --- Saving ---

bool StageInfoPanel::CheckLeaderHero() const {
  // Only the teams a save sends must have their leader.
  if (IsLost()) return m_specialTeam[0] != 0;
  for (int k = 0; k < kTeams; ++k)
    if (m_isChange[k] && (!m_dicTeam[k] || m_dicTeam[k]->empty() || (*m_dicTeam[k])[0] == 0)) return false;
  return true;
}

// Each team is its number followed by its ids, and teams are joined by a bar: team 1 with {11, 0,
// 13} and team 3 with {21, 22, 0} give "1,11,0,13|3,21,22,0". Zeros are kept, so the position of
// an id tells its place. The lost team puts its server id where the number stands.
std::string StageInfoPanel::ChangedTeamsText() const {
  auto join = [](const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += "," + std::to_string(id);
    return out;
  };
  if (IsLost()) return std::to_string(m_nSpecialTeamId) + join(m_specialTeam);
  std::string text;
  for (int k = 0; k < kTeams; ++k) {
    if (!m_isChange[k] || !m_dicTeam[k]) continue;
    if (!text.empty()) text += "|";
    text += std::to_string(k + 1) + join(*m_dicTeam[k]);
  }
  return text;
}

std::string StageInfoPanel::SaveCommand() const {
  if (!CheckLeaderHero()) return {};
  const int current = IsLost() ? 0 : Account().nCurrentTeam;
  return net::team::StageSaveText(current, ChangedTeamsText());
}

// True says that the save was sent, not that the server took it; the answer comes to
// SuccessSaveTeam or ErrorSaveTeam.
bool StageInfoPanel::SaveGameSever() {
  const std::string text = SaveCommand();
  if (text.empty()) {
    log::Info(kArea, "team save held back: a team to send has no leader");
    return false;
  }
  SendTeamSave(text);
  return true;
}

// Turns a ledger key back into the list it stands for; kLostTeamKey must stay at kTeams or above
// to reach the special team.
std::vector<int>& StageInfoPanel::SavedTeam(int key) { return key < kTeams ? StoryTeam(key) : m_specialTeam; }

void StageInfoPanel::SendTeamSave(const std::string& text) {
  TeamSaveLedger::Lists sent;
  if (IsLost()) sent[kLostTeamKey] = m_specialTeam;
  else
    for (int k = 0; k < kTeams; ++k)
      if (m_isChange[k]) sent[k] = StoryTeam(k);
  // The ledger takes copies of what goes out before the request is made, so edits during the wait
  // do not change what the answer settles.
  m_saves.Sent(std::move(sent));
  CWWWConnect::Instance().Connect(text, &gameObject(), "SuccessSaveTeam", "ErrorSaveTeam");
}

void StageInfoPanel::SuccessSaveTeam(const std::string&) { m_saves.Accepted(); }

// A save sent from OnDisable is answered with the panel hidden, so the ledger is told of the
// refusal in any case, but the slots are redrawn only when the panel is on screen with a stage
// loaded. Otherwise the next opening draws them.
void StageInfoPanel::ErrorSaveTeam(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Warning(kArea, "team save refused: " + reason);
  // The server kept its teams: the account shows them again, not the refused edit.
  if (m_saves.Refused([this](int key) -> std::vector<int>& { return SavedTeam(key); }) &&
      gameObject().activeInHierarchy() && m_hasStage)
    SetTeamInfo();
}
