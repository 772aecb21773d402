/*
 * Builds the lobby's home screen and drives its door strip, mode taps and entrance. Each enabling
 * sends a request whose answer returns by name to SetInfo, which stores the fields first and only
 * then passes the text to the doors, since they read those fields. Activation runs apart from that
 * answer: it locks the strip, plays the entrance and unlocks the strip when the entrance has
 * finished. The strip's x is the state shared by dragging, springs and thumbnails, and the order
 * in which doors are added matters, because thumbnails look them up by slot.
 */
#include "lobby/main/MainPanel.h"
#include "lobby/main/MainNPCHeroScript.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/VirtualScreen.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/AppealWidget.h"
#include "gameui/widgets/MainScreenHooks.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/main/MainMenuBase.h"
#include "lobby/main/MainThumbnailPanel.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/LobbyCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

// Registers the methods that others call by a text name, such as "OnDragFinished" in Make and
// "SetInfo" in GetServerInfo. A renamed method needs its string changed here and wherever the name
// is passed, as the compiler checks neither. Coroutines go through Routine, plain methods through
// Method.
void MainPanel::Bind(ClassBinder<MainPanel>& b) {
  b.Routine("InitBannerCycle", &MainPanel::InitBannerCycle);
  b.Routine("ChangeBannerCycle", &MainPanel::ChangeBannerCycle);
  b.Method("CompleteTouchEvent", &MainPanel::CompleteTouchEvent);
  b.Method("CheckTouchEvent", &MainPanel::CheckTouchEvent);
  b.Method("FailTouchEvent", &MainPanel::FailTouchEvent);
  b.Method("SetInfo", &MainPanel::SetInfo);
  b.Method("GetServerInfo", &MainPanel::GetServerInfo);
  b.Method("ShowModeSpin", &MainPanel::ShowModeSpin);
  b.Method("ShowQuestButtons", &MainPanel::ShowQuestButtons);
  b.Method("ShowMode", &MainPanel::ShowMode);
  b.Method("HideMenuEffect", &MainPanel::HideMenuEffect);
  b.Method("OnDragFinished", &MainPanel::OnDragFinished);
  b.Method("SpringLeft", &MainPanel::SpringLeft);
  b.Method("SpringRight", &MainPanel::SpringRight);
  // The side buttons' taps and the answers and closings that call back by name.
  b.Method("OnClickMessageButton", &MainPanel::OnClickMessageButton);
  b.Method("OnClickQuest", &MainPanel::OnClickQuest);
  b.Method("OnClickSMissionButton", &MainPanel::OnClickSMissionButton);
  b.Method("OnClickDailyMissionButton", &MainPanel::OnClickDailyMissionButton);
  b.Method("CloseDailyMission", &MainPanel::CloseDailyMission);
  b.Method("OnClickChat", &MainPanel::OnClickChat);
  b.Method("OnClickMentor", &MainPanel::OnClickMentor);
  b.Method("OnClickNoticeButton", &MainPanel::OnClickNoticeButton);
  b.Method("OnClickEvent", &MainPanel::OnClickEvent);
  b.Method("OnClickEventShop", &MainPanel::OnClickEventShop);
  b.Method("ShowEventShop", &MainPanel::ShowEventShop);
  b.Method("ErrorEventShop", &MainPanel::ErrorEventShop);
  b.Method("SuccessConfirm", &MainPanel::SuccessConfirm);
  b.Method("OnClickEventArena", &MainPanel::OnClickEventArena);
  b.Method("OnClickRecommendItem", &MainPanel::OnClickRecommendItem);
  b.Method("OnClickFirst", &MainPanel::OnClickFirst);
  b.Method("OnClickFirstGem", &MainPanel::OnClickFirstGem);
  b.Method("OnClickNewbie", &MainPanel::OnClickNewbie);
  b.Method("OnClickGemCharger", &MainPanel::OnClickGemCharger);
  b.Method("OnClickGoblinShop", &MainPanel::OnClickGoblinShop);
  b.Method("OnClickLVRank", &MainPanel::OnClickLVRank);
  b.Method("OnClickAd", &MainPanel::OnClickAd);
  b.Method("OnClickBeginnerEvent", &MainPanel::OnClickBeginnerEvent);
  b.Method("OnClickEventReward", &MainPanel::OnClickEventReward);
  b.Method("OnClickLvEventReward", &MainPanel::OnClickLvEventReward);
  b.Method("OnClickGoldBoxEventReward", &MainPanel::OnClickGoldBoxEventReward);
  b.Method("OnClickStampEventReward", &MainPanel::OnClickStampEventReward);
  b.Method("OnClickStampNEventReward", &MainPanel::OnClickStampNEventReward);
  b.Method("OnClickSuperChoiceEventReward", &MainPanel::OnClickSuperChoiceEventReward);
  b.Method("OnClickPickupEventReward", &MainPanel::OnClickPickupEventReward);
  b.Method("OnClickRentEventReward", &MainPanel::OnClickRentEventReward);
  b.Method("OnClickLesson", &MainPanel::OnClickLesson);
  b.Method("OnClickLesson2", &MainPanel::OnClickLesson2);
  b.Method("RefreshEvent", &MainPanel::RefreshEvent);
  b.Method("OnClickBonusBenefit", &MainPanel::OnClickBonusBenefit);
  b.Method("ShowFPointsPopup", &MainPanel::ShowFPointsPopup);
  b.Method("ConfirmFPoints", &MainPanel::ConfirmFPoints);
  b.Method("RefreshChatAlert", &MainPanel::RefreshChatAlert);
  b.Method("SetBonusBenefitMark", &MainPanel::SetBonusBenefitMark);
  b.Method("OnActive", &MainPanel::OnActive);
  b.Method("ShowTopWidget", &MainPanel::ShowTopWidget);
  b.Method("OnClickLeftButton", &MainPanel::OnClickLeftButton);
  b.Method("OnClickRightButton", &MainPanel::OnClickRightButton);
  b.Method("OnRefresh", &MainPanel::OnRefresh);
}

