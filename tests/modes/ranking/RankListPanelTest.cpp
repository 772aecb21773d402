// The ranking panel against the sandbox with its list answers scripted: the own block (the
// percentage's thresholds, an unranked player), the rows and their hero blocks (short and
// unknown hero texts draw none), the defence-war sort and grade text, the guild list's token
// and the guild rows' menus, the tabs that send nothing or always send, the failure road (the
// world list asked once), an unreadable list keeping its rows, the past season and the world
// reward view. Rows and tabs are tapped as a player would.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/CorePopupMenus.h"
#include "core/ui/PopupMenuPanels.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/Transform.h"
#include "engine/time/WallClock.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/HelpButton.h"
#include "heroes/HeroesSetup.h"
#include "heroes/profile/TeamUI.h"
#include "heroes/ranking/RankHonorButton.h"
#include "heroes/ranking/RankRaidUserButton.h"
#include "lobby/LobbyFixture.h"
#include "lobby/PlaceholderPanel.h"
#include "modes/ModesSetup.h"
#include "modes/ranking/RankAwarButton.h"
#include "modes/ranking/RankGuildButton.h"
#include "modes/ranking/RankListPanel.h"
#include "modes/ranking/RankOld.h"
#include "modes/ranking/RankReward.h"
#include "modes/ranking/RankUserButton.h"
#include "net/CWWWConnect.h"
#include "net/commands/RankingCommands.h"
#include "support/SampleTexts.h"

using engine::ui::Format;
using engine::ui::Localization;
using modes::RankListPanel;
using RankType = RankListPanel::RankType;

