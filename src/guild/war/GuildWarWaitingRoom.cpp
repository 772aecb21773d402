/*
 * Runs the guild war's waiting room: it builds the views once, shows the one that fits the war's
 * status, and sends requests whose answers come back to methods found by name. The panel drives it
 * in order: InitData clears the old state, SetGuildInfo stores the battle index and the recruiting
 * time, and SetStatus picks a view from them. Team editing and recruiting live in member objects,
 * while the flags and both countdowns stay here. A camp answer can lead straight into an attack,
 * and refused requests end in one error handler that refreshes or closes the panel.
 */
#include "guild/war/GuildWarWaitingRoom.h"

#include <algorithm>
#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildRecords.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarInfoHeroButton.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarMatchReady.h"
#include "guild/war/GuildWarTeamInfo.h"
#include "guild/war/GuildWarTeamListInfo.h"
#include "guild/war/GuildWarTeamScroll.h"
#include "guild/war/GuildWarViewParts.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildCommands.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

using namespace warparts;

constexpr const char* kGuildWarWaitingRoomArea = "guildwar";

constexpr const char* kSortKey = GuildWarWaitingRoom::kSortKey;
constexpr const char* kSortOrderKey = GuildWarWaitingRoom::kSortOrderKey;
constexpr const char* kDefaultSortKey = GuildWarWaitingRoom::kDefaultSortKey;

std::string GuildWarWaitingRoomTrimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t\n");
  // Text of blanks alone ends here, because substr with npos as its start would throw. Otherwise
  // the length is last minus first plus one: in " 3h " the first kept index is 1 and the last is
  // 2, which gives two characters.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// The refusals after which the war cannot be shown: the panel closes.
bool ClosesThePanel(const std::string& reason) {
  return reason == "SERVERERROR_GUILDNOTFOUND" || reason == "SERVERERROR_GUILD_BATTLE_UNOPENED";
}

}  // namespace

// One slot shared by the whole program and returned by reference, so it can be written before a
// room exists. SetStatus empties it when it reads it, so an arrival counts once.
GuildWarWaitingRoom::Arrival& GuildWarWaitingRoom::NextArrival() {
  static Arrival arrival = Arrival::NONE;
  return arrival;
}

int GuildWarWaitingRoom::MinJoinMembers() {
#ifdef TESSAR_DEVELOPMENT_BUILD
  return 1;
#else
  return 5;
#endif
}

// The limit has a floor of 100: an account cost of 80 gives 100, and 130 gives 130.
int GuildWarWaitingRoom::CostLimit() { return std::max(Account().nCost, 100); }

// The texts here must match those handed to Connect, PopupUI and the message senders, since the
// compiler cannot check them. Renaming a handler means changing its text in both places.
void GuildWarWaitingRoom::Bind(ClassBinder<GuildWarWaitingRoom>& b) {
  b.Method("GetJoinMemberCount", &GuildWarWaitingRoom::GetJoinMemberCount);
  b.Method("SuccessGetJoinMemberCount", &GuildWarWaitingRoom::SuccessGetJoinMemberCount);
  b.Method("CancelBattleMatch", &GuildWarWaitingRoom::CancelBattleMatch);
  b.Method("SuccessCancelUserMatch", &GuildWarWaitingRoom::SuccessCancelUserMatch);
  b.Method("SuccessCancelBattleMatch", &GuildWarWaitingRoom::SuccessCancelBattleMatch);
  b.Method("ShowJoinMemberList", &GuildWarWaitingRoom::ShowJoinMemberList);
  b.Method("RequestComplte", &GuildWarWaitingRoom::RequestComplte);
  b.Method("ErrorGetData", &GuildWarWaitingRoom::ErrorGetData);
  b.Method("SuccessGetTeamList", &GuildWarWaitingRoom::SuccessGetTeamList);
  b.Method("SetTeamList", &GuildWarWaitingRoom::SetTeamList);
  b.Method("SuccessSetTeamList", &GuildWarWaitingRoom::SuccessSetTeamList);
  b.Method("SuccessGetCampInfo", &GuildWarWaitingRoom::SuccessGetCampInfo);
  b.Method("SuccessMatch", &GuildWarWaitingRoom::SuccessMatch);
  b.Method("ProcessStart", &GuildWarWaitingRoom::ProcessStart);
  b.Method("GameStart", &GuildWarWaitingRoom::GameStart);
  b.Method("OnSelectHero", &GuildWarWaitingRoom::OnSelectHero);
  // These messages carry a cell's object, while the methods want a hero, so ByObject stands
  // between them and looks the hero up.
  b.Method("ChangeHeroMode", &GuildWarWaitingRoom::ByObject<&GuildWarWaitingRoom::ChangeHeroMode>);
  b.Method("JoinSelectPosition", &GuildWarWaitingRoom::ByObject<&GuildWarWaitingRoom::JoinSelectPosition>);
  b.Method("SwapSelectPosition", &GuildWarWaitingRoom::ByObject<&GuildWarWaitingRoom::SwapSelectPosition>);
  b.Method("ReleaseTeam", &GuildWarWaitingRoom::ReleaseByObject);
  b.Method("RefreshTeamHero", &GuildWarWaitingRoom::RefreshTeamHero);
}

