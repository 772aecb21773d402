// The PvP result posts: the exact texts of the status, the revenge and the stand-in's
// outcome-only status, the answer's reader on good and broken answers, and the rows that meet
// the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/PvpCommands.h"

namespace pvp_commands_test {

using namespace net::pvp;

// A lost battle; tests that need a win change a copy. Nothing here sets a team number or hero
// list, and the expected texts below end in current_team=0 and an empty herolist_id.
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
  // 1.25 is exact in binary, so the text is 1.25 to the digit, while the 1.0f of the loss is
  // written as 1.
  win.leaderCoin = 1.25f;
  // The two rows cover both orders of the last keys, one for each outcome. The order follows
  // isVictory, so a builder that wrote one fixed order would fail one of the rows.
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
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(PvpCommands, TheReaderNeedsTheStatusAndNamesABadKey) {
  // DAILY_WIN comes quoted and its neighbours do not; the reader takes both forms as numbers.
  const auto win = ReadStatus(
      R"({"battle_status":1,"battle_info":{"DAILY_POINT":30,"DAILY_WIN":"2","BATTLE_POINT":10},)"
      R"("battle_reward":{"coins":500,"gems":0,"items":1},"ranking_point":30})");
  ASSERT_TRUE(win) << win.error();
  EXPECT_TRUE(win->isWin);
  EXPECT_EQ(win->nDailyWin, 2);
  EXPECT_EQ(win->nCoins, 500);
  EXPECT_EQ(win->nItems, 1);
  EXPECT_EQ(win->rankingPoint, 30);
  // A loss may leave out battle_reward, ranking_point and most of battle_info and still be a good
  // answer.
  const auto loss = ReadStatus(R"({"battle_status":0,"battle_info":{"DAILY_POINT":5}})");
  ASSERT_TRUE(loss) << loss.error();
  EXPECT_FALSE(loss->isWin);
  EXPECT_EQ(loss->nDailyPoint, 5);
  // battle_status is the one key whose absence is an error here. The others may be left out, but
  // with a wrong type they fail the whole answer, and a key inside battle_reward is named with
  // that object in front.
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

// The pillage panel's commands: the exact texts, and the readers on good and broken answers.
TEST(PvpCommands, PillageTextsAreTheOnesTheServerReads) {
  // Without an earlier opponent, battle_old stays in the command with an empty value; it is
  // neither dropped nor sent as 0. battle_user is empty in both match rows, whatever the
  // arguments.
  const struct {
    std::string text, expected;
  } kTexts[] = {
      {MainText(), "battle.main.php?"},
      {MatchText(std::nullopt, 1), "battle.match.php?battle_user=&battle_old=&battle_retry=1"},
      {MatchText(900001, 0), "battle.match.php?battle_user=&battle_old=900001&battle_retry=0"},
      {StartText({.battleUser = 1601, .isNPC = false, .messageId = 0, .currentTeam = 10, .heroIds = "10,11,12,0,0,0"}),
       "battle.start.php?battle_user=1601&isNPC=0&message_id=0&current_team=10&hero_ids=10,11,12,0,0,0"},
      {GetRevengeText(7001), "battle.get.revenge.php?message_id=7001"},
      {StartRevengeText(7001), "battle.start.revenge.php?message_id=7001"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(PvpCommands, PillageReadersReadTheirKeysAndNameABadOne) {
  const auto main = ReadMain(
      R"({"battle_info":{"PLAY_TIME":998500,"BATTLE_TICKET":2,"BATTLE_MAX_TICKET":"5","BATTLE_COOL_TIME":600,)"
      R"("NOW":1000000,"DAILY_POINT":20,"DAILY_ITEM":3},"bonus_max_cnt":10})");
  ASSERT_TRUE(main) << main.error();
  // The times are kept as sent: playTime stays 998500 and is not turned into its distance from
  // NOW, 1000000.
  EXPECT_EQ(main->playTime, 998500);
  EXPECT_EQ(main->maxTicket, 5);
  EXPECT_EQ(main->bonusMaxCount, 10);
  // battle_inven is a list here, and it holds one hero and the number 7. The reward has no gems,
  // which does not fail the answer.
  const auto match = ReadMatch(
      R"({"battle_match":{"USER_ID":900001,"TYPE":2,"NAME":"Dune","COLOR":1,"MANA":30,"LEVEL":12},)"
      R"("battle_reward":{"items":2,"coins":300,"points":10},"battle_inven":[{"ITEM_ID":429,"EXP":5,"HERO_ETC_1":1,)"
      R"("HERO_ETC_2":"w","HERO_ETC_3":2},7],"battle_bonus":3})");
  ASSERT_TRUE(match) << match.error();
  EXPECT_EQ(match->user.type, 2);
  EXPECT_EQ(match->coins, 300);
  // The 7 is passed over without an error, so one hero is left of two entries.
  ASSERT_EQ(match->heroes.size(), 1u);
  EXPECT_EQ(match->heroes[0].etc2, "w");
  EXPECT_EQ(match->bonus, 3);
  // In a revenge answer battle_inven is one text and not a list, and it is kept whole as the team.
  // COLOR and MANA are absent from this opponent, and the answer still reads.
  const auto revenge = ReadRevenge(
      R"({"battle_match":{"USER_ID":1601,"TYPE":1,"NAME":"A","LEVEL":25},"battle_reward":{"gems":300},)"
      R"("battle_inven":"5,6,7,88#","battle_bonus":0})");
  ASSERT_TRUE(revenge) << revenge.error();
  EXPECT_EQ(revenge->gems, 300);
  EXPECT_EQ(revenge->team, "5,6,7,88#");
  // The readers return different types, so the table keeps their error texts instead of the
  // results. They are std::string copies because each result is a temporary that ends with the
  // initializer.
  const struct {
    std::string error;
    std::string expected;
  } kBroken[] = {
      {ReadMain(R"({"battle_info":{"BATTLE_TICKET":2,"BATTLE_MAX_TICKET":5}})").error(),
       "battle_info: missing key \"NOW\""},
      {ReadMain("[]").error(), "the answer is no JSON object"},
      {ReadMatch(R"({"battle_match":{"NAME":"x"}})").error(), "battle_match: missing key \"USER_ID\""},
      {ReadRevenge(R"({"battle_reward":{}})").error(), "missing key \"battle_match\""},
  };
  // A missing outer object is named alone, as battle_match is; a key missing inside one gets the
  // object's name in front, as in battle_info: missing key "NOW".
  for (const auto& c : kBroken) EXPECT_EQ(c.error, c.expected);
}

COMMAND_MEET_ROWS(Pvp) {
  using command_meet::Reads;
  // The live rows need a victory and a real opponent, so they change a copy and leave kBattle a
  // loss against player 0.
  BattlePost win = kBattle;
  win.isVictory = true;
  // A live result names the match searched and started before it: the fresh sandbox's first
  // search for account 1101 gives player 1961.
  win.battleUser = 1961;
  // The order matters: the search has to give out player 1961 before the start can name him, and
  // the start has to come before the result that is posted.
  const std::vector<std::string> matched = {MatchText(std::nullopt, 1),
                                            StartText({.battleUser = 1961, .currentTeam = 9})};
  // Most refusals here are a good command without its setup. The status row passes after the
  // search and the start and gets result 2 when both are left out. The revenge needs its get and
  // its start first, in that order, and account 1701, which message 7001 is read under; the start
  // alone still needs the get before it.
  return {
      {.name = "pvp status",
       .text = StatusText(StatusPost{.battle = win}),
       .read = Reads(ReadStatus),
       .before = matched},
      {.name = "pvp status without a started match", .text = StatusText(StatusPost{.battle = win}), .result = 2},
      {.name = "pvp revenge",
       .text = RevengeText(7001, kBattle),
       .read = Reads(ReadStatus),
       .before = {GetRevengeText(7001), StartRevengeText(7001)},
       .account = 1701},
      {.name = "pvp revenge never started", .text = RevengeText(1, kBattle), .result = 2},
      {.name = "pvp main", .text = MainText(), .read = Reads(ReadMain), .account = 1701},
      {.name = "pvp match", .text = MatchText(std::nullopt, 1), .read = Reads(ReadMatch), .account = 1701},
      {.name = "pvp start against no match",
       .text = StartText({.battleUser = 5, .currentTeam = 9}),
       .account = 1701,
       .result = 2},
      {.name = "pvp get revenge", .text = GetRevengeText(7001), .read = Reads(ReadRevenge), .account = 1701},
      {.name = "pvp start revenge", .text = StartRevengeText(7001), .before = {GetRevengeText(7001)}, .account = 1701},
  };
}

}  // namespace pvp_commands_test
