// The battle objects that carry a skill away from its caster: the area object's ticks and
// range, the skill missile's arrival, and the target shot's strike around its target.
#include <gtest/gtest.h>

#include "SkillFakes.h"
#include "battle/shots/CAreaObjScript.h"
#include "battle/shots/CSkillObjScript.h"
#include "battle/shots/CTargetShotObjScript.h"

namespace {

using battle_test::CSkillTarget;
using skill_test::Skill;
using skill_test::SkillFixture;

// Gathers what each area test shares: a caster with skill 318 at x = -5 and an area object at the
// origin. Construction does not start the area; a test places its enemies, runs a moment and then
// calls SetData, whose first tick lands inside that call.
struct AreaRun {
  SkillFixture f;
  skill_test::CSkillCaster* caster = nullptr;
  CAreaObjScript* area = nullptr;
  explicit AreaRun(float subPower) {
    auto skill = Skill(318);
    // Every slot gets the same value, so the outcome does not depend on which sub power the area
    // reads.
    skill->fSkillSubPowers.fill(subPower);
    caster = f.Caster(skill, true, -5.0f);
    // No cast runs in these tests, so the skill in use has to be set by hand.
    caster->m_currentSkillInfo = skill;
    // The object's name is also the key under which the pool counts its return.
    engine::GameObject* o = engine::GameObject::Create("area_318");
    o->transform().SetPosition({0, 0, 0});
    area = o->AddComponent<CAreaObjScript>();
  }
  // An opponent standing still at x.
  CSkillTarget* Enemy(float x) {
    CSkillTarget* u = f.Caster<CSkillTarget>(Skill(2), false, x);
    u->m_isStopMove = true;
    return u;
  }
};

// A sub power of 2.2 gives three ticks: one inside SetData, which leaves a count of 2, and two
// more after a second of fighting each.
TEST(AreaObject, ASubPowerOfTwoPointTwoHitsThreeTimesOncePerSecondOfBattle) {
  AreaRun r(2.2f);
  CSkillTarget* inside = r.Enemy(1.0f);
  r.f.Run(0.1);
  r.area->SetData(r.caster, 3);
  EXPECT_EQ(inside->skillHits.size(), 1u);  // at once
  EXPECT_EQ(r.area->m_nCount, 2);
  r.f.Run(0.9);
  EXPECT_EQ(inside->skillHits.size(), 1u);
  // The battle is not fighting: the next tick waits.
  r.f.controller().status = GameStatus::SKILL_TIME;
  // A whole second passes here, yet it must not count towards the next tick.
  r.f.Run(1.0);
  EXPECT_EQ(inside->skillHits.size(), 1u);
  r.f.controller().status = GameStatus::GAME;
  // The 0.9 s before the interruption and this 0.1 s make up the full second, so the second hit
  // falls due now.
  r.f.Run(0.1);
  EXPECT_EQ(inside->skillHits.size(), 2u);
  // Three seconds would hold three more ticks, but only one is left, so a total of 3 shows that
  // the count ends the area and not the time.
  r.f.Run(3.0);
  EXPECT_EQ(inside->skillHits.size(), 3u);
  EXPECT_FALSE(r.area->gameObject().activeSelf());  // used up and back in the pool
  EXPECT_EQ(r.f.b->pool.returned["area_318"], 1);
}

// With no ticks to give, the area must still switch itself off, or it would stay in the scene for
// good.
TEST(AreaObject, ASubPowerOfZeroHitsNobody) {
  AreaRun none(0.0f);
  CSkillTarget* t = none.Enemy(1.0f);
  none.f.Run(0.1);
  none.area->SetData(none.caster, -1);
  none.f.Run(0.5);
  EXPECT_TRUE(t->skillHits.empty());
  EXPECT_FALSE(none.area->gameObject().activeSelf());
}

TEST(AreaObject, AUnitExactlyAtTheRangeIsSpared) {
  AreaRun edge(1.0f);
  CSkillTarget* atRange = edge.Enemy(2.5f);
  // Standing on the other side of the centre, this unit shows that the distance counts and not the
  // sign of x: 2.4 is hit where 2.5 is not.
  CSkillTarget* within = edge.Enemy(-2.4f);
  edge.f.Run(0.1);
  edge.area->SetData(edge.caster, -1);
  EXPECT_TRUE(atRange->skillHits.empty());
  EXPECT_EQ(within->skillHits.size(), 1u);
}

// A sub power of 5 leaves ticks outstanding after the first, so the single hit at the end can only
// come from StopAll.
TEST(AreaObject, StopAllEndsTheTicksAndReturnsItAfterATenthOfUnpausedBattle) {
  AreaRun r(5.0f);
  CSkillTarget* t = r.Enemy(0.5f);
  r.f.Run(0.1);
  r.area->SetData(r.caster, -1);
  // The pause comes before StopAll so that the countdown to the return begins while already held.
  r.area->PauseAll(true);
  r.area->StopAll();
  r.f.Run(1.0);
  EXPECT_TRUE(r.area->gameObject().activeSelf());  // the countdown holds while paused
  r.area->PauseAll(false);
  // Long enough for several more ticks as well as the return, so a tick that survived StopAll
  // would show in the hit count.
  r.f.Run(3.0);
  EXPECT_FALSE(r.area->gameObject().activeSelf());
  EXPECT_EQ(t->skillHits.size(), 1u);
}

// Covers both ways of launching, MoveToDirect at 4 units and MoveTo at 6. Each must deliver
// exactly one hit and then switch its object off.
TEST(SkillMissile, DeliversTheHitOnArrivalAndGoesBack) {
  SkillFixture f;
  auto skill = Skill(7);
  auto* caster = f.Caster(skill, true, 0.0f);
  caster->m_currentSkillInfo = skill;
  CSkillTarget* straight = f.Caster<CSkillTarget>(Skill(2), false, 4.0f);
  CSkillTarget* curved = f.Caster<CSkillTarget>(Skill(2), false, 6.0f);
  // Returns the object and not the component, because the test later asks whether the object is
  // still active.
  auto launch = [&](CSkillTarget* t, bool direct) {
    engine::GameObject* o = engine::GameObject::Create("missile");
    auto* m = o->AddComponent<CSkillObjScript>();
    if (direct) m->MoveToDirect(t, caster, 2);
    else m->MoveTo(t, caster, 2);
    return o;
  };
  engine::GameObject* a = launch(straight, true);
  engine::GameObject* b = launch(curved, false);
  // Too short for the direct missile to cover its 4 units, so a hit made at launch would be caught
  // here.
  f.Run(0.3);
  EXPECT_TRUE(straight->skillHits.empty());
  f.Run(2.0);
  ASSERT_EQ(straight->skillHits.size(), 1u);
  ASSERT_EQ(curved->skillHits.size(), 1u);
  EXPECT_FALSE(straight->skillHits[0].isMain);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
}

// Holds a firer at the origin and a shot that is not yet fired. A test adds its opponents, then
// calls SetShotData and Shot in that order, since the first supplies what the second fires with.
struct ShotRun {
  SkillFixture f;
  skill_test::CSkillCaster* firer = nullptr;
  CTargetShotObjScript* shot = nullptr;
  ShotRun() {
    firer = f.Caster(Skill(9), true, 0.0f);
    firer->m_currentSkillInfo = firer->m_heroStat.activeSkillInfo;
    engine::GameObject* o = engine::GameObject::Create("target_razor_team");
    shot = o->AddComponent<CTargetShotObjScript>();
  }
};

// Distances are taken from the target at 5 and not from the firer: the unit at 6 is 1 away and is
// struck, the one at 8 is 3 away and is spared.
TEST(TargetShot, StrikesEveryUsableOpponentAroundTheTargetOneStepLater) {
  ShotRun r;
  auto* target = r.f.Caster<CSkillTarget>(Skill(2), false, 5.0f);
  auto* near = r.f.Caster<CSkillTarget>(Skill(2), false, 6.0f);
  auto* hidden = r.f.Caster<CSkillTarget>(Skill(2), false, 5.5f);
  auto* far = r.f.Caster<CSkillTarget>(Skill(2), false, 8.0f);
  r.f.Run(0.1);
  // At 5.5 this unit is nearer to the target than the one at 6 that is struck, so only the flag
  // can spare it.
  hidden->m_isHideTarget = true;
  r.shot->SetShotData(2.0f, 100, 1.0f, Properties::F, true, r.firer, true, 3, target, 1.0f);
  r.shot->Shot();
  // Shot only sets the strike going; the hits must wait for a later step.
  EXPECT_TRUE(target->skillHits.empty());
  r.f.Run(0.1);
  EXPECT_EQ(target->skillHits.size(), 1u);
  EXPECT_EQ(near->skillHits.size(), 1u);
  EXPECT_TRUE(hidden->skillHits.empty());
  EXPECT_TRUE(far->skillHits.empty());
  // One effect is taken for the whole strike, although two units are hit.
  EXPECT_EQ(r.f.b->pool.taken["attack_target_team"], 1);
}

TEST(TargetShot, WithoutATargetItAimsAtTheFirersTarget) {
  ShotRun r;
  auto* t = r.f.Caster<CSkillTarget>(Skill(2), false, 3.0f);
  r.f.Run(0.1);
  // The run above is what gives the firer its target. Without this check, a missing target would
  // look like a failure of the shot.
  ASSERT_EQ(r.firer->m_objTarget.Get(), t);
  r.shot->SetShotData(3.0f, 100, 1.0f, Properties::F, true, r.firer, true, -1, nullptr, 0.0f);
  r.shot->Shot();
  r.f.Run(0.1);
  EXPECT_EQ(t->skillHits.size(), 1u);
}

// No opponent is placed, so the firer has no target to fall back on either. The shot must still
// switch off, and it must not take a strike effect from the pool.
TEST(TargetShot, WithNoTargetAtAllItStrikesNothingAndGoesBack) {
  ShotRun none;
  none.f.Run(0.1);
  none.shot->SetShotData(3.0f, 100, 1.0f, Properties::F, true, none.firer, true, -1, nullptr, 0.0f);
  none.shot->Shot();
  none.f.Run(0.2);
  EXPECT_FALSE(none.shot->gameObject().activeSelf());
  EXPECT_EQ(none.f.b->pool.taken["attack_target_team"], 0);
}

}  // namespace
