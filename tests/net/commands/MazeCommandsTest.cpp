// The maze run's commands: the exact texts, the readers on good and broken answers, and the
// rows that meet the sandbox on account 1801 (a run with an encounter pending on floor 1).
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/MazeCommands.h"

namespace maze_commands_test {

using namespace net::maze;

// Sixteen values with bars between them and none at the end, unlike the hero and gauge lists,
// which close with a bar. The meet rows that send a floor pattern all share this text.
constexpr const char* kFloor = "3|4|1|2|4|6|0|1|1|0|0|0|0|1|2|0";

TEST(MazeCommands, TextsAreTheOnesTheServerReads) {
  // The bars are sent unescaped and the caller's lists go out unchanged, closing bar included.
  // GiveUpText(…, 10) writes battle_status=2, ten gauges of 0.000 and five enemy gauges of 1;
  // SkipText(true, …) writes battle_status=1, the caller's gauge and five enemy gauges of 0.
  // TeamSaveText puts 100 in front and fills up to five slots: {11001, 0, 11003} becomes
  // 100,11001,0,11003,0,0, so an empty slot in the middle keeps its place.
  const struct {
    std::string text, expected;
  } kTexts[] = {
      {MainText(false), "maze.main.php?reset_maze=0"},
      {MainText(true), "maze.main.php?reset_maze=1"},
      {SetTeamText("12|34|", "1.000|1.000|"), "maze.set.team.php?user_heroes=12|34|&user_gauge=1.000|1.000|"},
      {GetStatusText("0|0|4|4|0|0|0|0|0|0|0|0|3|0|0|0", 0),
       "maze.get.status.php?user_pattern=0|0|4|4|0|0|0|0|0|0|0|0|3|0|0|0&maze_status=0"},
      {SetStairText(2), "maze.set.stair.php?user_stair=2"},
      {SetPatternText("3|4"), "maze.set.pattern.php?user_pattern=3|4"},
      {SetRewardText("3|7"), "maze.set.reward.php?user_pattern=3|7"},
      {PointRewardText(), "maze.point.reward.php?"},
      {GiveUpText("3|4", 10),
       "maze.set.status.php?battle_status=2&user_pattern=3|4&user_gauge=0.000|0.000|0.000|0.000|0.000|0.000|0.000|0."
       "000|"
       "0.000|0.000|&def_gauge=1|1|1|1|1|"},
      {SkipText(true, "3|11", "1.000|"),
       "maze.set.status.php?battle_status=1&user_pattern=3|11&user_gauge=1.000|&def_gauge=0|0|0|0|0|"},
      {TeamSaveText({11001, 0, 11003}),
       "inven.change.team.php?current_team=0&team_power=&inven_guide=&herolist_id=100,11001,0,11003,0,0"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(MazeCommands, TheReadersTakeTheRunAndNameWhatIsMissing) {
  // A full answer for a run that already has its squad. The values differ from key to key where
  // they can, so a reader that mixed up two of the numbers would show.
  const auto run = ReadMain(R"({"set_team":0,"battle_point":200,"reset_maze":1,"user_heroes":"1|","user_gauge":"0.500|",
      "stair_status":1,"current_stair":2,"max_stair":3,"stair_pattern":4,"user_pattern":"3|4","maze_point":40,
      "max_point":100,"store_etime":60,"goblin_store_list":[{"PRODUCT_ID":9001}]})");
  ASSERT_TRUE(run) << run.error();
  // set_team is 1 while a squad still has to be set, so 0 here means the run has one and its floor
  // keys must be present.
  EXPECT_FALSE(run->bSetTeam);
  EXPECT_TRUE(run->bResetMaze);
  EXPECT_EQ(run->nBattlePoint, 200);
  EXPECT_EQ(run->nMazePoint, 40);
  EXPECT_EQ(run->nMaxPoint, 100);
  EXPECT_EQ(run->strUserHeroes, "1|");
  EXPECT_EQ(run->strUserGauge, "0.500|");
  EXPECT_TRUE(run->bStairStatus);
  EXPECT_EQ(run->nCurrentStair, 2);
  EXPECT_EQ(run->nMaxStair, 3);
  EXPECT_EQ(run->nStairPattern, 4);
  EXPECT_EQ(run->strUserPattern, "3|4");
  EXPECT_EQ(run->nStoreEtime, 60);
  // The size is asserted first because the next line indexes the list.
  ASSERT_EQ(run->goblinStore.size(), 1u);
  EXPECT_EQ(run->goblinStore[0].productId, 9001);
  // No squad yet: the floor keys are not needed.
  const auto none = ReadMain(R"({"set_team":1,"user_heroes":""})");
  // This answer has no current_stair, max_stair, stair_pattern or user_pattern and is still good;
  // with set_team 0 the broken answers below fail for such a gap.
  ASSERT_TRUE(none) << none.error();
  EXPECT_TRUE(none->bSetTeam);
  const auto status = ReadStatus(R"({"reward":0,"def_team":"1,1,1,1,1,1,0,0,0,0|#100","index1":11001,"index3":5})");
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(status->strDefGauge, "0");  // missing: every enemy whole
  EXPECT_EQ(status->index[0], 11001);
  // The keys count from 1 and the array from 0: index1 and index3 fill places 0 and 2, and the
  // absent index2 leaves 0 in between instead of moving index3 up.
  EXPECT_EQ(status->index[1], 0);
  EXPECT_EQ(status->index[2], 5);
  const auto reward = ReadReward(R"({"reward_value_list":["C1000","P21_2"],"maze_point":20})");
  ASSERT_TRUE(reward) << reward.error();
  EXPECT_EQ(reward->rewards, (std::vector<std::string>{"C1000", "P21_2"}));
  EXPECT_EQ(reward->nMazePoint, 20);
  EXPECT_EQ(ReasonOf(R"({"result":2,"reason":"SERVERERROR_OVER_STAIR"})"), "SERVERERROR_OVER_STAIR");
  // An unreadable answer gives an empty reason, not an error, so the caller needs no check before
  // it compares the text.
  EXPECT_EQ(ReasonOf("not json"), "");

  // The three readers return different types. Reads wraps each into a function from the answer to
  // its error text, which lets one table hold them all.
  const auto main = command_meet::Reads(ReadMain);
  const auto stat = command_meet::Reads(ReadStatus);
  const auto rew = command_meet::Reads(ReadReward);
  const struct {
    // The table holds references, not copies, so the wrapped readers are named locals that live as
    // long as the table does.
    const std::function<std::string(const std::string&)>& read;
    const char* answer;
    const char* error;
  } kBroken[] = {
      {main, R"({"result":1})", "missing key \"set_team\""},
      {main, R"({"set_team":0,"current_stair":1,"max_stair":1,"stair_pattern":3})", "missing key \"user_pattern\""},
      {main, R"({"set_team":0,"max_stair":1,"stair_pattern":3,"user_pattern":""})", "missing key \"current_stair\""},
      {stat, R"({"def_team":""})", "missing key \"reward\""},
      {rew, R"({"reward_value_list":"C1"})", "reward_value_list is missing or no list of texts"},
      {main, "not json", "the answer is no JSON object"},
  };
  // The answer is added to the failure message because every row fails on this same line.
  for (const auto& c : kBroken) EXPECT_EQ(c.read(c.answer), c.error) << c.answer;
}

COMMAND_MEET_ROWS(Maze) {
  using command_meet::Reads;
  // The rows follow the state of account 1801: asking again for the pending encounter works, while
  // moving to a floor, opening a box and taking the point box are refused with result 2. Rows
  // without .account go out as the default account, as the squad row and the one without a run do.
  // The field order is fixed, since designated initializers must follow the order of declaration.
  return {
      {.name = "maze main", .text = MainText(false), .read = Reads(ReadMain), .account = 1801},
      {.name = "maze main without a run", .text = MainText(false), .read = Reads(ReadMain)},
      {.name = "maze squad", .text = SetTeamText("11001|11002|", "1.000|1.000|")},
      {.name = "maze encounter asked again",
       .text = GetStatusText(kFloor, 1),
       .read = Reads(ReadStatus),
       .account = 1801},
      {.name = "maze floor move during an encounter", .text = SetStairText(1), .account = 1801, .result = 2},
      {.name = "maze floor save with nothing to save", .text = SetPatternText(kFloor), .account = 1801},
      {.name = "maze box without a box", .text = SetRewardText(kFloor), .account = 1801, .result = 2},
      {.name = "maze point box not full", .text = PointRewardText(), .account = 1801, .result = 2},
      {.name = "maze give-up", .text = GiveUpText(kFloor, 10), .account = 1801},
      {.name = "maze team save", .text = TeamSaveText({11001, 11002, 0, 0, 0}), .account = 1801},
  };
}

}  // namespace maze_commands_test
