// The sky arena's command texts and its readers: the main answer read leniently (the refusal
// that asks for the league choice reads with it), the opponent list leaving out entries that
// are short or no numbers, the ranking's names, and the meet rows against the sandbox: a
// fought or unlisted opponent, a second video in one cool time and a closed league refused.
#include <gtest/gtest.h>

#include <vector>

#include "CommandMeet.h"
#include "net/commands/SkyArenaCommands.h"

namespace sky_arena_commands_test {

using namespace net::sky;

// Whole strings are compared, so the parameter order, the separators and the bare "?" after a
// command without parameters are part of what is checked.
TEST(SkyArenaCommands, TheTextsItSends) {
  // LineUpText splits nine hero ids by position into threes under the team numbers 19, 20 and 21:
  // ids 4, 5 and 6 become "20,4,5,6". An empty list still names the three teams and fills their
  // places with 0. The commas and bars reach the server unescaped.
  const struct {
    std::string text, expected;
  } rows[] = {
      {MainText(), "sky.arena.main.php?"},
      {SetTypeText(2), "sky.arena.set.type.php?atype=2"},
      {MatchText(), "sky.arena.match.php?"},
      {RematchText(false), "sky.arena.rematch.php?is_cash=0"},
      {RematchText(true), "sky.arena.rematch.php?is_cash=1"},
      {StartText(7010, ""), "sky.arena.start.php?mid=7010&current_team=&hero_ids="},
      {StartText(7010, LineUpText({1, 2, 3, 4, 5, 6, 7, 8, 9})),
       "sky.arena.start.php?mid=7010&current_team=&hero_ids=19,1,2,3|20,4,5,6|21,7,8,9"},
      {LineUpText({}), "19,0,0,0|20,0,0,0|21,0,0,0"},
      {RankText(1), "sky.arena.rank.php?atype=1"},
      {VideoText(), "promotion.set.reward.php?slot=6"},
  };
  for (const auto& r : rows) EXPECT_EQ(r.text, r.expected);
}

// A refusal with result 2 is still a successful read here. ReadMain fails on text that is no JSON,
// so a caller has to look at the answer's own result to tell a refusal from a normal answer.
TEST(SkyArenaCommands, TheMainAnswerAndTheLeagueChoiceReadWithOneReader) {
  // The two raw strings are joined by the compiler into one JSON object, which is why the first
  // one ends in a comma.
  const auto main = ReadMain(
      R"({"result":1,"cost":100,"atype":1,"actime":30,"alevel":0,"awin":1,"alose":2,"amax_win":2,"amax_lose":3,)"
      R"("arank":50,"atotal":60,"buff":3,"nerf":7,"etime":900,"dpoint":4,"dmax_point":300,"level_bonus":7,"shop_list":[{"PRODUCT_ID":1}]})");
  ASSERT_TRUE(main) << main.error();
  EXPECT_EQ(main->nCost, 100);
  EXPECT_EQ(main->nCoolTime, 30);
  // A league of 0 that the answer does send is kept as 0; the 10 further down stands in for a
  // missing key.
  EXPECT_EQ(main->nLevel, 0);
  EXPECT_EQ(main->nRank, 50);
  EXPECT_EQ(main->nTotal, 60);
  EXPECT_EQ(main->nDeBuff, 7);
  EXPECT_EQ(main->nLevelBonus, 7);
  // The two lists pair up by position, so a field added to one needs its number at the same place
  // in the other: the seventh, nEndTime, meets the 900 of "etime".
  EXPECT_EQ((std::vector<int>{main->nArenaType, main->nWin, main->nLose, main->nMaxWin, main->nMaxLose, main->nBuff,
                              main->nEndTime, main->nDailyPoint, main->nMaxDailyPoint}),
            (std::vector<int>{1, 1, 2, 2, 3, 3, 900, 4, 300}));
  ASSERT_EQ(main->shopList.size(), 1u);
  EXPECT_EQ(main->shopList[0].productId, 1);

  // This answer has no "atype", "alevel" or "cost", and the read still succeeds, with defaults in
  // their place.
  const auto choice = ReadMain(
      R"({"result":2,"reason":"SERVERERROR_SKY_ARENA_SET_TYPE","enter_silver":1,"enter_gold":"1","old_alevel":3,)"
      R"("reward_list":[{"rkey":"GEM","rval":300},{"rkey":"EXP","rval":1200},{"rkey":"OP_103","rval":2}]})");
  ASSERT_TRUE(choice) << choice.error();
  EXPECT_TRUE(choice->isEnterSilver);
  EXPECT_TRUE(choice->isEnterGold);  // a number as text reads as the number
  EXPECT_EQ(choice->nArenaType, 0);
  EXPECT_EQ(choice->nLevel, 10);  // no league in the answer: league 10
  EXPECT_EQ(choice->nOldLevel, 3);
  ASSERT_EQ(choice->rewardList.size(), 3u);
  // Rewards keep the answer's order as pairs of "rkey" and "rval", so index 2 is the third entry.
  EXPECT_EQ(choice->rewardList[2], (std::pair<std::string, int>{"OP_103", 2}));
  EXPECT_FALSE(ReadMain("<html>busy</html>"));
}

TEST(SkyArenaCommands, AMatchEntryThatIsShortOrNoNumberIsLeftOut) {
  // Of the four entries, the second has a "mid" that is no number, the third has no "team" and the
  // fourth is a bare 3. They cost the answer those entries, not the whole read.
  const auto a = ReadMatch(
      R"({"result":1,"retime":3600,"match_data":[)"
      R"({"mid":7010,"name":"Sky","level":20,"color":1,"alevel":5,"arank":0,"status":2,"team":"1,1,1,1,1,0,0,0,0,0|#120"},)"
      R"({"mid":"x","name":"NoNumber","level":20,"alevel":5,"status":0,"team":"t"},)"
      R"({"mid":7012,"name":"NoTeam","level":20,"alevel":5,"status":0},)"
      R"(3]})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->nRefreshTime, 3600);
  ASSERT_EQ(a->entries.size(), 1u);
  EXPECT_EQ(a->entries[0].nMid, 7010);
  EXPECT_EQ(a->entries[0].nStatus, 2);
  // One entry kept and three skipped account for the four that were sent, so nothing is dropped
  // unnoticed.
  EXPECT_EQ(a->skipped.size(), 3u);
  // A missing "match_data" is a failure and not an empty opponent list.
  EXPECT_FALSE(ReadMatch(R"({"result":1})"));
}

TEST(SkyArenaCommands, RankedNamesLoseQuotesAndTheirOwnColourMarks) {
  // The name is escaped twice. After the JSON is parsed it still holds a backslash followed by
  // u00e9, so the reader has to decode that itself before the letter appears.
  const auto rows = ReadRank(
      R"({"result":1,"aranking":[{"ranking":1,"id":81,"name":"\"[ff0000]B\\u00e9a[-]\"","color":0,"level":70,"team":""}]})");
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 1u);
  // The name is searched and not compared whole, so the reader may put text of its own around it.
  EXPECT_EQ((*rows)[0].strUserName.find('"'), std::string::npos);
  EXPECT_EQ((*rows)[0].strUserName.find("ff0000"), std::string::npos);
  // The literal is split before the "a" because a hex escape takes every hex digit that follows:
  // joined, \xa9a would be read as one escape that is too large for a char.
  EXPECT_NE((*rows)[0].strUserName.find("B\xc3\xa9"
                                        "a"),
            std::string::npos);
  EXPECT_FALSE(ReadRank(R"({"result":1})"));
}

