// The amounts of the skill effects a player reads off the battle: the element bonus of the
// ally heals, the cool-down cut on an ally, and the life share taken after a hit.
#include <gtest/gtest.h>

#include "SkillEffectCast.h"
#include "SkillFakes.h"

namespace {

using skill_test::Cast;

// Heals 16, 17, 18 and 110 heal power % of the caster's attack, and half as much again on an
// ally of the caster's own element.
TEST(SkillEffectHeal, AllyOfTheCastersElementGetsTheExtraHalf) {
  struct Row {
    int id;
    Properties casterElement, targetElement;
    int healed;
  };
  const Row rows[] = {
      {16, Properties::F, Properties::F, 300},  {16, Properties::F, Properties::W, 200},
      {17, Properties::W, Properties::W, 300},  {17, Properties::W, Properties::T, 200},
      {18, Properties::L, Properties::L, 300},  {18, Properties::L, Properties::K, 200},
      {110, Properties::T, Properties::T, 300}, {110, Properties::T, Properties::F, 200},
  };
  for (const Row& r : rows) {
    Cast c(r.id, 20.0f, {}, true);
    c.caster->m_heroStat.nProperty = r.casterElement;
    c.target->m_heroStat.nProperty = r.targetElement;
    c.Hit();
    c.Run(0.5);
    EXPECT_EQ(-c.Lost(), r.healed) << r.id << " " << static_cast<int>(r.targetElement);
  }
}

// Skill 60 takes its power in seconds off an ally's cool-down, never below 0.
TEST(SkillEffectCoolDown, SixtyShortensAnAllysCoolDownByItsPower) {
  const struct { float before, power, after; } rows[] = {{5.0f, 3.0f, 2.0f}, {2.0f, 3.0f, 0.0f}, {8.0f, 0.5f, 7.5f}};
  for (const auto& r : rows) {
    Cast c(60, r.power, {}, true);
    c.target->m_fSkillCoolTime = r.before;
    c.Hit();  // the cut is made as the hit lands, before the target's own countdown runs on
    EXPECT_FLOAT_EQ(c.target->m_fSkillCoolTime, r.after) << r.before << " " << r.power;
    EXPECT_EQ(c.Lost(), 0);
  }
}

// Skill 281 hits, then takes its sub power % of the life that is left after that hit.
TEST(SkillEffectLifeShare, TwoEightyOneTakesItsShareOfTheLifeLeftAfterTheHit) {
  const struct {
    float sub;
    int lost;
  } rows[] = {{0.0f, 200}, {10.0f, 200 + 4980}, {50.0f, 200 + 24900}};
  for (const auto& r : rows) {
    Cast c(281, 20.0f);
    c.skill->fSkillSubPowers.fill(r.sub);
    c.Hit();
    c.Run(1.5);
    EXPECT_EQ(c.Lost(), r.lost) << r.sub;
  }
}

}  // namespace
