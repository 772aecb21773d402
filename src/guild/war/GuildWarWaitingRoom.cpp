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
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildCommands.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

constexpr const char* kArea = "guildwar";
const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);
constexpr float kSlotScale = 0.8f;
// The cards' window: from under the view's header row to above the panel's bottom buttons.
constexpr float kTeamWindowTop = 322, kTeamWindowBottom = -434;

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const GameObject* o) { return o && o->activeSelf(); }

UserInfo& Account() { return CUserData::Instance().userInfoData; }

constexpr const char* kSortKey = "guildwar_sort";
constexpr const char* kSortOrderKey = "guildwar_sort_order";
constexpr const char* kDefaultSortKey = "RARITY";
constexpr int kSortFilterGroups = 7;  // the hero filters of the mode pickers
const std::vector<std::string>& SortKeys() { return SortingExtension::HeroSortKeys(); }
std::string StoredSortKey() { return StoredSettings::Current().GetString(kSortKey, kDefaultSortKey); }

std::vector<Value> Indices(std::size_t count) {
  std::vector<Value> out;
  for (std::size_t i = 0; i < count; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}

std::vector<int>& AttackArray(int team) {
  UserInfo& u = Account();
  return team == 2 ? u.nHeroGuildWarTeamList_2 : team == 3 ? u.nHeroGuildWarTeamList_3 : u.nHeroGuildWarTeamList;
}

std::string Trimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// The refusals after which the war cannot be shown: the panel closes.
bool ClosesThePanel(const std::string& reason) {
  return reason == "SERVERERROR_GUILDNOTFOUND" || reason == "SERVERERROR_GUILD_BATTLE_UNOPENED";
}

}  // namespace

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

int GuildWarWaitingRoom::CostLimit() { return std::max(Account().nCost, 100); }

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
  b.Method("ChangeHeroMode", &GuildWarWaitingRoom::ByObject<&GuildWarWaitingRoom::ChangeHeroMode>);
  b.Method("JoinSelectPosition", &GuildWarWaitingRoom::ByObject<&GuildWarWaitingRoom::JoinSelectPosition>);
  b.Method("SwapSelectPosition", &GuildWarWaitingRoom::ByObject<&GuildWarWaitingRoom::SwapSelectPosition>);
  b.Method("ReleaseTeam", &GuildWarWaitingRoom::ReleaseByObject);
  b.Method("RefreshTeamHero", &GuildWarWaitingRoom::RefreshTeamHero);
}

template <void (GuildWarWaitingRoom::*Fn)(const HeroInfo&)>
void GuildWarWaitingRoom::ByObject(GameObject* o) {
  const lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  const HeroInfo* hero = cells.heroOfCell ? cells.heroOfCell(o) : nullptr;
  if (hero) (this->*Fn)(*hero);
  else log::Info(kArea, "a hero message came without a hero");
}

void GuildWarWaitingRoom::ReleaseByObject(const Value&) { ReleaseTeam(); }

GuildWarWaitingRoom* GuildWarWaitingRoom::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  GameObject* root = GameObject::Create("GuildWarWaitingRoom", &parent);
  auto* room = root->AddComponent<GuildWarWaitingRoom>();
  room->m_panel = Ref<GameObject>(&panel.gameObject());
  room->Build();
  return room;
}

GuildWarInfoPanel* GuildWarWaitingRoom::panel() const {
  return m_panel.Get() ? m_panel->GetComponent<GuildWarInfoPanel>() : nullptr;
}

int GuildWarWaitingRoom::Status() const {
  const GuildWarInfoPanel* p = panel();
  return p ? static_cast<int>(p->GetStatus()) : GUILD_WAR_STATUS_DEFAULT;
}

void GuildWarWaitingRoom::SendPanel(const char* method) {
  if (GameObject* p = m_panel.Get()) p->SendMessage(method);
}

void GuildWarWaitingRoom::Connect(const std::string& text, const char* success) {
  CWWWConnect::Instance().Connect(text, &gameObject(), success, "ErrorGetData");
}

void GuildWarWaitingRoom::Awake() {
  // The hero picker's stored sort, given its defaults once.
  StoredSettings& s = StoredSettings::Current();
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

  // The request view: the guild has not begun recruiting.
  GameObject* request = GameObject::Create("RequestBattle", self);
  i_objRequestBattle = Ref<GameObject>(request);
  layerui::MakeLabel("RequestInfo", request, {0, -20, 0}, 600, 60, 20, 12, kText)
      ->SetText(Localization::Get("GUILD_WAR_REQUEST_INFO"));
  layerui::MakeButton("RecruitButton", request, {0, -120, 0}, 260, 60, Localization::Get("GUILD_WAR_RECRUIT"),
                      call(&GuildWarWaitingRoom::OnClickRecruit), nullptr, 20);

  // The recruitment view: the member list, join and match.
  GameObject* recruit = GameObject::Create("RecruitBattle", self);
  i_objRecruitBattle = Ref<GameObject>(recruit);
  const float rowHeight = GuildWarJoinMemberButton::kHeight;
  const float listHeight = 3 * rowHeight;
  const UIReuseableGrid::ScrollLayout layout{{0, 5 - listHeight / 2, 0},
                                             static_cast<float>(GuildWarJoinMemberButton::kWidth),
                                             listHeight,
                                             14,
                                             {0, listHeight / 2 - rowHeight / 2, 0},
                                             1,
                                             static_cast<float>(GuildWarJoinMemberButton::kWidth),
                                             rowHeight};
  i_gridJoinMember = UIReuseableGrid::MakeInScrollView(*recruit, "JoinMemberScroll", "JoinMemberGrid", layout);
  i_buttonJoin = layerui::MakeButton("JoinButton", recruit, {-170, -395, 0}, 260, 60, "",
                                     call(&GuildWarWaitingRoom::OnClickJoin), &i_labelJoin, 20);
  i_buttonRequestMatch = layerui::MakeButton("RequestMatchButton", recruit, {170, -395, 0}, 260, 60, "",
                                             call(&GuildWarWaitingRoom::OnClickMatch), &i_labelRequesstMatch, 20);
  for (engine::ui::Label* l : {i_labelJoin, i_labelRequesstMatch}) l->SetOverflow(engine::ui::Overflow::ShrinkContent);

  // The match-waiting view.
  i_objMatchReady = GuildWarMatchReady::Make(*self, *m_panel.Get());
  GameObject* ready = &i_objMatchReady->gameObject();
  i_labelMatchReady = layerui::MakeLabel("MatchReadyDesc", ready, {0, -130, 0}, 600, 60, 20, 13, kText);
  i_labelMatchReady->SetMaxLineCount(2);
  i_buttonCancelMatchReady = layerui::MakeButton("MatchCancelButton", ready, {0, -260, 0}, 260, 60,
                                                 Localization::Get("GUILD_WAR_MATCHING_CANCEL_BUTTON"),
                                                 call(&GuildWarWaitingRoom::OnClickMatchBattleCancel), nullptr, 20);

  // The battle phase's way from the guild cards to the enemy camp.
  i_objCampButton = Ref<GameObject>(&layerui::MakeButton(
                                         "CampButton", self, {0, -80, 0}, 280, 60,
                                         Localization::Get("GUILD_WAR_CAMP_BUTTON"),
                                         [me] {
                                           if (GuildWarWaitingRoom* r = me.Get())
                                             r->GetCampDataWithId(r->enemyCard()->gameObject().name());
                                         },
                                         nullptr, 20)
                                         ->gameObject());
  i_objMatchLobby = GuildWarTeamListInfo::Make(*self, *this);
  BuildTeamView();
  HideViews();
}

