// The guild raid panel's commands: the raid state with its three bosses, entries priced by
// type (free while the day's entries last, gems, a potion), the helpers' save rebuilt from the
// owner's heroes, and the finished season.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

struct RaidPanelCommandsSandbox {
  sandbox::Server server{sandbox::ServerOptions{}};
  std::unique_ptr<LoopbackClient> client;
  std::int64_t member = 1901;
  RaidPanelCommandsSandbox() {
    EXPECT_GT(server.Start(0), 0) << server.error();
    client = std::make_unique<LoopbackClient>(server.BaseAddress());
  }
  json World(const std::string& command, const std::string& query) {
    return client->World(command, query + LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member)));
  }
  json Enter(int step, int price) {
    return World("annh.start.php",
                 "annh_step_no=" + std::to_string(step) + "&annh_member_no=&price_type=" + std::to_string(price));
  }
};

TEST(RaidPanelCommands, TheStateListsTheBossesTheAttackerAndTheLentHeroes) {
  RaidPanelCommandsSandbox s;
  const json a = s.World("annh.main.php", "");
  ASSERT_EQ(a["result"], 1) << a.dump();
  ASSERT_EQ(a["defense_list"].size(), 3u);
  EXPECT_EQ(a["defense_list"][0]["STEP"], 0);
  EXPECT_EQ(a["defense_list"][0]["DEFENSE_DATA"], "2500_1");
  EXPECT_EQ(a["defense_list"][2]["ANNH_STEP_NO"], 102);
  EXPECT_EQ(a["annh_info"]["ANNH_LEVEL"], 2);
  EXPECT_EQ(a["set_team"], 0);
  EXPECT_EQ(a["helper_list"].size(), 3u);
  EXPECT_EQ(a["ing_user_info"]["name"], "Tall Oak");
  s.member = 1902;
  EXPECT_EQ(s.World("annh.main.php", "")["set_team"], 1);
}

TEST(RaidPanelCommands, EntriesAreFreeThreeTimesThenCostGemsOrAPotion) {
  RaidPanelCommandsSandbox s;
  // 01:00 in the server's zone: 23:00 is the same server day, 00:00 the next.
  const std::int64_t morning = sandbox::ServerDayStart(sandbox::ServerDay(1800000000)) + 3600;
  s.server.FollowClock(morning);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Enter(101, 1)["result"], 1) << i;
  const json fourth = s.Enter(101, 1);
  EXPECT_EQ(fourth["result"], 2);
  EXPECT_EQ(fourth["reason"], "SERVERERROR_RAID_ENTER_COUNT");
  EXPECT_EQ(s.World("annh.main.php", "")["guild_info"]["ANNH_CNT"], 3);
  // 800 gems pay sixteen entries of 50; the seventeenth is refused and takes nothing.
  for (int i = 0; i < 16; ++i) ASSERT_EQ(s.Enter(1, 2)["result"], 1) << i;
  const json broke = s.Enter(1, 2);
  EXPECT_EQ(broke["result"], 2);
  EXPECT_EQ(broke["reason"], "SERVERERROR_GEM");
  EXPECT_EQ(s.Enter(1, 3)["reason"], "SERVERERROR_ITEM");  // no potion held
  EXPECT_EQ(s.Enter(2, 1)["reason"], "SERVERERROR_RAID_STEP");
  // The day's free entries stay used until the server's midnight, then all three come back.
  s.server.FollowClock(morning + 22 * 3600);
  EXPECT_EQ(s.World("annh.main.php", "")["guild_info"]["ANNH_CNT"], 3);
  EXPECT_EQ(s.Enter(101, 1)["reason"], "SERVERERROR_RAID_ENTER_COUNT");
  s.server.FollowClock(morning + 23 * 3600);
  EXPECT_EQ(s.World("annh.main.php", "")["guild_info"]["ANNH_CNT"], 0);
  EXPECT_EQ(s.Enter(101, 1)["result"], 1);
  EXPECT_EQ(s.World("annh.main.php", "")["guild_info"]["ANNH_CNT"], 1);
}

TEST(RaidPanelCommands, TheHelpersSaveNeedsThreeOwnedHeroesOnceEachAndKeepsTheServersRecords) {
  RaidPanelCommandsSandbox s;
  const std::string three =
      "11001,429,9,9,9,9,9,9,0,0,0,0,0,,0%7C11002,664,0,1,1,1,1,1,0,0,0,0,0,,0%7C11003,531,0,1,1,1,1,1,0,0,0,0,0,,0";
  EXPECT_EQ(s.World("annh.set.helper.php", "helper_list=11001,429,0,1,1,1,1,1,0,0,0,0,0,,0")["reason"],
            "RAID_HELPER_NOT_FULL");
  EXPECT_EQ(s.World("annh.set.helper.php", "helper_list=11001,1%7C11001,1%7C11002,1")["reason"],
            "SERVERERROR_HELPER_TWICE");
  EXPECT_EQ(s.World("annh.set.helper.php", "helper_list=11001,1%7C99999,1%7C11002,1")["reason"],
            "SERVERERROR_HERO_NOT_FOUND");
  ASSERT_EQ(s.World("annh.set.helper.php", "helper_list=" + three)["result"], 1);
  const json list = s.World("annh.main.php", "")["helper_list"];
  ASSERT_EQ(list.size(), 3u);
  // The sent experience and levels are not taken: the hero's own record is.
  EXPECT_EQ(list[0]["HELPER"].get<std::string>().rfind("11001,429,0,", 0), 0u) << list.dump();
}

TEST(RaidPanelCommands, TheFinishedSeasonNamesTheLevelClearedAndTheNextStart) {
  RaidPanelCommandsSandbox s;
  const json end = s.World("annh.get.end.php", "level=0");
  ASSERT_EQ(end["result"], 1) << end.dump();
  EXPECT_EQ(end["clear_log"]["DEFENSE_LEVEL"], 1);
  EXPECT_EQ(end["clear_log"]["DEFENSE_NO"], 5001);
  EXPECT_GT(end["start_time"].get<std::int64_t>(), 0);
  EXPECT_EQ(end["total_ranking"].size(), 1u);
  EXPECT_EQ(s.World("annh.get.cont.php", "level=-1")["result"], 0);
  EXPECT_EQ(s.World("annh.get.log.php", "")["result"], 1);
}

}  // namespace

namespace {

// The season's log names the member's own score and rank: ranked with points, unranked (0)
// without any.
TEST(RaidPanelCommands, TheLogRanksAMemberOnlyWithPoints) {
  RaidPanelCommandsSandbox s;
  const struct {
    std::int64_t member;
    std::int64_t score, rank;
  } cases[] = {{1901, 12400, 1}, {1902, 0, 0}};
  for (const auto& c : cases) {
    s.member = c.member;
    const json log = s.World("annh.get.log.php", "");
    ASSERT_EQ(log["result"], 1) << log.dump();
    EXPECT_EQ(log["guild_ranking"]["myScore"], c.score) << c.member;
    EXPECT_EQ(log["guild_ranking"]["myRank"], c.rank) << c.member;
  }
}

}  // namespace