template <void (GuildWarWaitingRoom::*Fn)(const HeroInfo&)>
void GuildWarWaitingRoom::ByObject(GameObject* o) {
  // The lobby supplies the lookup from cell to hero. If the lookup is not installed, or the cell
  // has no hero, the message is logged and dropped, so the target method can count on a real hero.
  const lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  const HeroInfo* hero = cells.heroOfCell ? cells.heroOfCell(o) : nullptr;
  if (hero) (this->*Fn)(*hero);
  else log::Info(kGuildWarWaitingRoomArea, "a hero message came without a hero");
}

// The message's argument is ignored: what gets released does not depend on the cell that sent it.
void GuildWarWaitingRoom::ReleaseByObject(const Value&) { ReleaseTeam(); }

GuildWarWaitingRoom* GuildWarWaitingRoom::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  GameObject* root = GameObject::Create("GuildWarWaitingRoom", &parent);
  auto* room = root->AddComponent<GuildWarWaitingRoom>();
  // Must be set before Build, which dereferences the panel when it makes the match-waiting view.
  room->m_panel = Ref<GameObject>(&panel.gameObject());
  room->Build();
  return room;
}

GuildWarInfoPanel* GuildWarWaitingRoom::panel() const {
  return m_panel.Get() ? m_panel->GetComponent<GuildWarInfoPanel>() : nullptr;
}

int GuildWarWaitingRoom::Status() const {
  const GuildWarInfoPanel* p = panel();
  // Without a panel the room reports the default status, so callers need no null check of their
  // own.
  return p ? static_cast<int>(p->GetStatus()) : GUILD_WAR_STATUS_DEFAULT;
}

void GuildWarWaitingRoom::SendPanel(const char* method) {
  if (GameObject* p = m_panel.Get()) p->SendMessage(method);
}

// The success handler is named by each caller, while failures of the requests sent here share
// ErrorGetData.
void GuildWarWaitingRoom::Connect(const std::string& text, const char* success) {
  CWWWConnect::Instance().Connect(text, &gameObject(), success, "ErrorGetData");
}

void GuildWarWaitingRoom::Awake() {
  // The hero picker's stored sort, given its defaults once.
  StoredSettings& s = StoredSettings::Current();
  // Written only when the key is missing, so a sort the player has chosen survives later visits.
  if (!s.HasKey(kSortKey)) s.SetString(kSortKey, kDefaultSortKey);
  if (!s.HasKey(kSortOrderKey)) s.SetInt(kSortOrderKey, 0);
}