void GuildWarWaitingRoom::BuildTeamView() {
  GameObject* self = &gameObject();
  Ref<GuildWarWaitingRoom> me(this);
  auto call = [me](void (GuildWarWaitingRoom::*fn)()) {
    return [me, fn] {
      if (GuildWarWaitingRoom* r = me.Get()) (r->*fn)();
    };
  };
  GameObject* view = GameObject::Create("TeamInfo", self);
  i_objTeamInfo = Ref<GameObject>(view);
  // The view's back takes the panel's place while the view is shown (it leads back to the camp
  // or the member list, where the panel's would close the war).
  layerui::MakeButton("TeamBackButton", view, {-300, 420, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      call(&GuildWarWaitingRoom::OnClickBack), nullptr, 20);
  i_labelTeamInfo = layerui::MakeLabel("TeamSelectInfo", view, {0, 349, 0}, 320, 30, 18, 12, kText);
  i_labelTeamInfo->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("StartButton", view, {265, 349, 0}, 170, 42, "", call(&GuildWarWaitingRoom::CheckStart),
                      &i_labelStart, 20);
  i_labelStart->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The cards scroll in a window with its bar: the attack card over floors 1 to 3.
  i_scrollTeam = GuildWarTeamScroll::Make(*view, {0, (kTeamWindowTop + kTeamWindowBottom) / 2, 0}, 700,
                                          kTeamWindowTop - kTeamWindowBottom, 20);
  if (GameObject* panelObject = m_panel.Get())
    if (Transform* panelBack = panelObject->transform().Find("BackButton"))
      i_scrollTeam->HideWhileShown(&panelBack->gameObject());
  GameObject& table = i_scrollTeam->table();
  i_objAttackTeamList[0] = GuildWarTeamInfo::Make(table, "AttackTeam", {0, 0, 0});
  for (int f = 0; f < 3; ++f)
    i_objAttackTeamList[f + 1] = GuildWarTeamInfo::Make(table, Format("DefenseFloor{0}", f + 1).c_str(), {0, 0, 0});
  layerui::MakeButton("TeamLeftButton", &i_objAttackTeamList[0]->gameObject(), {-322, -15, 0}, 44, 70, "<",
                      call(&GuildWarWaitingRoom::OnClickLeftButton), nullptr, 30);
  layerui::MakeButton("TeamRightButton", &i_objAttackTeamList[0]->gameObject(), {322, -15, 0}, 44, 70, ">",
                      call(&GuildWarWaitingRoom::OnClickRightButton), nullptr, 30);
  GameObject* stamina = GameObject::Create("Stamina", view);
  i_objStamina = Ref<GameObject>(stamina);
  for (int i = 0; i < 3; ++i)
    i_spriteStamina[i] = layerui::MakeSprite(Format("StaminaMark{0}", i).c_str(), stamina, {150.0f + 24.0f * i, 381, 0},
                                             20, 20, "guildwar_attack_mark", Color::FromBytes(0xf0, 0xc0, 0x40), 13);
  stamina->SetActive(false);
  for (int i = 0; i < kSlots; ++i) {
    const int row = i / MAX_HERO_LENGTH, slot = i % MAX_HERO_LENGTH;
    GameObject& card = row < MAX_ATK_TEAM_LENGTH ? i_objAttackTeamList[0]->gameObject()
                                                 : i_objAttackTeamList[row - 2]->gameObject();
    auto* b = TeamHeroButton::MakeAs<GuildWarInfoHeroButton>(card, Format("Slot{0}", i + 1).c_str(),
                                                             {slot * 130.0f - 260, -15, 0}, true);
    b->gameObject().transform().SetLocalScale({kSlotScale, kSlotScale, 1});
    i_attackHeroButtons[i] = b;
  }

  // The hero picker over the lower floors.
  GameObject* inven = GameObject::Create("Inven", view);
  i_objInven = Ref<GameObject>(inven);
  inven->AddComponent<engine::ui::Panel>()->SetDepth(40);  // over the cards' window
  layerui::MakeSprite("InvenBG", inven, {0, -230, 0}, 700, 420, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 50)
      ->SetTouchable(true);
  i_labelInvenCost = layerui::MakeLabel("InvenCost", inven, {-200, -50, 0}, 220, 30, 20, 52, kText);
  layerui::MakeButton("InvenSortButton", inven, {60, -50, 0}, 180, 44, "", call(&GuildWarWaitingRoom::OnClickSortPopup),
                      &i_labelSortValue, 55);
  i_labelSortValue->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("InvenCancelButton", inven, {250, -50, 0}, 150, 44, Localization::Get("BASIC_CLOSE"),
                      call(&GuildWarWaitingRoom::OnClickInvenCancel), nullptr, 55);
  const UIReuseableGrid::ScrollLayout layout{{0, -260, 0}, 680, 330, 52, {-272, 110, 0}, 5, 136, 110};
  i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*inven, "InvenScroll", "InvenGrid", layout);
  inven->SetActive(false);
  view->SetActive(false);
}

void GuildWarWaitingRoom::HideViews() {
  // The season line stands over every view but the team view, whose own header takes its place.
  i_labelSeasonRemainTime->gameObject().SetActive(true);
  Show(&i_objMyGuildInfo->gameObject(), false);
  Show(&i_objEnemyGuildInfo->gameObject(), false);
  Show(i_objRequestBattle.Get(), false);
  Show(i_objRecruitBattle.Get(), false);
  Show(i_objTeamInfo.Get(), false);
  Show(&i_objMatchLobby->gameObject(), false);
  Show(&i_objMatchReady->gameObject(), false);
  Show(i_objCampButton.Get(), false);
}

bool GuildWarWaitingRoom::TeamViewShown() const { return Shown(i_objTeamInfo.Get()); }

bool GuildWarWaitingRoom::viewShown(const char* view) const {
  const std::string v = view;
  if (v == "request") return Shown(i_objRequestBattle.Get());
  if (v == "recruit") return Shown(i_objRecruitBattle.Get());
  if (v == "team") return Shown(i_objTeamInfo.Get());
  if (v == "camp") return Shown(&i_objMatchLobby->gameObject());
  if (v == "ready") return Shown(&i_objMatchReady->gameObject());
  if (v == "own") return Shown(&i_objMyGuildInfo->gameObject());
  if (v == "enemy") return Shown(&i_objEnemyGuildInfo->gameObject());
  if (v == "inven") return Shown(i_objInven.Get());
  return false;
}

std::string GuildWarWaitingRoom::titleText() const { return i_labelTitle->text(); }
std::string GuildWarWaitingRoom::matchButtonText() const { return i_labelRequesstMatch->text(); }
std::string GuildWarWaitingRoom::joinButtonText() const { return i_labelJoin->text(); }
bool GuildWarWaitingRoom::joinButtonEnabled() const { return i_buttonJoin->isEnabled(); }
std::string GuildWarWaitingRoom::matchReadyText() const { return i_labelMatchReady->text(); }
std::string GuildWarWaitingRoom::startText() const { return i_labelStart->text(); }
std::string GuildWarWaitingRoom::seasonText() const { return i_labelSeasonRemainTime->text(); }

// --- Driven by the panel ---

void GuildWarWaitingRoom::InitData() {
  m_bJoin = false;
  m_nEnterCnt = 0;
  m_nRemainTime = 0;
  m_nSeasonRemainTime = 0;
  m_bChangeTeam = false;
  InitTeamList();
  m_listJoinMember.clear();
  if (i_gridJoinMember) i_gridJoinMember->ClearDataList();
  i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  i_labelSeasonRemainTime->SetText("");
  StopRoutine(m_seasonTimer);
  StopRoutine(m_recruitTimer);
  m_nCurrentTeam = 1;
  for (int t = 1; t <= MAX_ATK_TEAM_LENGTH; ++t)
    if (kTeamIds[t - 1] == Account().nCurrentGuildWarTeam) m_nCurrentTeam = t;
  CUserData::Instance().SetCurrentGuildWarTeam(kTeamIds[m_nCurrentTeam - 1]);
}

