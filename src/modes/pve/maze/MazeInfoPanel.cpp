/*
 * Runs the maze screen as a loop of server requests and answers. Connect sends a text and names
 * the method that takes the answer; those names are the ones registered in Bind. SetInfo takes in
 * the main answer: it resets the run, shows either the squad choice or the floor, and then picks
 * what opens on top. Floor moves, squad changes and giving up return to it through GetServerData
 * instead of patching the state locally. The squad, floor, battle and popup parts are built in
 * Awake and work with the shared m_run.
 */
#include "modes/pve/maze/MazeInfoPanel.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableEnums.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "net/CWWWConnect.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kMazeInfoPanelArea = "maze";
constexpr int MazeInfoPanelK(MAZE_TYPE t) { return static_cast<int>(t); }
// The title row with the back button, clear of the player header above it.
constexpr float kTitleY = 428.0f;

void MazeInfoPanelToast(const std::string& text) { ToastUI::Instance().Show(text); }
// May be null, so the callers test it before use.
CLobbyUIManager* Lobby() { return CLobbyUIManager::Find(); }
int FirstCell(int kind) { return MazeFloorView::FirstCell(kind); }

}  // namespace

// Connect, the message sender and the popups reach these methods by text. A name changed here has
// to be changed in those calls too, and the compiler will not point them out.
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

// Columns are 160 apart and rows 110: cell 6 is column 2, row 1, so x = 2 * 160 - 240 = 80 and y =
// -110 - 300 = -410, relative to the grid.
engine::Vec3 MazeInfoPanel::CellAnchor(int p) {
  return {static_cast<float>((p % 4) * 160 - 240), static_cast<float>(-(p / 4) * 110 - 300), 0};
}

std::string MazeInfoPanel::ErrorText(const std::string& reason) {
  // The position in this table is the number shown to the player, so SERVERERROR_OVER_STAIR
  // appears as the unknown-error text followed by (3). Inserting or reordering entries would
  // change the numbers of the others.
  static constexpr std::string_view kCodes[] = {"SERVERERROR_USER_STATUS", "SERVERERROR_USER_STAIR",
                                                "SERVERERROR_DEF_TEAM",    "SERVERERROR_OVER_STAIR",
                                                "SERVERERROR_USER_HERO",   "SERVERERROR_USER_REWARD"};
  // This reason has a text of its own, so it is answered before the numbered ones.
  if (reason == "SERVERERROR_REWARD_POINT") return Localization::Get(reason);
  const std::string unknown = Localization::Get("SERVERERROR_UNKNOWN");
  for (std::size_t code = 0; code < std::size(kCodes); ++code)
    if (reason == kCodes[code]) return Format("{0}({1})", unknown, static_cast<int>(code));
  // An empty or unlisted reason gets the general text without a number.
  return unknown;
}

int MazeInfoPanel::ShopLook() {
  // A stored 0, meaning no look drawn yet, reads as 1, so the picture name built from it stays
  // within the range of looks.
  return std::clamp(engine::StoredSettings::Current().GetInt("maze_shop_type", 0), 1, kShopLooks);
}

// --- Building ---

void MazeInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  auto& settings = engine::StoredSettings::Current();
  // Defaults are written only where a key is missing, so a sort the player has chosen survives.
  if (!settings.HasKey("maze_sort")) settings.SetString("maze_sort", "RARITY");
  if (!settings.HasKey("maze_sort_order")) settings.SetInt("maze_sort_order", 0);

  layerui::MakeSprite("Card", self, {0, -30, 0}, 700, 1000, "panel_card", Color::FromBytes(0x22, 0x26, 0x34), 2);
  i_labelTitle = layerui::MakeLabel("Title", self, {0, kTitleY, 0}, 420, 44, 28, 12);
  i_labelTitle->SetText(Localization::Get("MAZE_MODE"));
  layerui::MakeButton("BackButton", self, {-290, kTitleY, 0}, 110, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  m_squad.Build(*self);
  m_floor.Build(*self);
  m_battle.Build(*self);
  m_popup.Build(*self);
  // Has to follow m_floor.Build, whose root it hangs the button on.
  m_floor.BuildGoblin();
  // Nothing is shown until a server answer decides between the squad choice and the floor.
  HideAll();
}

// --- Showing and leaving ---

void MazeInfoPanel::OnActive() {
  // Cleared first, so that an edit flagged in an earlier visit is not saved when this one closes.
  m_run.changeTeam = false;
  m_popup.Reset();
  m_run.ForgetRecords();
  // Hides what the last visit left open while the new answer is still on its way.
  HideAll();
  BeginEntrance();
  GetServerData();
}

