// The maze run kept by the sandbox on account 1801 (floor 1 of pattern 3 with the enemy of cell 5
// pending): each step is checked against the stored run (one legal change a request, lives
// never raised, floors within the open ones, a win only for the open encounter), a refusal
// answers result 2 and leaves the run as stored, also after a restart; and the road through
// the encounter, the box, the stair, the give-up and a new run.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

constexpr const char* kFloor = "3|4|1|2|4|6|0|1|1|0|0|0|0|1|2|0";

class MazeRunCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("maze-run-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    Start();
  }
  void TearDown() override {
    client_.reset();
    server_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Start() {
    client_.reset();
    server_.reset();
    sandbox::ServerOptions o;
    o.storeDir = dir_;
    server_ = std::make_unique<sandbox::Server>(o);
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1801, "sandbox-token-1801"));
  }
  json Main() { return Run("maze.main.php", "reset_maze=0"); }
  json Status(int battle, const std::string& pattern, const std::string& lives) {
    return Run("maze.set.status.php", "battle_status=" + std::to_string(battle) + "&user_pattern=" + pattern +
                                          "&user_gauge=" + lives + "&def_gauge=0.500|1|1|&skill_count=0");
  }

  std::filesystem::path dir_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(MazeRunCommands, StepsThatBreakTheRunAreRefusedAndTheRunStaysAsStored) {
  const json before = Main();
  ASSERT_EQ(before["result"], 1) << before.dump();
  EXPECT_EQ(before["user_pattern"], kFloor);
  EXPECT_EQ(before["stair_status"], 1);
  const struct {
    const char* what;
    std::string command, query;
  } kBroken[] = {
      // Cell 10 is two steps from the road (its neighbours 6, 9, 11, 14 are all hidden).
      {"a cell out of reach", "maze.get.status.php", "user_pattern=3|4|1|2|4|6|0|1|1|0|4|0|0|1|2|0&maze_status=0"},
      {"two cells at once", "maze.get.status.php", "user_pattern=3|4|1|2|4|6|4|1|1|4|0|0|0|1|2|0&maze_status=0"},
      {"a raised life", "maze.set.status.php",
       std::string("battle_status=2&user_pattern=") + kFloor +
           "&user_gauge=1.000|0.750|1.000|0.500|1.000|1.000|&def_gauge=1|1|1|&skill_count=0"},
      {"a cleared enemy where none stood", "maze.set.status.php",
       "battle_status=1&user_pattern=3|4|1|2|4|6|11|1|1|0|0|0|0|1|2|0&user_gauge=1.000|0.750|1.000|0.000|1.000|1.000|"
       "&def_gauge=0|0|0|&skill_count=0"},
      {"a floor not open", "maze.set.stair.php", "user_stair=2"},
      {"a box that is not there", "maze.set.reward.php", "user_pattern=3|4|1|2|4|6|0|1|1|0|0|0|0|1|7|0"},
      {"a floor save that opens a hidden cell", "maze.set.pattern.php", "user_pattern=3|4|4|2|4|6|0|1|1|0|0|0|0|1|2|0"},
      {"a new run before the day's hour", "maze.main.php", "reset_maze=1"},
      {"a second squad", "maze.set.team.php", "user_heroes=11001|&user_gauge=1.000|"},
  };
  for (const auto& c : kBroken) {
    const json a = Run(c.command, c.query);
    EXPECT_EQ(a["result"], 2) << c.what << ": " << a.dump();
    EXPECT_TRUE(a.contains("reason")) << c.what;
  }
  Start();  // the stored world, read again
  const json after = Main();
  for (const char* key : {"user_pattern", "user_gauge", "user_heroes", "stair_status", "current_stair", "max_stair"})
    EXPECT_EQ(after[key], before[key]) << key;
}