void GuildWarWaitingRoom::SetGuildInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                                       const std::string& strRecord, int nJoin, int nTotal, int nRank,
                                       std::int64_t nRemainTime, bool isMyGuild, int nWorld, std::int64_t nBattleIdx) {
  if (!isMyGuild) {
    i_objEnemyGuildInfo->SetInfo(strGuildId, nSymbol, strName, strRecord, nJoin, nTotal, nRank, false, nWorld);
    return;
  }
  m_nBattleIndex = nBattleIdx;
  i_objMatchLobby->gameObject().SetName(std::to_string(nBattleIdx));
  // The new remaining time replaces the count of the last answer.
  StopRoutine(m_recruitTimer);
  m_nJoinMemberCount = nJoin;
  m_nRemainTime = static_cast<int>(std::clamp<std::int64_t>(nRemainTime, 0, INT32_MAX));
  m_fStartUpTime = Time::realtimeSinceStartup();
  m_nGuildSymbol = nSymbol;
  m_bTopGuildInfo = nRank != 0 && nRank < 21;
  i_objMyGuildInfo->SetInfo(strGuildId, nSymbol, strName, strRecord, nJoin, nTotal, nRank, true, nWorld);
}

void GuildWarWaitingRoom::SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& applied,
                                            const std::vector<net::guildwar::WarGuildMember>& members) {
  m_listJoinMember.clear();
  m_nGuildTeamPower = 0;
  const std::int64_t me = Account().nUserId;
  std::vector<std::int64_t> joinedIds;
  for (const net::guildwar::JoinedMember& m : applied) {
    GuildWarMemberRow row;
    row.nKind = GuildWarMemberRow::JOINED;
    row.hasParent = true;
    bool readable = true;
    for (const std::string& text : m.team)
      for (const GuildWarRecord& r : OpponentTeamText::ReadGuildWarTeam(text)) {
        if (!r.isValid) readable = false;
        row.heroes.push_back(r.hero);
      }
    if (!readable) {
      // A member whose floors cannot be read draws no row; the rest of the list stands.
      log::Warning(kArea, "a joined member's team text cannot be read: " + std::to_string(m.userId));
      continue;
    }
    row.nUserId = m.userId;
    row.strName = ShownWarGuildName(m.name, m.color);
    row.nLevel = m.level;
    row.nRank = m.rank;
    row.nCrown = 3;
    row.nTeamPower = m.teamPower;
    row.nEnterCount = 3 - m.enterCount;
    row.strInsDate = m.insDate;
    m_nGuildTeamPower += m.teamPower;
    if (m.userId == me) m_bJoin = true;
    joinedIds.push_back(m.userId);
    m_listJoinMember.push_back(std::move(row));
  }
  std::stable_sort(m_listJoinMember.begin(), m_listJoinMember.end(),
                   [](const GuildWarMemberRow& a, const GuildWarMemberRow& b) { return a.strInsDate < b.strInsDate; });
  for (std::size_t i = 0; i < m_listJoinMember.size(); ++i) m_listJoinMember[i].nOrder = static_cast<int>(i) + 1;
  m_nJoinMember = static_cast<int>(m_listJoinMember.size());
  if (std::find(joinedIds.begin(), joinedIds.end(), me) == joinedIds.end()) joinedIds.push_back(me);
  bool heading = false;
  for (const net::guildwar::WarGuildMember& g : members) {
    if (std::find(joinedIds.begin(), joinedIds.end(), g.row.nUserId) != joinedIds.end()) continue;
    if (!heading) {
      GuildWarMemberRow title;
      title.hasParent = true;
      title.nKind = GuildWarMemberRow::HEADING;
      m_listJoinMember.push_back(title);
      heading = true;
    }
    GuildWarMemberRow row;
    row.nKind = GuildWarMemberRow::NOT_JOINED;
    row.hasParent = true;
    row.member = MakeGuildMember(g.row, 0, 0);
    row.nUserId = g.row.nUserId;
    row.nPushFlag = g.lastPush;
    m_listJoinMember.push_back(std::move(row));
  }
  while (m_listJoinMember.size() < kListRows) m_listJoinMember.push_back(GuildWarMemberRow::Empty());
  SetButton();
}

void GuildWarWaitingRoom::SetMatchReadyDesc(int nStatus) {
  if (nStatus < 3) i_labelMatchReady->SetText(Format(Localization::Get("GUILD_WAR_MATCHING_TYPE_1"), nStatus));
  else i_labelMatchReady->SetText(Format(Localization::Get("GUILD_WAR_MATCHING_TYPE_2"), nStatus, nStatus - 1));
}

void GuildWarWaitingRoom::SetStatus(int nStatus) {
  HideViews();
  switch (nStatus) {
    case GUILD_WAR_STATUS_BEFORE_REQUEST:
      Show(&i_objMyGuildInfo->gameObject(), true);
      i_objMyGuildInfo->SetButtons(true);
      Show(i_objRequestBattle.Get(), true);
      break;
    case GUILD_WAR_STATUS_IN_PROGRESS_GAME: {
      StoredSettings& s = StoredSettings::Current();
      m_arrival = std::exchange(NextArrival(), Arrival::NONE);
      if (m_arrival != Arrival::NONE) s.SetInt("guildwar_bidx", static_cast<int>(m_nBattleIndex));
      if (s.GetInt("guildwar_bidx", -1) == m_nBattleIndex) {
        GetCampData(false);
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
      if (m_bFirstRecruit) {
        m_bFirstRecruit = false;
        GetTeamList(Account().nUserId, true);
      }
      break;
    case GUILD_WAR_STATUS_FINISH_REQUEST: ShowJoinMemberList(); break;
    case GUILD_WAR_STATUS_WAIT_MATCH: ShowMatchReady(); break;
    default: return;
  }
  if (nStatus <= GUILD_WAR_STATUS_IN_PROGRESS_GAME && m_nSeasonRemainTime >= 1) StartSeasonTimer();
  SetButton();
}

// --- Lobby side ---

void GuildWarWaitingRoom::SetButton() {
  i_buttonJoin->SetEnabled(true);
  auto* face = i_buttonJoin->GetComponent<engine::ui::Sprite>();
  if (!m_bJoin) {
    if (face) face->SetSpriteName("00_button_gold_blue_s");
    i_labelJoin->SetText(Localization::Get("GUILD_WAR_MEMBER_REQUEST_BUTTON"));
    return;
  }
  if (face) face->SetSpriteName("00_button_gold_red");
  i_labelJoin->SetText(Localization::Get("GUILD_WAR_MEMBER_REQUEST_CANCEL_BUTTON"));
  const int status = Status();
  if (status == GUILD_WAR_STATUS_IN_PROGRESS_GAME || status == GUILD_WAR_STATUS_WAIT_MATCH)
    i_buttonJoin->SetEnabled(false);
}

void GuildWarWaitingRoom::ShowJoinMemberList() {
  HideViews();
  Show(&i_objMyGuildInfo->gameObject(), true);
  i_objMyGuildInfo->SetButtons(true);
  Show(i_objRecruitBattle.Get(), true);
  FillGrid();
  i_buttonRequestMatch->SetEnabled(true);
  auto* face = i_buttonRequestMatch->GetComponent<engine::ui::Sprite>();
  if (m_nRemainTime < 1) {
    if (Status() == GUILD_WAR_STATUS_WAIT_MATCH) {
      i_buttonRequestMatch->SetEnabled(false);
      i_labelRequesstMatch->SetText(Localization::Get("GUILD_WAR_WAIT_MATCH"));
      if (face) face->SetSpriteName("00_button_silver_gray_s");
    } else {
      i_labelRequesstMatch->SetText(Localization::Get("GUILD_WAR_REQUEST_MATCH"));
      if (face) face->SetSpriteName("00_button_silver_brown_s");
    }
  } else {
    StartRecruitTimer();
    // Still enabled: the match check refuses it with the time left.
    i_labelRequesstMatch->SetText(Localization::Get("GUILD_WAR_REQUEST_MATCH"));
    if (face) face->SetSpriteName("00_button_silver_gray_s");
  }
  if (m_nSeasonRemainTime > 0) StartSeasonTimer();
}

void GuildWarWaitingRoom::FillGrid() {
  if (m_listJoinMember.empty()) return;
  GameObject* self = &gameObject();
  i_gridJoinMember->SetDataList(
      [this, self](GameObject& parent) {
        return GuildWarJoinMemberButton::Make(parent, self, [this](int i) {
          return i >= 0 && i < static_cast<int>(m_listJoinMember.size()) ? &m_listJoinMember[i] : nullptr;
        });
      },
      Indices(m_listJoinMember.size()), "SetInfo", true);
}

void GuildWarWaitingRoom::ShowMatchReady() {
  HideViews();
  Show(&i_objMyGuildInfo->gameObject(), true);
  i_objMyGuildInfo->SetButtons(false);
  Show(&i_objMatchReady->gameObject(), true);
  const int rank = Account().nGuildRank;
  i_buttonCancelMatchReady->SetEnabled(rank == 1 || rank == 2);
}

void GuildWarWaitingRoom::OnClickRecruit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SendPanel("RecruitMemberStart");
}

void GuildWarWaitingRoom::OnClickJoin() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_bJoin) {
    Connect(net::guildwar::UserCancelText(), "SuccessCancelUserMatch");
    return;
  }
  const int status = Status();
  if (status == GUILD_WAR_STATUS_IN_PROGRESS_GAME || status == GUILD_WAR_STATUS_WAIT_MATCH ||
      status == GUILD_WAR_STATUS_ALREADY_STARTED) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_LATE_REQUEST"));
    return;
  }
  GetTeamList(Account().nUserId, true);
}