void MazeInfoPanel::OnClose() {
  // The editor's team is taken over before the flag is read, and it is saved only when the flag is
  // set.
  m_battle.TakeEditedTeam();
  if (m_run.changeTeam) m_battle.SaveTeam(false);
}

// Closes one inner layer per call and returns true if it did. The hero lists come before the
// reward popup, and a list counts only while its own view is shown. False means nothing inner was
// open.
bool MazeInfoPanel::CloseInnerPopup() {
  if (LadderTeamEditor* e = m_squad.editor(); e && squadShown() && e->isInvenShown()) {
    e->OnClickCancel();
    return true;
  }
  if (LadderTeamEditor* e = m_battle.editor(); e && battleShown() && e->isInvenShown()) {
    e->OnClickCancel();
    return true;
  }
  if (rewardShown()) {
    OnClickCloseRewardPopup();
    return true;
  }
  return false;
}

// The shared first step of the Show methods, so that one view replaces another. It uses the three
// roots directly and therefore needs Awake to have built them.
void MazeInfoPanel::HideAll() {
  for (GameObject* o : {&m_squad.root(), &m_floor.root(), &m_battle.root()}) o->SetActive(false);
  m_popup.Hide();
}

void MazeInfoPanel::ShowSelectHeroList() {
  HideAll();
  // SetFloorInfo puts the floor number into the title, so the plain one is restored here.
  i_labelTitle->SetText(Localization::Get("MAZE_MODE"));
  m_squad.Show();
}

void MazeInfoPanel::ShowMazeInfo() {
  HideAll();
  m_floor.root().SetActive(true);
  // With this off, RefreshTeamHero redraws the floor's lives, and a tap on one of them opens the
  // hero card.
  m_run.selectMode = false;
}

void MazeInfoPanel::ShowBattleInfo() {
  HideAll();
  m_battle.Show();
}

void MazeInfoPanel::OnFinishActionFindEnemy() {
  // A finish message that the popup does not accept is dropped, so the battle preparation is not
  // opened by it.
  if (!m_popup.FinishEnemyFlight()) return;
  m_floor.root().SetActive(false);
  ShowBattleInfo();
}

// --- The maze answer ---

void MazeInfoPanel::Connect(const std::string& text, const char* success) {
  // Refusals of commands sent this way arrive in ErrorMaze, whichever method takes the success.
  CWWWConnect::Instance().Connect(text, &gameObject(), success, "ErrorMaze");
}

void MazeInfoPanel::GetServerData() { Connect(net::maze::MainText(false), "SetInfo"); }

// Asks for the same main answer as GetServerData but with the reset flag set. Storing 0 as the
// goblin's look makes ShowShop draw a new one and announce it again.
void MazeInfoPanel::ResetData() {
  auto& settings = engine::StoredSettings::Current();
  if (settings.HasKey("maze_shop_type")) settings.SetInt("maze_shop_type", 0);
  Connect(net::maze::MainText(true), "SetInfo");
}

std::string MazeInfoPanel::ResetMomentText() const {
  const int hour = CGameManager::Instance().Setting("MAZE_TIME");
  char text[8];
  // The clamp keeps the hour to two digits, so the text needs six bytes with its end mark and
  // fits. An hour of 5 gives "05:00", and 24 gives "23:00".
  std::snprintf(text, sizeof text, "%02d:00", std::clamp(hour, 0, 23));
  return text;
}

