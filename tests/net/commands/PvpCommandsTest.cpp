// The PvP result posts: the exact texts of the status, the revenge and the stand-in's
// outcome-only status, the answer's reader on good and broken answers, and the rows that meet
// the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/PvpCommands.h"

namespace {

using namespace net::pvp;

const BattlePost kBattle{.battleUser = 0,
                         .isVictory = false,
                         .battleData = "1101,10,,300#905,1,1|531,1,1|",
                         .heroLog = "9,905,531",
                         .teamPower = 796,
                         .battlePower = 1231,
                         .leaderCoin = 1.0f,
                         .log = 3610};

TEST(PvpCommands, TextsAreTheOnesTheServerReads) {
  BattlePost win = kBattle;
  win.isVictory = true;
  win.leaderCoin = 1.25f;
  const struct {
    std::string text, expected;
  } kTexts[] = {
      // A loss sends the coin multiplier before the opponent's power.
      {StatusText(StatusPost{.isNPC = true, .battle = kBattle}),
       "battle.set.status.php?isNPC=1&battle_user=0&battle_status=0&battle_data=1101,10,,300#905,1,1|531,1,1|"
       "&hero_log=9,905,531&team_power=796&leader_coin=1&battle_power=1231&log=3610&current_team=0&herolist_id="},
      // A win sends the power first.
      {RevengeText(42, win),
       "battle.set.revenge.php?message_id=42&battle_user=0&battle_status=1&battle_data=1101,10,,300#905,1,1|531,1,1|"
       "&hero_log=9,905,531&team_power=796&battle_power=1231&leader_coin=1.25&log=3610&current_team=0&herolist_id="},
      {StatusText(StandInOutcome{0}), "battle.set.status.php?result=0"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(PvpCommands, TheReaderNeedsTheStatusAndNamesABadKey) {
  const auto win = ReadStatus(
      R"({"battle_status":1,"battle_info":{"DAILY_POINT":30,"DAILY_WIN":"2","BATTLE_POINT":10},)"
      R"("battle_reward":{"coins":500,"gems":0,"items":1},"ranking_point":30})");
  ASSERT_TRUE(win) << win.error();
  EXPECT_TRUE(win->isWin);
  EXPECT_EQ(win->nDailyWin, 2);
  EXPECT_EQ(win->nCoins, 500);
  EXPECT_EQ(win->nItems, 1);
  EXPECT_EQ(win->rankingPoint, 30);
  const auto loss = ReadStatus(R"({"battle_status":0,"battle_info":{"DAILY_POINT":5}})");
  ASSERT_TRUE(loss) << loss.error();
  EXPECT_FALSE(loss->isWin);
  EXPECT_EQ(loss->nDailyPoint, 5);
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"x", "the answer is no JSON object"},
      {R"({"battle_info":{"DAILY_POINT":5}})", "missing key \"battle_status\""},
      {R"({"battle_status":1,"battle_info":[]})", "key \"battle_info\" is not an object"},
      {R"({"battle_status":1,"battle_reward":{"items":"two"}})", "battle_reward: key \"items\" is not a whole number"},
      {R"({"battle_status":1,"ranking_point":"x"})", "key \"ranking_point\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadStatus(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(Pvp) {
  using command_meet::Reads;
  BattlePost win = kBattle;
  win.isVictory = true;
  return {
      {.name = "pvp status", .text = StatusText(StatusPost{.isNPC = true, .battle = win}), .read = Reads(ReadStatus)},
      {.name = "pvp revenge", .text = RevengeText(1, kBattle), .read = Reads(ReadStatus)},
      {.name = "pvp stand-in status", .text = StatusText(StandInOutcome{0}), .read = Reads(ReadStatus)},
  };
}

}  // namespace