void GuildWarWaitingRoom::OnClickEdit() { GetTeamList(Account().nUserId, true); }

void GuildWarWaitingRoom::SuccessCancelUserMatch(const std::string&) {
  m_listJoinMember.clear();
  i_gridJoinMember->ClearDataList();
  m_bJoin = false;
  SendPanel("GetServerData");
}

void GuildWarWaitingRoom::OnClickMatchCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Connect(net::guildwar::UserCancelText(), "SuccessCancelUserMatch");
}

void GuildWarWaitingRoom::OnClickMatch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (Account().nGuildRank > 2) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_GUILDRANK"));
    return;
  }
  if (m_nRemainTime > 0) {
    ToastUI::Instance().Show(Format(Localization::Get("GUILD_WAR_MATCHING_WARNING_1"),
                                    CTimerManager::GetVeryShortTimeString(m_nRemainTime)));
    return;
  }
  if (m_nJoinMember < MinJoinMembers()) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_MATCH_LIMIT_WARNING"));
    return;
  }
  if (!m_bTopGuildInfo) {
    GetJoinMemberCount();
    return;
  }
  PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_SEARCH_INFO_TOP"), 2, &gameObject(), "GetJoinMemberCount");
}

void GuildWarWaitingRoom::GetJoinMemberCount() { Connect(net::guildwar::MainText(), "SuccessGetJoinMemberCount"); }

void GuildWarWaitingRoom::SuccessGetJoinMemberCount(const std::string& answer) {
  const auto a = net::guildwar::ReadMain(answer);
  if (!a) {
    log::Warning(kArea, "the join count cannot be read: " + a.error());
    return;
  }
  const std::size_t count = a->applied.size();
  if (m_bTopGuildInfo) {
    SendPanel("RequestMatch");
    return;
  }
  const char* key = count <= 10   ? "GUILD_WAR_MATCHING_WARNING_10"
                    : count <= 20 ? "GUILD_WAR_MATCHING_WARNING_20"
                                  : "GUILD_WAR_MATCHING_WARNING_30";
  PopupUI::Instance().Show("", Localization::Get(key), 2, m_panel.Get(), "RequestMatch");
}

void GuildWarWaitingRoom::OnClickMatchBattleCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_MATCHING_CANCEL"), 2, &gameObject(), "CancelBattleMatch");
}

void GuildWarWaitingRoom::CancelBattleMatch() { Connect(net::guildwar::GuildCancelText(), "SuccessCancelBattleMatch"); }

void GuildWarWaitingRoom::SuccessCancelBattleMatch(const std::string&) {
  SendPanel("GetServerData");
  const UserInfo& u = Account();
  LobbyHooks::Current().neighbours.ChatUI().SetGuildMessageDirect(u.nGuildId,
                                                                  GuildNoticeText("GUILD_CHAT_22", u.strName, ""));
}

void GuildWarWaitingRoom::ProcessRequest(std::int64_t nUserId) {
  CWWWConnect::Instance().Connect(net::guildwar::PushText(nUserId), &gameObject(), "RequestComplte", "");
}

void GuildWarWaitingRoom::RequestComplte(const std::string& answer) {
  if (const auto name = net::guildwar::ReadPushName(answer))
    ToastUI::Instance().Show(Format(Localization::Get("GUILD_WAR_REQUEST_PUSH_DESC"), *name));
}

bool GuildWarWaitingRoom::OnBackKey() {
  if (Shown(i_objInven.Get()) && TeamViewShown()) {
    m_bInvenSelect = false;
    Show(i_objInven.Get(), false);
    return true;
  }
  if (!TeamViewShown()) return false;
  i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  const int status = Status();
  if (status == 0 || status == 2 || status == 3 || status == 4) {
    if (m_bEditable && m_bChangeTeam) {
      m_bChangeTeam = false;
      PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_DEFENSE_TEAM_NOT_SET"), 2, &gameObject(),
                               "ShowJoinMemberList");
    } else {
      ShowJoinMemberList();
    }
  } else if (status == GUILD_WAR_STATUS_IN_PROGRESS_GAME) {
    Show(i_objTeamInfo.Get(), false);
    GetCampData(i_objAttackTeamList[1]->IsMyGuild() && !m_bShowAttackTeam);
  } else {
    Show(i_objTeamInfo.Get(), false);
    SendPanel("GetServerData");
  }
  return true;
}

void GuildWarWaitingRoom::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // The panel's popups first, then the room's own team view (the panel asks the room).
  GuildWarInfoPanel* p = panel();
  if (p ? p->CheckPopup() : OnBackKey()) return;
  i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  const int status = Status();
  if (!Shown(i_objRecruitBattle.Get()) || status == 2 || status == 3) SendPanel("OnClickBack");
  else SendPanel("GetServerData");
}

void GuildWarWaitingRoom::ErrorGetData(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (reason.empty()) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  ToastUI::Instance().Show(Localization::Get(reason));
  SendPanel(ClosesThePanel(reason) ? "OnClickBack" : "GetServerData");
}

// --- Timers ---

void GuildWarWaitingRoom::StartSeasonTimer() {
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
    m_nSeasonRemainTime = start - static_cast<std::int64_t>(Time::realtimeSinceStartup() - t0);
    const int left = static_cast<int>(std::clamp<std::int64_t>(m_nSeasonRemainTime, 0, INT32_MAX));
    i_labelSeasonRemainTime->SetText(Format(Localization::Get("GUILD_WAR_SEASON_INFO"),
                                            Trimmed(CTimerManager::GetVeryShortTimeString(left))));
    if (m_nSeasonRemainTime < 1) {
      SendPanel("GetServerData");
      co_return;
    }
    co_await WaitRealSeconds(1.0f);
  }
}

engine::Routine GuildWarWaitingRoom::CO_RecruitTimer() {
  if (!Shown(i_objRecruitBattle.Get())) co_await NextFrame();
  const int start = m_nRemainTime;
  const float t0 = Time::realtimeSinceStartup();
  for (;;) {
    m_nRemainTime = start - static_cast<int>(Time::realtimeSinceStartup() - t0);
    if (m_nRemainTime < 1) {
      m_nRemainTime = 0;
      if (!TeamViewShown()) ShowJoinMemberList();
      co_return;
    }
    co_await WaitRealSeconds(1.0f);
  }
}

// --- The team view ---

void GuildWarWaitingRoom::InitTeamList() {
  m_nHeroGuildWarTeamList.fill(0);
  m_heroInfos.fill(HeroInfo{});
}

void GuildWarWaitingRoom::SetSlot(int index, const HeroInfo& hero) {
  if (index < 0 || index >= kSlots) return;
  m_heroInfos[index] = hero;
  m_nHeroGuildWarTeamList[index] = hero.nHeroId > 0 ? hero.nId : 0;
}