void GuildWarWaitingRoom::OnEnable() {
  // Each time the room shows, the shared filter starts over on the stored order.
  SharedSortFilter::ResetFilter(SortingExtension::GetSortOrderDefaultDescending(kSortOrderKey));
}

void GuildWarWaitingRoom::Build() {
  GameObject* self = &gameObject();
  Ref<GuildWarWaitingRoom> me(this);
  // Turns a room method into a button callback. The reference is resolved at the press, so a press
  // that outlives the room does nothing.
  auto call = [me](void (GuildWarWaitingRoom::*fn)()) {
    return [me, fn] {
      if (GuildWarWaitingRoom* r = me.Get()) (r->*fn)();
    };
  };
  i_labelTitle = layerui::MakeLabel("RoomTitle", self, {0, 381, 0}, 420, 26, 20, 12, kText);
  i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelSeasonRemainTime = layerui::MakeLabel("SeasonRemainTime", self, {0, 336, 0}, 520, 28, 18, 12,
                                               Color::FromBytes(0xa8, 0xb0, 0xc4));
  i_labelSeasonRemainTime->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objMyGuildInfo = GuildWarGuildInfo::Make(*self, "MyGuild", true);
  i_objMyGuildInfo->gameObject().transform().SetLocalPosition({-175, 190, 0});
  i_objEnemyGuildInfo = GuildWarGuildInfo::Make(*self, "EnemyGuild", false);
  i_objEnemyGuildInfo->gameObject().transform().SetLocalPosition({175, 190, 0});
  layerui::MakeButton(
      "MyRecordButton", &i_objMyGuildInfo->gameObject(), {0, -150, 0}, 200, 44,
      Localization::Get("GUILD_WAR_HISTORY_BUTTON"),
      [me] {
        if (GuildWarWaitingRoom* r = me.Get())
          if (GuildWarInfoPanel* p = r->panel()) p->OnClickRecrod(r->ownCard()->gameObject().name());
      },
      nullptr, 13);

  m_request.Build(*self);
  m_recruit.Build(*self);

  // The match-waiting view.
  i_objMatchReady = GuildWarMatchReady::Make(*self, *m_panel.Get(),
                                             call(&GuildWarWaitingRoom::OnClickMatchBattleCancel));

  // The battle phase's way from the guild cards to the enemy camp.
  i_objCampButton = Ref<GameObject>(&layerui::MakeButton(
                                         "CampButton", self, {0, -80, 0}, 280, 60,
                                         Localization::Get("GUILD_WAR_CAMP_BUTTON"),
                                         [me] {
                                           // The enemy card's object name serves as the guild id.
                                           // It is read at the press and not while building, when
                                           // the card still has its first name.
                                           if (GuildWarWaitingRoom* r = me.Get())
                                             r->GetCampDataWithId(r->enemyCard()->gameObject().name());
                                         },
                                         nullptr, 20)
                                         ->gameObject());
  i_objMatchLobby = GuildWarTeamListInfo::Make(*self, *this);
  m_team.Build(*self);
  // Has to come last, since HideViews dereferences the cards, the camp list and the match-waiting
  // view without checks. The room then stays empty until SetStatus chooses a view.
  HideViews();
}

// The view switches call this first and then turn on just what they need, so a new view must be
// added here or it will stay visible under the others.
void GuildWarWaitingRoom::HideViews() {
  // The season line stands over every view but the team view, whose own header takes its place.
  i_labelSeasonRemainTime->gameObject().SetActive(true);
  Show(&i_objMyGuildInfo->gameObject(), false);
  Show(&i_objEnemyGuildInfo->gameObject(), false);
  m_request.Show(false);
  m_recruit.Hide();
  m_team.Hide();
  Show(&i_objMatchLobby->gameObject(), false);
  Show(&i_objMatchReady->gameObject(), false);
  Show(i_objCampButton.Get(), false);
}

