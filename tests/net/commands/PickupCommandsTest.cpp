// The pickup event board: the command's exact text, the reader on a good answer and on broken
// ones, and the rows that meet the sandbox (a board for the account with the running event, a
// refusal for one without).
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/PickupCommands.h"

namespace pickup_commands_test {

using namespace net::pickup;

TEST(PickupCommands, TextIsTheOneTheServerReads) { EXPECT_EQ(MainText(), "pickup.main.php?"); }

TEST(PickupCommands, TheBoardReaderKeepsStepsAndCellsInOrder) {
  const auto good = ReadMain(R"({"result":1,"cost":10,"etime":"3600","rcnt":30,)"
                             R"("step":[{"rkey":10,"rval":"C50000"},{"rkey":"40","rval":"EBOX4_1"}],)"
                             R"("pick":[{"rkey":0,"rval":""},{"rkey":1,"rval":"P13_10"},{"rkey":2}]})");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->cost, 10);
  EXPECT_EQ(good->etime, 3600);
  EXPECT_EQ(good->rcnt, 30);
  ASSERT_EQ(good->steps.size(), 2u);
  EXPECT_EQ(good->steps[0].rkey, "10");
  EXPECT_EQ(good->steps[0].nCount, 10);
  EXPECT_EQ(good->steps[1].nCount, 40);
  EXPECT_EQ(good->steps[1].rval, "EBOX4_1");
  ASSERT_EQ(good->picks.size(), 3u);
  EXPECT_EQ(good->picks[1].nIndex, 1);
  EXPECT_EQ(good->picks[1].rval, "P13_10");
  EXPECT_EQ(good->picks[2].rval, "");  // a covered cell may leave its reward out

  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"cost":10,"etime":1,"step":[],"pick":[]})", "missing key \"rcnt\""},
      {R"({"cost":"a","etime":1,"rcnt":1,"step":[],"pick":[]})", "key \"cost\" is not a whole number"},
      {R"({"cost":1,"etime":1,"rcnt":1,"pick":[]})", "missing key \"step\""},
      {R"({"cost":1,"etime":1,"rcnt":1,"step":[{"rval":"C1"}],"pick":[]})", "step 0: missing key \"rkey\""},
      {R"({"cost":1,"etime":1,"rcnt":1,"step":[{"rkey":"x","rval":"C1"}],"pick":[]})",
       "step 0: key \"rkey\" is not a whole number"},
      {R"({"cost":1,"etime":1,"rcnt":1,"step":[],"pick":{}})", "key \"pick\" is not a list"},
      {R"({"cost":1,"etime":1,"rcnt":1,"step":[],"pick":[{"rval":"C1"}]})", "pick 0: missing key \"rkey\""},
      {R"({"cost":1,"etime":1,"rcnt":99999999999,"step":[],"pick":[]})", "key \"rcnt\" is out of range"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadMain(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(Pickup) {
  using command_meet::Reads;
  return {
      {.name = "pickup board", .text = MainText(), .read = Reads(ReadMain), .account = 1301},
      {.name = "pickup board without the event", .text = MainText(), .account = 1101, .result = 2},
  };
}

}  // namespace pickup_commands_test
