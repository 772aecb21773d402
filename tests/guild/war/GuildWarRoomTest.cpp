// The guild war's waiting room against the sandbox: the master of guild 230 (1901) recruiting
// into the member list (rows by join date, the heading and padding, the match checks in their
// order by taps and by state), and the sample member 1902 whose war is in the battle phase (the
// enemy camp's crowns and rows, the reset warning, the attack view on an enemy member, the start
// text with its teams and the attack limit), plus the rows' buttons and the war chat channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/war/GuildWarInfoHeroButton.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarJoinMemberButton.h"
#include "guild/war/GuildWarMatchReady.h"
#include "guild/war/GuildWarTeamInfo.h"
#include "guild/war/GuildWarTeamListInfo.h"
#include "guild/war/GuildWarTeamScroll.h"
#include "guild/war/GuildWarThumb.h"
#include "guild/war/GuildWarWaitingRoom.h"
#include "inventory/items/ItemsSetup.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/RecordingNeighbours.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildWarCommands.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using guild::GuildWarInfoPanel;
using guild::GuildWarWaitingRoom;

namespace {

constexpr std::int64_t kDay = 86400;

class GuildWarRoomTest : public guildtest::GuildLobbyTest {
 protected:
  GuildWarRoomTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    As(1901);
    At(10 * 3600);
  }
  ~GuildWarRoomTest() override { GuildWarWaitingRoom::NextArrival() = GuildWarWaitingRoom::Arrival::NONE; }
  static void As(long long member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.nGuildId = 230;
    u.nGuildRank = member == 1901 ? 1 : 3;
  }
  GuildWarInfoPanel& Open() { return OpenGuildWar(); }
  static GuildWarWaitingRoom& Room(GuildWarInfoPanel& p) {
    return *dynamic_cast<GuildWarWaitingRoom*>(p.waitingRoom());
  }
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
};

TEST_F(GuildWarRoomTest, RecruitingListsTheJoinedByDateAndTheMatchChecksRefuseInOrder) {
  GuildWarInfoPanel& p = Open();
  ASSERT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_BEFORE_REQUEST);
  GuildWarWaitingRoom& room = Room(p);
  EXPECT_TRUE(room.viewShown("request"));
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  ASSERT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_IN_PROGRESS_REQUEST; }));
  // The recruiter's own floors open once.
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team"); }));
  EXPECT_TRUE(room.m_bEditable);
  room.OnClickBack();
  Idle();
  EXPECT_TRUE(room.viewShown("recruit"));
  // The sample's four joined members and the master, by join date; the rest under a heading.
  const auto& rows = room.memberRows();
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(room.m_nJoinMember, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rows[i].nKind, guild::GuildWarMemberRow::JOINED);
    EXPECT_EQ(rows[i].nOrder, i + 1);
    if (i) {
      EXPECT_LE(rows[i - 1].strInsDate, rows[i].strInsDate);
    }
  }
  EXPECT_TRUE(room.m_bJoin);
  EXPECT_EQ(room.joinButtonText(), Localization::Get("GUILD_WAR_MEMBER_REQUEST_CANCEL_BUTTON"));

  // The match checks, in order: rank, time left, members.
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGuildRank = 3;
  ASSERT_TRUE(client_.Tap("RequestMatchButton"));
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILDRANK"));
  u.nGuildRank = 1;
  room.m_nRemainTime = 3600;
  room.OnClickMatch();
  EXPECT_EQ(Toast(), engine::ui::Format(Localization::Get("GUILD_WAR_MATCHING_WARNING_1"),
                                        CTimerManager::GetVeryShortTimeString(3600)));
  room.m_nRemainTime = 0;
  room.m_nJoinMember = 4;
  room.OnClickMatch();
  EXPECT_EQ(Toast(), Localization::Get("GUILD_WAR_MATCH_LIMIT_WARNING"));
  // A top guild (rank 14) is asked first, then sends the count request and the match.
  room.m_nJoinMember = 5;
  const std::size_t mains = Count("gbattle.main.php");
  room.OnClickMatch();
  EXPECT_EQ(Count("gbattle.main.php"), mains);
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("GUILD_WAR_SEARCH_INFO_TOP"));
  const std::size_t matches = Count("gbattle.set.match.php");
  PopupUI::Instance().OnPressOk();
  Await("gbattle.main.php", mains);
  // A top guild asks for the match at once with its joined members' power.
  Await("gbattle.set.match.php", matches);
  EXPECT_NE(LastQuery("gbattle.set.match.php").find("team_power=" + std::to_string(room.m_nGuildTeamPower) + "&"),
            std::string::npos);
  EXPECT_GT(room.m_nGuildTeamPower, 0);
}

TEST_F(GuildWarRoomTest, TheMatchWaitingTextNamesItsCount) {
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  room.SetMatchReadyDesc(2);
  EXPECT_EQ(room.matchReadyText(), engine::ui::Format(Localization::Get("GUILD_WAR_MATCHING_TYPE_1"), 2));
  room.SetMatchReadyDesc(5);
  EXPECT_EQ(room.matchReadyText(), engine::ui::Format(Localization::Get("GUILD_WAR_MATCHING_TYPE_2"), 5, 4));
}