bool GuildWarWaitingRoom::viewShown(const char* view) const {
  const std::string v = view;
  if (v == "request") return m_request.shown();
  if (v == "recruit") return m_recruit.shown();
  if (v == "team") return m_team.shown();
  if (v == "camp") return Shown(&i_objMatchLobby->gameObject());
  if (v == "ready") return Shown(&i_objMatchReady->gameObject());
  if (v == "own") return Shown(&i_objMyGuildInfo->gameObject());
  if (v == "enemy") return Shown(&i_objEnemyGuildInfo->gameObject());
  if (v == "inven") return m_team.picker().shown();
  // An unknown view name counts as not shown.
  return false;
}

std::string GuildWarWaitingRoom::titleText() const { return i_labelTitle->text(); }

std::string GuildWarWaitingRoom::matchReadyText() const { return i_objMatchReady->descText(); }

std::string GuildWarWaitingRoom::seasonText() const { return i_labelSeasonRemainTime->text(); }

// --- Driven by the panel ---

void GuildWarWaitingRoom::InitData() {
  m_bJoin = false;
  m_nEnterCnt = 0;
  m_nRemainTime = 0;
  m_nSeasonRemainTime = 0;
  m_bChangeTeam = false;
  m_team.InitTeamList();
  m_recruit.ClearList();
  i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  i_labelSeasonRemainTime->SetText("");
  // A countdown left running would write into the label just emptied and could still ask the panel
  // for data or switch the view.
  StopRoutine(m_seasonTimer);
  StopRoutine(m_recruitTimer);
  // Finds the position, counted from 1, of the account's stored team id: an id equal to
  // kTeamIds[1] gives 2. An id not in the table leaves 1, and the line after the loop writes the
  // matching id back, so the account ends up with a listed team.
  m_nCurrentTeam = 1;
  for (int t = 1; t <= MAX_ATK_TEAM_LENGTH; ++t)
    if (kTeamIds[t - 1] == Account().nCurrentGuildWarTeam) m_nCurrentTeam = t;
  CUserData::Instance().SetCurrentGuildWarTeam(kTeamIds[m_nCurrentTeam - 1]);
}

void GuildWarWaitingRoom::SetGuildInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                                       const std::string& strRecord, int nJoin, int nTotal, int nRank,
                                       std::int64_t nRemainTime, bool isMyGuild, int nWorld, std::int64_t nBattleIdx) {
  // The enemy's data only fills its card. The battle index, recruiting time and symbol below
  // belong to the player's own guild and must not be overwritten by the enemy's.
  if (!isMyGuild) {
    i_objEnemyGuildInfo->SetInfo(strGuildId, nSymbol, strName, strRecord, nJoin, nTotal, nRank, false, nWorld);
    return;
  }
  // SetStatus compares this index with the stored one, so the own guild's info has to arrive
  // before the status.
  m_nBattleIndex = nBattleIdx;
  i_objMatchLobby->gameObject().SetName(std::to_string(nBattleIdx));
  // The new remaining time replaces the count of the last answer.
  StopRoutine(m_recruitTimer);
  m_nJoinMemberCount = nJoin;
  // Clamped before narrowing: -5 becomes 0, and a value too large for an int becomes INT32_MAX
  // where the cast alone would lose its high bits.
  m_nRemainTime = static_cast<int>(std::clamp<std::int64_t>(nRemainTime, 0, INT32_MAX));
  m_fStartUpTime = Time::realtimeSinceStartup();
  m_nGuildSymbol = nSymbol;
  // Rank 0 is kept out of the top guilds; rank 20 is still in and 21 is not.
  m_bTopGuildInfo = nRank != 0 && nRank < 21;
  i_objMyGuildInfo->SetInfo(strGuildId, nSymbol, strName, strRecord, nJoin, nTotal, nRank, true, nWorld);
}

void GuildWarWaitingRoom::SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& applied,
                                            const std::vector<net::guildwar::WarGuildMember>& members) {
  m_recruit.SetJoinMemberList(applied, members);
}