namespace {

// A key that is not in the table reads as 0, so a missing "MAZE_OPEN" keeps the maze closed just
// as a stored 0 does.
int Setting(const char* key) {
  const std::int32_t* v = CGameManager::Instance().GameData().dicZLSetting.Find(key);
  return v ? *v : 0;
}

void Toast(const char* key) { ToastUI::Instance().Show(Localization::Get(key)); }

std::string ArenaOpenTime() { return maindoor::ArenaOpenTime(); }

// The gates a door's tap passes, in order, before its mode opens.
enum class Gate { Inventory, Level, ArenaOpen, SkyArenaOpen, MazeOpen, NewMode, AWarOpen, AWarSeason, MemoryLevel };
// One row for each mode that a tap can open. The level is read only by the Level and MemoryLevel
// gates, so rows without them carry 0.
struct GateRow {
  StageType type;
  std::vector<Gate> gates;
  int level;
  LobbyMenu menu;
  UISound sound;
};
const std::vector<GateRow>& GateTable() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The order inside a row's gates decides which message a player sees first: for AWAR the
  // mode must be open, then level 45 is tested, then the season, then the inventory. TRIAL has the
  // one gate that always refuses, so its tap ends in a toast and its NONE menu is not used.
  static const std::vector<GateRow> rows = {
      {StageType::NORMAL, {Gate::Inventory}, 0, LobbyMenu::DUNGEON, UISound::GO_WORLDMAP},
      {StageType::SPECIAL, {Gate::Level, Gate::Inventory}, 12, LobbyMenu::SPECIAL_STAGE, UISound::GO_WORLDMAP},
      {StageType::INFINITY_, {Gate::Level, Gate::Inventory}, 8, LobbyMenu::INFINITY_INFO, UISound::GO_WORLDMAP},
      {StageType::PVP, {Gate::Level, Gate::Inventory}, 6, LobbyMenu::PVP_INFO, UISound::GO_WORLDMAP},
      {StageType::ARENA,
       {Gate::ArenaOpen, Gate::Level, Gate::Inventory},
       20,
       LobbyMenu::ARENA_INFO,
       UISound::GO_WORLDMAP},
      {StageType::GUILD_WAR, {}, 0, LobbyMenu::GUILD, UISound::CLICK},
      {StageType::MAZE, {Gate::MazeOpen, Gate::Level, Gate::Inventory}, 30, LobbyMenu::MAZE_INFO, UISound::GO_WORLDMAP},
      {StageType::TRIAL, {Gate::NewMode}, 0, LobbyMenu::NONE, UISound::GO_WORLDMAP},
      {StageType::AWAR,
       {Gate::AWarOpen, Gate::Level, Gate::AWarSeason, Gate::Inventory},
       45,
       LobbyMenu::AWAR_INFO,
       UISound::GO_WORLDMAP},
      {StageType::SANC, {Gate::Level, Gate::Inventory}, 15, LobbyMenu::SANC_INFO, UISound::GO_WORLDMAP},
      {StageType::MEMORY, {Gate::MemoryLevel, Gate::Inventory}, 10, LobbyMenu::MEMORY_INFO, UISound::GO_WORLDMAP},
      {StageType::SKY_ARENA,
       {Gate::SkyArenaOpen, Gate::Level, Gate::Inventory},
       55,
       LobbyMenu::SKY_ARENA_INFO,
       UISound::GO_WORLDMAP},
  };
  return rows;
}