TEST_F(GuildWarRoomTest, TheBattlePhaseShowsTheEnemyCampAndAnAttackStartsWithTheTeamsSet) {
  As(1902);
  GuildWarWaitingRoom::NextArrival() = GuildWarWaitingRoom::Arrival::ATTACK;
  GuildWarInfoPanel& p = Open();
  ASSERT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_IN_PROGRESS_GAME);
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team") && room.m_bShowAttackTeam; }));
  Idle(1.0);
  ASSERT_TRUE(AwaitToastClosed());  // the camp's reset, toasted on arrival
  guild::GuildWarTeamListInfo& camp = *room.campView();
  EXPECT_EQ(camp.myCrownText(), "[fe0002]000[-]");
  EXPECT_EQ(camp.enemyCrownText(), "[00bcff]005[-]");
  EXPECT_FALSE(room.m_bVisitor);
  EXPECT_EQ(room.defender().nUserId, 41201);
  EXPECT_EQ(room.defender().nStartFloor, 1);
  // Enemy floors are mirrored: slot 1 stands at the far right.
  EXPECT_FLOAT_EQ(room.slotButton(15)->gameObject().transform().localPosition().x, 260.0f);
  EXPECT_EQ(room.startText(), Localization::Get("GUILD_WAR_START") + "(3/3)");
  // An enemy hero's slot opens its card to read, and changes nothing.
  auto* cards = dynamic_cast<lobby::RecordingHeroCellScreens*>(&LobbyHooks::Current().neighbours.HeroCellScreens());
  const int enemyId = room.SlotId(15);
  ASSERT_NE(enemyId, 0);
  ASSERT_TRUE(client_.Tap(room.slotButton(15)->gameObject()));
  if (cards) {
    ASSERT_FALSE(cards->calls.empty());
    EXPECT_EQ(cards->calls.back(), "HeroDetailUI.ShowMode " + std::to_string(enemyId));
  }
  EXPECT_EQ(room.SlotId(15), enemyId);
  EXPECT_FALSE(room.viewShown("inven"));

  // Team 1 of five and team 3 of two are sent, team 2 (no leader) is left out.
  const std::size_t starts = Count("gbattle.start.php");
  const int ids[7] = {11001, 11002, 11003, 11004, 11006, 11008, 11007};
  const int slots[7] = {0, 1, 2, 3, 4, 10, 11};
  for (int k = 0; k < 7; ++k) {
    HeroInfo h;
    h.nHeroId = 429;
    h.nId = ids[k];
    room.SetSlot(slots[k], h);
  }
  for (int slot : {5, 6, 7, 8, 9}) room.SetSlot(slot, HeroInfo{});
  room.SetTeam(1);
  ASSERT_TRUE(client_.Tap("StartButton"));
  Await("gbattle.start.php", starts);
  const std::string q = LastQuery("gbattle.start.php");
  EXPECT_NE(q.find("battle_id=41201"), std::string::npos) << q;
  EXPECT_NE(q.find("current_team=7"), std::string::npos) << q;
  EXPECT_NE(q.find("hero_ids=7,11001,11002,11003,11004,11006|15,11008,11007,0,0,0&"), std::string::npos) << q;
  EXPECT_EQ(CUserData::Instance().userInfoData.nHeroGuildWarTeamList_3, (std::vector<int>{11008, 11007, 0, 0, 0}));
  // With team 3 current (two heroes) the start asks first, and names team 15.
  room.SetTeam(3);
  room.CheckStart();
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(),
            engine::ui::Format(Localization::Get("GUILD_WAR_ATTACK_TEAM_SET_WARNING"), 2));
  EXPECT_EQ(PopupUI::Instance().okFunction(), "ProcessStart");
  PopupUI::Instance().Hide();
  const std::size_t again = Count("gbattle.start.php");
  room.ProcessStart();
  Await("gbattle.start.php", again);
  EXPECT_NE(LastQuery("gbattle.start.php").find("current_team=15&"), std::string::npos);
}

TEST_F(GuildWarRoomTest, ThreeAttacksRefuseTheStartBeforeAnyTeamCheck) {
  As(1902);
  GuildWarWaitingRoom::NextArrival() = GuildWarWaitingRoom::Arrival::ATTACK;
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team") && room.m_bShowAttackTeam; }));
  room.SetRemainCount(3);
  room.SetTeam(2);  // no leader: the count is checked first
  const std::size_t starts = Count("gbattle.start.php");
  room.CheckStart();
  EXPECT_EQ(Toast(), Localization::Get("GUILD_WAR_START_MAX_COUNT_INFO"));
  room.SetRemainCount(0);
  room.CheckStart();
  EXPECT_EQ(Toast(), Localization::Get("GUILD_WAR_TEAM_LEADER_EMPTY"));
  Idle();
  EXPECT_EQ(Count("gbattle.start.php"), starts);
  // An answer saying every floor has fallen starts no battle.
  room.GameStart(R"({"result":1,"gbattle_team_data":{"USER_ID":41201,"FLOOR":3}})");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILD_BATTLE_SHIELD_TIME"));
  EXPECT_EQ(room.defender().nStartFloor, 4);
}

// The room opens on the stored attack team; a stored team that is none of the three opens the
// first and is stored as it.
TEST_F(GuildWarRoomTest, TheRoomOpensOnTheStoredAttackTeamOrOnTheFirst) {
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  const struct { int stored, team, kept; } cases[] = {{7, 1, 7}, {14, 2, 14}, {15, 3, 15}, {8, 1, 7}, {0, 1, 7}};
  UserInfo& u = CUserData::Instance().userInfoData;
  for (const auto& c : cases) {
    u.nCurrentGuildWarTeam = c.stored;
    room.InitData();
    EXPECT_EQ(room.m_nCurrentTeam, c.team) << c.stored;
    EXPECT_EQ(u.nCurrentGuildWarTeam, c.kept) << c.stored;
  }
}