void GuildWarWaitingRoom::SetMatchReadyDesc(int nStatus) { i_objMatchReady->SetMatchReadyDesc(nStatus); }

void GuildWarWaitingRoom::SetStatus(int nStatus) {
  HideViews();
  switch (nStatus) {
    case GUILD_WAR_STATUS_BEFORE_REQUEST:
      Show(&i_objMyGuildInfo->gameObject(), true);
      i_objMyGuildInfo->SetButtons(true);
      m_request.Show(true);
      break;
    case GUILD_WAR_STATUS_IN_PROGRESS_GAME: {
      StoredSettings& s = StoredSettings::Current();
      m_arrival = std::exchange(NextArrival(), Arrival::NONE);
      // Arriving with a purpose marks this battle as already seen, so the next test goes to the
      // camp without stopping at the guild cards.
      if (m_arrival != Arrival::NONE) s.SetInt("guildwar_bidx", static_cast<int>(m_nBattleIndex));
      // The guild cards show only on the first visit to a battle. With 41 stored and battle 42
      // running, 42 is stored and the cards appear; the next visit finds 42 and asks for the camp.
      if (s.GetInt("guildwar_bidx", -1) == m_nBattleIndex) {
        GetCampData(false);
        // Leaves before the season timer and SetButton. The views stay hidden until
        // SuccessGetCampInfo shows the camp.
        return;
      }
      s.SetInt("guildwar_bidx", static_cast<int>(m_nBattleIndex));
      Show(&i_objMyGuildInfo->gameObject(), true);
      i_objMyGuildInfo->SetButtons(true);
      Show(&i_objEnemyGuildInfo->gameObject(), true);
      Show(i_objCampButton.Get(), true);
      break;
    }
    case GUILD_WAR_STATUS_IN_PROGRESS_REQUEST:
      ShowJoinMemberList();
      // The flag is cleared before the request, so the player's own floors open by themselves once
      // and later refreshes stay on the member list.
      if (m_bFirstRecruit) {
        m_bFirstRecruit = false;
        GetTeamList(Account().nUserId, true);
      }
      break;
    case GUILD_WAR_STATUS_FINISH_REQUEST: ShowJoinMemberList(); break;
    case GUILD_WAR_STATUS_WAIT_MATCH: ShowMatchReady(); break;
    // Other statuses leave all the views hidden and start no timer.
    default: return;
  }
  // Relies on the numeric order of the statuses. The recruiting cases may already have started
  // this timer in ShowJoinMemberList, but StartSeasonTimer stops the earlier one, so a single
  // countdown runs.
  if (nStatus <= GUILD_WAR_STATUS_IN_PROGRESS_GAME && m_nSeasonRemainTime >= 1) StartSeasonTimer();
  SetButton();
}

// --- The views ---

void GuildWarWaitingRoom::ShowJoinMemberList() {
  HideViews();
  Show(&i_objMyGuildInfo->gameObject(), true);
  i_objMyGuildInfo->SetButtons(true);
  m_recruit.Show();
  if (m_nSeasonRemainTime > 0) StartSeasonTimer();
}

void GuildWarWaitingRoom::ShowMatchReady() {
  HideViews();
  Show(&i_objMyGuildInfo->gameObject(), true);
  i_objMyGuildInfo->SetButtons(false);
  Show(&i_objMatchReady->gameObject(), true);
  const int rank = Account().nGuildRank;
  // Only guild ranks 1 and 2 may cancel the matching.
  i_objMatchReady->SetCancelEnabled(rank == 1 || rank == 2);
}

void GuildWarWaitingRoom::OnClickEdit() { GetTeamList(Account().nUserId, true); }

void GuildWarWaitingRoom::OnClickMatchBattleCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Nothing is sent yet: the popup is given the name of CancelBattleMatch, which sends the
  // request.
  PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_MATCHING_CANCEL"), 2, &gameObject(), "CancelBattleMatch");
}

