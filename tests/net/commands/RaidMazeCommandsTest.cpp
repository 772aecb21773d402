// The guild raid's commands: the exact texts, the raid helper and raid start readers on good
// and broken answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/RaidMazeCommands.h"

namespace raid_maze_commands_test {

using namespace net::raidmaze;

// Pins the raid commands' request texts as whole strings, then feeds literal JSON to the two
// readers. A reader returns either a value or an error text, so the larger good cases assert the
// result first and print the error if there is none. Broken answers are matched on their exact
// error wording, which makes that wording part of what a change must keep. The closing rows pair
// request texts with readers for the shared command checks.
TEST(RaidMazeCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(RaidMainText(), "annh.main.php?");
  EXPECT_EQ(RaidHelpersText(), "annh.get.helper.php?");
  // No lender: an empty member number.
  EXPECT_EQ(RaidStartText(1, std::nullopt, 1), "annh.start.php?annh_step_no=1&annh_member_no=&price_type=1");
  EXPECT_EQ(RaidStartText(3, 7001, 3), "annh.start.php?annh_step_no=3&annh_member_no=7001&price_type=3");
}

TEST(RaidMazeCommands, RaidHelperTextsFillSubStatsOnlyWithFifteenFields) {
  const auto a = ReadRaidHelpers(R"({"helper_list":[
      {"ANNH_MEMBER_NO":1,"USER_NAME":"A","USER_COLOR":0,"HELPER":"x,1001,40,1,0,1,1,2,0,0,0,0","REWARD_TYPE":1},
      {"ANNH_MEMBER_NO":"2","USER_NAME":"B","HELPER":"x,1002,0,1,0,1,1,2,5,6,7,8,4,w,6","REWARD_TYPE":0,"PLAY_TIME":9},
      {"ANNH_MEMBER_NO":3,"HELPER":"x,1003,0,1"}, 5]})");
  ASSERT_TRUE(a) << a.error();
  ASSERT_EQ(a->helpers.size(), 2u);
  // Four list elements give two helpers but a skipped count of 1, so only one of the two unusable
  // elements, the four-field HELPER and the bare 5, is counted.
  EXPECT_EQ(a->skipped, 1);
  const HelperHeroInfo& first = a->helpers[0];
  EXPECT_EQ(first.nHelperUserId, 1);
  EXPECT_EQ(first.nHeroId, 1001);
  EXPECT_EQ(first.nHeroExp, 40);
  EXPECT_EQ(first.nLeaderSkillLevel, 2);
  // This HELPER has 12 fields and ends before the sub stats, so they keep 0. The second one has
  // 15, and its last three, 4, w and 6, fill them.
  EXPECT_EQ(first.nSubStat1, 0);
  EXPECT_EQ(first.nHelperType, 2);
  EXPECT_EQ(first.nRewardType, 1);
  const HelperHeroInfo& second = a->helpers[1];
  // The member number came as the string "2", so numeric text is accepted here.
  EXPECT_EQ(second.nHelperUserId, 2);
  EXPECT_EQ(second.nOption4, 8);
  EXPECT_EQ(second.nSubStat1, 4);
  EXPECT_EQ(second.strSubStat2, "w");
  EXPECT_EQ(second.nSubStat3, 6);
  // REWARD_TYPE 0 in the answer comes out as 2, while the first row's 1 stays 1.
  EXPECT_EQ(second.nRewardType, 2);
  EXPECT_EQ(second.nPlayTime, 9);
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"helper_list\""},
      {R"({"helper_list":{}})", "key \"helper_list\" is not a list"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadRaidHelpers(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(RaidMazeCommands, TheRaidStartReaderNeedsTheStepInfo) {
  const auto text = ReadRaidStart(R"({"annh_step_info":{"COMBO":3,"DEFENSE_DATA":"100,90"}})");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(text->combo, 3);
  EXPECT_EQ(text->hp, "100,90");
  // A list is kept as its JSON text; absent values stay absent.
  const auto list = ReadRaidStart(R"({"annh_step_info":{"COMBO":"3","DEFENSE_DATA":[1,2]}})");
  ASSERT_TRUE(list) << list.error();
  // COMBO is strict about its type: the string "3" reads as absent, not as 3.
  EXPECT_FALSE(list->combo);
  EXPECT_EQ(list->hp, "[1,2]");
  // An empty step info is still a successful read, so the result can be dereferenced; only the
  // missing object itself is an error.
  EXPECT_FALSE(ReadRaidStart(R"({"annh_step_info":{}})")->hp);
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"[]", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"annh_step_info\""},
      {R"({"annh_step_info":"1"})", "key \"annh_step_info\" is not an object"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadRaidStart(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(RaidMaze) {
  using command_meet::Reads;
  // The main list row names no reader, so its field keeps the default.
  return {
      {.name = "raid main list", .text = RaidMainText()},
      {.name = "raid helpers", .text = RaidHelpersText(), .read = Reads(ReadRaidHelpers)},
      {.name = "raid start with a lender", .text = RaidStartText(1, 7001, 1), .read = Reads(ReadRaidStart)},
  };
}

}  // namespace raid_maze_commands_test
