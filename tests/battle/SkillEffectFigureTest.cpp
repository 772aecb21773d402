// The skill effects that act on a unit's figure rather than on the unit: the tornado's lift and
// shrink, effects hung on the figure, the giant's double size with its skin swap, and the
// sheep figure chosen by gender. The unit itself (its place, its targeting, its life gauge)
// stays where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SkillEffectCast.h"
#include "SkillFakes.h"
#include "battle/skill/SkillEffects.h"
#include "battle/unit/CUnitFigure.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace {

using skill_test::Cast;

// Reads the place and scale of the figure alone. Comparing it with the unit's own transform() is
// how the tests tell an effect on the figure from one on the unit. The unit must already have its
// figure, as there is no null check.
engine::Transform& FigureOf(CAIBaseScript* u) { return *u->i_objCharacter->transform(); }

// The last object the pool handed out under that key.
engine::GameObject* Taken(Cast& c, const std::string& key) {
  // Searched from the newest object back, so a key handed out several times gives its latest
  // object. The match is by object name, and a key that was never handed out gives null.
  const auto& made = c.f.b->pool.made;
  auto it = std::find_if(made.rbegin(), made.rend(), [&](engine::GameObject* o) { return o->name() == key; });
  return it == made.rend() ? nullptr : *it;
}

TEST(SkillEffectFigure, TheFigureHasItsOwnTransformUnderTheUnit) {
  Cast c(1);
  engine::Transform& figure = FigureOf(c.target);
  EXPECT_NE(&figure, &c.target->transform());
  EXPECT_EQ(figure.parent(), &c.target->transform());
  // The battle code's lookup and FigureOf have to agree, or the tests below could watch a
  // different transform from the one an effect moves.
  EXPECT_EQ(&skill_fx::FigureTransform(*c.target), &figure);
}