void GuildWarWaitingRoom::CancelBattleMatch() { Connect(net::guildwar::GuildCancelText(), "SuccessCancelBattleMatch"); }

void GuildWarWaitingRoom::SuccessCancelBattleMatch(const std::string&) {
  // The answer's text is not needed, because the panel fetches the new state itself. The guild
  // chat is then told who cancelled.
  SendPanel("GetServerData");
  const UserInfo& u = Account();
  LobbyHooks::Current().neighbours.ChatUI().SetGuildMessageDirect(u.nGuildId,
                                                                  GuildNoticeText("GUILD_CHAT_22", u.strName, ""));
}

// Undoes one layer for each press, the hero picker before the team view beneath it. True means the
// press was used up; false lets the caller leave the room.
bool GuildWarWaitingRoom::OnBackKey() {
  if (m_team.picker().shown() && TeamViewShown()) {
    m_bInvenSelect = false;
    m_team.picker().Hide();
    return true;
  }
  if (!TeamViewShown()) return false;
  i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  const int status = Status();
  if (status == 0 || status == 2 || status == 3 || status == 4) {
    // With unsaved floors the team view stays up, and the member list comes through the popup,
    // which is given ShowJoinMemberList by name. Without changes the list shows at once.
    if (m_bEditable && m_bChangeTeam) {
      m_bChangeTeam = false;
      PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_DEFENSE_TEAM_NOT_SET"), 2, &gameObject(),
                               "ShowJoinMemberList");
    } else {
      ShowJoinMemberList();
    }
  } else if (status == GUILD_WAR_STATUS_IN_PROGRESS_GAME) {
    m_team.Hide();
    // Returns to the camp the team was opened from: the own camp if the card shows the own guild
    // and no attack team is shown, otherwise the enemy's.
    GetCampData(m_team.teamCard(1)->IsMyGuild() && !m_bShowAttackTeam);
  } else {
    m_team.Hide();
    SendPanel("GetServerData");
  }
  return true;
}

void GuildWarWaitingRoom::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // The panel's popups first, then the room's own team view (the panel asks the room).
  GuildWarInfoPanel* p = panel();
  // True from either call means a popup or view took the press, so the room stays. Without a panel
  // the room checks its own layers directly.
  if (p ? p->CheckPopup() : OnBackKey()) return;
  i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  const int status = Status();
  // From the recruiting list, a status other than 2 or 3 reloads the panel's data; in the
  // remaining cases the panel itself handles the press and goes back.
  if (!m_recruit.shown() || status == 2 || status == 3) SendPanel("OnClickBack");
  else SendPanel("GetServerData");
}

void GuildWarWaitingRoom::ErrorGetData(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  // An answer without a reason gives only the general message and leaves the view alone, as
  // nothing says what state the war is in.
  if (reason.empty()) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // The server's reason doubles as the localization key.
  ToastUI::Instance().Show(Localization::Get(reason));
  SendPanel(ClosesThePanel(reason) ? "OnClickBack" : "GetServerData");
}

// --- Timers ---

void GuildWarWaitingRoom::StartSeasonTimer() {
  // Stopping the old routine first keeps two countdowns from writing the same label and both
  // calling the panel at the end.
  StopRoutine(m_seasonTimer);
  m_seasonTimer = StartRoutine(CO_SeasonTimer());
}

void GuildWarWaitingRoom::StartRecruitTimer() {
  StopRoutine(m_recruitTimer);
  m_recruitTimer = StartRoutine(CO_RecruitTimer());
}