// Answers whether one gate lets the tap through. The opening gates show their own toast when they
// refuse, so the caller only has to stop; calling this just to look would put messages on the
// screen.
bool Passes(Gate gate, int level) {
  switch (gate) {
    case Gate::Inventory: return CUtils::CheckInventory(0);
    case Gate::Level: return CUtils::CheckUserLevel(level, true);
    case Gate::MemoryLevel: return MemberHandler::Instance().IsApple() || CUtils::CheckUserLevel(level, true);
    case Gate::ArenaOpen:
    case Gate::SkyArenaOpen: {
      const bool sky = gate == Gate::SkyArenaOpen;
      if (maindoor::EventActive(sky ? GameEventType::SKY_ARENA_OPEN : GameEventType::ARENA_OPEN)) return true;
      ToastUI::Instance().Show(Format(Localization::Get(sky ? "ALERT_SKY_ARENA_UNOPENED" : "ALERT_ARENA_UNOPENED"),
                                      ArenaOpenTime()));
      return false;
    }
    case Gate::MazeOpen:
      if (Setting("MAZE_OPEN") != 0) return true;
      Toast("ERROR_NOT_READY");
      return false;
    case Gate::NewMode: Toast("ALERT_NEW_MODE"); return false;
    case Gate::AWarOpen:
      if (CUtils::IsAWarOpen()) return true;
      CSDKManager::Instance().TJShowPlacement(std::string("COMING_SOON"));
      Toast("ALERT_NEW_MODE");
      return false;
    case Gate::AWarSeason:
      if (maindoor::EventActive(GameEventType::DEFENSEMODE_SEASON_OPEN)) return true;
      Toast("AWAR_SEASON_UNOPEN");
      return false;
  }
  // A value outside the listed gates counts as closed.
  return false;
}

// The stage types of the door slots the thumbnail pass looks at, with their ranges of x.
struct Range {
  std::size_t slot;
  bool below;  // in view while x < limit, else while x > limit
  float limit;
};
// The limits are positions of the strip, not of the doors. With the strip at x = 0, slots 8 and 9
// (0 < 152) and slots 10 and 7 (0 > -148, 0 > -150) get their thumbnails, while 6, 1, 2 and 3 do
// not. Slots without a row, such as 0, are left alone by the pass. A door added in a different
// order would be tested against another door's limit.
constexpr Range kRanges[] = {{8, true, 152},    {9, true, 152},   {6, true, -100}, {1, true, -260},
                             {10, false, -148}, {7, false, -150}, {2, false, 94},  {3, false, 265}};

}  // namespace