TEST_F(GuildWarRoomTest, TheResetWarningShowsOncePerResetOfABattle) {
  engine::StoredSettings& s = engine::StoredSettings::Current();
  const struct {
    const char* stored;
    std::int64_t battle;
    int resets;
    bool toast;
    const char* after;
  } cases[] = {
      {"12,1", 12, 2, true, "12,2"}, {"12,2", 12, 2, false, "12,2"}, {"12,2", 13, 1, false, "13,1"},
      {"12,2", 13, 2, true, "13,2"}, {"12,2", 13, 0, false, "12,2"},
  };
  for (const auto& c : cases) {
    s.SetString("guildwar_refresh", c.stored);
    ToastUI::Instance().Show("-");
    guild::GuildWarTeamListInfo::CheckRefreshCount(c.battle, c.resets);
    EXPECT_EQ(Toast() == engine::ui::Format(Localization::Get("GUILD_WAR_ATTACK_TOWER_INIT"), c.resets), c.toast)
        << c.stored << " " << c.battle;
    EXPECT_EQ(s.GetString("guildwar_refresh"), c.after) << c.stored << " " << c.battle;
  }
  EXPECT_EQ(guild::GuildWarChatChannel(230, 1500), "1500_230");
  EXPECT_EQ(guild::GuildWarChatChannel(1500, 230), "1500_230");
}

TEST_F(GuildWarRoomTest, TheRowButtonFollowsTheWarAndTheMember) {
  As(1902);
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  engine::GameObject* cellObject = guild::GuildWarJoinMemberButton::Make(room.gameObject(), &room.gameObject(), {});
  auto* cell = cellObject->GetComponent<guild::GuildWarJoinMemberButton>();
  using BS = guild::GuildWarJoinMemberButton::ButtonStatus;
  const struct {
    bool myGuild;
    int closed, status;
    bool visitor;
    BS expected;
  } cases[] = {
      {false, 3, 0, false, BS::STATUS_DETAIL},  {false, 2, 0, false, BS::STATUS_ATTACK},
      {false, 1, 1, false, BS::STATUS_DEFENSE}, {true, 0, 0, false, BS::STATUS_DETAIL},
      {false, 0, 0, true, BS::STATUS_DETAIL},
  };
  // A joined member's row of the battle phase with that many fallen floors.
  const auto battleRow = [](int closed) {
    guild::GuildWarMemberRow row;
    row.nKind = guild::GuildWarMemberRow::JOINED;
    row.hasParent = true;
    row.nUserId = 41202;
    row.bBattle = true;
    row.nClosedFloor = closed;
    return row;
  };
  for (const auto& c : cases) {
    guild::GuildWarMemberRow row = battleRow(c.closed);
    row.bMyGuild = c.myGuild;
    row.nStatus = c.status;
    row.nEnterCount = 2;
    row.heroes.resize(3);
    room.m_bVisitor = c.visitor;
    cell->SetInfo(row);
    EXPECT_EQ(cell->buttonStatus(), c.expected) << c.closed << " " << c.visitor;
    EXPECT_TRUE(cell->markGrey(1));
    EXPECT_FALSE(cell->markGrey(2));
    EXPECT_NE(cell->nameText().find("[B99481]"), std::string::npos);
  }
  // Each floor's hero stands in its slot: the fallen floors' heroes dead under the spent crown,
  // the standing ones alive under the full one.
  const struct {
    int closed;
    bool dead[3];
  } floors[] = {{1, {true, false, false}}, {2, {true, true, false}}, {0, {false, false, false}}};
  for (const auto& f : floors) {
    guild::GuildWarMemberRow row = battleRow(f.closed);
    for (int i = 0; i < 3; ++i) {
      HeroInfo h;
      h.nHeroId = 429;
      h.nId = 100 + i;
      row.heroes.emplace_back(h);
    }
    cell->SetInfo(row);
    for (int i = 0; i < 3; ++i) {
      const auto* thumb = cellObject->transform().Find("Body")->Find("HeroThumb" + std::to_string(i));
      ASSERT_NE(thumb, nullptr);
      EXPECT_EQ(thumb->gameObject().GetComponent<guild::GuildWarThumb>()->deadShown(), f.dead[i])
          << f.closed << " " << i;
      EXPECT_EQ(cell->crownSprite(i), f.dead[i] ? "guildwar_crown_b" : "guildwar_crown_a") << f.closed << " " << i;
    }
  }
  // A push request disables the button at once.
  guild::GuildWarMemberRow push;
  push.nKind = guild::GuildWarMemberRow::NOT_JOINED;
  push.hasParent = true;
  push.member.nUserId = 1904;
  cell->SetInfo(push);
  EXPECT_EQ(cell->buttonStatus(), BS::STATUS_REQUEST);
  const std::size_t pushes = Count("gbattle.send.push.php");
  cell->OnClickButton();
  EXPECT_EQ(cell->buttonStatus(), BS::STATUS_DISABLE);
  EXPECT_FALSE(cell->buttonEnabled());
  Await("gbattle.send.push.php", pushes);
  EXPECT_NE(LastQuery("gbattle.send.push.php").find("mid=1904"), std::string::npos);
}

}  // namespace

