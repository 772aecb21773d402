// The event and test arenas' commands: the texts (the event start carries nothing; the run's
// comment stays one value whatever it holds), the lenient main reader (no rank gives -1 and a
// count of 0; slot rules, rented heroes and the season result), the setup list and the run
// index.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/EventArenaCommands.h"

namespace event_arena_commands_test {

using namespace net::eventarena;

TEST(EventArenaCommandsTest, TextsCarryOnlyWhatTheServerMayTrust) {
  EXPECT_EQ(MainText(), "event.arena.main.php?");
  EXPECT_EQ(StartText(), "event.arena.start.php?");
  EXPECT_EQ(VideoSlotText(), "promotion.set.reward.php?slot=7");
  EXPECT_EQ(TestMainText(), "Rts/rts.main.php?");
  // The comment is percent-encoded whole: spaces, "&", "=", "%" and UTF-8 bytes stay inside it.
  EXPECT_EQ(ScheduleText(2, "429,1,0|#40", "a b&c=d%e é"),
            "Rts/rts.schedule.php?no=2&team=429,1,0|#40&comm=a%20b%26c%3Dd%25e%20%C3%A9");
  EXPECT_EQ(ScheduleText(1, "a&b", ""), "Rts/rts.schedule.php?no=1&team=a%26b&comm=");
}

TEST(EventArenaCommandsTest, TheMainAnswerReadsLeniently) {
  const auto full = ReadMain(
      R"({"result":1,"arenaCost":90,"end_time":3600,"ban_list":[5,1001,2,"3"],"slot":["","494,685",531],)"
      R"("rent":"494,40,3,3,3,0,0,0,0","arena_reward":{"ARENA_RANK":4},)"
      R"("arena_data":{"ARENA_LEVEL":0,"ARENA_STAR":1,"ARENA_RANK":3,"ARENA_CNT":40,"ARENA_TARGET":10,)"
      R"("PLAY_TIME":30,"DAILY_POINT":40,"MAX_POINT":300}})");
  ASSERT_TRUE(full) << full.error();
  EXPECT_EQ(full->nArenaCost, 90);
  EXPECT_EQ(full->banList, (std::vector<int>{5, 1001, 2, 3}));
  EXPECT_EQ(full->slots, (std::vector<std::string>{"", "494,685", "531"}));
  EXPECT_EQ(full->strRent, "494,40,3,3,3,0,0,0,0");
  EXPECT_EQ(full->rewardRank, 4);
  EXPECT_EQ(full->nArenaRank, 3);
  EXPECT_EQ(full->nArenaCount, 40);
  EXPECT_EQ(full->nArenaTarget, 10);
  EXPECT_EQ(full->nPlayTime, 30);

  const auto bare = ReadMain(R"({"result":1,"arena_data":{"ARENA_LEVEL":0,"ARENA_CNT":40}})");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(bare->nArenaRank, -1);
  EXPECT_EQ(bare->nArenaCount, 0);  // the count is read with a rank only
  EXPECT_FALSE(bare->rewardRank);
  EXPECT_TRUE(bare->slots.empty());
  EXPECT_TRUE(bare->banList.empty());
  EXPECT_FALSE(ReadMain("not json"));
}

TEST(EventArenaCommandsTest, TheSetupListAndTheRunIndex) {
  const auto list = ReadTestMain(
      R"({"result":1,"rts_list":[{"no":3,"comm":"Wall"},{"comm":"no number"},5,{"no":"7"}]})");
  ASSERT_TRUE(list) << list.error();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].nNo, 3);
  EXPECT_EQ((*list)[0].comm, "Wall");
  EXPECT_EQ((*list)[1].nNo, 7);
  EXPECT_EQ((*list)[1].comm, "");
  EXPECT_EQ(ReadSchedule(R"({"result":1,"idx":12})").value(), 12);
  EXPECT_EQ(ReadSchedule(R"({"result":1})").value(), 0);
  EXPECT_FALSE(ReadSchedule("[]"));
}

COMMAND_MEET_ROWS(EventArena) {
  using command_meet::Reads;
  return {
      {.name = "event arena main", .text = MainText(), .read = Reads(ReadMain), .account = 1601},
      {.name = "event arena start", .text = StartText(), .read = Reads(ReadStart), .account = 1601},
      {.name = "event arena video without a cool time", .text = VideoSlotText(), .account = 1601, .result = 2},
      {.name = "test arena setups", .text = TestMainText(), .read = Reads(ReadTestMain), .account = 1601},
      {.name = "test arena schedule",
       .text = ScheduleText(1, "429,1,1,1,1,1,0,0,0,0,1,0,,0|#40", "a b&c"),
       .read = Reads(ReadSchedule),
       .account = 1601},
  };
}

}  // namespace event_arena_commands_test
