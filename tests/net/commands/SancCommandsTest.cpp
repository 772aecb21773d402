// The Sanc ladder's commands: the texts of the main, list, refresh, start and ranking commands,
// and the readers of their answers (lenient main answer, list entries with cleaned names, the
// ranking joined by id, a row without its detail kept).
#include <gtest/gtest.h>

#include "data/game/OpponentTeamText.h"
#include "net/commands/SancCommands.h"

namespace sanc_commands_test {

using namespace net::sanc;

// Covers the Sanc requests as exact strings and the three readers on literal answers. They differ
// in strictness: ReadMain accepts an object with nearly nothing in it and falls back to defaults,
// while ReadBattleList refuses a battle_list that is no list. ReadRank starts from total_ranking
// and adds details by id, so the details alone never make a row. The expected values also fix
// which answer key feeds which field, as several names differ.
TEST(SancCommandsTest, TextsNameTheirCommandsAndTeams) {
  EXPECT_EQ(MainText(), "sanc.main.php?");
  EXPECT_EQ(GetBattleText(), "sanc.get.battle.php?");
  EXPECT_EQ(SetBattleText(false), "sanc.set.battle.php?is_refresh=0");
  EXPECT_EQ(SetBattleText(true), "sanc.set.battle.php?is_refresh=1");
  EXPECT_EQ(RankText(), "sanc.rank.php?");
  // The hero ids go into the text as given, commas included; in the next case an empty string
  // leaves the key with nothing after it.
  EXPECT_EQ(StartText(7, 16, "16,11,12,13,14,15"),
            "sanc.start.php?sanc_battle_no=7&current_team=16&hero_ids=16,11,12,13,14,15");
  EXPECT_EQ(StartText(7, 17, ""), "sanc.start.php?sanc_battle_no=7&current_team=17&hero_ids=");
}

TEST(SancCommandsTest, TheMainAnswerReadsLenientlyAndJoinsTheRewards) {
  const auto a = ReadMain(
      R"({"result":1,"user_info":{"SANC_LEVEL":3,"NEW_POINT":"650"},"season_info":{"BAN":"3_20_105_30"},)"
      R"("user_cnt":{"EVENT_SANC_CNT":3},"check_season":1,"max_cnt":5,"set_match":1,"user_rank":12,"end_time":90000,)"
      R"("reward_list":[{"rewardKey":"G","rewardValue":"100"},{"rewardKey":"P53","rewardValue":10}],)"
      R"("old_user_info":{"SANC_LEVEL":2},"sanc_shop_list":[{"PRODUCT_ID":1}]})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_TRUE(a->hasUserInfo);
  EXPECT_EQ(a->nGrade, 3);
  EXPECT_EQ(a->nPoint, 650);
  EXPECT_EQ(a->strBan, "3_20_105_30");
  // The current stamina is EVENT_SANC_CNT inside user_cnt, while its maximum is the top-level
  // max_cnt.
  EXPECT_EQ(a->nStamina, 3);
  EXPECT_EQ(a->nStaminaMax, 5);
  EXPECT_TRUE(a->seasonOpen);
  EXPECT_TRUE(a->setMatch);
  EXPECT_EQ(a->nRank, 12);
  EXPECT_EQ(a->nOldGrade, 2);
  EXPECT_EQ(a->nEndTime, 90000);
  // Each reward becomes key_value and the rewards are joined by a bar. The value may be a string,
  // "100", or a number, 10, and both print alike.
  EXPECT_EQ(RewardText(a->rewards), "G_100|P53_10");
  ASSERT_EQ(a->shopList.size(), 1u);
  EXPECT_EQ(a->shopList[0].productId, 1);

  const auto bare = ReadMain(R"({"result":1})");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->hasUserInfo);
  // Without a user_rank the rank is -1 and not 0, so a caller can tell an absent rank from a given
  // one.
  EXPECT_EQ(bare->nRank, -1);
  EXPECT_FALSE(bare->seasonOpen);
  EXPECT_TRUE(bare->rewards.empty());
  EXPECT_FALSE(ReadMain("not json"));
}

TEST(SancCommandsTest, TheListReadsItsEntriesAndRefusesWhatIsNoList) {
  const auto l = ReadBattleList(
      R"({"result":1,"sanc_cnt":2,"refresh_expense":50,"battle_list":[3,)"
      R"({"STATUS":2,"SANC_BATTLE_NO":"5107","SANC_DATA":"101,1,1,1,1,1,0,0,0,0|#200","NAME":"\"[ff0000]Ky\\u00e9[-]\"",)"
      R"("LEVEL":40,"COLOR":1,"SANC_POINT":700,"TEAM_POWER":9000,"CLEAR_POINT":25,"WORLD":2,"CLEAR":1}]})");
  ASSERT_TRUE(l) << l.error();
  // set_battle is optional: left out it has no value, which differs from false, and the 1 further
  // down reads as true.
  EXPECT_FALSE(l->setBattle.has_value());
  EXPECT_EQ(l->nRefreshCount, 2);
  EXPECT_EQ(l->nRefreshPrice, 50);
  // The bare 3 in front of the entry is dropped and the rest of the list still reads.
  ASSERT_EQ(l->entries.size(), 1u);
  const BattleEntry& e = l->entries[0];
  EXPECT_EQ(e.nStatus, 2);
  EXPECT_EQ(e.nId, 5107);
  EXPECT_EQ(e.strName, "Ky\xC3\xA9");
  // The gain is CLEAR_POINT, 25, and not the opponent's SANC_POINT, 700.
  EXPECT_EQ(e.nGainPoint, 25);
  EXPECT_EQ(e.nServerId, 2);
  EXPECT_TRUE(e.bClear);
  EXPECT_EQ(*ReadBattleList(R"({"battle_list":[],"set_battle":1})")->setBattle, true);
  EXPECT_FALSE(ReadBattleList("<html>"));
  EXPECT_FALSE(ReadBattleList(R"({"battle_list":"none"})"));
}

TEST(SancCommandsTest, TheRankingJoinsByIdAndKeepsARowWithoutDetail) {
  const auto rows = ReadRank(
      R"({"total_ranking":[{"ranking":1,"id":"90000000001","score":4520,"slevel":4,"team":"429,60,5,1,3,3,0,0,0,0|#200"},)"
      R"({"ranking":2,"id":77,"score":100,"slevel":0,"team":""}],)"
      R"("detail_ranking":[{"id":90000000001,"detail":{"name":"\"Vesper \\u2605\"","color":0,"level":58}}]})");
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 2u);
  // The id is a string in the ranking and a number in the detail, and the two must still match. At
  // 90000000001 it is also too large for 32 bits.
  EXPECT_EQ((*rows)[0].nUserId, 90000000001);
  EXPECT_EQ((*rows)[0].nGrade, 4);
  EXPECT_TRUE((*rows)[0].hasDetail);
  EXPECT_EQ(OpponentTeamText::StripColorMarks((*rows)[0].strUserName), "Vesper \xE2\x98\x85");
  EXPECT_EQ((*rows)[0].nUserLv, 58);
  EXPECT_FALSE((*rows)[1].hasDetail);
  EXPECT_EQ((*rows)[1].strUserName, "");
  // A detail whose id is in no ranking row is ignored, so the result is an empty list and not an
  // error.
  EXPECT_TRUE(ReadRank(R"({"total_ranking":[],"detail_ranking":[{"id":1,"detail":{}}]})")->empty());
}

}  // namespace sanc_commands_test