// The order matters throughout. Lock and floor number are set before the cells are loaded, because
// loading and drawing read them, and the choice of what opens on top comes last, when the cells
// are final.
void MazeInfoPanel::SetInfo(const std::string& strData) {
  const auto a = net::maze::ReadMain(strData);
  if (!a) {
    engine::log::Warning(kMazeInfoPanelArea, "the maze answer cannot be read: " + a.error());
    // ErrorMaze shows the reason and, unless it concerns the point reward, begins closing the
    // panel.
    ErrorMaze(strData);
    return;
  }
  // Leftovers of the previous answer are cleared before the branch below, so the squad choice also
  // starts unlocked.
  m_run.ClearSquad();
  m_run.lock = false;
  m_run.clearingAll = false;
  // Stored before SetHeader, which prints it from the run, and before the cells, which receive it
  // as their points.
  m_run.battlePoint = a->nBattlePoint;
  m_floor.SetHeader(ResetMomentText());
  m_run.enableRefresh = a->bResetMaze;
  // No squad is set for the run yet. The choice is shown and the rest of the answer, which
  // describes a floor, is left unread.
  if (a->bSetTeam) {
    ShowSelectHeroList();
    // Ten ones, one life value for each of the ten squad slots, stand in for the gauge text used
    // once a squad is set.
    CreateMazeTeamList(a->strUserHeroes, "1|1|1|1|1|1|1|1|1|1|");
    m_squad.Refresh();
    if (CLobbyUIManager* m = Lobby()) m->RefreshPlayerStatPanel();
    return;
  }
  // Must precede LoadUserPatternData, which uses the lock to decide whether a pending cell becomes
  // an enemy or a box.
  m_run.lock = a->bStairStatus;
  ShowMazeInfo();
  CreateMazeTeamList(a->strUserHeroes, a->strUserGauge);
  m_floor.RefreshMazeHeroList();
  m_floor.SetFloorInfo(a->nCurrentStair, a->nMaxStair);
  // The pattern gives the base kinds and the player's text is laid over them; the other way round,
  // the pattern would wipe out the progress.
  m_floor.InitPatternData(a->nStairPattern);
  m_floor.LoadUserPatternData(a->strUserPattern);
  // A beaten enemy is turned into CLOSE_ENEMY, a kind its neighbours can be reached from, and the
  // changed floor is sent at once.
  if (const int p = FirstCell(MazeInfoPanelK(MAZE_TYPE::CLEAR_ENEMY)); p >= 0) {
    CUtils::SetUserPatternData(p, MazeInfoPanelK(MAZE_TYPE::CLOSE_ENEMY));
    m_floor.ProcessSetUserPattern();
  }
  bool clearing = false;
  if (const int p = FirstCell(MazeInfoPanelK(MAZE_TYPE::END_POINT)); p >= 0) {
    // The found end becomes the stair. This change is not sent here, because ClearAll sends the
    // floor when it has finished uncovering it.
    CUtils::SetUserPatternData(p, MazeInfoPanelK(MAZE_TYPE::STAIR));
    clearing = true;
  }
  m_floor.SetPointInfo(a->nMazePoint, a->nMaxPoint);
  m_floor.RefreshCell();
  // Started after RefreshCell, so the uncovering begins from cells already drawn with the new
  // stair.
  if (clearing) m_floor.ClearAll();
  m_run.shopRemainTime = a->nStoreEtime;
  m_run.goblinStore = a->goblinStore;
  m_popup.HideLayer();
  // Each answer places the goblin anew: an earlier countdown ends with it.
  m_floor.HideShop();
  // At most one of these follows: season reset, unfinished encounter, waiting box, goblin. Both
  // callbacks of the season popup reset the run, so closing it another way has the same effect.
  if (a->bSetPoint) {
    ErrorPopupUI::Instance().Show(Localization::Get("MAZE_SEASON_OFF_TITLE"), Localization::Get("MAZE_SEASON_OFF_INFO"),
                                  1, &gameObject(), "ResetData", "ResetData");
  } else if (m_run.lock && m_run.remainHeroes > 0) {
    // An encounter left open is asked for again. The cells were drawn locked above; the lock is
    // then dropped, and SuccessGetStatus sets it again when the enemy arrives.
    if (const int p = FirstCell(MazeInfoPanelK(MAZE_TYPE::OPEN_ENEMY)); p >= 0) ProcessGetStatus(p);
    m_run.lock = false;
  } else if (FirstCell(MazeInfoPanelK(MAZE_TYPE::BOX)) >= 0) {
    ShowBox();
  } else if (m_run.shopRemainTime > 0 && m_run.floor == kFloors) {
    // Reached on the last floor while the store has time left. The store gets its list before the
    // goblin can be tapped.
    LobbyHooks::Current().neighbours.ShopUI().SetMazeEventShopList(m_run.goblinStore, m_run.shopRemainTime);
    m_floor.ShowShop();
  }
  if (CLobbyUIManager* m = Lobby()) m->RefreshPlayerStatPanel();
}

void MazeInfoPanel::CreateMazeTeamList(const std::string& strTeamInfo, const std::string& strTeamLifeInfo) {
  m_run.ReadSquad(strTeamInfo, strTeamLifeInfo);
}

void MazeInfoPanel::RefreshTeamHero() {
  // The records are rebuilt first because both views draw from them.
  m_run.RebuildSquadRecords();
  if (m_run.selectMode) m_squad.Refresh();
  else m_floor.RefreshMazeHeroList();
}

// --- The cell query and the encounter ---

void MazeInfoPanel::ProcessGetStatus(int nIdx) {
  // Sends the whole floor, so the tapped cell's new kind must already be stored. The flag is 1 for
  // a pending or open enemy cell and 0 for other kinds.
  Connect(net::maze::GetStatusText(CUtils::GetUserPatternData(), m_floor.GetCellStatus(nIdx) ? 1 : 0),
          "SuccessGetStatus");
}