namespace {

class GuildWarRoomRulesTest : public GuildWarRoomTest {
 protected:
  static std::string PopupText() { return PopupUI::Instance().descLabel()->text(); }
  static void Close() { PopupUI::Instance().Hide(); }
  static HeroInfo Hero(int id, int cost = 10) {
    HeroInfo h;
    h.nHeroId = 429;
    h.nBaseHeroId = 429 + id;
    h.nId = id;
    h.nCost = cost;
    return h;
  }
};

TEST_F(GuildWarRoomRulesTest, JoiningIsRefusedOnceTheWarHasMovedOn) {
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  for (int status : {1, 4, 5}) {
    p.SetInfo(R"({"result":1,"gbattle_status":)" + std::to_string(status) + "}");
    ToastUI::Instance().Show("-");
    const std::size_t teams = Count("gbattle.get.team.php");
    room.OnClickJoin();
    EXPECT_EQ(Toast(), Localization::Get("GUILD_WAR_LATE_REQUEST")) << status;
    Idle(0.2);
    EXPECT_EQ(Count("gbattle.get.team.php"), teams) << status;
  }
}

TEST_F(GuildWarRoomRulesTest, AnUnrankedGuildIsAskedBySizeBeforeTheMatch) {
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  room.m_bTopGuildInfo = false;
  for (const auto& [joined, key] : std::vector<std::pair<int, const char*>>{{10, "GUILD_WAR_MATCHING_WARNING_10"},
                                                                            {11, "GUILD_WAR_MATCHING_WARNING_20"},
                                                                            {21, "GUILD_WAR_MATCHING_WARNING_30"}}) {
    std::string list = "[";
    for (int i = 0; i < joined; ++i)
      list += std::string(i ? "," : "") + R"({"USER_ID":)" + std::to_string(9000 + i) + "}";
    room.SuccessGetJoinMemberCount(R"({"result":1,"gbattle_apply_list":)" + list + "]}");
    EXPECT_EQ(PopupText(), Localization::Get(key)) << joined;
    EXPECT_EQ(PopupUI::Instance().okFunction(), "RequestMatch");
    Close();
    Idle(0.2);
  }
}

TEST_F(GuildWarRoomRulesTest, SavingTheFloorsChecksLeadersThenAsksForAPartTeam) {
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  room.m_bEditable = true;
  for (int i = 15; i < 30; ++i) room.SetSlot(i, Hero(20000 + i));
  room.SetSlot(29, HeroInfo{});
  room.RefreshAttackHeroInfo();
  const std::size_t saves = Count("gbattle.set.team.php");
  room.OnClickMakeTeam();
  EXPECT_EQ(PopupText(), engine::ui::Format(Localization::Get("GUILD_WAR_DEFENSE_TEAM_SET_WARNING"), 14));
  EXPECT_EQ(PopupUI::Instance().okFunction(), "SetTeamList");
  Close();
  // Floor 2 without its first hero is refused even with floors 1 and 3 full.
  room.SetSlot(29, Hero(20029));
  room.SetSlot(20, HeroInfo{});
  room.RefreshAttackHeroInfo();
  ToastUI::Instance().Show("-");
  room.OnClickMakeTeam();
  EXPECT_EQ(Toast(), Localization::Get("GUILD_WAR_TEAM_LEADER_EMPTY"));
  // A floor over its cost limit is refused.
  room.SetSlot(20, Hero(20020, 90));
  room.RefreshAttackHeroInfo();
  room.OnClickMakeTeam();
  EXPECT_EQ(Toast(), Localization::Get("ERROR_TEAM_COST"));
  EXPECT_TRUE(room.teamCard(2)->dimShown());
  // The over-cost floor runs the alert strips; the floors within their limit do not.
  EXPECT_TRUE(room.teamCard(2)->alertRunning());
  EXPECT_EQ(room.teamCard(2)->bannerText(), Localization::Get("TEAM_COST_OVER"));
  EXPECT_FALSE(room.teamCard(1)->alertRunning());
  // The player's own floors carry the guild's ribbon.
  EXPECT_EQ(room.teamCard(1)->ribbon(), "guild_ribbon_" + std::to_string(room.m_nGuildSymbol));
  Idle(0.2);
  EXPECT_EQ(Count("gbattle.set.team.php"), saves);
  // The floor text carries the cost limit and mana of the account.
  const std::string floor1 = room.GetTeamData(3);
  EXPECT_EQ(floor1.substr(0, floor1.find('|')),
            "429,0,0,0,0,0,0,0,0,0,20015," + std::to_string(GuildWarWaitingRoom::CostLimit()) + "," +
                std::to_string(CUserData::Instance().userInfoData.nMana) + ",0,0,,0");
  // Three full floors within their limits are saved at once, each floor's text in its own field.
  room.SetSlot(20, Hero(20020));
  room.RefreshAttackHeroInfo();
  room.OnClickMakeTeam();
  Await("gbattle.set.team.php", saves);
  const std::string sent = LastQuery("gbattle.set.team.php");
  for (int floor = 1; floor <= 3; ++floor) {
    const std::string field = "team_" + std::to_string(floor) + "=" + room.GetTeamData(floor + 2) + "&";
    EXPECT_NE(sent.find(field), std::string::npos) << floor << " " << sent;
  }
}

TEST_F(GuildWarRoomRulesTest, CampRowsListFewerFallenFloorsFirstAndUnreadableMembersDrawNoRow) {
  const std::string hero = "429,5,1,1,1,1,0,0,0,0,77,100,30";
  std::vector<net::guildwar::JoinedMember> members(4);
  const int floors[4] = {2, 0, 1, 0};
  const char* dates[4] = {"2026-12-01", "2026-12-05", "2026-12-03", "2026-12-02"};
  for (int i = 0; i < 4; ++i) {
    members[i].userId = 100 + i;
    members[i].floor = floors[i];
    members[i].insDate = dates[i];
    for (auto& t : members[i].team) t = hero;
  }
  members[3].team[1] = "429,5,1";  // under 13 values: no row
  int enter = -1;
  const auto rows = guild::BuildCampRows(members, false, 102, &enter);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].nUserId, 101);
  EXPECT_EQ(rows[1].nUserId, 102);
  EXPECT_EQ(rows[2].nUserId, 100);
  EXPECT_EQ(rows[2].nOrder, 1);  // numbered by join date before the floors order them
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].nMana, 100) << i;         // the team's cost read from its floor text
    EXPECT_EQ(rows[i].heroes.size(), 3u) << i;  // one per floor
  }
  EXPECT_FALSE(rows[3].hasParent);
  EXPECT_FALSE(rows[4].hasParent);
  EXPECT_EQ(enter, 0);
}

