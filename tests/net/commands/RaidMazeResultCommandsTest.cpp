// The raid status, the raid time and the maze status: their exact texts, the readers of the
// raid time and the maze status on good and broken answers, and the rows that meet the
// sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/RaidMazeCommands.h"

namespace raid_maze_result_commands_test {

using namespace net::raidmaze;

// Two constant structs supply the status posts, which are compared with complete request strings;
// the time and maze readers then run over good and broken answers. The rows at the end copy the
// same structs and change a few fields, so editing a shared value here affects both the exact-text
// test and the rows. ReadMazeStatus is told by its caller whether the battle was won, and that
// flag decides whether the earned points must be in the answer.
const RaidStatusPost kRaid{.point = 2195,
                           .stepId = 1,
                           .defenseData = "0_2",
                           .isClear = true,
                           .log = 1258,
                           .memberNo = "",
                           .teamData = "429,1|#300",
                           .teamPower = 923,
                           .damage = -301,
                           .multi = 0.0f,
                           .hits = 12,
                           .criticals = 0};
// Both gauges end in a bar, and the expected text keeps it, so the builder must pass these strings
// on without trimming.
const MazeStatusPost kMaze{.battleStatus = 1,
                           .userPattern = "3|11|4|4|4|4|4|4|4|4|4|4|4|4|4|4",
                           .userGauge = "0.000|1.000|",
                           .defenderGauge = "0|0|",
                           .skillCount = 1};

TEST(RaidMazeResultCommands, TextsAreTheOnesTheServerReads) {
  // The flag true is written as 1 and the float 0.0f as plain 0 without decimals. An empty member
  // number still leaves its key in place, and the commas, bars and # of the team data are not
  // escaped.
  EXPECT_EQ(RaidStatusText(kRaid),
            "annh.set.status.php?point=2195&annh_step_no=1&defense_data=0_2&is_clear=1&log=1258&annh_member_no="
            "&team_data=429,1|#300&team_power=923&a_damage=-301&a_multi=0&a_hit=12&a_critical=0");
  EXPECT_EQ(RaidTimeText(3), "annh.get.time.php?annh_step_no=3");
  EXPECT_EQ(MazeStatusText(kMaze),
            "maze.set.status.php?battle_status=1&user_pattern=3|11|4|4|4|4|4|4|4|4|4|4|4|4|4|4"
            "&user_gauge=0.000|1.000|&def_gauge=0|0|&skill_count=1");
}

TEST(RaidMazeResultCommands, TheReadersNameWhatIsMissing) {
  // The time arrives as a string here and still reads as the number 3600, whereas 1.5 is refused
  // in the table below.
  const auto time = ReadRaidTime(R"({"step_time":"3600"})");
  ASSERT_TRUE(time) << time.error();
  EXPECT_EQ(time->nStepTime, 3600);
  const auto won = ReadMazeStatus(R"({"maze_point":10,"prev_point":40})", true);
  ASSERT_TRUE(won) << won.error();
  EXPECT_EQ(won->nMazePoint, 10);
  EXPECT_EQ(won->nPrevPoint, 40);
  // A lost battle earns nothing: its answer carries only the points before.
  const auto lost = ReadMazeStatus(R"({"prev_point":40})", false);
  ASSERT_TRUE(lost) << lost.error();
  // With the won flag false, a missing maze_point is no error and the field stays 0.
  EXPECT_EQ(lost->nMazePoint, 0);
  // Each reader's error text (empty when it read the answer).
  const auto time_ = command_meet::Reads(ReadRaidTime);
  // The lambdas fix the won flag, because the wrapped reader is called with the answer alone.
  const auto wonMaze = command_meet::Reads([](const std::string& a) { return ReadMazeStatus(a, true); });
  const auto lostMaze = command_meet::Reads([](const std::string& a) { return ReadMazeStatus(a, false); });
  // The answer {"prev_point":40} reads well for a loss but fails for a win, which proves that the
  // flag, not the answer, makes maze_point required.
  const struct {
    // This is a reference, so the wrapped readers are named locals that live until the loop below
    // has finished.
    const std::function<std::string(const std::string&)>& read;
    const char* answer;
    const char* error;
  } kBroken[] = {
      {time_, R"({"result":1})", "missing key \"step_time\""},
      {time_, R"({"step_time":1.5})", "key \"step_time\" is not a whole number"},
      {wonMaze, R"({"prev_point":40})", "missing key \"maze_point\""},
      {lostMaze, R"({"prev_point":"many"})", "key \"prev_point\" is not a whole number"},
      {lostMaze, "not json", "the answer is no JSON object"},
  };
  for (const auto& c : kBroken) EXPECT_EQ(c.read(c.answer), c.error) << c.answer;
}

COMMAND_MEET_ROWS(RaidMazeResults) {
  using command_meet::Reads;
  // The shared structs are const, so the rows change copies and the exact-text test keeps its
  // values.
  RaidStatusPost raid = kRaid;
  raid.isClear = false;
  raid.point = 100;
  raid.defenseData = "5000_0";
  MazeStatusPost maze = kMaze;
  maze.battleStatus = 2;
  maze.userPattern = "3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4";
  // The first raid status row sends a raid start for step 1 beforehand, the same step as in kRaid.
  // The second sends the identical text without that start and expects result 2 instead.
  return {
      {.name = "raid status", .text = RaidStatusText(raid), .before = {RaidStartText(1, std::nullopt, 1)}},
      {.name = "raid status without an entry", .text = RaidStatusText(raid), .result = 2},
      {.name = "raid time", .text = RaidTimeText(1), .read = Reads(ReadRaidTime)},
      {.name = "maze status (a loss)", .text = MazeStatusText(maze), .read = Reads([](const std::string& a) {
                                                                       // The flag is false to agree with the battle status
                                                                       // 2 set above, which this row names a loss.
                                                                       return ReadMazeStatus(a, false);
                                                                     })},
  };
}

}  // namespace raid_maze_result_commands_test