void MazeInfoPanel::SuccessGetStatus(const std::string& strData) {
  const auto a = net::maze::ReadStatus(strData);
  if (!a) {
    engine::log::Warning(kMazeInfoPanelArea, "the cell answer cannot be read: " + a.error());
    // Loads the main answer again instead of going through ErrorMaze, so an unreadable cell answer
    // does not close the panel.
    GetServerData();
    return;
  }
  // These two values need no follow-up beyond redrawing the cell and its neighbours. A value of 1
  // is a box, and the remaining values are treated as an enemy.
  if (a->nReward == 2 || a->nReward == 3) {
    m_floor.RefreshCell();
  } else if (a->nReward == 1) {
    // There is no pending cell when an already open cell was asked about, and then the stored
    // floor stays as it is.
    if (const int p = FirstCell(MazeInfoPanelK(MAZE_TYPE::SELECT)); p >= 0)
      CUtils::SetUserPatternData(p, MazeInfoPanelK(MAZE_TYPE::BOX));
    m_floor.RefreshCell();
    ShowBox();
  } else {
    // Set before RefreshCell so that the cells are drawn disabled, and before the player can tap
    // another one.
    m_run.lock = true;
    // The encounter is read before the enemy's flight starts, because the end of that flight opens
    // the battle preparation, which shows it.
    SetHeroes(*a);
    if (const int p = FirstCell(MazeInfoPanelK(MAZE_TYPE::SELECT)); p >= 0)
      CUtils::SetUserPatternData(p, MazeInfoPanelK(MAZE_TYPE::OPEN_ENEMY));
    m_floor.RefreshCell();
    m_popup.ActionFindEnemy();
  }
}

void MazeInfoPanel::SetHeroes(const net::maze::StatusAnswer& status) {
  // ReadEncounter fills the run with the encounter and returns the power, so it has to come before
  // the lists are drawn.
  m_battle.SetEnemyPower(m_run.ReadEncounter(status));
  // The enemy's thumbnails are drawn when the battle preparation shows them.
  if (battleShown()) m_battle.DrawEnemyHeroes();
  m_battle.RefreshMyHeroList();
}

void MazeInfoPanel::GameStart() {
  engine::log::Trace(kMazeInfoPanelArea, Format("the battle on floor {0} starts", m_run.floor));
  CGameManager::Instance().MazeGameStart(m_run.defender, m_run.floor);
}

// --- Floors ---

void MazeInfoPanel::SetFloor(int nFloor) {
  // Refuses the floor 0 asked for by the start cell of floor 1, as well as floors above the
  // highest one reached.
  if (nFloor < 1 || nFloor > m_run.maxFloor) {
    engine::log::Info(kMazeInfoPanelArea, Format("floor {0} is not open", nFloor));
    return;
  }
  // The floor number travels with the popup and comes back as the argument of ProcessSetFloor.
  // Declining calls nothing.
  ErrorPopupUI::Instance().Show("", Format(Localization::Get("MAZE_NEXT_FLOOR_MOVE"), Format("B{0}", nFloor)), 2,
                                &gameObject(), "ProcessSetFloor", "", engine::Value(nFloor));
}

void MazeInfoPanel::ProcessSetFloor(int nFloor) { Connect(net::maze::SetStairText(nFloor), "SuccessSetFloor"); }
// The new floor is not applied here. The main answer brings its number, pattern and progress
// together.
void MazeInfoPanel::SuccessSetFloor() { GetServerData(); }

// --- The squad ---

void MazeInfoPanel::OnClickMakeTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_squad.CheckSelectHeroCount();
}

void MazeInfoPanel::ProcessSetTeam() {
  Connect(net::maze::SetTeamText(m_run.SelectedHeroData(), m_run.SelectedHeroHP()), "SuccessSetTeam");
}

// The next main answer no longer asks for a squad once it is set, and so leads on to the floor.
void MazeInfoPanel::SuccessSetTeam() { GetServerData(); }

// --- New run, give-up, errors, back ---

void MazeInfoPanel::OnClickRefresh() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_run.enableRefresh) {
    // The question differs while the goblin's store still has time left, since a new run ends it.
    // Declining reloads the current state through GetServerData.
    ErrorPopupUI::Instance().Show("",
                                  Localization::Get(m_run.shopRemainTime < 1 ? "MAZE_NEXT_CHALLENGE"
                                                                             : "MAZE_NEXT_CHALLENGE_GOBLIN"),
                                  2, &gameObject(), "ResetData", "GetServerData");
  } else {
    MazeInfoPanelToast(Format(Localization::Get("MAZE_RESET_ERROR"), ResetMomentText()));
  }
}