TEST_F(GuildWarRoomRulesTest, ABrokenCampAnswerKeepsTheLastCamp) {
  As(1902);
  GuildWarWaitingRoom::NextArrival() = GuildWarWaitingRoom::Arrival::CAMPS;
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  Idle();
  const std::size_t rows = room.campView()->rows().size();
  const std::string crowns = room.campView()->enemyCrownText();
  ASSERT_GT(rows, 0u);
  for (const char* bad : {"not json", R"({"result":1})", R"({"result":1,"gcamp_data":[]})"}) {
    room.SuccessGetCampInfo(bad);
    EXPECT_TRUE(room.viewShown("camp")) << bad;
    EXPECT_EQ(room.campView()->rows().size(), rows) << bad;
    EXPECT_EQ(room.campView()->enemyCrownText(), crowns) << bad;
  }
}

}  // namespace

namespace {

TEST_F(GuildWarRoomTest, TheCampsTabsChatAndTheTeamViewsBackWorkByTaps) {
  As(1902);
  GuildWarWaitingRoom::NextArrival() = GuildWarWaitingRoom::Arrival::CAMPS;
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  Idle();
  ASSERT_TRUE(AwaitToastClosed());  // the camp's reset, toasted on arrival
  EXPECT_FALSE(room.campView()->IsMyGuild());
  // The own tab asks the own camp from the view itself.
  const std::size_t camps = Count("gbattle.camp.php");
  ASSERT_TRUE(client_.Tap("MyTeamTab"));
  Await("gbattle.camp.php", camps);
  EXPECT_NE(LastQuery("gbattle.camp.php").find("camp_type=0&"), std::string::npos);
  EXPECT_TRUE(room.campView()->IsMyGuild());
  EXPECT_TRUE(room.campView()->rows()[0].bMyGuild);
  // The war chat opens on the two guilds' channel.
  ASSERT_TRUE(client_.Tap("CampChatButton"));
  const std::string channel = guild::GuildWarChatChannel(230, 412);
  EXPECT_TRUE(LobbyHooks::Current().neighbours.standIn->Called("ChatUI.Show 3 " + channel));
  // An own member's floors open read-only; the team view's back returns to the camp.
  const std::size_t teams = Count("gbattle.get.team.php");
  ASSERT_TRUE(client_.Tap("ActionButton"));
  Await("gbattle.get.team.php", teams);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team"); }));
  EXPECT_FALSE(room.m_bEditable);
  EXPECT_FALSE(room.m_bShowAttackTeam);
  const std::size_t back = Count("gbattle.camp.php");
  ASSERT_TRUE(client_.Tap("TeamBackButton"));
  Await("gbattle.camp.php", back);
  EXPECT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  // The back key also leaves the team view for the camp, and the panel stays.
  ASSERT_TRUE(client_.Tap("ActionButton"));
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team"); }));
  const std::size_t keyBack = Count("gbattle.camp.php");
  client_.driver().BackKey();
  Await("gbattle.camp.php", keyBack);
  EXPECT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GUILD_WAR_INFO);
}

}  // namespace

namespace {

TEST_F(GuildWarRoomTest, TheRecruitersFloorsTakeAPickedHeroAndLeavingDropsTheJoin) {
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team") && room.m_bEditable; }));
  Idle();
  // An empty slot of floor 1 opens the picker; its first free hero fills the slot.
  UserInfo& u = CUserData::Instance().userInfoData;
  for (int i = 0; i < 3; ++i)
    u.heroList.Set(31001 + i, MyHeroInfo(31001 + i, 0, 1, 0, 429, 1, 1, 1, 0, 0, 0, 0, false));
  const int slot = 19;  // floor 1, slot 5
  room.SetSlot(slot, HeroInfo{});
  room.RefreshAttackHeroInfo();
  ASSERT_TRUE(client_.Tap(room.slotButton(slot)->gameObject()));
  ASSERT_TRUE(room.viewShown("inven"));
  Idle(0.3);
  engine::GameObject* free = nullptr;
  for (engine::ui::Button* b : room.gameObject().GetComponentsInChildren<engine::ui::Button>())
    if (b->gameObject().name() == "PickButton" && b->isEnabled()) {
      free = &b->gameObject();
      break;
    }
  ASSERT_NE(free, nullptr);
  ASSERT_TRUE(client_.Tap(*free));
  EXPECT_FALSE(room.viewShown("inven"));
  EXPECT_NE(room.SlotId(slot), 0);
  EXPECT_TRUE(room.m_bChangeTeam);
  // Back with an unsaved change asks before leaving the floors.
  ASSERT_TRUE(client_.Tap("TeamBackButton"));
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("GUILD_WAR_DEFENSE_TEAM_NOT_SET"));
  PopupUI::Instance().OnPressOk();
  Idle();
  EXPECT_TRUE(room.viewShown("recruit"));
  // The recruiter is joined: the join button leaves the war and the panel reloads.
  ASSERT_TRUE(room.m_bJoin);
  const std::size_t leaves = Count("gbattle.ucancel.php"), mains = Count("gbattle.main.php");
  ASSERT_TRUE(client_.Tap("JoinButton"));
  Await("gbattle.ucancel.php", leaves);
  Await("gbattle.main.php", mains);
}

}  // namespace

