// The arena grade block (grade or rank number, icon, star row) and the master line's target
// rank and percentage in single precision.
#include "battle/hud/results/ArenaGradeBlock.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::GameObject;

TEST(ArenaMasterLine, TargetRankAndPercentInSinglePrecision) {
  struct Case {
    int rank, count, target, percent;
  } cases[] = {
      {1, 200, 0, 0},                          // the first-place text
      {5, 200, 1, 2},                          // ranks 2 to 10
      {10, 200, 1, 5},     {11, 200, 10, 5},   // up to 10 %
      {15, 200, 10, 7},    {50, 200, 20, 25},  // 0.1 x 200
      {50, 60, 42, 83},                        // 0.7 x 60 rounded up
      {150, 200, 140, 75},                     // 0.7 x 200
      {15, 40, 12, 37},                        // 0.3f x 40 is 12 in float (13 in double)
      {12, 20, 10, 60},                        // 0.5 x 20 is below 10
      {5, 40, 1, 12},                          // 12.5 % shows 12
      {20, 0, 10, 0},                          // no count: 0 % and target 10
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArenaGradeBlock::MasterTargetRank(c.rank, c.count), c.target) << c.rank << " of " << c.count;
    EXPECT_EQ(ArenaGradeBlock::MasterRankPercent(c.rank, c.count), c.percent) << c.rank << " of " << c.count;
  }
}

TEST(ArenaMasterLine, Texts) {
  engine::Engine engine;
  engine::ui::Localization::LoadCsv("EN",
                                    "ARENA_MASTER_1ST_REWARD_DESC,Keep first place\n"
                                    "ARENA_MASTER_REWARD_DESC,Reach rank {0}\nRANK_POSITION,Top\n");
  engine::ui::Localization::SetLocale("EN");
  EXPECT_EQ(ArenaGradeBlock::MasterRewardText(1, 200), "Keep first place");
  EXPECT_EQ(ArenaGradeBlock::MasterRewardText(150, 200), "Reach rank 140");
  EXPECT_EQ(ArenaGradeBlock::MasterPositionText(5, 40), "Top 12%");
}

TEST(ArenaGradeBlock, GradeWithStarsAndRankInBronze) {
  engine::Engine engine;
  GameObject* root = GameObject::Create("Grade");
  ArenaGradeBlock b = ArenaGradeBlock::Make(root, 120, 40, 5);
  auto star = [&](int row, int i) -> GameObject& {
    return b.i_objStarSet[row]->transform().Find(std::to_string(i))->gameObject();
  };
  auto starSprite = [&](int row, int i) { return star(row, i).GetComponent<engine::ui::Sprite>()->spriteName(); };

  b.ShowGrade(3, 2);
  EXPECT_EQ(b.i_spriteGrade->spriteName(), "arena_rank_34");
  EXPECT_EQ(b.i_labelGrade->text(), "3");
  EXPECT_FLOAT_EQ(b.i_labelGrade->gameObject().transform().localPosition().y, 98.0f);
  EXPECT_EQ(b.m_colorOutline.r, ArenaGradeBlock::GradeOutline().r);
  EXPECT_TRUE(b.i_objStarSet[0]->activeSelf());
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(star(0, i).activeSelf());
    EXPECT_EQ(starSprite(0, i), i < 2 ? "arena_rank_star_b" : "arena_rank_star_a") << i;
  }
  for (int r = 1; r < ArenaGradeBlock::kStarSets; ++r) EXPECT_FALSE(b.i_objStarSet[r]->activeSelf());

  // Grade 9: two stars in row 3, both earned.
  b.ShowGrade(9, 2);
  EXPECT_FALSE(b.i_objStarSet[0]->activeSelf());
  EXPECT_TRUE(b.i_objStarSet[3]->activeSelf());
  EXPECT_EQ(starSprite(3, 0), "arena_rank_star_b");
  EXPECT_EQ(starSprite(3, 1), "arena_rank_star_b");

  // A rank: the number higher up in bronze, the star rows as they were.
  b.ShowRank(0, 12);
  EXPECT_EQ(b.i_spriteGrade->spriteName(), "arena_rank_master");
  EXPECT_EQ(b.i_labelGrade->text(), "12");
  EXPECT_FLOAT_EQ(b.i_labelGrade->gameObject().transform().localPosition().y, 104.0f);
  EXPECT_EQ(b.m_colorOutline.r, ArenaGradeBlock::RankOutline().r);
  EXPECT_FLOAT_EQ(b.m_colorOutline.g, 100.0f / 255.0f);
  EXPECT_TRUE(b.i_objStarSet[3]->activeSelf());

  // Grades outside 1 to 10: no row at all.
  for (int grade : {0, 11, -1}) {
    b.ShowGrade(grade, 3);
    for (GameObject* set : b.i_objStarSet) EXPECT_FALSE(set->activeSelf()) << grade;
  }
  EXPECT_EQ(b.i_spriteGrade->spriteName(), "arena_rank_910");
}

}  // namespace
