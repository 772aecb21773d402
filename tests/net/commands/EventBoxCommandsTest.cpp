// The beginner, rental and gold box commands and the pickup's pick: the texts the server reads,
// and the readers on good answers and on broken ones (each broken answer is an error, never a
// half-read record).
#include <gtest/gtest.h>

#include "net/commands/EventBoxCommands.h"
#include "net/commands/PickupCommands.h"

namespace event_box_commands_test {

using namespace net::eventbox;

// A command without parameters still ends in "?", so its text keeps the "path?query" form with an
// empty query.
TEST(EventBoxCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(BoxMainText(), "ebox.main.php?");
  EXPECT_EQ(BoxRankText(), "ebox.rank.php?");
  EXPECT_EQ(BoxRewardText(), "ebox.reward.php?");
  EXPECT_EQ(RentalMainText(), "rental.main.php?");
  EXPECT_EQ(RentText(), "rental.rent.hero.php?");
  EXPECT_EQ(KeepText(), "rental.set.hero.php?");
  EXPECT_EQ(BeginnerMainText(), "beginner.main.php?");
  EXPECT_EQ(BeginnerDrawText(), "beginner.set.status.php?");
  EXPECT_EQ(BeginnerRewardText(1), "beginner.reward.php?status=1");
  EXPECT_EQ(net::pickup::RewardText(4), "pickup.reward.php?no=4");
}

// Shows how far the readers bend: which fields may be missing, and where numeric text stands for a
// number.
TEST(EventBoxCommands, GoodAnswersRead) {
  const auto box = ReadBoxMain(R"({"result":1,"sum":3000,"point":"2400","box_point":0,)"
                               R"("box_reward":[{"reward":"C_500"}],"acmlt_reward":[{"point":1000,"reward":"G_50"}]})");
  ASSERT_TRUE(box) << box.error();
  // The player's point is turned into a number from "2400", while the point of a reward row is
  // kept as text, here "1000".
  EXPECT_EQ(box->point, 2400);
  EXPECT_EQ(box->pointRewards[0].strPoint, "1000");
  const auto rank = ReadBoxRank(R"({"result":1,"rank":4,"score":3000,"eranking":[{"rank":1,"id":9,"score":18200,)"
                                R"("level":72,"name":"\"A\\u0020B\"","color":3,"hero":"429_0_1_1_1_0__0"},)"
                                R"({"rank":2,"id":8,"score":100}]})");
  ASSERT_TRUE(rank) << rank.error();
  ASSERT_EQ(rank->rows.size(), 2u);
  EXPECT_EQ(rank->rows[0].level, 72);
  EXPECT_EQ(rank->rows[0].color, 3);
  EXPECT_EQ(rank->rows[0].hero, "429_0_1_1_1_0__0");
  // A row without its level, colour, name or hero reads them empty.
  EXPECT_EQ(rank->rows[1].level, 0);
  EXPECT_EQ(rank->rows[1].color, 0);
  EXPECT_EQ(rank->rows[1].hero, "");
  // Searches instead of comparing whole names, so the checks cover just the removed quotes and the
  // decoded space.
  EXPECT_EQ(rank->rows[0].name.find('"'), std::string::npos);
  EXPECT_NE(rank->rows[0].name.find("A B"), std::string::npos);
  const auto opened = ReadBoxReward(
      R"({"result":1,"box_item":{"REWARD_KEY":"GACHA_5","REWARD_VALUE":1},"gacha_list":[11]})");
  ASSERT_TRUE(opened) << opened.error();
  EXPECT_EQ(*opened->rewardKey, "GACHA_5");
  EXPECT_EQ(net::box::ToString(opened->draw), "heroes 11");
  // A missing box_item is a good answer with no key, unlike a box_item of the wrong kind, which is
  // an error in the next test.
  EXPECT_FALSE(ReadBoxReward(R"({"result":1})")->rewardKey);
  const auto rental = ReadRentalMain(R"({"rhero":[671],"rent":0,"reward":0,"mslot_1":3,"cslot_1":3,)"
                                     R"("mslot_2":5,"cslot_2":"6","mslot_3":1,"cslot_3":0})");
  ASSERT_TRUE(rental) << rental.error();
  EXPECT_EQ(rental->heroId, 671);
  // Index 1 holds slot 2. Its count of 6, sent as text, is kept although mslot_2 is 5, so the
  // reader does not cap progress at the goal.
  EXPECT_EQ(rental->progress[1], 6);
  EXPECT_EQ(*ReadRent(R"({"rinven":[11009]})"), 11009);
  const auto draw = ReadBeginnerDraw(R"({"result":1,"gacha_list":[429,664],"is_get":429})");
  ASSERT_TRUE(draw) << draw.error();
  EXPECT_EQ(draw->heroes.size(), 2u);
  // A missing gacha_list means no heroes and is no error, but a list holding an entry such as
  // "two" is refused below.
  EXPECT_TRUE(ReadBeginnerDraw(R"({"result":1})")->heroes.empty());
  EXPECT_EQ(*net::pickup::ReadReward(R"({"reward":"G_100"})"), "G_100");
}

// The main box reader wants both reward lists, a numeric sum and a reward in each cell.
TEST(EventBoxCommands, BrokenAnswersAreErrors) {
  const std::string broken[] = {
      "not json",
      R"({"sum":1,"point":1,"box_reward":[{"reward":"C_1"}]})",      // no acmlt_reward
      R"({"sum":"x","point":1,"box_reward":[],"acmlt_reward":[]})",  // sum no number
      R"({"sum":1,"point":1,"box_reward":[{}],"acmlt_reward":[]})",  // cell without reward
  };
  for (const auto& text : broken) EXPECT_FALSE(ReadBoxMain(text)) << text;
  EXPECT_FALSE(ReadBoxRank(R"({"rank":1,"eranking":[{"rank":1,"score":3}]})"));  // row without id
  EXPECT_FALSE(ReadBoxReward(R"({"box_item":"GACHA_5"})"));
  // The hero comes from the rhero list, so an empty list or an entry that is no number leaves
  // nothing to show and is an error.
  EXPECT_FALSE(ReadRentalMain(R"({"rhero":[],"rent":0,"reward":0})"));
  EXPECT_FALSE(ReadRentalMain(R"({"rhero":["x"],"rent":0,"reward":0})"));
  // A goal for slot 1 without its count, and without the other slots, is not filled up with zeros.
  EXPECT_FALSE(ReadRentalMain(R"({"rhero":[1],"rent":0,"reward":0,"mslot_1":1})"));
  // An empty rinven has no first entry to return as the rented hero's inventory id.
  EXPECT_FALSE(ReadRent(R"({"rinven":[]})"));
  EXPECT_FALSE(ReadBeginnerMain(R"({"beginner_reward":[]})"));
  // Having the time is not enough: a reward row with only idx and reward is still refused.
  EXPECT_FALSE(ReadBeginnerMain(R"({"beginner_time":5,"beginner_reward":[{"idx":1,"reward":"429"}]})"));
  EXPECT_FALSE(ReadBeginnerDraw(R"({"gacha_list":[1,"two"]})"));
  EXPECT_FALSE(net::pickup::ReadReward(R"({"result":1})"));
}

}  // namespace event_box_commands_test