namespace {

TEST_F(GuildWarRoomTest, AWarRunsFromRecruitingThroughTheMatchToTheEnemyCamp) {
  engine::StoredSettings::Current().SetInt("guildwar_bidx", -1);
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  ASSERT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_IN_PROGRESS_REQUEST; }));
  Idle();
  // The recruiting hour is over: the master asks for the match by taps (a top guild: asked once).
  At(20 * 3600 + 600);
  p.GetServerData();
  ASSERT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_FINISH_REQUEST; }));
  Idle();
  ASSERT_TRUE(room.viewShown("recruit"));
  EXPECT_EQ(room.m_nRemainTime, 0);
  ASSERT_TRUE(client_.Tap("RequestMatchButton"));
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("GUILD_WAR_SEARCH_INFO_TOP"));
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_WAIT_MATCH; }));
  Idle();
  EXPECT_TRUE(room.viewShown("ready"));
  EXPECT_TRUE(room.enemyCard() != nullptr);
  // The war hour: the match-waiting view's refresh finds the war begun and the panel reloads.
  At(22 * 3600);
  engine::StoredSettings::Current().SetInt("guildwar_bidx", -1);
  const std::size_t mains = Count("gbattle.main.php");
  room.matchReady()->CheckStatus(R"({"result":1,"gbattle_status":1})");
  Await("gbattle.main.php", mains);
  ASSERT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_IN_PROGRESS_GAME);
  // The first visit of the battle shows both cards; the camp button opens the enemy camp.
  EXPECT_TRUE(room.viewShown("enemy"));
  ASSERT_TRUE(client_.Tap("CampButton"));
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  EXPECT_FALSE(room.m_bVisitor);
  EXPECT_FALSE(room.campView()->IsMyGuild());
  // A second visit of the same battle goes straight to the camp.
  const std::size_t camps = Count("gbattle.camp.php");
  p.GetServerData();
  Await("gbattle.camp.php", camps);
  EXPECT_TRUE(room.viewShown("camp"));
}

}  // namespace

namespace {

TEST_F(GuildWarRoomTest, AnOpponentsFloorFoughtNextCarriesTheGaugeAndFallenFloorsAreDimmed) {
  As(1902);
  GuildWarWaitingRoom::NextArrival() = GuildWarWaitingRoom::Arrival::CAMPS;
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  ASSERT_GE(p.GetRevision(), 1);
  const std::string hero = "429,5,1,1,1,1,0,0,0,0,";
  const std::string empty = "0,0,0,0,0,0,0,0,0,0,0,130,40,0,0,,0";
  auto floor = [&](int base) {
    return hero + std::to_string(base) + ",130,40,0,0,,0|" + empty + "|" + hero + std::to_string(base + 2) +
           ",130,40,0,0,,0|" + hero + std::to_string(base + 3) + ",130,40,0,0,,0|" + empty;
  };
  room.SuccessMatch(R"({"result":1,"gbattle_team_data":{"USER_ID":41204,"NAME":"Ember Paw","LEVEL":26,"SYMBOL":9,)"
                    R"("FLOOR":1,"DEF_GAUGE":"2#0.5|0.25","TEAM_1":")" +
                    floor(100) + R"(","TEAM_2":")" + floor(200) + R"(","TEAM_3":")" + floor(300) + R"("}})");
  Idle();
  const GuildWarDefenderInfo& d = room.defender();
  EXPECT_EQ(d.nStartFloor, 2);
  EXPECT_EQ(d.nMana, 40);
  ASSERT_EQ(d.heroList_2.size(), 3u);
  EXPECT_FLOAT_EQ(d.heroList_2[0].fLifeRemind, 0.5f);
  EXPECT_FLOAT_EQ(d.heroList_2[1].fLifeRemind, 0.25f);
  EXPECT_FLOAT_EQ(d.heroList_2[2].fLifeRemind, 1.0f);
  for (const HeroInfo& h : d.heroList_1) EXPECT_FLOAT_EQ(h.fLifeRemind, 1.0f);
  for (const HeroInfo& h : d.heroList_3) EXPECT_FLOAT_EQ(h.fLifeRemind, 1.0f);
  // The team view: floor 1 fallen, the enemy's floors mirrored, the shown member's cost limit.
  EXPECT_TRUE(room.teamCard(1)->dimShown());
  EXPECT_EQ(room.teamCard(1)->bannerText(), Localization::Get("GUILD_WAR_ALL_KILL"));
  EXPECT_TRUE(room.teamCard(1)->alertRunning());
  EXPECT_FALSE(room.teamCard(2)->dimShown());
  EXPECT_FALSE(room.teamCard(2)->alertRunning());
  EXPECT_EQ(room.teamCard(2)->ribbon(), "");  // an enemy's floors come without a ribbon
  EXPECT_EQ(room.teamCard(2)->GetTeamCost(), 130);
  EXPECT_EQ(room.teamCard(2)->background(), "guildwar_teambg_b");
  for (int s = 0; s < 5; ++s)
    EXPECT_FLOAT_EQ(room.slotButton(20 + s)->gameObject().transform().localPosition().x, -(s * 130.0f - 260.0f)) << s;
  EXPECT_FALSE(room.slotButton(21)->gameObject().activeSelf());  // an empty slot of another's floor
  EXPECT_EQ(room.SlotId(22), 202);
}

}  // namespace

namespace {

bool SortedBy(const std::vector<HeroInfo>& rows, int HeroInfo::*field) {
  bool up = true, down = true;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    up = up && rows[k - 1].*field <= rows[k].*field;
    down = down && rows[k - 1].*field >= rows[k].*field;
  }
  return up || down;
}