GameObject* MainPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::MAIN), &parent);
  // Made inactive, so the main-info request goes out once, when the lobby shows the panel.
  panel->SetActive(false);
  layerui::MakeSprite("Background", panel, {0, 0, 0}, 720, 1280, "main_bg", Color::FromBytes(0x1c, 0x26, 0x3a), 1);
  // Parent of all that slides in with the entrance: strip, thumbnails, side buttons, walkers and
  // banners. The background and the opening effect hang on the panel itself and stay still.
  GameObject* content = GameObject::Create("Content", panel);
  auto* enter = content->AddComponent<TweenPosition>();
  enter->from = Vec3{0, -300, 0};
  enter->to = Vec3{0, 0, 0};
  enter->duration = 0.3f;
  enter->ease = tween::Ease::EaseOutCubic;
  enter->tweenGroup = kEntranceGroup;
  // Off at creation so that the slide does not play by itself; it belongs to the entrance group.
  enter->SetEnabled(false);
  // Leaving for another menu the strip slides out as every panel does (and is hidden when the
  // slide ends); the entrance above puts it back when the main screen shows again.
  AddExitSlide(*content);
  auto* self = panel->AddComponent<MainPanel>();
  // The strip is dragged inside a view as wide as the screen: a door at the view's edge is cut
  // by the view, as a scrolled list's rows are, never by the screen.
  GameObject* stripView = GameObject::Create("StripView", content);
  self->i_stripPanel = stripView->AddComponent<Panel>();
  // The walking heroes below the strip draw with the screen's own panel, over its widgets: the
  // doors' panel lies one deeper, so their lower edges and charge dots stay over the walkers.
  self->i_stripPanel->SetDepth(kDoorPanelDepth);
  self->i_stripPanel->SetClipping(Clipping::SoftClip);
  // Centred on the same y of -60 as the strip. The width of 720 is only a start value, since
  // Update sets the screen's width each frame.
  self->i_stripPanel->SetClipRegion(0, -60, 720, 760);
  self->i_scrollView = GameObject::Create("Strip", stripView);
  self->i_scrollView->transform().SetLocalPosition({kStripLeft, -60, 0});
  // The player drags the strip sideways; its ends are the panel's own (OnDragFinished).
  auto* view = self->i_scrollView->AddComponent<ScrollView>();
  view->movement = Movement::Horizontal;
  // The view must not pull the strip back on its own, or its limits would compete with the springs
  // of OnDragFinished.
  view->restrictWithinPanel = false;
  view->onDragFinished.push_back(Callback::ByName(panel, "OnDragFinished"));
  self->i_thumbnailMenu = MainThumbnailPanel::Make(*content);
  self->i_thumbnailMenu->transform().SetLocalPosition({0, -470, 0});
  self->MakeSideButtons(*content);
  self->MakeWalkers(*content);
  self->MakeBannerStrip(*content);
  self->i_objOpen = GameObject::Create("Open", panel);
  self->i_objOpen->SetActive(false);
  return panel;
}

// --- Answer ---

void MainPanel::OnEnable() {
  LobbyPanel::OnEnable();
  if (!m_created) {
    // Once per lobby scene: the thumbnails follow the strip's first position a second later,
    // and the core's attention markers read this screen's last "ep_mark".
    m_created = true;
    StartRoutine(CheckModeLater(1.0f));
    // The finder can outlive this panel, so it holds a Ref and not a bare this: once the panel is
    // gone it returns nullopt. While the panel lives but its stored answer cannot be read, the
    // mark is 0.
    Ref<MainPanel> self(this);
    MainScreenHooks::SetFinder([self]() -> std::optional<MainScreenHooks::MainScreenInfo> {
      const MainPanel* p = self.Get();
      if (!p) return std::nullopt;
      const auto info = net::lobby::ReadMainInfo(p->infoJson);
      return MainScreenHooks::MainScreenInfo{.epMark = info ? info->epMark : 0};
    });
  }
  // Outside the block above, so every enabling asks again and not just the first.
  GetServerInfo();
}

void MainPanel::Update() {
  LobbyPanel::Update();
  // The strip's view follows the screen's width (a wide window shows more doors).
  if (i_stripPanel) i_stripPanel->SetClipRegion(0, -60, engine::render::CurrentScreen().width, 760);
}