TEST(SkillEffectFigure, TheTornadoLiftsAndShrinksTheFigureWhileTheUnitStaysOnTheGround) {
  Cast c(293, 20.0f);
  c.skill->fSkillSubPowers.fill(1.3f);  // a rise of 1 s, then the fall of 0.3 s
  c.skill->strSkillEffect3 = "fx_third";
  c.Hit();
  // Game time, not frame count, because slow motion stretches the frames. 0.6 s falls inside the 1
  // s rise, and the height is checked as a range since RunGame stops on a whole frame.
  c.RunGame(0.6);
  engine::Transform& figure = FigureOf(c.target);
  EXPECT_FLOAT_EQ(figure.localScale().x, 0.7f);
  EXPECT_GT(figure.localPosition().y, 2.0f);
  EXPECT_LE(figure.localPosition().y, 4.0f);
  EXPECT_FLOAT_EQ(figure.localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(c.target->transform().position().y, 0.0f);  // the unit is not lifted
  EXPECT_FLOAT_EQ(c.target->transform().localScale().x, 1.0f);
  engine::GameObject* effect = Taken(c, "fx_third");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().parent(), &figure);  // carried up with the figure
  EXPECT_FLOAT_EQ(effect->transform().localScale().x, 1.0f);
  // The effect keeps its local scale of 1 and takes the shrink from its parent: 1.0 * 0.7 = 0.7.
  EXPECT_FLOAT_EQ(effect->transform().lossyScale().x, 0.7f);
  // The rise stops at 4 units; the fall brings the figure back at its own scale.
  c.RunGame(0.35);
  EXPECT_NEAR(figure.localPosition().y, 4.0f, 1e-4f);
  // 0.6 + 0.35 + 0.6 = 1.55 s in all, past the 1.3 s of rise and fall, so the figure must be down
  // again.
  c.RunGame(0.6);
  EXPECT_FLOAT_EQ(figure.localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(figure.localScale().x, 1.0f);
  EXPECT_FALSE(c.target->m_isStopStatus);
  EXPECT_EQ(c.f.b->pool.returned["fx_third"], 1);
  // Detached as well as returned: an effect left under the figure would go on moving and scaling
  // with it.
  EXPECT_EQ(effect->transform().parent(), nullptr);
}

TEST(SkillEffectFigure, AUnitDyingInTheTornadoStillFallsAndIsPutBack) {
  Cast c(293, 20.0f);
  c.skill->fSkillSubPowers.fill(1.3f);
  // A factor other than 1 shows whether the figure gets its own scale back or is merely reset to
  // 1.
  c.target->m_fScaleFactor = 1.2f;
  c.Hit();
  c.RunGame(0.5);
  // The unit has to be in the air when it dies, otherwise the height of 0 at the end would prove
  // nothing.
  ASSERT_GT(FigureOf(c.target).localPosition().y, 1.0f);
  // Far beyond the 50000 life the target starts with, so the tornado's own damage does not matter
  // to the death.
  c.target->SkillSetLife(c.caster, -1000000, 0, true, true, false, false, false);
  ASSERT_EQ(c.target->State(), AIState::Die);
  c.RunGame(1.5);
  EXPECT_EQ(c.target->State(), AIState::Die);  // left alone
  EXPECT_FLOAT_EQ(FigureOf(c.target).localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(FigureOf(c.target).localScale().x, 1.2f);  // its own scale factor
  EXPECT_FALSE(c.target->m_isStopStatus);
}

TEST(SkillEffectFigure, TwoNinetyEightFiveHitsThenTheFigureEffectsUnlessUnmovable) {
  struct Row {
    const char* what;
    UnitType kind;
    int heroId;
    // Also selects the branch below: 6 means the figure effects and the last hit are expected, 5
    // that neither is.
    int expectedHits;
  };
  const Row rows[] = {
      {"a plain unit: five hits and the last", UnitType::A, 100, 6},
      {"a tower: five hits", UnitType::BT, 100, 5},
      {"a dragon: five hits", UnitType::G, 100, 5},
      {"a hero id above 9000: five hits", UnitType::A, 9001, 5},
  };
  for (const Row& r : rows) {
    Cast c(298, 20.0f, {2.0f});
    c.skill->fSkillSubPowers.fill(1.0f);
    c.skill->strSkillEffect3 = "fx_third";
    c.skill->strSkillEffect4 = "fx_fourth";
    c.target->m_heroData->nUnitType = r.kind;
    c.target->m_heroData->nHeroId = r.heroId;
    c.Hit();
    int hits = 0, last = c.target->m_nLife;
    const float start = engine::Time::time();
    bool looked = false;
    while (engine::Time::time() < start + 3.0f) {
      c.Run(1.0 / 30.0);
      // A hit is counted as a change of life between two frames, so hits landing within one frame
      // would count once.
      if (c.target->m_nLife != last) ++hits;
      last = c.target->m_nLife;
      // Looks once, after the fifth hit and before the sixth. The rows with five hits are left out
      // because they take no third effect, and Taken would give null.
      if (!looked && hits == 5 && r.expectedHits == 6 && engine::Time::time() > start + 1.0f) {
        // During the wait: the third effect hangs on the figure.
        looked = true;
        engine::GameObject* third = Taken(c, "fx_third");
        ASSERT_NE(third, nullptr) << r.what;
        EXPECT_EQ(third->transform().parent(), &FigureOf(c.target)) << r.what;
      }
    }
    // Proves that the wait was really seen; without it, the parent check inside the loop could be
    // skipped unnoticed.
    EXPECT_EQ(looked, r.expectedHits == 6) << r.what;
    EXPECT_EQ(hits, r.expectedHits) << r.what;
    const bool moved = r.expectedHits == 6;
    EXPECT_EQ(c.f.b->pool.taken["fx_third"], moved ? 1 : 0) << r.what;
    EXPECT_EQ(c.f.b->pool.returned["fx_third"], c.f.b->pool.taken["fx_third"]) << r.what;
    EXPECT_EQ(c.f.b->pool.taken["fx_fourth"], moved ? 1 : 0) << r.what;
    if (moved) {
      // The last hit is sub[0] times the power; the fourth effect stays on the figure, off the list.
      engine::GameObject* fourth = Taken(c, "fx_fourth");
      EXPECT_EQ(fourth->transform().parent(), &FigureOf(c.target)) << r.what;
      EXPECT_FLOAT_EQ(fourth->transform().localPosition().z, -0.6f) << r.what;
      EXPECT_TRUE(fourth->activeSelf()) << r.what;
      EXPECT_TRUE(c.target->m_listAttackEffects.empty()) << r.what;
    }
  }
}

TEST(SkillEffectFigure, ThreeONineFirstShotOnlyCharmsLaterShotsHitAgainFromTheFigure) {
  struct Row {
    int shot;
    int expectedLoss;  // 200 a hit
  };
  for (const Row& r : {Row{1, 200}, Row{2, 400}}) {
    Cast c(309, 20.0f, {2.0f, 0.5f});
    c.skill->strSkillEffect3 = "fx_third";
    c.Hit(true, -1, r.shot);
    // Either shot charms and takes 200 at once (20 % of attack 1000). The second shot's further
    // 200 must still be outstanding here and land within the next second: 200 + 200 = 400.
    c.RunGame(0.2);
    EXPECT_GT(c.target->m_fCharmTime, 0.0f) << r.shot;
    EXPECT_EQ(c.Lost(), 200) << r.shot;
    if (r.shot > 1) {
      engine::GameObject* third = Taken(c, "fx_third");
      ASSERT_NE(third, nullptr);
      EXPECT_EQ(third->transform().parent(), &FigureOf(c.target));
    }
    c.RunGame(1.0);
    EXPECT_EQ(c.Lost(), r.expectedLoss) << r.shot;
    EXPECT_EQ(c.f.b->pool.taken["fx_third"], r.shot > 1 ? 1 : 0) << r.shot;
    EXPECT_EQ(c.f.b->pool.returned["fx_third"], c.f.b->pool.taken["fx_third"]) << r.shot;
  }
}

TEST(SkillEffectFigure, TwoNinetyHangsItsEffectOnTheFigureAtItsOwnScale) {
  Cast c(290, 20.0f);
  c.skill->fSkillSubPowers.fill(1.0f);
  c.skill->strSkillEffect3 = "fx_third";
  // The pooled object is built at scale 3, so an effect that set the scale to 1 or to any other
  // size would show.
  c.f.b->pool.builders["fx_third"] = [](engine::GameObject& o) {
    o.transform().SetLocalScale(engine::Vec3(3.0f, 3.0f, 3.0f));
  };
  c.Hit();
  c.Run(0.1);
  engine::GameObject* third = Taken(c, "fx_third");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->transform().parent(), &FigureOf(c.target));
  EXPECT_FLOAT_EQ(third->transform().localScale().x, 3.0f);  // no scale change
}

TEST(SkillEffectFigure, TwoSixtyCarriesItsSecondEffectThroughTheWaitAndDoesWithoutOne) {
  for (const char* second : {"fx_second", ""}) {
    Cast c(260, 20.0f);
    c.skill->fSkillSubPowers.fill(2.0f);
    c.skill->strSkillEffect2 = second;
    c.Hit();
    c.RunGame(0.5);
    engine::GameObject* effect = Taken(c, "fx_second");
    if (*second) {
      ASSERT_NE(effect, nullptr);
      // Hung on the unit itself, unlike the effects above that hang on its figure.
      EXPECT_EQ(effect->transform().parent(), &c.target->transform());  // follows the target
    }
    // Nothing is lost in the first 0.5 s; the whole 200 has to come between 0.5 s and 1.5 s, with
    // the reflux set by then.
    EXPECT_EQ(c.Lost(), 0) << second;
    c.RunGame(1.0);
    EXPECT_EQ(c.Lost(), 200) << second;
    EXPECT_GT(c.target->m_fRefluxTime, 0.0f) << second;
    if (*second) {
      EXPECT_EQ(effect->transform().parent(), nullptr);
    }
  }
}

// A skeleton with the skill skin of the giant.
const char* kSkinnedSkeleton = R"({"skins": ["default", "normal", "normal_skill"],
  "animations": {"normal": {"duration": 1.0}, "walk": {"duration": 1.0}}})";