// The picker lists the owned heroes by the stored key; its sort button opens the shared sort
// popup, and the key applied there is stored and re-sorts the list.
TEST_F(GuildWarRoomTest, ThePickerSortsByTheStoredKeyChosenInTheSortPopup) {
  inventory::InstallItemPages();
  engine::StoredSettings::Current().SetString("guildwar_sort", "RARITY");
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team") && room.m_bEditable; }));
  Idle();
  UserInfo& u = CUserData::Instance().userInfoData;
  for (int i = 0; i < 3; ++i)
    u.heroList.Set(31001 + i, MyHeroInfo(31001 + i, 0, 1, 0, 429, 1, 1, 1, 0, 0, 0, 0, false));
  const int slot = 19;
  room.SetSlot(slot, HeroInfo{});
  room.RefreshAttackHeroInfo();
  ASSERT_TRUE(client_.Tap(room.slotButton(slot)->gameObject()));
  ASSERT_TRUE(room.viewShown("inven"));
  ASSERT_GT(room.invenRows().size(), 1u);
  EXPECT_EQ(room.sortLabelText(), Localization::Get("RARITY"));
  EXPECT_TRUE(SortedBy(room.invenRows(), &HeroInfo::nRarity));

  ASSERT_TRUE(client_.Tap("InvenSortButton"));
  Idle(0.5);
  ASSERT_TRUE(PopupUI::IsVisible());
  ASSERT_TRUE(client_.Tap("COST"));
  Idle(0.1);
  ASSERT_TRUE(client_.Tap("Apply"));
  Idle(0.5);
  EXPECT_EQ(engine::StoredSettings::Current().GetString("guildwar_sort", ""), "COST");
  EXPECT_EQ(room.sortLabelText(), Localization::Get("COST"));
  EXPECT_TRUE(room.viewShown("inven"));
  EXPECT_TRUE(SortedBy(room.invenRows(), &HeroInfo::nCost));
}

// On the player's own teams a filled slot opens the hero card's guild-war form (its change
// opens the picker for that slot, its release empties it), an empty slot the picker; on
// another member's floor a hero's card opens to read only.
TEST_F(GuildWarRoomTest, AFilledOwnSlotOpensTheGuildWarCardWhoseChangeAndReleaseEditTheSlot) {
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team") && room.m_bEditable; }));
  Idle();
  auto* cards = dynamic_cast<lobby::RecordingHeroCellScreens*>(&LobbyHooks::Current().neighbours.HeroCellScreens());
  ASSERT_NE(cards, nullptr);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.heroList.Set(31001, MyHeroInfo(31001, 0, 1, 0, 429, 1, 1, 1, 0, 0, 0, 0, false));
  HeroInfo hero;
  hero.nHeroId = 429;
  hero.nId = 31001;
  const int slot = 16;  // floor 1, slot 2
  room.SetSlot(slot, hero);
  room.RefreshAttackHeroInfo();
  ASSERT_TRUE(client_.Tap(room.slotButton(slot)->gameObject()));
  ASSERT_FALSE(cards->calls.empty());
  EXPECT_EQ(cards->calls.back(), "HeroDetailUI.ShowGuildWarMode 31001");
  EXPECT_FALSE(room.viewShown("inven"));
  EXPECT_TRUE(room.IsSelectMode());
  ASSERT_NE(room.SelectedHero(), nullptr);
  EXPECT_EQ(room.SelectedHero()->nId, 31001);
  // What the card reads: the 15 defence ids in use, the row of the tapped slot.
  const std::vector<int> inUse = room.TeamList();
  ASSERT_EQ(inUse.size(), 15u);
  EXPECT_EQ(inUse[1], 31001);
  EXPECT_EQ(room.CurrentTeam().size(), 5u);
  EXPECT_EQ(room.CurrentTeam()[1], 31001);

  // The card's change: the picker opens for that slot.
  room.ChangeHeroMode(*room.SelectedHero());
  EXPECT_TRUE(room.viewShown("inven"));
  EXPECT_EQ(room.m_nSelectedPosition, slot);
  room.OnClickInvenCancel();
  EXPECT_FALSE(room.IsSelectMode());
  // The card's release (sent by name): the slot empties.
  ASSERT_TRUE(client_.Tap(room.slotButton(slot)->gameObject()));
  room.gameObject().SendMessage("ReleaseTeam", engine::Value());
  EXPECT_EQ(room.SlotId(slot), 0);
  EXPECT_TRUE(room.m_bChangeTeam);
  EXPECT_FALSE(room.IsSelectMode());

  // Read-only floors (not editable): the same hero opens the plain card.
  room.m_bEditable = false;
  room.SetSlot(slot, hero);
  room.RefreshAttackHeroInfo();
  ASSERT_TRUE(client_.Tap(room.slotButton(slot)->gameObject()));
  EXPECT_EQ(cards->calls.back(), "HeroDetailUI.ShowMode 31001");
  EXPECT_FALSE(room.viewShown("inven"));
}

}  // namespace

namespace {

// The battle runs out while the camp is open: the sandbox clock stands twenty seconds before the
// war day's end, and the camp's timer shows the finish popup once, whose OK reloads the panel.
TEST_F(GuildWarRoomTest, TheCampShowsTheFinishPopupOnceWhenTheBattleTimeRunsOut) {
  engine::StoredSettings::Current().SetInt("guildwar_bidx", -1);
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  ASSERT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_IN_PROGRESS_REQUEST; }));
  Idle();
  At(20 * 3600 + 600);
  p.GetServerData();
  ASSERT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_FINISH_REQUEST; }));
  Idle();
  ASSERT_TRUE(client_.Tap("RequestMatchButton"));
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_WAIT_MATCH; }));
  Idle();
  // Twenty seconds before the battle ends.
  At(kDay - 20);
  const std::size_t mains = Count("gbattle.main.php");
  room.matchReady()->CheckStatus(R"({"result":1,"gbattle_status":1})");
  Await("gbattle.main.php", mains);
  ASSERT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_IN_PROGRESS_GAME);
  ASSERT_TRUE(client_.Tap("CampButton"));
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  const auto finishShown = [] {
    return PopupUI::IsVisible() && PopupUI::Instance().descLabel()->text() == Localization::Get("GUILD_WAR_FINISH");
  };
  EXPECT_FALSE(finishShown());  // time is left
  EXPECT_GT(room.m_nRemainTime, 0);
  Idle(22.0);
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("GUILD_WAR_FINISH"));
  EXPECT_EQ(PopupUI::Instance().okFunction(), "GetServerData");
  const std::size_t before = Count("gbattle.main.php");
  PopupUI::Instance().OnPressOk();
  Await("gbattle.main.php", before);
  // The timer ended with its popup: no second one follows.
  Idle(3.0);
  EXPECT_FALSE(finishShown());
}

}  // namespace