// Sent on enabling, on return from a pause and when the player's level has changed. The answer
// arrives later as a call to SetInfo on this object, so nothing after this call may count on new
// fields.
void MainPanel::GetServerInfo() {
  CWWWConnect::Instance().Connect(net::lobby::MainInfoText(CUserData::Instance().userInfoData.nEventVersion),
                                  &gameObject(), "SetInfo", "");
}

void MainPanel::SetInfo(const std::string& answer) {
  const auto read = net::lobby::ReadMainInfo(answer);
  // Checked before anything is written: an unreadable answer leaves infoJson, the fields and the
  // doors as the last good answer set them.
  if (!read) {
    log::Warning("lobby", "the main-info answer is unreadable: " + read.error());
    return;
  }
  const net::lobby::MainInfoAnswer& d = *read;
  infoJson = answer;
  m_nTessarEventCount = d.eventData;
  m_nMentorType = d.mentorType;
  m_nAdCount = d.adCount;
  m_nGoldBoxEventCount = d.goldBoxEvent;
  m_nStampNEventCount = d.stampEvent;
  m_strRecommendItem = d.popup;
  m_nRecommendItemCount = d.shopMark;
  m_nRentalEvent = d.rental;
  bonusBenefitMark = d.epMark == 1;
  m_nPremiumFreeCount = d.premiumFree;
  m_nLevelRankMark = d.levelRankMark;
  m_isFirstGem = d.firstGem;
  // Ties the fields of one champion together so that a single loop can fill all four. The rows
  // below must stand in the order of the answer's champions array: arena, sky arena, AWar, Sanc.
  struct Champion {
    int* heroOut;
    int* imageOut;
    std::string* nameOut;
  };
  const Champion champions[] = {
      {&m_nArenaChampionHero, &m_nArenaChampionHeroType, &m_strArenaChampionName},
      {&m_nSkyArenaChampionHero, &m_nSkyArenaChampionHeroType, &m_strSkyArenaChampionName},
      {&m_nAWarChampionHero, &m_nAWarChampionHeroType, &m_strAWarChampionName},
      {&m_nSancChampionHero, &m_nSancChampionHeroType, &m_strSancChampionName},
  };
  for (int i = 0; i < 4; ++i) {
    const net::lobby::MainInfoAnswer::Champion& c = d.champions[i];
    // A champion that is not shown keeps the values of an earlier answer; they are not cleared.
    if (!c.shown) continue;
    *champions[i].heroOut = c.hero;
    *champions[i].imageOut = c.image;
    *champions[i].nameOut = CUtils::GetColoredName(c.name, c.color);
  }
  CUserData::Instance().SetMentorId(d.mentorId);
  m_isBoosterOn = d.boosterTime > 0;
  CUserData::Instance().SetMentorType(m_nMentorType);
  const int gemCharge = d.gemCharge.value_or(0);
  // Only 1 and 2 are stored; with 0, 3 or no value at all the previous count stays. AnswerButtons
  // is also told whether a value came, because a missing one and a sent 0 both read as 0 here.
  if (gemCharge >= 1 && gemCharge <= 2) m_nGemChargeCount = gemCharge;
  AnswerButtons(d.gemCharge.has_value(), gemCharge);
  CLobbyUIManager* manager = uiManager();
  // Notes the level these doors are drawn for, so that OnRefresh asks again only once the level
  // differs.
  m_nDoorsLevel = CUserData::Instance().userInfoData.nLevel;
  if (manager) manager->CompleteRefreshPanel(answer);
  for (MainMenuBase* door : i_objMenuInfo)
    if (door && door->gameObject().activeInHierarchy()) door->SetData(answer, this);
  // Reset before the guild chat check, so each answer gives that check its full number of retries.
  m_nRetryCount = 0;
  if (CUserData::Instance().userInfoData.nGuildId != 0) CheckGuildChat();
  if (CUserData::Instance().userInfoData.nMentorId != 0) CheckMentorChat();
  StartNPCAction();
  // Comes last, so that any of the tutorial's hidden objects switched on by the steps above ends
  // up hidden again.
  HideTutorialHiddenWidget();
}