engine::Routine GuildWarWaitingRoom::CO_SeasonTimer() {
  if (!Shown(&i_objMyGuildInfo->gameObject())) co_await NextFrame();
  const std::int64_t start = m_nSeasonRemainTime;
  const float t0 = Time::realtimeSinceStartup();
  for (;;) {
    // The time left is worked out from the fixed start and the real clock, not counted down by
    // one, so late wake-ups do not add up. From 90 with 12.7 seconds gone, the cast drops the
    // fraction and 78 remains.
    m_nSeasonRemainTime = start - static_cast<std::int64_t>(Time::realtimeSinceStartup() - t0);
    const int left = static_cast<int>(std::clamp<std::int64_t>(m_nSeasonRemainTime, 0, INT32_MAX));
    i_labelSeasonRemainTime->SetText(Format(Localization::Get("GUILD_WAR_SEASON_INFO"),
                                            GuildWarWaitingRoomTrimmed(CTimerManager::GetVeryShortTimeString(left))));
    if (m_nSeasonRemainTime < 1) {
      SendPanel("GetServerData");
      // Ending here makes the expiry ask for new data once and not every second. A fresh countdown
      // needs StartSeasonTimer again.
      co_return;
    }
    co_await WaitRealSeconds(1.0f);
  }
}

engine::Routine GuildWarWaitingRoom::CO_RecruitTimer() {
  if (!m_recruit.shown()) co_await NextFrame();
  const int start = m_nRemainTime;
  const float t0 = Time::realtimeSinceStartup();
  for (;;) {
    // Same reckoning as the season timer, but with no label: the result is kept in the field for
    // others to read.
    m_nRemainTime = start - static_cast<int>(Time::realtimeSinceStartup() - t0);
    if (m_nRemainTime < 1) {
      m_nRemainTime = 0;
      // A player in the team view is not thrown out when recruiting runs out. The zero is still
      // stored, and the list appears when they go back.
      if (!TeamViewShown()) ShowJoinMemberList();
      co_return;
    }
    co_await WaitRealSeconds(1.0f);
  }
}

// --- The camps ---

void GuildWarWaitingRoom::GetCampData(bool bMyGuild) {
  // The side is set along with the request, because SuccessGetCampInfo does not set it when the
  // answer arrives.
  i_objMatchLobby->SetMyGuild(bMyGuild);
  Connect(net::guildwar::CampText(bMyGuild), "SuccessGetCampInfo");
}

void GuildWarWaitingRoom::GetCampDataWithId(const std::string& strGuildId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Compared as text, since the id comes from a card's object name. Any other id, including one
  // that is no number, asks for the enemy camp.
  GetCampData(strGuildId == std::to_string(Account().nGuildId));
}

void GuildWarWaitingRoom::SuccessGetCampInfo(const std::string& answer) {
  const auto a = net::guildwar::ReadCamp(answer);
  if (!a) {
    // The last view stays.
    log::Warning(kGuildWarWaitingRoomArea, "the camp answer cannot be read: " + a.error());
    return;
  }
  // The answer carries an entry count only for a player who can take part. A count of 0 is still a
  // participant with no entries left; a missing count makes the player a visitor, with the stamina
  // hidden and a notice shown.
  if (a->enterCount) {
    m_team.ShowStamina(true);
    SetRemainCount(*a->enterCount);
    m_bVisitor = false;
  } else {
    m_team.ShowStamina(false);
    SetRemainCount(0);
    m_bVisitor = true;
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_VISITOR_WARNING_INFO"));
  }
  HideViews();
  Show(&i_objMatchLobby->gameObject(), true);
  // Must run before the loop below, which reads the rows this call fills from the answer.
  i_objMatchLobby->Show(answer);
  // Emptying the arrival here means only the first camp answer after it can start an attack. Later
  // visits and refreshes just show the camp.
  if (std::exchange(m_arrival, Arrival::NONE) != Arrival::ATTACK) return;
  // Takes the first enemy member with a floor still open: 3 closed floors is passed over, 2 is
  // chosen. Rows without a parent and the own guild's rows are skipped, and if none fits the camp
  // simply stays on screen.
  for (const GuildWarMemberRow& row : i_objMatchLobby->rows())
    if (row.hasParent && row.nClosedFloor < 3 && !row.bMyGuild) {
      ProcessMatch(row.nUserId);
      return;
    }
}

}  // namespace guild