void MazeInfoPanel::OnClickGiveUp() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ErrorPopupUI::Instance().Show("", Localization::Get("MAZE_FORCE_FINISH_WARNING"), 2, &gameObject(), "GiveUp");
}

// Sends the floor as it stands together with the squad size, then loads the main answer anew.
void MazeInfoPanel::GiveUp() { Connect(net::maze::GiveUpText(CUtils::GetUserPatternData(), kSquad), "GetServerData"); }

void MazeInfoPanel::SkipWin() {
#if TESSAR_DEVELOPMENT_BUILD
  const int p = FirstCell(MazeInfoPanelK(MAZE_TYPE::OPEN_ENEMY));
  if (p < 0) return;
  // Marked before the floor text is built, so the request carries the beaten enemy. SetInfo later
  // turns that kind into CLOSE_ENEMY.
  CUtils::SetUserPatternData(p, MazeInfoPanelK(MAZE_TYPE::CLEAR_ENEMY));
  Connect(net::maze::SkipText(true, CUtils::GetUserPatternData(), m_run.SelectedHeroHP()), "GetServerData");
#else
  engine::log::Info(kArea, "the win shortcut is for development builds only");
#endif
}

void MazeInfoPanel::SkipLose() {
#if TESSAR_DEVELOPMENT_BUILD
  // Unlike the win, this leaves the enemy's cell as it is and sends the current lives with it.
  Connect(net::maze::SkipText(false, CUtils::GetUserPatternData(), m_run.SelectedHeroHP()), "GetServerData");
#else
  engine::log::Info(kArea, "the loss shortcut is for development builds only");
#endif
}

void MazeInfoPanel::ErrorMaze(const std::string& strData) {
  const std::string reason = net::maze::ReasonOf(strData);
  engine::log::Info(kMazeInfoPanelArea,
                    "a maze command was refused: " + (reason.empty() ? std::string("no reason") : reason));
  MazeInfoPanelToast(ErrorText(reason));
  // Ended before the reasons are told apart, so that the point box does not keep waiting after a
  // refusal of another kind.
  m_popup.EndPointBoxWait();
  // The one reason that leaves the panel open: the claim is marked as not running and the run goes
  // on.
  if (reason == "SERVERERROR_REWARD_POINT") {
    m_run.pointReward = false;
    return;
  }
  if (CLobbyUIManager* m = Lobby()) m->IsPanelSwitch(false);
  StartRoutine(CO_CloseLater());
}

engine::Routine MazeInfoPanel::CO_CloseLater() {
  co_await engine::WaitSeconds(1.0f);
  // Goes through the back button's path, so with the squad choice open the player is asked first
  // instead of being sent out.
  OnClickBack();
}

void MazeInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Leaving without a squad needs a confirmation, which then calls Back. The other views close
  // directly.
  if (squadShown()) ErrorPopupUI::Instance().Show("", Localization::Get("MAZE_TEAM_NOT_SET"), 2, &gameObject(), "Back");
  else Back();
}

void MazeInfoPanel::Back() {
  if (CLobbyUIManager* m = Lobby()) m->ClosePanel();
}

// --- The goblin's store ---

void MazeInfoPanel::OnClickShop() {
  LobbyHooks::Current().neighbours.ShopUI().ShowMazeEventShop(&gameObject(), "RefreshShopInfo");
}

// The same request as GetServerData with a different receiver: SetShopInfo takes just the store's
// part, so floor, squad and open views stay untouched.
void MazeInfoPanel::RefreshShopInfo() { Connect(net::maze::MainText(false), "SetShopInfo"); }

void MazeInfoPanel::SetShopInfo(const std::string& strData) {
  const auto a = net::maze::ReadMain(strData);
  if (!a) {
    engine::log::Warning(kMazeInfoPanelArea, "the store answer cannot be read: " + a.error());
    // The store keeps its last known time and list.
    return;
  }
  // A time below 1 closes the store here, and a running goblin countdown sees the same value on
  // its next pass and takes the goblin away.
  m_run.shopRemainTime = a->nStoreEtime;
  if (m_run.shopRemainTime < 1) {
    LobbyHooks::Current().neighbours.ShopUI().Hide();
    return;
  }
  m_run.goblinStore = a->goblinStore;
  LobbyHooks::Current().neighbours.ShopUI().SetMazeEventShopList(m_run.goblinStore, m_run.shopRemainTime);
}

}  // namespace modes
