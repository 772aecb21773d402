// The lobby's arrival commands: the exact texts, the calendar and touch readers, and the rows
// that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/DailyCommands.h"

namespace daily_commands_test {

using namespace net::daily;

TEST(DailyCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(ConnectRewardText(5), "profile.connect.reward.php?connect_type=5");
  EXPECT_EQ(TouchText(), "profile.set.touch.php?");
}

// Beyond the on rule, code and day count are read from numbers or numeric text ("106" gives 106),
// and missing ones read 0. A text such as "yes" is off, not an error.
TEST(DailyCommands, TheCalendarReaderTakesTrueOrANonZeroNumberAsOn) {
  const struct {
    const char* answer;
    bool on;
    int code, days;
  } kCases[] = {
      {R"({"is_on":true,"code":101,"calender_cnt":4})", true, 101, 4},
      {R"({"is_on":1,"code":"106","calender_cnt":"2"})", true, 106, 2},
      {R"({"is_on":0,"code":102})", false, 102, 0},
      {R"({"is_on":"yes","code":101})", false, 101, 0},
      {R"({"result":1})", false, 0, 0},
  };
  // Each of these answers must read without error, even one that holds none of the keys; only the
  // text that is no JSON, checked after the loop, is refused.
  for (const auto& c : kCases) {
    const auto r = ReadConnectReward(c.answer);
    ASSERT_TRUE(r) << c.answer << ": " << r.error();
    EXPECT_EQ(r->isOn, c.on) << c.answer;
    EXPECT_EQ(r->code, c.code) << c.answer;
    EXPECT_EQ(r->calendarDays, c.days) << c.answer;
  }
  const auto broken = ReadConnectReward("not json");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), "the answer is no JSON object");
}

// Stricter than the calendar reader about text: "3" is not taken as a count, yet the answer as a
// whole still reads. An empty event_reward leaves the gem mark off.
TEST(DailyCommands, TheTouchReaderReadsTheCountOnlyWhenItIsANumber) {
  const auto gem = ReadTouch(R"({"event_data":3,"event_reward":"GEM"})");
  ASSERT_TRUE(gem) << gem.error();
  EXPECT_EQ(gem->eventData, 3);
  EXPECT_TRUE(gem->gemReward);
  const auto none = ReadTouch(R"({"event_data":"3","event_reward":""})");
  ASSERT_TRUE(none) << none.error();
  EXPECT_FALSE(none->eventData);
  EXPECT_FALSE(none->gemReward);
  EXPECT_FALSE(ReadTouch("[]"));
}

// Both rows rely on the defaults, account 1101 and result 1.
COMMAND_MEET_ROWS(Daily) {
  using command_meet::Reads;
  return {
      {.name = "reward calendar", .text = ConnectRewardText(5), .read = Reads(ReadConnectReward)},
      {.name = "lobby touch", .text = TouchText(), .read = Reads(ReadTouch)},
  };
}

}  // namespace daily_commands_test