COMMAND_MEET_ROWS(SkyArena) {
  using command_meet::Reads;
  // These texts are shared between .text and .before, so the command a row repeats is exactly the
  // one sent earlier. In the fought-opponent row the start comes once in .before, then the match
  // list again, then the same start as the row's own command.
  const std::string main = MainText(), match = MatchText(), start = StartText(7010, "");
  return {
      {.name = "sky main", .text = main, .read = Reads(ReadMain), .account = 1601},
      {.name = "sky main without a league", .text = main, .read = Reads(ReadMain), .account = 1602, .result = 2},
      {.name = "sky league choice", .text = SetTypeText(2), .account = 1602},
      {.name = "sky closed league", .text = SetTypeText(1), .account = 1602, .result = 2},
      {.name = "sky match", .text = match, .read = Reads(ReadMatch), .account = 1601},
      {.name = "sky free re-roll", .text = RematchText(false), .read = Reads(ReadRematch), .account = 1601},
      {.name = "sky paid re-roll",
       .text = RematchText(false),
       .read = Reads(ReadRematch),
       .before = {RematchText(false)},
       .account = 1601},
      {.name = "sky start", .text = start, .before = {main, match}, .account = 1641},
      {.name = "sky start of an unlisted opponent",
       .text = StartText(99, ""),
       .before = {main, match},
       .account = 1641,
       .result = 2},
      {.name = "sky start of a fought opponent",
       .text = start,
       .before = {main, match, start, match},
       .account = 1641,
       .result = 2},
      {.name = "sky video", .text = VideoText(), .before = {main, match, start}, .account = 1641},
      {.name = "sky second video",
       .text = VideoText(),
       .before = {main, match, start, VideoText()},
       .account = 1641,
       .result = 2},
      {.name = "sky ranking", .text = RankText(1), .read = Reads(ReadRank), .account = 1601},
  };
}

}  // namespace sky_arena_commands_test