TEST(SkillEffectFigure, ThreeSixteenShowsDoubleSizeInItsSkillSkinUntilItsBuffEnds) {
  for (bool removed : {false, true}) {
    Cast c(316, 20.0f, {2.0f});
    c.skill->fSkillSubPowers.fill(10.0f);
    // Shows that the double size is absolute: 2.0, not 2 * 1.1 = 2.2. The end must then bring back
    // 1.1, not 1.
    c.caster->m_fScaleFactor = 1.1f;
    auto* figure = static_cast<CUnitFigure*>(c.caster->i_objCharacter)->figure();
    // Set before the cast, so that the figure has a skill skin to change into and is wearing
    // "normal" to return to.
    figure->SetSkeleton(engine::figure::SkeletonData::Parse(kSkinnedSkeleton), "normal");
    c.Self();
    c.Run(0.5);
    EXPECT_FLOAT_EQ(FigureOf(c.caster).localScale().x, 2.0f) << removed;
    EXPECT_FLOAT_EQ(c.caster->transform().localScale().x, 1.0f) << removed;  // the unit keeps its size
    EXPECT_EQ(figure->skin(), "normal_skill") << removed;
    // The second way for the buff to end: clearing the flag must undo size and skin by 0.7 s,
    // while the other pass lets it run out and looks at 2.5 s.
    if (removed) c.caster->m_isEnableBuff = false;
    c.Run(removed ? 0.2 : 2.0);
    EXPECT_FLOAT_EQ(FigureOf(c.caster).localScale().x, 1.1f) << removed;
    EXPECT_EQ(figure->skin(), "normal") << removed;
  }
}