// --- Activation ---

void MainPanel::OnActive() {
  m_nNPCAction = false;
  // The count starts at a random value below 10, so the taps needed to pass 14 vary: from 0 it
  // takes 15, from 9 only 6.
  m_nTessarTouchCount = static_cast<int>(CUtils::RandomBelow(10));
  for (GameObject* o : {bonusBenefit ? &bonusBenefit->gameObject() : nullptr, i_objChat.button,
                        i_objRecommendItem.button, i_objMentor.button, i_objNewMessage, i_objAlbaReward.button})
    if (o) o->SetActive(true);
  if (i_objOpen) i_objOpen->SetActive(false);
  // The strip takes no drag while the entrance plays.
  if (!isShowTopWidget) {
    // OnEntranceFinished switches the view on again. That is why ShowTopWidget has to skip this
    // block: it starts no entrance, so nothing would follow to unlock the strip.
    if (ScrollView* view = stripView()) view->SetEnabled(false);
    CLobbyUIManager* manager = uiManager();
    m_firstEntry = manager && manager->m_isFirstPanel;
    BeginEntrance();
  }
  // Runs after the buttons were switched on above, so its own rules have the last word on the
  // message mark and the other buttons it handles.
  SideButtonPass();
  SetEventBanner();
  HideTutorialHiddenWidget();
}

void MainPanel::ShowTopWidget() {
  // Raised only around the direct calls below. OnActive reads it at once, and clearing it
  // afterwards lets the next ordinary activation play its entrance.
  isShowTopWidget = true;
  OnActive();
  OnRefresh();
  isShowTopWidget = false;
}

void MainPanel::OnApplicationPause(bool paused) {
  if (!paused) GetServerInfo();
}

void MainPanel::OnClose() {
  for (MainMenuBase* door : i_objMenuInfo)
    if (door) door->SetClose();
  if (i_objOpen) i_objOpen->SetActive(false);
}

void MainPanel::OnRefresh() {
  MarksPass();
  // A level reached while the screen shows (a mission's claim) opens the doors of that level:
  // their looks are drawn from a fresh main-info answer.
  const int level = CUserData::Instance().userInfoData.nLevel;
  // Before the first answer m_nDoorsLevel is -1 and no request goes out. Example: the doors were
  // drawn at level 11 and a claim lifts the player to 12, the level of the SPECIAL gate, so a
  // fresh answer is requested. The new level is stored before asking; otherwise each refresh until
  // the answer came would send another request.
  if (m_nDoorsLevel >= 0 && level != m_nDoorsLevel && gameObject().activeInHierarchy()) {
    m_nDoorsLevel = level;
    GetServerInfo();
  }
}

// The second half of an activation: it unlocks the strip and does what should wait until the
// content stands still. The opening effect plays only if OnActive found this to be the lobby's
// first panel, and clearing m_firstEntry keeps it from playing again at the next entrance.
void MainPanel::OnEntranceFinished() {
  if (ScrollView* view = stripView()) view->SetEnabled(true);
  if (m_firstEntry) {
    // The first panel since the lobby opened: the opening effect, and the events are shown.
    m_firstEntry = false;
    if (i_objOpen) i_objOpen->SetActive(true);
    if (!CUserData::Instance().userInfoData.isShowEvent) CUserData::Instance().SetShowEvent(true);
  }
  if (CLobbyUIManager* m = uiManager()) m->CheckPopup();
  ShowMenuEffect();
  EntryOffers();
}

// Offers placements once the entrance is over. During the tutorial none is shown, though a first
// login still deletes the stored key, and Save makes that last. On later logins the recommended
// item's placement goes before the general one; an item "x" asks for "MAIN_AUTO_x". The item comes
// from the latest answer, so it is skipped while that is empty.
void MainPanel::EntryOffers() {
  CUserData& user = CUserData::Instance();
  const bool tutorial = user.userInfoData.isTutorial;
  CSDKManager& sdk = CSDKManager::Instance();
  if (user.IsFirstLogin()) {
    if (!tutorial) sdk.TJShowPlacement(std::string("ENTER_LOBBY"));
    StoredSettings::Current().DeleteKey("gacha.checked.free.premium");
    StoredSettings::Current().Save();
  } else if (!tutorial) {
    if (!m_strRecommendItem.empty()) sdk.TJShowPlacement(Format("MAIN_AUTO_{0}", m_strRecommendItem));
    sdk.TJShowPlacement(std::string("ENTER_LOBBY"));
  }
}

