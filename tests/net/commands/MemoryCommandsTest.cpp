// The memory lobby's and the area lobbies' own answers: the story lobby's counts and booster
// time, and the area status with its entry resets under each lobby's keys; and where their
// commands meet the sandbox (the memory stage start, the quick pass of a perfect memory stage,
// the reset purchase).
#include <gtest/gtest.h>

#include "net/commands/CommandMeet.h"
#include "net/commands/MemoryCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/StageCommands.h"

namespace memory_commands_test {

using namespace net::memory;

TEST(MemoryCommandsTest, TheStoryLobbyAnswer) {
  EXPECT_EQ(StoryMainText(), "story.main.php?");
  const auto a = ReadStoryMain(R"({"result":1,"scnt":2,"mscnt":"5","bbtime":-1})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->count, 2);
  EXPECT_EQ(a->maxCount, 5);
  EXPECT_EQ(a->boosterTime, -1);
  for (const char* broken : {R"({"result":1,"scnt":2,"mscnt":5})", R"({"scnt":"x","mscnt":5,"bbtime":0})", "<html>"}) {
    const auto b = ReadStoryMain(broken);
    EXPECT_FALSE(b) << broken;
  }
  EXPECT_NE(ReadStoryMain(R"({"scnt":2,"mscnt":5})").error().find("bbtime"), std::string::npos);
}

TEST(MemoryCommandsTest, TheAreaStatusReadsEachLobbysKeys) {
  const auto trial = ReadAreaLobbyStatus(
      R"({"result":1,"max_count":3,"ordeal_cnt":3,"reset_max_count":2,"reset_ordeal_cnt":1})", "ordeal_cnt",
      "reset_ordeal_cnt");
  ASSERT_TRUE(trial) << trial.error();
  EXPECT_EQ(trial->maxCount, 3);
  EXPECT_EQ(trial->enterCount, 3);
  EXPECT_EQ(trial->resetMaxCount, 2);
  EXPECT_EQ(trial->resetCount, 1);
  // Without the reset keys there are no resets; the entries key is needed.
  const auto bare = ReadAreaLobbyStatus(R"({"max_count":3,"forgotten_cnt":0})", "forgotten_cnt", "reset_forgotten_cnt");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->resetMaxCount, 0);
  EXPECT_FALSE(ReadAreaLobbyStatus(R"({"max_count":3,"ordeal_cnt":0})", "forgotten_cnt", "reset_forgotten_cnt"));
  EXPECT_FALSE(ReadAreaLobbyStatus(R"({"max_count":3,"ordeal_cnt":0,"reset_ordeal_cnt":"x"})", "ordeal_cnt",
                                   "reset_ordeal_cnt"));
}

std::string ReadTrial(const std::string& a) {
  const auto r = ReadAreaLobbyStatus(a, "ordeal_cnt", "reset_ordeal_cnt");
  return r ? std::string() : r.error();
}

COMMAND_MEET_ROWS(Memory) {
  using command_meet::Reads;
  return {
      {.name = "story lobby", .text = StoryMainText(), .read = Reads(ReadStoryMain), .account = 1801},
      {.name = "trial status with resets", .text = net::stage::TrialStatusText(), .read = ReadTrial, .account = 1801},
      {.name = "memory stage start",
       .text = net::stage::StartText({.stageId = 1040011, .stageType = "MEMORY", .stageMode = 0, .stamina = 6}),
       .read = Reads(net::stage::ReadStart),
       .account = 1801},
      {.name = "quick pass of a perfect memory stage",
       .text = net::stage::QuickPassText(1040011, 1, 6),
       .account = 1801},
      {.name = "quick pass of an imperfect memory stage",
       .text = net::stage::QuickPassText(1040012, 1, 6),
       .account = 1801,
       .result = 2},
      {.name = "trial reset", .text = net::shop::ItemShopBuyText("resetOrdeal_1"), .account = 1801},
      {.name = "a reset out of turn",
       .text = net::shop::ItemShopBuyText("resetForgotten_2"),
       .account = 1801,
       .result = 2},
  };
}

}  // namespace memory_commands_test