TEST(SkillEffectFigure, TheGiantsOfSeventyNineAndEightyNineDoubleTheFigureNotTheUnit) {
  for (int id : {79, 89}) {
    Cast c(id, 2.0f, {10.0f, 10.0f, 10.0f}, true);  // two seconds
    // As with 316, the size does not build on the unit's factor: 2.0, not 2 * 0.9 = 1.8, and 0.9
    // again at 3 s, after the two seconds are over.
    c.target->m_fScaleFactor = 0.9f;
    c.Hit();
    c.Run(0.5);
    EXPECT_FLOAT_EQ(FigureOf(c.target).localScale().x, 2.0f) << id;
    EXPECT_FLOAT_EQ(c.target->transform().localScale().x, 1.0f) << id;
    c.Run(2.5);
    EXPECT_FLOAT_EQ(FigureOf(c.target).localScale().x, 0.9f) << id;
    EXPECT_FLOAT_EQ(c.target->transform().localScale().x, 1.0f) << id;
  }
}

TEST(SkillEffectFigure, TwoFiftyNineTurnsTheMainTargetIntoTheSheepOfItsGender) {
  struct Row {
    GENDER gender;
    bool main;
    float chance;
    const char* expected;
  };
  const Row rows[] = {
      {GENDER::MALE, true, 0.0f, "hero_10002"},
      {GENDER::FEMALE, true, 0.0f, "hero_10003"},
      {GENDER::NONE, true, 0.0f, "hero_10003"},
      {GENDER::MALE, false, 0.0f, ""},  // another target only by chance
  };
  for (const Row& r : rows) {
    Cast c(259, 20.0f, {r.chance});
    c.skill->fSkillSubPowers.fill(1.0f);
    c.target->m_heroData->nGender = r.gender;
    // A roll of 0.99 fails a chance of 0, so the last row keeps its figure. The main target
    // changes under the same roll, which shows that it does not depend on chance.
    c.f.controller().defaultRoll = 0.99f;
    c.Hit(r.main);
    c.RunGame(0.5);
    EXPECT_EQ(c.target->i_objCharacter->WornSkeleton(), r.expected) << static_cast<int>(r.gender) << r.main;
    c.RunGame(2.0);
    EXPECT_EQ(c.target->i_objCharacter->WornSkeleton(), "") << "its own figure again";
  }
}

}  // namespace