const HeroInfo* GuildWarWaitingRoom::Owned(int id, HeroInfo& out) const {
  if (id == 0) return nullptr;
  const MyHeroInfo* owned = Account().heroList.Find(id);
  if (!owned) return nullptr;
  out = CGameManager::Instance().GenerateHeroInfoData(*owned);
  return &out;
}

void GuildWarWaitingRoom::GetTeamList(std::int64_t nId, bool bMyGuild) {
  const int status = Status();
  m_bEditable = nId == Account().nUserId &&
                (status == GUILD_WAR_STATUS_IN_PROGRESS_REQUEST || status == GUILD_WAR_STATUS_FINISH_REQUEST);
  m_bMyGuildTeamList = bMyGuild;
  Connect(net::guildwar::TeamText(nId), "SuccessGetTeamList");
}

void GuildWarWaitingRoom::SuccessGetTeamList(const std::string& answer) {
  const auto a = net::guildwar::ReadTeamData(answer);
  if (!a) {
    log::Warning(kArea, "a member's floors cannot be read: " + a.error());
    return;
  }
  InitTeamList();
  m_nClosedFloor = 0;
  m_gauge = {};
  m_strTeamName.clear();
  if (*a) {
    const net::guildwar::TeamData& t = **a;
    m_nClosedFloor = t.floor;
    const GuildWarInfoPanel* p = panel();
    m_gauge = OpponentTeamText::ReadGuildWarGauge(t.defGauge, p ? p->GetRevision() : 0);
    for (int f = 0; f < 3; ++f)
      if (!CreateHeroList(f + 3, t.team[f])) {
        log::Warning(kArea, "a floor of member " + std::to_string(t.userId) + " cannot be read");
        InitTeamList();
        return;
      }
    m_strTeamName = Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), t.level, ShownWarGuildName(t.name, t.color));
  }
  m_bShowAttackTeam = false;
  i_labelTitle->SetText(m_strTeamName);
  ShowTeamList(true);
}

bool GuildWarWaitingRoom::CreateHeroList(int nRow, const std::string& text) {
  if (text.empty()) return true;
  const std::vector<GuildWarRecord> records = OpponentTeamText::ReadGuildWarTeam(text);
  for (const GuildWarRecord& r : records)
    if (!r.isValid) return false;
  std::size_t present = 0;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) {
    const int index = nRow * MAX_HERO_LENGTH + s;
    m_heroInfos[index] = HeroInfo{};
    m_nHeroGuildWarTeamList[index] = 0;
    if (s >= static_cast<int>(records.size()) || !records[s].hero) continue;
    const HeroInfo& read = *records[s].hero;
    if (!m_bEditable) {
      HeroInfo hero = read;
      hero.fLifeRemind = m_gauge.LifeOf(nRow - 2, m_nClosedFloor, present++);
      m_heroInfos[index] = hero;
      m_nHeroGuildWarTeamList[index] = read.nId;
      m_nTeamCost = records[s].nTeamCost;
    } else {
      HeroInfo owned;
      // A hero the player no longer owns leaves the slot empty.
      if (Owned(read.nId, owned)) SetSlot(index, owned);
    }
  }
  return true;
}

void GuildWarWaitingRoom::CreateAttackHeroList() {
  for (int t = 0; t < MAX_ATK_TEAM_LENGTH; ++t) {
    const std::vector<int>& team = AttackArray(t + 1);
    for (int s = 0; s < MAX_HERO_LENGTH; ++s) {
      const int index = t * MAX_HERO_LENGTH + s;
      m_heroInfos[index] = HeroInfo{};
      m_nHeroGuildWarTeamList[index] = 0;
      HeroInfo owned;
      if (s < static_cast<int>(team.size()) && Owned(team[s], owned)) SetSlot(index, owned);
    }
  }
}

void GuildWarWaitingRoom::ShowTeamList(bool isScrollResetPosition) {
  HideViews();
  i_labelSeasonRemainTime->gameObject().SetActive(false);
  Show(i_objInven.Get(), false);
  m_bInvenSelect = false;
  m_isSelectMode = false;
  Show(i_objTeamInfo.Get(), true);
  Show(&i_objAttackTeamList[0]->gameObject(), m_bShowAttackTeam);
  Show(i_objStamina.Get(), m_bShowAttackTeam);
  if (m_bShowAttackTeam) {
    i_labelTeamInfo->SetText(Localization::Get("GUILD_WAR_ATTACK_TEAM_INFO"));
    i_labelStart->SetText(Format("{0}({1}/{2})", Localization::Get("GUILD_WAR_START"),
                                 std::max(0, m_nGuildWarMaxCount - m_nEnterCnt), m_nGuildWarMaxCount));
  } else {
    i_labelTeamInfo->SetText(Localization::Get(m_bEditable          ? "GUILD_WAR_TEAM_SELECT_INFO"
                                               : m_bMyGuildTeamList ? "GUILD_WAR_TEAM_SELECT_INFO_MY_GUILD"
                                                                    : "GUILD_WAR_TEAM_SELECT_INFO_ENEMY_GUILD"));
    i_labelStart->SetText(Localization::Get("BUTTON_OK"));
  }
  i_scrollTeam->Relayout();
  RefreshAttackHeroInfo();
  StopRoutine(m_slide);
  m_slide = StartRoutine(CO_SlideFloors(isScrollResetPosition));
}

engine::Routine GuildWarWaitingRoom::CO_SlideFloors(bool reset) {
  co_await NextFrame();
  SetTeam(m_nCurrentTeam);
  if (!reset) co_return;
  co_await NextFrame();
  i_scrollTeam->Relayout();
  i_scrollTeam->SetValue(1);
  if (!m_bShowAttackTeam) co_return;
  // The enemy floors slide into view: the bar runs from the top to the bottom over 20 frames,
  // until the player takes the cards in hand.
  for (int f = 0; f <= 20; ++f) {
    if (i_scrollTeam->scrollView()->isDragging()) co_return;
    i_scrollTeam->SetValue(static_cast<float>(f) / 20.0f);
    co_await NextFrame();
  }
}

void GuildWarWaitingRoom::DrawSlot(int index, bool isDefence) {
  GuildWarInfoHeroButton* b = i_attackHeroButtons[index];
  const int row = index / MAX_HERO_LENGTH, slot = index % MAX_HERO_LENGTH;
  const HeroInfo& hero = m_heroInfos[index];
  const bool mine = !isDefence || m_bEditable || m_bMyGuildTeamList;
  if (isDefence) {
    const float x = (mine ? 1.0f : -1.0f) * (slot * 130.0f - 260.0f);
    b->gameObject().transform().SetLocalPosition({x, -15, 0});
  }
  b->gameObject().SetActive(true);
  if (hero.nHeroId > 0) {
    b->SetHeroStatus(true, index + 1, false);
    b->SetHeroInfo(hero);
    m_nCost[row] += hero.nCost;
  } else {
    b->SetHeroStatus(false, index + 1, false);
    if (isDefence && !m_bEditable) b->gameObject().SetActive(false);
  }
  b->SetSelectStatus(false, &gameObject());
  b->ReverseHero(isDefence && !mine);
  const GuildWarInfoPanel* p = panel();
  // HP bars on others' floors while the war has a revision: none on a fallen floor, the gauge on
  // the floor fought next, full on the later ones.
  if (isDefence && !m_bEditable && p && p->GetRevision() >= 1 && hero.nHeroId > 0 && row >= m_nClosedFloor + 3)
    b->SetHP(row == m_nClosedFloor + 3 ? hero.fLifeRemind : 1.0f);
}

void GuildWarWaitingRoom::FillCard(int card, int row) {
  std::vector<const HeroInfo*> heroes;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) heroes.push_back(&m_heroInfos[row * MAX_HERO_LENGTH + s]);
  if (card == 0) {
    i_objAttackTeamList[0]->SetInfo(0, heroes, true, CostLimit(), m_nGuildSymbol);
    return;
  }
  if (m_bEditable) {
    i_objAttackTeamList[card]->SetInfo(card, heroes, true, CostLimit(), m_nGuildSymbol);
    return;
  }
  i_objAttackTeamList[card]->SetInfo(card, heroes, m_bMyGuildTeamList, m_nTeamCost, 0);
  if (card <= m_nClosedFloor) i_objAttackTeamList[card]->SetClosed(true);
}

