// The ranking rows' rules: the badge, the star row of a ranking hero, the rank-change mark,
// the defence-war sort key and the own percentage, each against a table of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameui/ranking/RankRowRules.h"

namespace {

using Mark = RankRowRules::ChangeMark;

// Fusion paints stars red from the left, rarity keeps the next ones gold and the rest are clear:
// rarity 5 with fusion 2 gives two red, three gold, one clear. Fusion may exceed rarity, as 4 over
// 3 lights four stars. Skins turn lit stars into limit stars from the left, blue over red and gold
// over gold.
TEST(RankingRulesTest, StarsFollowRarityFusionAndSkins) {
  const struct {
    int slots, rarity, fusion, skins;
    std::vector<std::string> expected;
  } rows[] = {
      {6,
       5,
       2,
       0,
       {"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold", "team_thumb_star_gold",
        "team_thumb_star_gold", "team_thumb_star_clear"}},
      {6,
       3,
       4,
       1,
       {"limit_star_blue", "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_clear",
        "team_thumb_star_clear"}},
      // Five slots hide the sixth; limit stars on gold, never on clear.
      {5,
       4,
       0,
       6,
       {"limit_star_gold", "limit_star_gold", "limit_star_gold", "limit_star_gold", "team_thumb_star_clear", ""}},
  };
  // The list has six entries in every row; with five slots the last name is empty, not missing.
  for (const auto& r : rows)
    EXPECT_EQ(RankRowRules::Stars(6, r.slots, r.rarity, r.fusion, r.skins), r.expected) << r.rarity;
}

TEST(RankingRulesTest, TheRankChangeMarkShowsDirectionDifferenceOrNew) {
  const struct {
    int previous, current;
    bool own;
    // Marks an unchanged rank; no row sets it together with an arrow.
    bool change;
    Mark::Arrow arrow;
    bool isNew;
    int difference;
  } rows[] = {
      {5, 3, false, false, Mark::Arrow::GREEN_UP, false, 2},
      {3, 5, false, false, Mark::Arrow::RED_DOWN, false, 2},
      {0, 4, false, false, Mark::Arrow::GREEN_UP, true, 0},
      {4, 4, false, true, Mark::Arrow::NONE, false, 0},
      {0, 0, false, true, Mark::Arrow::NONE, false, 0},
      // The own guild shows nothing while unranked.
      {0, 0, true, false, Mark::Arrow::NONE, false, 0},
      {6, 0, true, false, Mark::Arrow::NONE, false, 0},
      {0, 4, true, false, Mark::Arrow::GREEN_UP, true, 0},
  };
  for (const auto& r : rows) {
    const Mark m = RankRowRules::Change(r.previous, r.current, r.own);
    EXPECT_EQ(m.changeShown, r.change) << r.previous << "->" << r.current;
    EXPECT_EQ(m.arrow, r.arrow) << r.previous << "->" << r.current;
    EXPECT_EQ(m.isNew, r.isNew) << r.previous << "->" << r.current;
    EXPECT_EQ(m.difference, r.difference) << r.previous << "->" << r.current;
  }
}

// The key is compared as text: rank padded to six digits, grade to two, then the last four digits
// of the id. Without padding, rank 10 would sort before rank 2.
TEST(RankingRulesTest, TheDefenceWarKeyOrdersRankThenGradeThenId) {
  EXPECT_EQ(RankRowRules::AwarSortKey(2, 5, 31234), "000002_05_1234");
  EXPECT_EQ(RankRowRules::AwarSortKey(2, 3, 49999), "000002_03_9999");
  EXPECT_LT(RankRowRules::AwarSortKey(2, 3, 49999), RankRowRules::AwarSortKey(2, 5, 31234));
  EXPECT_LT(RankRowRules::AwarSortKey(1, 12, 9), RankRowRules::AwarSortKey(2, 1, 9));
}

TEST(RankingRulesTest, ThePercentageNeedsAScoreAndACountAboveTheThreshold) {
  const struct {
    long long score;
    int rank, count, threshold;
    int expected;  // -1 hidden
  } rows[] = {
      {100, 7, 51, 50, 14}, {100, 7, 50, 50, -1}, {0, 7, 51, 50, -1},  {100, 1, 10, 10, -1},
      {100, 1, 11, 10, 10}, {100, 3, 4, -1, 75},  {100, 0, 0, -1, -1},
  };
  for (const auto& r : rows) {
    const auto p = RankRowRules::Percentage(r.score, r.rank, r.count, r.threshold);
    EXPECT_EQ(p.value_or(-1), r.expected) << r.rank << "/" << r.count;
  }
  EXPECT_STREQ(RankRowRules::Badge(1), "rank_tessar_01");
  EXPECT_STREQ(RankRowRules::Badge(3), "rank_tessar_03");
  EXPECT_STREQ(RankRowRules::Badge(0), "rank_tessar_04");
  EXPECT_STREQ(RankRowRules::Badge(4), "rank_tessar_04");
}

}  // namespace