namespace {

// The attack view's cards stand in a window with its bar: the floors slide into view on the
// bar, then move by a drag on them, by the wheel and by the bar, and a slot still takes its
// tap wherever the window stands; only the view's own back shows, and it leads to the camp.
TEST_F(GuildWarRoomTest, TheAttackViewsCardsScrollOnTheirBarByDragWheelAndBarAndKeepOneBack) {
  As(1902);
  GuildWarWaitingRoom::NextArrival() = GuildWarWaitingRoom::Arrival::ATTACK;
  GuildWarInfoPanel& p = Open();
  GuildWarWaitingRoom& room = Room(p);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("team") && room.m_bShowAttackTeam; }));
  guild::GuildWarTeamScroll& scroll = *room.teamScroll();
  Idle(3.0);  // the view's opening played out
  // The slide: on each opening the bar starts at the top and is raised frame by frame to the
  // bottom.
  room.ShowTeamList(true);
  std::vector<float> seen;
  for (int f = 0; f < 26; ++f) {
    client_.Frames(1);
    seen.push_back(scroll.value());
  }
  EXPECT_LT(seen[2], 0.2f);
  for (std::size_t f = 3; f < seen.size(); ++f) EXPECT_GE(seen[f], seen[f - 1]) << f;
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  ASSERT_GT(scroll.Overflow(), 0.0f);  // four cards reach past the window
  EXPECT_FLOAT_EQ(scroll.value(), 1.0f);
  const engine::ui::Sprite& thumb = *scroll.thumb();
  const float trackBottom = -scroll.bar()->height() / 2.0f;
  EXPECT_NEAR(thumb.gameObject().transform().localPosition().y - thumb.height() / 2.0f, trackBottom, 0.5f);
  // The floors keep their mirrored slots and their order down the window.
  EXPECT_FLOAT_EQ(room.slotButton(15)->gameObject().transform().localPosition().x, 260.0f);
  for (int f = 1; f < 3; ++f)
    EXPECT_GT(room.teamCard(f)->gameObject().transform().position().y,
              room.teamCard(f + 1)->gameObject().transform().position().y);

  // Only the view's back shows; the panel's gives way to it.
  engine::Transform* panelBack = p.gameObject().transform().Find("BackButton");
  ASSERT_NE(panelBack, nullptr);
  EXPECT_FALSE(panelBack->gameObject().activeInHierarchy());
  EXPECT_TRUE(engine::ui::FindOnScreen("TeamBackButton").has_value());

  // A drag down on floor 2's card takes the window back to the top (it springs inside).
  auto at = [](const engine::GameObject& o) {
    const auto seen = engine::ui::FindOnScreen(o);
    EXPECT_TRUE(seen.has_value()) << o.name();
    return seen ? seen->centre() : engine::Vec2{};
  };
  const engine::Vec2 floor2 = at(room.teamCard(2)->gameObject());
  client_.driver().Drag(floor2, {floor2.x, floor2.y - 200}, 8);
  Idle(1.0);
  EXPECT_NEAR(scroll.value(), 0.0f, 0.01f);
  EXPECT_NEAR(thumb.gameObject().transform().localPosition().y + thumb.height() / 2.0f, -trackBottom, 0.5f);
  // The wheel rolled toward the player goes down to the bottom, away from the player back up.
  client_.driver().Wheel(at(room.teamCard(2)->gameObject()), -3);
  client_.Frames(2);
  EXPECT_FLOAT_EQ(scroll.value(), 1.0f);
  client_.driver().Wheel(at(room.teamCard(2)->gameObject()), 3);
  client_.Frames(2);
  EXPECT_FLOAT_EQ(scroll.value(), 0.0f);
  // The bar's thumb dragged down takes the window down with it.
  const engine::Vec2 bar = at(scroll.bar()->gameObject());
  client_.driver().Drag(bar, {bar.x, bar.y - 300}, 6);
  client_.Frames(2);
  EXPECT_FLOAT_EQ(scroll.value(), 1.0f);

  // After the scroll a floor-3 slot takes its tap: an enemy hero's card opens to read.
  auto* cards = dynamic_cast<lobby::RecordingHeroCellScreens*>(&LobbyHooks::Current().neighbours.HeroCellScreens());
  int slot = -1;
  for (int i = 25; i < 30 && slot < 0; ++i)
    if (room.SlotId(i) != 0) slot = i;
  ASSERT_GE(slot, 0);
  ASSERT_TRUE(client_.Tap(room.slotButton(slot)->gameObject()));
  if (cards) {
    ASSERT_FALSE(cards->calls.empty());
    EXPECT_EQ(cards->calls.back(), "HeroDetailUI.ShowMode " + std::to_string(room.SlotId(slot)));
  }

  // The view's back asks for the camp again, and the panel's back returns with the camp.
  const std::size_t camps = Count("gbattle.camp.php");
  ASSERT_TRUE(client_.Tap("TeamBackButton"));
  Await("gbattle.camp.php", camps);
  ASSERT_TRUE(RunUntil([&] { return room.viewShown("camp"); }));
  EXPECT_TRUE(panelBack->gameObject().activeInHierarchy());
}

}  // namespace