TEST_F(MazeRunCommands, TheRoadGoesThroughTheEncounterTheBoxAndTheStairToANewRun) {
  // The pending encounter asked again: the stored enemy and the squad's five with life.
  const json enemy = Run("maze.get.status.php", std::string("user_pattern=") + kFloor + "&maze_status=1");
  ASSERT_EQ(enemy["result"], 1) << enemy.dump();
  EXPECT_EQ(enemy["reward"], 0);
  EXPECT_EQ(enemy["index4"], 11006);  // 11004 has no life left
  // The win: the enemy cell cleared, lives lower.
  const std::string won = "3|4|1|2|4|11|0|1|1|0|0|0|0|1|2|0";
  const std::string lives = "0.500|0.750|1.000|0.000|1.000|1.000|";
  ASSERT_EQ(Status(1, won, lives)["result"], 1);
  EXPECT_EQ(Main()["stair_status"], 0);
  const std::string closed = "3|4|1|2|4|8|0|1|1|0|0|0|0|1|2|0";
  ASSERT_EQ(Run("maze.set.pattern.php", "user_pattern=" + closed)["result"], 1);
  // Roads to the box cell 14: 9, 10, then the event.
  ASSERT_EQ(Run("maze.get.status.php", "user_pattern=3|4|1|2|4|8|0|1|1|4|0|0|0|1|2|0&maze_status=0")["reward"], 2);
  ASSERT_EQ(Run("maze.get.status.php", "user_pattern=3|4|1|2|4|8|0|1|1|4|4|0|0|1|2|0&maze_status=0")["reward"], 2);
  const json box = Run("maze.get.status.php", "user_pattern=3|4|1|2|4|8|0|1|1|4|4|0|0|1|10|0&maze_status=1");
  ASSERT_EQ(box["reward"], 1) << box.dump();
  const json reward = Run("maze.set.reward.php", "user_pattern=3|4|1|2|4|8|0|1|1|4|4|0|0|1|7|0");
  ASSERT_EQ(reward["result"], 1) << reward.dump();
  EXPECT_EQ(reward["reward_value_list"], json({"C1000", "P21_1"}));
  EXPECT_EQ(reward["maze_point"], 20);
  // The floor uncovered with the stair where the box stood; floor 2 opens.
  ASSERT_EQ(Run("maze.set.pattern.php", "user_pattern=3|4|5|8|4|8|4|5|5|4|4|4|4|5|12|4")["result"], 1);
  EXPECT_EQ(Main()["max_stair"], 2);
  EXPECT_EQ(Run("maze.set.stair.php", "user_stair=3")["reason"], "SERVERERROR_OVER_STAIR");
  ASSERT_EQ(Run("maze.set.stair.php", "user_stair=2")["result"], 1);
  const json second = Main();
  EXPECT_EQ(second["current_stair"], 2);
  EXPECT_EQ(second["stair_pattern"], 4);
  // The give-up: ten zero lives; then a new run may start and asks for a squad.
  const json gaveUp = Run("maze.set.status.php",
                          "battle_status=2&user_pattern=" + second["user_pattern"].get<std::string>() +
                              "&user_gauge=0.000|0.000|0.000|0.000|0.000|0.000|0.000|0.000|0.000|0.000|"
                              "&def_gauge=1|1|1|1|1|");
  ASSERT_EQ(gaveUp["result"], 1) << gaveUp.dump();
  EXPECT_EQ(Main()["reset_maze"], 1);
  const json fresh = Run("maze.main.php", "reset_maze=1");
  ASSERT_EQ(fresh["result"], 1) << fresh.dump();
  EXPECT_EQ(fresh["set_team"], 1);
  ASSERT_EQ(Run("maze.set.team.php", "user_heroes=11001|11002|&user_gauge=1.000|1.000|")["result"], 1);
  const json run = Main();
  EXPECT_EQ(run["current_stair"], 1);
  EXPECT_EQ(run["user_gauge"], "1.000|1.000|");
  EXPECT_EQ(run["user_pattern"], "3|0|1|2|0|2|0|1|1|0|0|0|0|1|2|0");
}

}  // namespace