void GuildWarWaitingRoom::RefreshAttackHeroInfo() {
  m_nCost.fill(0);
  for (int i = 0; i < kSlots; ++i) {
    const int row = i / MAX_HERO_LENGTH;
    // Only the current attack team's slots stand on the attack card.
    if (row < MAX_ATK_TEAM_LENGTH) {
      i_attackHeroButtons[i]->gameObject().SetActive(false);
      if (m_heroInfos[i].nHeroId > 0) m_nCost[row] += m_heroInfos[i].nCost;
      continue;
    }
    DrawSlot(i, true);
  }
  for (int f = 1; f <= 3; ++f) FillCard(f, f + 2);
  SetTeam(m_nCurrentTeam);
}

void GuildWarWaitingRoom::SetTeam(int nTeam) {
  m_nCurrentTeam = std::clamp(nTeam, 1, MAX_ATK_TEAM_LENGTH);
  CUserData::Instance().SetCurrentGuildWarTeam(kTeamIds[m_nCurrentTeam - 1]);
  const int row = m_nCurrentTeam - 1;
  m_nCost[row] = 0;
  for (int i = 0; i < MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH; ++i) {
    if (i / MAX_HERO_LENGTH != row) {
      i_attackHeroButtons[i]->gameObject().SetActive(false);
      continue;
    }
    DrawSlot(i, false);
  }
  FillCard(0, row);
}

void GuildWarWaitingRoom::OnClickLeftButton() {
  SetTeam(m_nCurrentTeam == 1 ? MAX_ATK_TEAM_LENGTH : m_nCurrentTeam - 1);
}

void GuildWarWaitingRoom::OnClickRightButton() {
  SetTeam(m_nCurrentTeam == MAX_ATK_TEAM_LENGTH ? 1 : m_nCurrentTeam + 1);
}

void GuildWarWaitingRoom::OnSelectHero(int nPosition) {
  const int i = nPosition - 1;
  if (i < 0 || i >= kSlots) return;
  const bool attackSlot = i < MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH;
  if (m_bInvenSelect && Shown(i_objInven.Get()) && m_nSelectedPosition >= 0) {
    // A second slot tap while picking exchanges the two slots (the same slot ends the pick).
    if (m_nSelectedPosition != i && (attackSlot || m_bEditable)) {
      std::swap(m_heroInfos[i], m_heroInfos[m_nSelectedPosition]);
      std::swap(m_nHeroGuildWarTeamList[i], m_nHeroGuildWarTeamList[m_nSelectedPosition]);
      m_bChangeTeam = true;
    }
    m_nSelectedPosition = -1;
    Show(i_objInven.Get(), false);
    m_bInvenSelect = false;
    m_isSelectMode = false;
    RefreshAttackHeroInfo();
    return;
  }
  auto& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  if (m_heroInfos[i].nHeroId > 0) {
    m_isSelectMode = true;
    m_selectedHero = m_heroInfos[i];
    m_bHasSelectedHero = true;
    // Others' floors are for reading only; the player's own teams open the card that changes
    // or releases the slot.
    if (!attackSlot && !m_bEditable) screens.ShowMode(&m_selectedHero, &gameObject(), false);
    else screens.ShowModeForm(lobby::IHeroCellScreens::ModeForm::GUILD_WAR, &m_selectedHero, &gameObject());
  } else if (attackSlot || m_bEditable) {
    SelectHeroMode(i, nullptr);
  }
  m_nSelectedPosition = i;
}

void GuildWarWaitingRoom::SelectHeroMode(int index, const HeroInfo* hero) {
  if (index < 0 || index >= kSlots) return;
  m_bInvenSelect = true;
  m_isSelectMode = true;
  m_bHasSelectedHero = hero != nullptr;
  m_selectedHero = hero ? *hero : HeroInfo{};
  m_nSelectedPosition = index;
  if (!Shown(i_objInven.Get())) ShowInven(true);
  else ShowInven(false);
}

void GuildWarWaitingRoom::ChangeHeroMode(const HeroInfo& hero) { SelectHeroMode(m_nSelectedPosition, &hero); }

void GuildWarWaitingRoom::JoinSelectPosition(const HeroInfo& hero) {
  if (m_nSelectedPosition < 0) return;
  SetSlot(m_nSelectedPosition, hero);
  m_bChangeTeam = true;
  m_bInvenSelect = false;
  m_isSelectMode = false;
  Show(i_objInven.Get(), false);
  RefreshAttackHeroInfo();
}

void GuildWarWaitingRoom::SwapSelectPosition(const HeroInfo& hero) {
  if (m_nSelectedPosition < 0) return;
  int first = 0, last = kSlots;
  if (m_bShowAttackTeam || m_nSelectedPosition < MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH) {
    first = (m_nCurrentTeam - 1) * MAX_HERO_LENGTH;
    last = first + MAX_HERO_LENGTH;
  } else {
    first = MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH;
  }
  for (int k = first; k < last; ++k) {
    if (m_nHeroGuildWarTeamList[k] != hero.nId) continue;
    std::swap(m_heroInfos[k], m_heroInfos[m_nSelectedPosition]);
    std::swap(m_nHeroGuildWarTeamList[k], m_nHeroGuildWarTeamList[m_nSelectedPosition]);
    m_bChangeTeam = true;
    break;
  }
  m_bInvenSelect = false;
  m_isSelectMode = false;
  Show(i_objInven.Get(), false);
  RefreshAttackHeroInfo();
}

void GuildWarWaitingRoom::ReleaseTeam() {
  if (m_nSelectedPosition < 0) return;
  SetSlot(m_nSelectedPosition, HeroInfo{});
  m_bChangeTeam = true;
  m_bInvenSelect = false;
  m_isSelectMode = false;
  Show(i_objInven.Get(), false);
  RefreshAttackHeroInfo();
}

void GuildWarWaitingRoom::RefreshHeroListInfo() {
  // The attack view rebuilds only the attack teams; the others every row. A hero no longer
  // owned leaves its slot.
  const int rows = m_bShowAttackTeam ? MAX_ATK_TEAM_LENGTH : kRows;
  for (int i = 0; i < rows * MAX_HERO_LENGTH; ++i) {
    const int id = m_nHeroGuildWarTeamList[i];
    if (i >= MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH && !m_bEditable) continue;  // others' floors stay as read
    m_heroInfos[i] = HeroInfo{};
    m_nHeroGuildWarTeamList[i] = 0;
    HeroInfo owned;
    if (Owned(id, owned)) SetSlot(i, owned);
  }
}

void GuildWarWaitingRoom::RefreshTeamHero() {
  RefreshHeroListInfo();
  RefreshAttackHeroInfo();
}

std::vector<int> GuildWarWaitingRoom::CurrentTeam() const {
  const int row = m_nSelectedPosition >= 0 ? m_nSelectedPosition / MAX_HERO_LENGTH : m_nCurrentTeam - 1;
  return {m_nHeroGuildWarTeamList.begin() + row * MAX_HERO_LENGTH,
          m_nHeroGuildWarTeamList.begin() + (row + 1) * MAX_HERO_LENGTH};
}

int GuildWarWaitingRoom::TotalCost() const {
  return m_nCost[m_nSelectedPosition >= 0 ? m_nSelectedPosition / MAX_HERO_LENGTH : m_nCurrentTeam - 1];
}

std::vector<int> GuildWarWaitingRoom::TeamList() const {
  if (m_bEditable)
    return {m_nHeroGuildWarTeamList.begin() + MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH, m_nHeroGuildWarTeamList.end()};
  const int row = m_nCurrentTeam - 1;
  return {m_nHeroGuildWarTeamList.begin() + row * MAX_HERO_LENGTH,
          m_nHeroGuildWarTeamList.begin() + (row + 1) * MAX_HERO_LENGTH};
}

// --- The hero picker ---

