// The league arena's command texts and its one reader of each answer: the main answer read
// leniently (a rank only with "ARENA_RANK"), the refused answer's choice and season result,
// the start text with and without edited teams, and a start answer with no opponent.
#include <gtest/gtest.h>

#include "net/commands/ArenaCommands.h"

namespace arena_commands_test {

using namespace net::arena;

TEST(ArenaCommands, TextsOfTheChoiceTheStartAndTheVideo) {
  EXPECT_EQ(SetTypeText(4), "arena.set.type.php?arena_type=4");
  EXPECT_EQ(StartText(12, {}), "arena.start.php?current_team=12&hero_ids=");
  EXPECT_EQ(StartText(12, {{6, {1, 2, 3, 4, 5, 6}}, {12, {7, 0, 0, 0, 0, 0}}}),
            "arena.start.php?current_team=12&hero_ids=6,1,2,3,4,5,6|12,7,0,0,0,0,0");
  EXPECT_EQ(VideoSlotText(kArenaVideoSlot), "promotion.set.reward.php?slot=4");
}

TEST(ArenaCommands, TheMainAnswerReadsItsStandingAndTheRefusedChoice) {
  const auto league = ReadMain(
      R"({"result":1,"a_cnt":2,"a_max_cnt":5,"arenaCost":90,"end_time":50,"level_bonus":3,"ban_list":[3,1001,2],)"
      R"("arena_shop_list":[{"PRODUCT_ID":1}],"arena_data":{"ARENA_TYPE":3,"ARENA_LEVEL":0,"ARENA_STAR":1,"ARENA_RANK":15,)"
      R"("ARENA_CNT":200,"PLAY_TIME":90,"arena_reward":[{"rewardKey":"P17","rewardVal":"30"}]}})");
  ASSERT_TRUE(league) << league.error();
  EXPECT_EQ(league->nFreeRemain, 2);
  EXPECT_EQ(league->nArenaType, 3);
  EXPECT_EQ(league->nArenaRank, 15);
  EXPECT_EQ(league->nArenaCount, 200);
  EXPECT_EQ(league->nPlayTime, 90);
  EXPECT_EQ(league->nLevelBonus, 3);
  EXPECT_EQ(league->banList, (std::vector<int>{3, 1001, 2}));
  EXPECT_EQ(league->rewards.size(), 1u);
  ASSERT_EQ(league->shopList.size(), 1u);
  EXPECT_EQ(league->shopList[0].productId, 1);
  // A shop list that is no list gives none.
  const auto odd = ReadMain(R"({"result":1,"arena_shop_list":{"oops":1}})");
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_TRUE(odd->shopList.empty());

  const auto choice = ReadMain(
      R"({"result":2,"reason":"SERVERERROR_ARENA_SET_TYPE","type_list":[-1,1,"1",0],"arena_reward":{"ARENA_LEVEL":4,"ARENA_EXP":300},)"
      R"("arena_data":{"ARENA_TYPE":0,"ARENA_LEVEL":10}})");
  ASSERT_TRUE(choice) << choice.error();
  EXPECT_EQ(choice->nArenaRank, -1);  // no "ARENA_RANK"
  EXPECT_EQ(choice->typeList, (std::vector<int>{-1, 1, 1, 0}));
  ASSERT_TRUE(choice->seasonReward);
  EXPECT_EQ(choice->seasonReward->nLevel, 4);
  EXPECT_EQ(choice->seasonReward->nExp, 300);
  EXPECT_FALSE(ReadMain("<html>busy</html>"));
}

TEST(ArenaCommands, AStartAnswerWithoutItsOpponentIsAnError) {
  EXPECT_FALSE(ReadStart(R"({"result":1})"));
  EXPECT_FALSE(ReadStart("not json"));
  const auto ok = ReadStart(
      R"({"result":1,"match_data":{"USER_ID":9101,"NAME":"Rival","LEVEL":10,"ARENA_LEVEL":10,"ARENA_STAR":0,"DEFENSE_TEAM":"429,10,1,1,1,1,0,0,0,0|#120"}})");
  ASSERT_TRUE(ok) << ok.error();
  EXPECT_EQ(ok->nArenaRank, -1);
  EXPECT_EQ(ok->strTeam, "429,10,1,1,1,1,0,0,0,0|#120");
}

}  // namespace arena_commands_test