void MainPanel::HideMenuEffect() {
  for (MainMenuBase* door : i_objMenuInfo)
    if (door) door->HideEffect();
  // Covered by another panel: the heroes leave until the next placement.
  for (MainNPCHeroScript* npc : i_npcs)
    if (npc) npc->gameObject().SetActive(false);
}

// Restores only the doors' effects; walking heroes that HideMenuEffect switched off are not
// switched on here.
void MainPanel::ShowMenuEffect() {
  for (MainMenuBase* door : i_objMenuInfo)
    if (door) door->ShowEffect();
}

void MainPanel::HideTutorialHiddenWidget() {
  // This only ever hides. When the tutorial ends, the objects come back through whichever code
  // switches them on, not through this method.
  if (!CUserData::Instance().userInfoData.isTutorial) return;
  for (GameObject* o : tutorialHideObjects)
    if (o) o->SetActive(false);
}

void MainPanel::OnBackKey() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // The key itself closes nothing: the popup is handed the game manager's object and the method
  // name "ExitGame" to call.
  ErrorPopupUI::Instance().Show(Localization::Get("ALERT"), Localization::Get("ANDROID_GAME_EXIT"), 2,
                                &CGameManager::Instance().gameObject(), "ExitGame");
}

// --- Opening a mode ---

void MainPanel::OnClickMenuButton(StageType type) {
  // A type without a row falls through the loop, and the tap has no effect and no sound.
  for (const GateRow& row : GateTable()) {
    if (row.type != type) continue;
    // The first gate that refuses ends the tap, so at most one refusal is shown and later gates
    // are not asked. The sound and the panel come only after all gates have passed.
    for (Gate g : row.gates)
      if (!Passes(g, row.level)) return;
    CSoundManager::Instance().PlayUISound(row.sound);
    if (CLobbyUIManager* m = uiManager(); m && row.menu != LobbyMenu::NONE) m->ShowPanel(row.menu);
    return;
  }
}

void MainPanel::OnClickMenuButtonTemp(StageType type) {
  // Points at a door without opening it, so no gate is asked. The menus differ from the gate table
  // in places: GUILD_WAR gives GUILD_WAR_INFO here but GUILD there. Types not listed, such as
  // SANC, leave the strip where it is.
  LobbyMenu menu = LobbyMenu::NONE;
  switch (type) {
    case StageType::NORMAL: menu = LobbyMenu::DUNGEON; break;
    case StageType::SPECIAL: menu = LobbyMenu::SPECIAL_STAGE; break;
    case StageType::INFINITY_: menu = LobbyMenu::INFINITY_INFO; break;
    case StageType::PVP: menu = LobbyMenu::PVP_INFO; break;
    case StageType::ARENA: menu = LobbyMenu::ARENA_INFO; break;
    case StageType::GUILD_WAR: menu = LobbyMenu::GUILD_WAR_INFO; break;
    case StageType::MAZE: menu = LobbyMenu::MAZE_INFO; break;
    case StageType::TRIAL: menu = LobbyMenu::TRIAL_INFO; break;
    case StageType::AWAR: menu = LobbyMenu::AWAR_INFO; break;
    default: return;
  }
  ShowModeSpin(static_cast<int>(menu));
}

void MainPanel::OnClickLeftButton() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }
void MainPanel::OnClickRightButton() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

// --- The strip ---

float MainPanel::StripX() const { return i_scrollView ? i_scrollView->transform().localPosition().x : 0.0f; }

// Moves the strip at once and checks no ends; y and z are kept.
void MainPanel::SetStripX(float x) {
  if (!i_scrollView) return;
  Vec3 p = i_scrollView->transform().localPosition();
  p.x = x;
  i_scrollView->transform().SetLocalPosition(p);
}

