// The raid and maze result posts: the maze keeps its pattern and gauges (shares within 0..1,
// their count kept through the run, a victory only with a cleared enemy cell); the raid keeps a
// step's boss health for its list and start, refuses a boss that comes back or points above
// the health left, and counts a result only for the entry it gave; the defence war reads the
// client's own outcome and team text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

std::string Me() { return LoopbackClient::Account(1101, "sandbox-token-1101"); }

struct Sandbox {
  sandbox::Server server{sandbox::ServerOptions{}};
  std::unique_ptr<LoopbackClient> client;
  Sandbox() {
    sandbox_test::AddUserDataSetter(server, "test.set.data.php");
    EXPECT_GT(server.Start(0), 0) << server.error();
    client = std::make_unique<LoopbackClient>(server.BaseAddress());
  }
  json World(const std::string& command, const std::string& query) { return client->World(command, query + Me()); }
  // A raid result with the entry of its step open first, as the sandbox asks.
  json RaidResult(const std::string& query) {
    World("test.set.data.php", "key=ANNH_ENTRY&value=1");
    return World("annh.set.status.php", query);
  }
};

// 16 cells, the seventh the given type (11 a cleared enemy, 6 an open one).
std::string Pattern(int seventh) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += (i ? "%7C" : "") + std::to_string(i == 6 ? seventh : 4);
  return text;
}

TEST(RaidMazeCommands, TheMazeKeepsItsGaugesAndPaysAClearedCell) {
  Sandbox s;
  const std::string gauges = "&user_gauge=0.450%7C0.000%7C1.000%7C&def_gauge=0.250%7C0%7C&skill_count=2";
  const json won = s.World("maze.set.status.php", "battle_status=1&user_pattern=" + Pattern(11) + gauges);
  ASSERT_EQ(won["result"], 1) << won.dump();
  EXPECT_EQ(won["maze_point"], 10);
  EXPECT_EQ(won["prev_point"], 0);
  const json lost = s.World("maze.set.status.php", "battle_status=2&user_pattern=" + Pattern(11) + gauges);
  EXPECT_EQ(lost["prev_point"], 10);
  const struct {
    std::string query;
    int result;
  } bad[] = {
      {"battle_status=1&user_pattern=" + Pattern(6) + gauges, 2},  // a victory leaves the cell open
      {"battle_status=2&user_pattern=" + Pattern(6) + "&user_gauge=0.5%7C&def_gauge=&skill_count=0", 0},  // 1 of 3
      {"battle_status=2&user_pattern=" + Pattern(6) + "&user_gauge=0.1%7C1.5%7C0%7C&def_gauge=&skill_count=0", 0},
      {"battle_status=3&user_pattern=" + Pattern(6) + gauges, 0},
      {"battle_status=2&user_pattern=4%7C4&user_gauge=&def_gauge=&skill_count=0", 0},
  };
  for (const auto& b : bad) EXPECT_EQ(s.World("maze.set.status.php", b.query)["result"], b.result) << b.query;
}

std::string Raid(const std::string& data, int point, int clear = 0) {
  return "point=" + std::to_string(point) + "&annh_step_no=1&defense_data=" + data +
         "&is_clear=" + std::to_string(clear) + "&log=0&annh_member_no=&team_data=201%2C10%7C%2331&team_power=5";
}

TEST(RaidMazeCommands, TheRaidCarriesItsBossHealthAndChecksThePoints) {
  Sandbox s;
  EXPECT_EQ(s.RaidResult(Raid("2500_0", 7500))["result"], 1);
  const json list = s.World("annh.main.php", "");
  EXPECT_EQ(list["annh_step_list"][0]["DEFENSE_DATA"], "2500_0") << list.dump();
  EXPECT_EQ(s.RaidResult(Raid("1000_0", 3000))["result"], 2);  // more than the 2500 left
  EXPECT_EQ(s.RaidResult(Raid("500_1", 4000))["result"], 1);   // the boss fell, the next took some
  EXPECT_EQ(s.RaidResult(Raid("9000_0", 10))["result"], 2);    // a fallen boss never comes back
  const json clear = s.RaidResult(Raid("0_2", 500, 1));
  EXPECT_EQ(clear["result"], 1);
  EXPECT_EQ(clear["prev_point"], 11500);
  EXPECT_EQ(s.World("annh.main.php", "")["annh_step_list"][0]["DEFENSE_DATA"], "");
  EXPECT_EQ(s.RaidResult(Raid("12", 1))["result"], 0);
}

// A raid result names an entry the sandbox gave and did not close: one result an entry, of the
// entry's own step; without one it is refused and counts nothing.
TEST(RaidMazeCommands, ARaidResultClosesTheEntryItsStepWasGiven) {
  Sandbox s;
  const auto points = [&] { return s.World("annh.main.php", "")["annh_step_list"][0]["DEFENSE_DATA"]; };
  const auto refused = [](const json& a) {
    EXPECT_EQ(a.value("result", -1), 2) << a.dump();
    EXPECT_EQ(a.value("reason", ""), "SERVERERROR_RAID_NO_ENTRY") << a.dump();
  };
  refused(s.World("annh.set.status.php", Raid("2500_0", 7500)));  // no entry at all
  EXPECT_EQ(points(), "");
  ASSERT_EQ(s.World("annh.start.php", "annh_step_no=101&annh_member_no=&price_type=1")["result"], 1);
  refused(s.World("annh.set.status.php", Raid("2500_0", 7500)));  // the entry is of step 101
  ASSERT_EQ(s.World("annh.start.php", "annh_step_no=1&annh_member_no=&price_type=1")["result"], 1);
  EXPECT_EQ(s.World("annh.set.status.php", Raid("2500_0", 7500))["result"], 1);
  EXPECT_EQ(points(), "2500_0");
  refused(s.World("annh.set.status.php", Raid("2000_0", 500)));  // the entry is closed
  EXPECT_EQ(points(), "2500_0");
}

TEST(RaidMazeCommands, TheDefenceWarReadsTheClientsOutcome) {
  Sandbox s;
  std::string team;
  for (int i = 0; i < 15; ++i) team += "0%2C0%2C0%2C0%2C0%2C0%2C0%2C0%2C0%2C0%2C0%2C0%2C0%2C0%7C";
  const json won = s.World("defense.set.status.php", "d_team=" + team + "%2330&d_status=1");
  EXPECT_EQ(won["result"], 1) << won.dump();
  EXPECT_EQ(won["d_status"], 1);
  EXPECT_EQ(s.World("defense.set.status.php", "d_team=" + team + "%2330&d_status=2")["d_status"], 2);
  EXPECT_EQ(s.World("defense.set.status.php", "d_team=0%7C%2330&d_status=1")["result"], 0);
}

}  // namespace