namespace {

// One hero of the picker: its name, level and cost, dimmed when it cannot stand in the slot.
class GuildWarPickCell : public engine::Component {
  ENGINE_COMPONENT(GuildWarPickCell, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarPickCell>& b) {
    b.Method("SetInfo", &GuildWarPickCell::SetRow);
    b.Method("SetBlank", &GuildWarPickCell::SetBlank);
  }
  static GameObject* Make(GameObject& parent, GuildWarWaitingRoom* room, const std::vector<HeroInfo>* rows) {
    GameObject* o = GameObject::Create("LobbyHeroButtonPrefab", &parent);
    auto* cell = o->AddComponent<GuildWarPickCell>();
    cell->m_room = Ref<GuildWarWaitingRoom>(room);
    cell->m_rows = rows;
    Ref<GuildWarPickCell> me(cell);
    cell->i_button = layerui::MakeButton(
        "PickButton", o, {0, 0, 0}, 126, 100, "",
        [me] {
          if (GuildWarPickCell* c = me.Get()) c->OnClick();
        },
        &cell->i_label, 53);
    cell->i_label->SetMaxLineCount(3);
    cell->i_label->SetOverflow(engine::ui::Overflow::ShrinkContent);
    return o;
  }
  void SetRow(const Value& v) {
    const int i = static_cast<int>(v.AsInt(-1));
    if (!m_rows || i < 0 || i >= static_cast<int>(m_rows->size())) {
      SetBlank();
      return;
    }
    m_index = i;
    const HeroInfo& h = (*m_rows)[i];
    GuildWarWaitingRoom* room = m_room.Get();
    std::string mark;
    m_bInUse = false;
    bool dim = false;
    if (room) {
      for (int k = 0; k < GuildWarWaitingRoom::kSlots; ++k)
        if (room->SlotId(k) == h.nId && h.nId != 0) m_bInUse = true;
      if (m_bInUse) mark = Localization::Get("IN_USE");
      else if (room->DimReason(h, mark)) dim = true;
    }
    i_button->gameObject().SetActive(true);
    i_button->SetEnabled(!dim);
    i_label->SetText(Format("{0}\nLv.{1} C{2}{3}", h.strName, h.nLevel, h.nCost, mark.empty() ? "" : "\n" + mark));
  }
  void SetBlank() {
    m_index = -1;
    i_button->gameObject().SetActive(false);
  }
  void OnClick() {
    GuildWarWaitingRoom* room = m_room.Get();
    if (!room || !m_rows || m_index < 0 || m_index >= static_cast<int>(m_rows->size())) return;
    const HeroInfo hero = (*m_rows)[m_index];
    if (m_bInUse) room->SwapSelectPosition(hero);
    else room->JoinSelectPosition(hero);
  }

 private:
  Ref<GuildWarWaitingRoom> m_room;
  const std::vector<HeroInfo>* m_rows = nullptr;
  int m_index = -1;
  bool m_bInUse = false;
  engine::ui::Button* i_button = nullptr;
  engine::ui::Label* i_label = nullptr;
};

}  // namespace

bool GuildWarWaitingRoom::DimReason(const HeroInfo& hero, std::string& mark) const {
  if (m_nSelectedPosition < 0) return false;
  const int row = m_nSelectedPosition / MAX_HERO_LENGTH;
  const HeroInfo& selected = m_heroInfos[m_nSelectedPosition];
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) {
    const HeroInfo& other = m_heroInfos[row * MAX_HERO_LENGTH + s];
    if (other.nHeroId > 0 && row * MAX_HERO_LENGTH + s != m_nSelectedPosition &&
        other.nBaseHeroId == hero.nBaseHeroId) {
      mark = Localization::Get("ALERT_TEAM_HERO_DUPLICATE");
      return true;
    }
  }
  if (hero.nCost > CostLimit() - m_nCost[row] + (selected.nHeroId > 0 ? selected.nCost : 0)) {
    mark = Localization::Get("ALERT_TEAM_COST_OVER");
    return true;
  }
  if (hero.isRentTimeover) {
    mark = Localization::Get("ALERT_EXPIRE");
    return true;
  }
  return false;
}

void GuildWarWaitingRoom::ShowInven(bool reset) {
  const int row = m_nSelectedPosition >= 0 ? m_nSelectedPosition / MAX_HERO_LENGTH : 0;
  const GuildWarTeamInfo* card = row < MAX_ATK_TEAM_LENGTH ? i_objAttackTeamList[0] : i_objAttackTeamList[row - 2];
  i_labelInvenCost->SetText(Format("{0}/{1}", m_nCost[row], card->GetTeamCost()));
  Show(i_objInven.Get(), true);
  m_invenRows.clear();
  for (const auto& entry : Account().heroList) {
    HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(entry.second);
    if (!SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), record)) continue;
    m_invenRows.push_back(std::move(record));
  }
  const std::string key = StoredSortKey();
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(m_invenRows, key, SharedSortFilter::Filter().orderType,
                                               [](const HeroInfo& h) { return &h; });
  i_labelSortValue->SetText(Localization::Get(key));
  GuildWarWaitingRoom* self = this;
  i_objInvenGrid->SetDataList(
      [self](GameObject& parent) { return GuildWarPickCell::Make(parent, self, &self->m_invenRows); },
      Indices(m_invenRows.size()), "SetInfo", reset);
}

void GuildWarWaitingRoom::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Ref<GuildWarWaitingRoom> self(this);
  PopupUI::Instance().ShowSortPopupWithFilter(
      &gameObject(), "", StoredSortKey(),
      static_cast<int>(SortingExtension::GetSortOrderDefaultDescending(kSortOrderKey)), SortKeys(), kSortFilterGroups,
      [self] {
        const SortingFilter& f = SharedSortFilter::Filter();
        if (GuildWarWaitingRoom* r = self.Get())
          r->OnChangeSortValue(f.sortingKey.value_or(kDefaultSortKey), static_cast<int>(f.orderType));
      });
}

void GuildWarWaitingRoom::OnChangeSortValue(const std::string& key, int order) {
  StoredSettings::Current().SetString(kSortKey, key);
  StoredSettings::Current().SetInt(kSortOrderKey, order);
  SharedSortFilter::Filter().orderType = static_cast<tavrik::SortingOrderTypes>(order);
  if (Shown(i_objInven.Get())) ShowInven(true);
}

std::string GuildWarWaitingRoom::sortLabelText() const { return i_labelSortValue->text(); }

void GuildWarWaitingRoom::OnClickInvenCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  m_bInvenSelect = false;
  m_isSelectMode = false;
  Show(i_objInven.Get(), false);
}

// --- Saving the defence floors ---

bool GuildWarWaitingRoom::CheckLeaderHero(int nRow) const { return m_heroInfos[nRow * MAX_HERO_LENGTH].nHeroId > 0; }

void GuildWarWaitingRoom::OnClickMakeTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  if (!m_bEditable) {
    Show(i_objTeamInfo.Get(), false);
    if (Status() != GUILD_WAR_STATUS_IN_PROGRESS_GAME) {
      ShowJoinMemberList();
    } else {
      i_labelSeasonRemainTime->gameObject().SetActive(true);
      Show(&i_objMatchLobby->gameObject(), true);
    }
    return;
  }
  for (int f = 1; f <= 3; ++f) {
    if (!CheckLeaderHero(f + 2)) {
      ToastUI::Instance().Show(Localization::Get("GUILD_WAR_TEAM_LEADER_EMPTY"));
      return;
    }
    if (i_objAttackTeamList[f]->GetCost() > i_objAttackTeamList[f]->GetTeamCost()) {
      ToastUI::Instance().Show(Localization::Get("ERROR_TEAM_COST"));
      return;
    }
  }
  int filled = 0;
  for (int i = MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH; i < kSlots; ++i)
    if (m_heroInfos[i].nHeroId > 0) ++filled;
  if (filled == MAX_DEF_TEAM_LENGTH * MAX_HERO_LENGTH) {
    SetTeamList();
    return;
  }
  PopupUI::Instance().Show("", Format(Localization::Get("GUILD_WAR_DEFENSE_TEAM_SET_WARNING"), filled), 2,
                           &gameObject(), "SetTeamList");
}