ScrollView* MainPanel::stripView() const { return i_scrollView ? i_scrollView->GetComponent<ScrollView>() : nullptr; }

bool MainPanel::Springing() const {
  const ScrollView* view = stripView();
  return view && view->isSpringing();
}

// Does not hold x between the strip's ends; callers choose the target.
void MainPanel::SpringTo(float x, float strength) {
  ScrollView* view = stripView();
  if (!view) return;
  // Towards (x, 0, 0) on the strip's axis; the strip keeps its height.
  Vec3 target = i_scrollView->transform().localPosition();
  // Only x is replaced. A target with y = 0 would lift the strip out of its place at -60.
  target.x = x;
  view->SpringTo(target, strength);
}

void MainPanel::SpringLeft() {
  SpringTo(kStripLeft, 5);
  // CheckMode reads the strip's position at the moment it runs, and the spring has only just
  // begun. Checked now, the thumbnails would match the place the strip is leaving.
  StartRoutine(CheckModeLater(1.0f));
}

void MainPanel::SpringRight() {
  SpringTo(kStripRight, 5);
  StartRoutine(CheckModeLater(1.0f));
}

void MainPanel::OnDragFinished() {
  // Released at 450 the strip springs to 410, at -400 to -360, and anywhere between the ends it
  // stays.
  const float x = StripX();
  if (x > kStripLeft) SpringTo(kStripLeft, 5);
  else if (x < kStripRight) SpringTo(kStripRight, 5);
  // Needs no delay here: every limit in kRanges lies between the two ends, so a strip pulled past
  // an end gives the same thumbnails as one resting on it. A limit placed outside the ends would
  // break this.
  CheckMode();
}

void MainPanel::CheckMode() {
  if (!i_thumbnailMenu) return;
  i_thumbnailMenu->gameObject().SetActive(true);
  const float x = StripX();
  for (const Range& r : kRanges) {
    // Doors are added after Make, so a slot may not be filled yet, or may hold null; its row is
    // then passed over.
    if (r.slot >= i_objMenuInfo.size() || !i_objMenuInfo[r.slot]) continue;
    MainMenuBase* door = i_objMenuInfo[r.slot];
    const bool inView = r.below ? x < r.limit : x > r.limit;
    // Both conditions have to hold. A door that is not available has its thumbnail hidden wherever
    // the strip stands.
    if (inView && door->IsAvailable()) i_thumbnailMenu->ShowMenu(door->GetStageType());
    else i_thumbnailMenu->Hide(door->GetStageType());
  }
}

bool MainPanel::ThumbnailShown(StageType type) const {
  return i_thumbnailMenu && i_thumbnailMenu->gameObject().activeSelf() && i_thumbnailMenu->Shown(type);
}

void MainPanel::ShowModeSpin(int menu) {
  // The target is a position of the strip. Menus not named below, DUNGEON and PVP_INFO among them,
  // keep 0, the middle position, so this always starts a spin.
  float target = 0;
  switch (static_cast<LobbyMenu>(menu)) {
    case LobbyMenu::INFINITY_INFO: target = -150; break;
    case LobbyMenu::MAZE_INFO: target = 150; break;
    case LobbyMenu::AWAR_INFO:
    case LobbyMenu::SKY_ARENA_INFO: target = 400; break;
    case LobbyMenu::MEMORY_INFO:
    case LobbyMenu::SANC_INFO: target = -400; break;
    default: break;
  }
  StartRoutine(ShowModeSpinRoutine(target));
}

Routine MainPanel::ShowModeSpinRoutine(float target) {
  // As long as the content's entrance slide of 0.3 s, which ShowMode starts just before, so the
  // strip does not set off while its parent is still sliding in.
  co_await WaitSeconds{0.3};
  SpringTo(target, 8);
}

// Several of these may wait at once, as nothing cancels an earlier one. Each reads the strip
// afresh when its time is up, so the last to run sets the thumbnails.
Routine MainPanel::CheckModeLater(float seconds) {
  co_await WaitSeconds{seconds};
  CheckMode();
}