namespace {

// A list answer of rows (rank, id, hero text, grade, world) with their details.
struct R {
  int rank;
  long long id;
  std::string hero = "429_0_1_0";
  int grade = 0;
  int world = 1;
  int oldRank = 0;
  std::string name = "";  // "P" and the id when empty
};
std::string List(const std::vector<R>& rows, const nlohmann::json& own, int total, const std::string& extra = "") {
  nlohmann::json t = nlohmann::json::array(), d = nlohmann::json::array();
  for (const R& r : rows) {
    t.push_back({{"ranking", r.rank},
                 {"id", r.id},
                 {"score", 1000 - r.rank},
                 {"world", r.world},
                 {"oldRank", r.oldRank},
                 {"point", {{"stagePoint", 1}, {"infinityPoint", 2}, {"battlePoint", 3}, {"missionPoint", 4}}}});
    d.push_back({{"id", r.id},
                 {"detail",
                  {{"name", r.name.empty() ? "\"P" + std::to_string(r.id) + "\"" : r.name},
                   {"color", 0},
                   {"level", 30},
                   {"heroData", r.hero},
                   {"dlevel", r.grade},
                   {"symbol", 2}}}});
  }
  nlohmann::json a = {
      {"result", 1}, {"total_ranking", t}, {"detail_ranking", d}, {"user_ranking", own}, {"total_count", total}};
  if (!extra.empty()) a.merge_patch(nlohmann::json::parse(extra));
  return a.dump();
}

class RankListPanelTest : public lobbytest::LobbyTest {
 protected:
  RankListPanelTest()
      : LobbyTest(true, [] {
          modes::InstallModes();
          heroes::InstallProfilePopup();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(100, '1');
    u.strTutorialDone2 = std::string(100, '1');
    u.nWorldId = 1;
    // The rows' hero: a design row of hero 429 when the tables have none.
    auto& designs = CGameManager::Instance().GameData().dicHeroDesc;
    if (!designs.Find(429)) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = row->nBaseHeroId = row->nDesignId = 429;
      row->nRarity = 5;
      row->nMaxEvolutionRarirty = 6;
      row->nMaxLevel = 60;
      designs.Set(429, row);
    }
    if (u.nUserId == 0) u.nUserId = 1001;
    auto& z = CGameManager::Instance().GameData().dicZLSetting;
    z.Set("GUILDWAR_OPEN", 1);
    z.Set("AWAR_OPEN", 1);
  }
  // Replaces the scripted answer of one command, keeping the others.
  void Script(const std::string& path, const std::string& body) {
    scripts_[path] = body;
    world_->server().ClearScript();
    for (const auto& [k, v] : scripts_) world_->server().ScriptReply(k, {.body = v, .delaySeconds = 0, .times = 0});
  }
  std::map<std::string, std::string> scripts_;
  // The query of the last arrival of a command without the sign-in pairs the request layer adds.
  std::string LastQuery(const std::string& path) const {
    const auto all = Arrivals(path);
    if (all.empty()) return {};
    const std::string& q = all.back();
    return q.substr(0, q.find("&memberno="));
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  RankListPanel& Open(const std::string& world) {
    if (!CLobbyUIManager::Find()) Enter();
    Script("ranking.list.php", world);
    const std::size_t before = Arrivals("ranking.list.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::RANKING);
    RankListPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::RANKING);
      p = o ? o->GetComponent<RankListPanel>() : nullptr;
      return p && Arrivals("ranking.list.php").size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    RunUntil([] { return false; }, 0.3);
    return *p;
  }
  // Scripts the next list answer and waits for its arrival after `act`.
  template <class Act>
  void Answer(const std::string& body, Act act) {
    Script("ranking.list.php", body);
    const std::size_t before = Arrivals("ranking.list.php").size();
    act();
    ASSERT_TRUE(RunUntil([&] { return Arrivals("ranking.list.php").size() > before; }));
    RunUntil([] { return false; }, 0.3);
  }
  static std::string Shown() {
    std::string out;
    for (const std::string& t : engine::ui::VisibleTexts()) out += t + " | ";
    return out;
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  template <class Cell>
  static Cell* CellOf(UIReuseableGrid* grid, int i) {
    engine::GameObject* o = grid->ActiveCell(i);
    return o ? o->GetComponent<Cell>() : nullptr;
  }
};

TEST_F(RankListPanelTest, TheOwnBlockShowsPercentageRankAndBadgeByItsRules) {
  RankListPanel& p = Open(List({{1, 9001}, {2, 9002}}, {{"myScore", 500}, {"myRank", 7}}, 51));
  EXPECT_EQ(p.currentType(), RankType::RANK_WORLD);
  EXPECT_EQ(LastQuery("ranking.list.php"), "ranking_type=user&index=0");
  EXPECT_TRUE(p.myPercentLabel()->gameObject().activeInHierarchy());
  EXPECT_EQ(p.myPercentLabel()->text(), Localization::Get("RANK_POSITION") + "14%");
  EXPECT_EQ(p.myRankLabel()->text(), "7");
  EXPECT_EQ(p.myBadge()->spriteName(), "rank_tessar_04");
  EXPECT_EQ(p.myScoreLabel()->text(), "500");
  EXPECT_EQ(p.tabSprite(RankType::RANK_WORLD)->spriteName(), "00_button_gold_brown_s");
  EXPECT_EQ(p.tabSprite(RankType::RANK_GUILD)->spriteName(), "00_button_silver_gray_s");
  EXPECT_EQ(p.titleLabel()->text(), Localization::Get("RANK_WORLD"));

  // 50 entries hide it; an unranked player shows the no-score text and the plain badge.
  Answer(List({{1, 9001}}, {{"myScore", 500}, {"myRank", 0}}, 50), [&] { p.OnChangeRankValue("RANK_WORLD", true); });
  EXPECT_FALSE(p.myPercentLabel()->gameObject().activeInHierarchy());
  EXPECT_EQ(p.myRankLabel()->text(), Localization::Get("OLD_RANKING_NO_SCORE"));
  EXPECT_EQ(p.myBadge()->spriteName(), "rank_tessar_04");
}

TEST_F(RankListPanelTest, RowsDrawTheirHeroOnlyFromAReadableTextAndOpenTheTeamView) {
  const long long me = CUserData::Instance().userInfoData.nUserId;
  RankListPanel& p = Open(List({{1, 9001, "429_0_2_0_1_3"}, {2, 9002, "429_5"}, {3, 9003, "99999_0_1_0"}, {4, me}},
                               {{"myScore", 1}, {"myRank", 4}}, 4));
  ASSERT_EQ(p.userRows().size(), 4u);
  auto* full = CellOf<RankUserButton>(p.userGrid(), 0);
  auto* shortText = CellOf<RankUserButton>(p.userGrid(), 1);
  auto* unknown = CellOf<RankUserButton>(p.userGrid(), 2);
  auto* own = CellOf<RankUserButton>(p.userGrid(), 3);
  ASSERT_TRUE(full && shortText && unknown && own);
  EXPECT_TRUE(full->hero().shown());
  EXPECT_EQ(full->hero().potential()->spriteName(), "icon_potential_03");
  EXPECT_FALSE(shortText->hero().shown());
  EXPECT_FALSE(unknown->hero().shown());
  EXPECT_EQ(engine::ui::ColorMarks::Strip(full->nameLabel()->text()), "P9001");
  EXPECT_EQ(full->badge()->spriteName(), "rank_tessar_01");
  EXPECT_EQ(full->statLabel()->text(), Format(Localization::Get("RANK_STAT_DESC_2"), 1, 2, 3, 4));
  // The player's own row has its level in yellow, the others white.
  EXPECT_EQ(own->levelLabel()->color().b, 0.0f);
  EXPECT_EQ(full->levelLabel()->color().b, 1.0f);

  // A tapped row asks that player's team view.
  const std::size_t before = world_->server().WorldArrivals().size();
  ASSERT_TRUE(client_.Tap(full->nameLabel()->gameObject(), 0)) << Shown();
  ASSERT_TRUE(RunUntil([&] { return world_->server().WorldArrivals().size() > before; }));
  EXPECT_NE(world_->server().WorldArrivals().back().query.find("9001"), std::string::npos)
      << world_->server().WorldArrivals().back().path;
}

// The own block's "My Team" opens the player's own team view from the players' list and the
// defence-war view of it from the defence war's; the guild lists' own block is the guild's,
// which has no team, so the button is not there to be tapped.
TEST_F(RankListPanelTest, MyTeamOpensTheOwnTeamOnThePlayersListsOnly) {
  const long long me = CUserData::Instance().userInfoData.nUserId;
  CUserData::Instance().userInfoData.nGuildId = 230;
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  const std::string own = "fmemberno=" + std::to_string(me);
  const auto tapMyTeam = [&](const char* path) {
    const std::size_t before = Arrivals(path).size();
    ASSERT_TRUE(client_.Tap(Localization::Get("RANK_MY_TEAM"))) << Shown();
    ASSERT_TRUE(RunUntil([&] { return Arrivals(path).size() > before; })) << path;
    EXPECT_EQ(LastQuery(path), own) << path;
  };
  tapMyTeam("profile.get.inven.php");
  // The team view shows over the panel; its OK closes it.
  if (client_.Tap(Localization::Get("BASIC_OK"))) RunUntil([] { return false; }, 0.5);

  for (const char* list : {"RANK_GUILD", "RANK_RAID"}) {
    Answer(List({{1, 230}},
                {{"myScore", 90}, {"myRank", 1}, {"myData", {{"name", "Mine"}, {"color", 0}, {"symbol", 3}}}}, 11),
           [&] { p.OnChangeRankValue(list, true); });
    EXPECT_TRUE(p.myGuildView()->activeInHierarchy()) << list;
    EXPECT_FALSE(p.myTeamButton()->gameObject().activeInHierarchy()) << list;
    EXPECT_FALSE(client_.Tap(Localization::Get("RANK_MY_TEAM"))) << list << ": " << Shown();
  }

  Answer(List({{1, 9001, "429_0_1_0", 3, 1}}, {{"myScore", 300}, {"myRank", 1}, {"myData", {{"dlevel", 3}}}}, 1),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_AWAR"))) << Shown(); });
  EXPECT_TRUE(p.myTeamButton()->gameObject().activeInHierarchy());
  tapMyTeam("profile.defense.team.php");
}

// A player's name shows as typed in the list, marks and all, in the colour of its row.
TEST_F(RankListPanelTest, MarksTypedIntoANameShowAsTyped) {
  RankListPanel& p = Open(List({{.rank = 1, .id = 9001, .name = "[00ff00]Kes[-]trel"}}, {{"myScore", 1}, {"myRank", 4}},
                               1));
  auto* row = CellOf<RankUserButton>(p.userGrid(), 0);
  ASSERT_NE(row, nullptr);
  const auto runs = engine::ui::ColorMarks::Parse(row->nameLabel()->text());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, engine::ui::ColorMarks::Escape("[00ff00]Kes[-]trel"));
  EXPECT_EQ(runs[0].color, engine::Color::White());
}

TEST_F(RankListPanelTest, TheDefenceWarListSortsByItsKeyAndNamesTheGrade) {
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  Answer(List({{2, 31234, "429_0_1_0", 5, 1}, {2, 49999, "429_0_1_0", 3, 2}, {1, 20000, "429_0_1_0", 7, 1}},
              {{"myScore", 300}, {"myRank", 2}, {"myData", {{"dlevel", 3}}}}, 3, R"({"token":"war-token"})"),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_AWAR"))) << Shown(); });
  EXPECT_EQ(LastQuery("ranking.list.php"), "ranking_type=defense&index=0&all=0");
  ASSERT_EQ(p.awarRows().size(), 3u);
  EXPECT_EQ(p.awarRows()[0].nUserId, 20000);
  EXPECT_EQ(p.awarRows()[1].nUserId, 49999);
  EXPECT_EQ(p.awarRows()[2].nUserId, 31234);
  EXPECT_EQ(p.awarGradeLabel()->text(),
            Format(Localization::Get("AWAR_RANK_GRADE"), Localization::Get("AWAR_GRADE_3")));
  EXPECT_EQ(p.myAwarGrade(), 3);
  EXPECT_EQ(p.myAwarPoint(), 300);
  EXPECT_EQ(CWWWConnect::Instance().m_strWorldToken, "war-token");
  EXPECT_TRUE(p.awarView()->activeSelf());
  EXPECT_FALSE(p.worldView()->activeSelf());

  // The tab of the shown list sends nothing; the sub-tabs always send.
  const std::size_t before = Arrivals("ranking.list.php").size();
  ASSERT_TRUE(client_.Tap(Localization::Get("RANK_AWAR")));
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(Arrivals("ranking.list.php").size(), before);
  Answer(List({}, {{"myScore", 0}}, 0),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_AWAR_TOTAL"))) << Shown(); });
  EXPECT_EQ(LastQuery("ranking.list.php"), "ranking_type=defense&index=0&all=1");
  Answer(List({}, {{"myScore", 0}}, 0),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_AWAR_GRADE"))) << Shown(); });
  EXPECT_EQ(LastQuery("ranking.list.php"), "ranking_type=defense&index=0&all=0");
}

TEST_F(RankListPanelTest, GuildRowsOpenTheGuildMenuByWorldAndOwnership) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGuildId = 230;
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  Answer(List({{1, 230, "", 0, 1, 3}, {2, 231, "", 0, 1, 0}, {3, 230, "", 0, 2, 3}},
              {{"myScore", 90},
               {"myRank", 1},
               {"oldRank", 3},
               {"myData", {{"name", "Mine"}, {"color", 0}, {"symbol", 3}}}},
              11, R"({"token":"guild-token","end_time":0})"),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_GUILD"))) << Shown(); });
  EXPECT_EQ(p.guildId(), 230);
  EXPECT_EQ(CWWWConnect::Instance().m_strWorldToken, "guild-token");
  EXPECT_TRUE(p.myPercentLabel()->gameObject().activeInHierarchy());  // 11 guilds
  EXPECT_TRUE(p.myDiffLabel()->gameObject().activeSelf());
  EXPECT_EQ(p.myDiffLabel()->text(), "2");
  EXPECT_EQ(p.seasonLabel()->text(), "");  // an end time of 0 starts no countdown
  const struct {
    int index;
    const char* method;
  } rows[] = {{0, "GetMyGuild"}, {1, "GetGuildData"}, {2, "GetOtherServerGuildData"}};
  for (const auto& r : rows) {
    auto* cell = CellOf<RankGuildButton>(p.guildGrid(), r.index);
    ASSERT_TRUE(cell) << r.index;
    ASSERT_TRUE(client_.Tap(cell->nameLabel()->gameObject(), 0)) << Shown();
    client_.Steps(2, 1.0 / 60.0);
    Settle();
    engine::GameObject* guild = CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD);
    ASSERT_TRUE(guild) << CLobbyUIManager::Find()->IsPanelSwitch() << " " << Shown();
    const auto& messages = guild->GetComponent<PlaceholderPanel>()->messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().rfind(r.method, 0), 0u) << messages.back();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::RANKING, {}, {}, true);
    Settle();
    RunUntil([] { return false; }, 0.3);
  }
  // Ten guilds hide the percentage; without a guild the no-guild view shows.
  Answer(List({{1, 231}}, {{"myScore", 5}, {"myRank", 1}}, 10), [&] { p.OnChangeRankValue("RANK_GUILD", true); });
  EXPECT_FALSE(p.myPercentLabel()->gameObject().activeInHierarchy());
  u.nGuildId = 0;
  Answer(List({{1, 231}}, {{"myScore", 5}, {"myRank", 1}}, 20), [&] { p.OnChangeRankValue("RANK_RAID", true); });
  EXPECT_TRUE(p.noGuildView()->activeInHierarchy());
  EXPECT_EQ(p.guildId(), 230);
  EXPECT_EQ(p.helpType(), "RANK_RAID");
}

// The ranking quest counts each list a player looks at: the players', the guilds' and the
// defence war's.
TEST_F(RankListPanelTest, EachListShownCountsTheRankingQuest) {
  CUserData::Instance().userInfoData.nGuildId = 230;
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  // The quest in progress, given again before each list (a save's answer brings the server's list).
  const auto arm = [] {
    auto row = std::make_shared<QuestInfo>();
    row->strId = "T950_1";
    row->nQuestType = QuestType::RANKING_CHECK;
    row->nMissionGoal = 5;
    UserQuest q;
    q.questInfo = row;
    q.nStatus = QuestStatus::PROGRESS;
    CUserData::Instance().userInfoData.questList = {q};
  };
  const auto saves = [this] { return Arrivals("profile.update.quest.php").size(); };
  ASSERT_EQ(saves(), 0u);
  arm();
  Answer(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1), [&] { p.OnChangeRankValue("RANK_WORLD", true); });
  ASSERT_TRUE(RunUntil([&] { return saves() == 1; }, 2.0));
  EXPECT_NE(Arrivals("profile.update.quest.php").back().find("T950_1"), std::string::npos);
  arm();
  Answer(List({{1, 230}}, {{"myScore", 90}, {"myRank", 1}}, 11),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_GUILD"))) << Shown(); });
  ASSERT_TRUE(RunUntil([&] { return saves() == 2; }, 2.0));
  arm();
  Answer(List({{1, 20000, "429_0_1_0", 7, 1}}, {{"myScore", 300}, {"myRank", 2}, {"myData", {{"dlevel", 3}}}}, 1),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_AWAR"))) << Shown(); });
  ASSERT_TRUE(RunUntil([&] { return saves() == 3; }, 2.0));
}

// The guilds' season line counts down a second at a time from the answer's end time.
TEST_F(RankListPanelTest, TheGuildSeasonLineCountsDownBySeconds) {
  CUserData::Instance().userInfoData.nGuildId = 230;
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  Answer(List({{1, 230}}, {{"myScore", 90}, {"myRank", 1}}, 11, R"({"end_time":30})"),
         [&] { ASSERT_TRUE(client_.Tap(Localization::Get("RANK_GUILD"))) << Shown(); });
  const auto line = [](int seconds) {
    return Format(Localization::Get("GUILD_WAR_SEASON_INFO"), CTimerManager::GetVeryShortTimeString(seconds));
  };
  EXPECT_EQ(p.seasonLabel()->text(), line(30));
  ASSERT_TRUE(RunUntil([&] { return p.seasonLabel()->text() == line(28); }, 5.0)) << p.seasonLabel()->text();
}

TEST_F(RankListPanelTest, AFailedListFallsBackToTheWorldOnceAndABrokenListKeepsItsRows) {
  RankListPanel& p = Open(List({{1, 9001}, {2, 9002}}, {{"myScore", 1}, {"myRank", 1}}, 2));
  // An answer whose list is no list keeps the rows shown.
  Answer(R"({"result":1,"total_ranking":"broken"})", [&] { p.OnChangeRankValue("RANK_WORLD", true); });
  EXPECT_EQ(p.userRows().size(), 2u);

  // A refused guild list toasts its reason and asks the world list once.
  Script("ranking.list.php", R"({"result":2,"reason":"SERVERERROR_GUILD"})");
  std::size_t before = Arrivals("ranking.list.php").size();
  p.OnChangeRankValue("RANK_GUILD", false);
  ASSERT_TRUE(RunUntil([&] { return Arrivals("ranking.list.php").size() >= before + 2; }));
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(Arrivals("ranking.list.php").size(), before + 2);
  EXPECT_EQ(LastQuery("ranking.list.php"), "ranking_type=user&index=0");
  EXPECT_EQ(p.currentType(), RankType::RANK_WORLD);
  // The refused world list is not asked again.
  before = Arrivals("ranking.list.php").size();
  EXPECT_EQ(before, Arrivals("ranking.list.php").size());
  p.OnChangeRankValue("RANK_WORLD", true);
  RunUntil([] { return false; }, 1.0);
  EXPECT_EQ(Arrivals("ranking.list.php").size(), before + 1);
  EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_GUILD"));
}

TEST_F(RankListPanelTest, TheRewardViewNamesTheLocalHourAndShowsTheRewardsUpToAGap) {
  auto& tables = CGameManager::Instance().GameData();
  tables.dicZLSetting.Set("RANKING_TIME", 15);
  engine::WallClock::SetZoneOffset(2 * 3600);
  auto& prices = tables.dicItemPriceData;
  for (const std::string k : {"WORLD_RANK_REWARD_1", "WORLD_RANK_REWARD_2", "WORLD_RANK_REWARD_3"}) prices.Remove(k);
  for (const std::string k : {"WORLD_RANK_REWARD_1", "WORLD_RANK_REWARD_2", "WORLD_RANK_REWARD_4"}) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = k;
    row->strPrice = "G_100";
    prices.Set(k, row);
  }
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  ASSERT_TRUE(client_.Tap(Localization::Get("RANK_REWARD"))) << Shown();
  ASSERT_TRUE(p.rewardView()->IsOpen());
  EXPECT_EQ(p.rewardView()->descLabel()->text(), Format(Localization::Get("RANK_REWARD_DESC"), "17"));
  EXPECT_EQ(p.rewardView()->shownRewards(), 2);
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_CLOSE"))) << Shown();
  EXPECT_FALSE(p.rewardView()->IsOpen());
  engine::WallClock::Reset();
}

TEST_F(RankListPanelTest, ThePastSeasonFillsByTheListShownAtAnswerTime) {
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  Script("ranking.old.list.php", R"({"result":1,"total_ranking":[{"ranking":1,"id":7,"score":1234,"color":1}],)"
                                 R"("detail_ranking":[{"id":7,"detail":{"name":"Old","level":20,"heroData":""}}],)"
                                 R"("user_ranking":{"myScore":0,"myRank":0},"total_count":1})");
  const std::size_t before = Arrivals("ranking.old.list.php").size();
  ASSERT_TRUE(client_.Tap(Localization::Get("OLD_RANKING"))) << Shown();
  ASSERT_TRUE(RunUntil([&] { return Arrivals("ranking.old.list.php").size() > before && p.oldView()->IsOpen(); }));
  EXPECT_EQ(LastQuery("ranking.old.list.php"), "ranking_type=user&index=0");
  ASSERT_EQ(p.oldView()->worldRows().size(), 1u);
  EXPECT_EQ(p.oldView()->worldRows()[0].nScore, 1234);
  EXPECT_EQ(p.oldView()->myRankLabel()->text(), Localization::Get("OLD_RANKING_NO_SCORE"));
  EXPECT_FALSE(p.oldView()->ribbon()->gameObject().activeSelf());
  // The guilds' past season shows the own guild's name and ribbon; the players' hides it again.
  CUserData::Instance().userInfoData.nGuildId = 55;
  const auto guilds = net::ranking::ReadOldList(
      R"({"result":1,"total_ranking":[{"ranking":1,"id":55,"score":10}],)"
      R"("user_ranking":{"myScore":10,"myRank":1,"myData":{"name":"Owls","symbol":4}},"total_count":1})");
  ASSERT_TRUE(guilds);
  p.oldView()->SetInfoGuild(*guilds);
  EXPECT_EQ(p.oldView()->myNameLabel()->text(), "[FFFFFF]Owls[-]");  // colour 0 is white
  EXPECT_TRUE(p.oldView()->ribbon()->gameObject().activeSelf());
  EXPECT_EQ(p.oldView()->ribbon()->spriteName(), "guild_ribbon_4");
  const auto players = net::ranking::ReadOldList(R"({"result":1,"total_ranking":[{"ranking":1,"id":7,"score":1}]})");
  ASSERT_TRUE(players);
  p.oldView()->SetInfoWorld(*players);
  EXPECT_FALSE(p.oldView()->ribbon()->gameObject().activeSelf());
  // An empty past season toasts and leaves the view as it is.
  p.oldView()->Hide();
  Script("ranking.old.list.php", R"({"result":1,"total_ranking":[]})");
  p.OnClickOldRanking();
  ASSERT_TRUE(RunUntil([&] { return LastToast() == Localization::Get("ERROR_NOT_READY"); }));
  EXPECT_FALSE(p.oldView()->IsOpen());
}

}  // namespace

namespace {

// The cells the guild screens reuse, and the defence-war row's two team views: a row of user 0
// ignores its team button, an own-world defence-war row asks the own world, another world's row
// asks that world, the honour row shows its honour score.
TEST_F(RankListPanelTest, CellsAskTheTeamViewOfTheirWorldAndIgnoreAnEmptyUser) {
  Enter();
  engine::GameObject* root = engine::GameObject::Create("Cells");
  auto sent = [&](const std::string& path) { return Arrivals(path).size(); };

  RankRaidUserButton* raid = RankRaidUserButton::Make(*root);
  RaidUserRankInfo none;
  none.nRank = 4;
  raid->SetRankUser(none);
  EXPECT_EQ(raid->scoreLabel()->text(), Format(Localization::Get("RAID_RANK_POINT"), 0));
  const std::size_t before = world_->server().WorldArrivals().size();
  raid->ShowTeamInfo();
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(world_->server().WorldArrivals().size(), before);

  RankAwarButton* awar = RankAwarButton::Make(*root);
  const struct {
    int world;
    bool ownWorld;
  } rows[] = {{1, true}, {2, false}};
  for (const auto& r : rows) {
    AwarRankInfo info;
    info.nRank = 2;
    info.nUserId = 31234;
    info.nWorldId = r.world;
    info.nGrade = 5;
    awar->SetRankUser(info);
    EXPECT_EQ(awar->gradeSprite()->spriteName(), "annihilation_tessar_5");
    // The own world's command arrives here; another world's goes to that world's server.
    const std::size_t n = sent("profile.defense.team.php");
    awar->ShowTeamInfo();
    RunUntil([&] { return sent("profile.defense.team.php") > n; }, 1.0);
    EXPECT_EQ(sent("profile.defense.team.php"), n + (r.ownWorld ? 1 : 0)) << r.world;
    TeamUI::Instance().Hide();
  }

  RankHonorButton* honor = RankHonorButton::Make(*root);
  RankHonorButton::HonorRow h;
  h.nUserId = 77;
  h.strName = "Member";
  h.nLevel = 12;
  h.nHeroId = 429;
  h.nFusionCount = 2;
  h.nType = 1;
  h.nRank = 2;
  h.nHonorId = 3;
  h.nHonorScore = 450;
  honor->SetRankUser(h);
  EXPECT_EQ(honor->statLabel()->text(), Format(Localization::Get("GUILD_HONOR_DETAIL_SCORE_3"), 450));
  EXPECT_TRUE(honor->hero().shown());
  EXPECT_EQ(honor->badge()->spriteName(), "rank_tessar_02");
}

}  // namespace

namespace {

// The raid reward page: keeps what it was asked to show.
class RaidRewardPage : public engine::Component, public popupmenu::IRaidRewardPanel {
  ENGINE_COMPONENT(RaidRewardPage, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RaidRewardPage>&) {}
  inline static std::vector<std::pair<int, int>> shown;
  void Show(int gems, int coins) override { shown.emplace_back(gems, coins); }
};

// The help button through the tap path: its page follows the list shown. The raid list's
// Rewards opens the raid's reward page without earnings.
TEST_F(RankListPanelTest, TheHelpFollowsTheListAndTheRaidRewardsOpenTheRaidsPage) {
  RegisterCorePopupMenus();  // the help page, as the client registers it at start-up
  // The raid's reward page belongs to the guild raid; a page keeping its request stands in.
  PopupUI::RegisterMenu(PopupUI::PopupMenu::RAID_REWARD,
                        PopupUI::PageBuilder<RaidRewardPage>(PopupUI::PopupMenu::RAID_REWARD));
  RankListPanel& p = Open(List({{1, 9001}}, {{"myScore", 1}, {"myRank", 1}}, 1));
  ASSERT_NE(p.helpButton(), nullptr);
  EXPECT_EQ(p.helpButton()->strHelpType, "RANK_WORLD");
  ASSERT_TRUE(client_.Tap(p.helpButton()->gameObject())) << Shown();
  ASSERT_TRUE(RunUntil([] { return PopupUI::IsVisible(); }));
  EXPECT_NE(Shown().find(Localization::Get("HELP_TITLE_RANK_WORLD")), std::string::npos) << Shown();
  PopupUI::Instance().OnPressClose();
  ASSERT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));

  // The raid list: its own help type, and the raid's reward page without earnings.
  Answer(List({{1, 7001}}, {{"myScore", 1}, {"myRank", 1}}, 1), [&] { p.OnChangeRankValue("RANK_RAID", false); });
  EXPECT_EQ(p.helpButton()->strHelpType, "RANK_RAID");
  RaidRewardPage::shown.clear();
  ASSERT_TRUE(client_.Tap(Localization::Get("RANK_REWARD"))) << Shown();
  ASSERT_TRUE(RunUntil([] { return PopupUI::IsVisible(); }));
  EXPECT_EQ(RaidRewardPage::shown, (std::vector<std::pair<int, int>>{{-1, -1}}));
  PopupUI::Instance().OnPressClose();
  EXPECT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
  PopupUI::UnregisterMenu(PopupUI::PopupMenu::RAID_REWARD);
}

}  // namespace