std::string GuildWarWaitingRoom::GetTeamData(int nRow) const {
  std::vector<HeroInfo> slots(m_heroInfos.begin() + nRow * MAX_HERO_LENGTH,
                              m_heroInfos.begin() + (nRow + 1) * MAX_HERO_LENGTH);
  return OpponentTeamText::WriteGuildWarTeam(slots, CostLimit(), Account().nMana);
}

int GuildWarWaitingRoom::GetDefenseTeamPower() const {
  int power = 0;
  for (int i = MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH; i < kSlots; ++i)
    if (m_heroInfos[i].nHeroId > 0) power += CUtils::GetHeroPower(m_heroInfos[i]);
  return power;
}

void GuildWarWaitingRoom::SetTeamList() {
  Connect(net::guildwar::SetTeamText(GetTeamData(3), GetTeamData(4), GetTeamData(5), GetDefenseTeamPower()),
          "SuccessSetTeamList");
}

void GuildWarWaitingRoom::SuccessSetTeamList(const std::string&) {
  m_bChangeTeam = false;
  Show(i_objTeamInfo.Get(), false);
  SendPanel("GetServerData");
}

// --- The camps ---

void GuildWarWaitingRoom::GetCampData(bool bMyGuild) {
  i_objMatchLobby->SetMyGuild(bMyGuild);
  Connect(net::guildwar::CampText(bMyGuild), "SuccessGetCampInfo");
}

void GuildWarWaitingRoom::GetCampDataWithId(const std::string& strGuildId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GetCampData(strGuildId == std::to_string(Account().nGuildId));
}

void GuildWarWaitingRoom::SuccessGetCampInfo(const std::string& answer) {
  const auto a = net::guildwar::ReadCamp(answer);
  if (!a) {
    // The last view stays.
    log::Warning(kArea, "the camp answer cannot be read: " + a.error());
    return;
  }
  if (a->enterCount) {
    Show(i_objStamina.Get(), true);
    SetRemainCount(*a->enterCount);
    m_bVisitor = false;
  } else {
    Show(i_objStamina.Get(), false);
    SetRemainCount(0);
    m_bVisitor = true;
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_VISITOR_WARNING_INFO"));
  }
  HideViews();
  Show(&i_objMatchLobby->gameObject(), true);
  i_objMatchLobby->Show(answer);
  if (std::exchange(m_arrival, Arrival::NONE) != Arrival::ATTACK) return;
  for (const GuildWarMemberRow& row : i_objMatchLobby->rows())
    if (row.hasParent && row.nClosedFloor < 3 && !row.bMyGuild) {
      ProcessMatch(row.nUserId);
      return;
    }
}

void GuildWarWaitingRoom::SetRemainCount(int nCount) {
  m_nEnterCnt = nCount;
  for (int i = 0; i < 3; ++i) {
    Color c = i_spriteStamina[i]->color();
    c.a = i < nCount ? 0.2f : 1.0f;
    i_spriteStamina[i]->SetColor(c);
  }
}

// --- The attack ---

void GuildWarWaitingRoom::ProcessMatch(std::int64_t nUserId) {
  m_bMyGuildTeamList = false;
  Connect(net::guildwar::TeamText(nUserId), "SuccessMatch");
}

void GuildWarWaitingRoom::SuccessMatch(const std::string& answer) {
  const auto a = net::guildwar::ReadTeamData(answer);
  if (!a || !*a) {
    log::Warning(kArea, "the opponent's floors cannot be read");
    return;
  }
  const net::guildwar::TeamData& t = **a;
  const GuildWarInfoPanel* p = panel();
  const int revision = p ? p->GetRevision() : 0;
  m_nClosedFloor = t.floor;
  m_gauge = OpponentTeamText::ReadGuildWarGauge(t.defGauge, revision);
  GuildWarDefenderInfo d;
  d.nUserId = t.userId;
  d.strName = ShownWarGuildName(t.name, t.color);
  d.nLevel = t.level;
  d.nStartFloor = t.floor + 1;
  d.nGuildSymbol = t.symbol;
  d.nRevision = revision;
  std::vector<HeroInfo>* lists[3] = {&d.heroList_1, &d.heroList_2, &d.heroList_3};
  for (int f = 0; f < 3; ++f) {
    std::size_t present = 0;
    const std::vector<GuildWarRecord> records = OpponentTeamText::ReadGuildWarTeam(t.team[f]);
    for (std::size_t s = 0; s < records.size() && s < MAX_HERO_LENGTH; ++s) {
      if (!records[s].isValid) {
        log::Warning(kArea, "a floor of the opponent cannot be read");
        return;
      }
      m_nTeamCost = records[s].nTeamCost;
      d.nMana = records[s].nMana;
      if (!records[s].hero) continue;
      HeroInfo hero = *records[s].hero;
      hero.fLifeRemind = m_gauge.LifeOf(f + 1, m_nClosedFloor, present++);
      lists[f]->push_back(std::move(hero));
    }
  }
  m_defenderInfo = std::move(d);
  InitTeamList();
  CreateAttackHeroList();
  m_bEditable = false;
  m_bShowAttackTeam = true;
  for (int f = 0; f < 3; ++f) CreateHeroList(f + 3, t.team[f]);
  m_strTeamName = Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), t.level, m_defenderInfo.strName);
  i_labelTitle->SetText(m_strTeamName);
  ShowTeamList(true);
}

void GuildWarWaitingRoom::CheckStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_bShowAttackTeam || m_bVisitor) {
    OnClickMakeTeam();
    return;
  }
  if (m_nEnterCnt >= m_nGuildWarMaxCount) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_START_MAX_COUNT_INFO"));
    return;
  }
  const int row = m_nCurrentTeam - 1;
  if (!CheckLeaderHero(row)) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_TEAM_LEADER_EMPTY"));
    return;
  }
  if (i_objAttackTeamList[0]->GetCost() > CostLimit()) {
    ToastUI::Instance().Show(Localization::Get("ERROR_TEAM_COST"));
    return;
  }
  int heroes = 0;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s)
    if (m_nHeroGuildWarTeamList[row * MAX_HERO_LENGTH + s] != 0) ++heroes;
  if (heroes == MAX_HERO_LENGTH) {
    ProcessStart();
    return;
  }
  PopupUI::Instance().Show("", Format(Localization::Get("GUILD_WAR_ATTACK_TEAM_SET_WARNING"), heroes), 2, &gameObject(),
                           "ProcessStart");
}

void GuildWarWaitingRoom::ProcessStart() {
  const int current = m_nCurrentTeam - 1;
  std::vector<TeamListEntry> teams;
  for (int t = 0; t < MAX_ATK_TEAM_LENGTH; ++t) {
    if (!CheckLeaderHero(t)) continue;
    TeamListEntry e;
    e.nTeamId = kTeamIds[t];
    for (int s = 0; s < MAX_HERO_LENGTH; ++s) e.ids.push_back(m_nHeroGuildWarTeamList[t * MAX_HERO_LENGTH + s]);
    AttackArray(t + 1) = e.ids;
    teams.push_back(std::move(e));
  }
  const int currentTeam = CheckLeaderHero(current) ? kTeamIds[current] : 0;
  Connect(net::guildwar::StartText(m_defenderInfo.nUserId, currentTeam, OpponentTeamText::WriteTeamLists(teams)),
          "GameStart");
}

void GuildWarWaitingRoom::GameStart(const std::string& answer) {
  const auto a = net::guildwar::ReadTeamData(answer);
  if (!a) {
    log::Warning(kArea, "the start answer cannot be read: " + a.error());
    return;
  }
  if (*a) m_defenderInfo.nStartFloor = (*a)->floor + 1;
  std::vector<int> first;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) first.push_back(m_nHeroGuildWarTeamList[s]);
  AttackArray(1) = first;
  if (m_defenderInfo.nStartFloor > 3) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_GUILD_BATTLE_SHIELD_TIME"));
    return;
  }
  CGameManager::Instance().GuildWarGameStart(m_defenderInfo);
}

}  // namespace guild
