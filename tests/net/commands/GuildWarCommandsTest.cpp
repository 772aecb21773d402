// The guild-war posts: the exact texts of the stair and of the status (fought, and the result
// stand-in's), the status reader on good and broken answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/GuildWarCommands.h"

namespace {

using namespace net::guildwar;

const FoughtAttack kFought{.heroLog = "1,429,664",
                           .defenderGauge = "3#0|",
                           .log = 1600,
                           .teamData = "429,1|#300",
                           .teamPower = 1231};

TEST(GuildWarCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(StairText(2, 9), "gbattle.set.stair.php?stair=2&battle_id=9");
  EXPECT_EQ(StatusText({.battleId = 9, .crowns = 3, .isVictory = true, .fought = kFought}),
            "gbattle.set.status.php?battle_id=9&crown=3&hero_log=1,429,664&def_gauge=3#0|&log=1600&battle_status=1"
            "&team_data=429,1|#300&team_power=1231");
  EXPECT_EQ(StatusText({.battleId = 0, .crowns = 3, .isVictory = true}),
            "gbattle.set.status.php?battle_id=0&crown=3&battle_status=1");
}

TEST(GuildWarCommands, TheStatusReaderNeedsTheOutcome) {
  const struct {
    const char* answer;
    bool win;
    int crowns;
  } kGood[] = {
      {R"({"battle_status":1,"reward_data":{"REWARD_CROWN":2},"ranking_point":0})", true, 2},
      {R"({"battle_status":"1","reward_data":{"REWARD_CROWN":"3"}})", true, 3},
      {R"({"battle_status":0})", false, 0},
  };
  for (const auto& c : kGood) {
    const auto r = ReadStatus(c.answer);
    ASSERT_TRUE(r) << c.answer << ": " << r.error();
    EXPECT_EQ(r->isWin, c.win) << c.answer;
    EXPECT_EQ(r->nCrown, c.crowns) << c.answer;
  }
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"", "the answer is no JSON object"},
      {R"({"reward_data":{"REWARD_CROWN":2}})", "missing key \"battle_status\""},
      {R"({"battle_status":1,"reward_data":"none"})", "key \"reward_data\" is not an object"},
      {R"({"battle_status":1,"reward_data":{"REWARD_CROWN":[]}})", "reward_data: key \"REWARD_CROWN\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadStatus(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(GuildWar) {
  using command_meet::Reads;
  return {
      {.name = "guild-war stair", .text = StairText(1, 9)},
      // An attack that won stairs 1 and 2 on its way up holds three crowns.
      {.name = "guild-war status",
       .text = StatusText({.battleId = 9, .crowns = 3, .isVictory = true, .fought = kFought}),
       .read = Reads(ReadStatus),
       .before = {StairText(1, 9), StairText(2, 9)}},
      {.name = "guild-war stand-in status", .text = StatusText({.battleId = 0, .crowns = 3, .isVictory = true}),
       .read = Reads(ReadStatus)},
  };
}

}  // namespace
