// The skill start routine and the skill motions: charged strikes and their options, the
// passive ready timer, the special cast of skill 312, the leap's cap and its pause, and the
// sweep's single hits.
#include <gtest/gtest.h>

#include "SkillDeliveryFakes.h"
#include "battle/controller/CGameSpawnSystem.h"

using namespace battle_test;

namespace {

struct ChargeRun {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  explicit ChargeRun(SkillType type) { f.Start(caster, MakeSkill(type)); }
  void Strike() { caster->m_nAttackCount += 1; }
};

TEST(SkillStart, ChargeEndsAfterItsStrikes) {
  ChargeRun r(SkillType::ATTACK_3);
  ASSERT_TRUE(r.caster->m_isCharging);
  r.Strike();
  r.f.RunSeconds(0.1);
  r.Strike();
  r.f.RunSeconds(0.1);
  EXPECT_TRUE(r.caster->m_isCharging);
  r.Strike();
  r.f.RunSeconds(0.1);
  EXPECT_FALSE(r.caster->m_isCharging);
  EXPECT_FALSE(r.caster->m_isSkillMode);
  EXPECT_EQ(r.f.pool.returned["skill_ch"], 1);  // the charge effect went back
}

TEST(SkillStart, ChargeTimesOutOnUnpausedTimeOnly) {
  ChargeRun r(SkillType::ATTACK_3);
  r.Strike();
  r.Strike();
  r.f.RunSeconds(1.0);
  r.caster->m_isPause = true;
  r.f.RunSeconds(20.0);
  EXPECT_TRUE(r.caster->m_isCharging);
  r.caster->m_isPause = false;
  r.f.RunSeconds(13.5);
  EXPECT_TRUE(r.caster->m_isCharging);
  r.f.RunSeconds(1.0);
  EXPECT_FALSE(r.caster->m_isCharging);
}

TEST(SkillStart, OptionsComeOnceAtTheEndOrAtTheFirstStrike) {
  struct Case {
    SkillType type;
    int strikes;
    bool atFirst;
  };
  for (const Case& c : {Case{SkillType::ATTACK_1, 1, false}, Case{SkillType::ATTACK_2, 2, true},
                        Case{SkillType::ATTACK_3, 3, true}, Case{SkillType::ATTACK_5, 5, true}}) {
    ChargeRun r(c.type);
    r.Strike();
    r.f.RunSeconds(0.1);
    const bool charging = c.strikes > 1;
    EXPECT_EQ(r.caster->m_isCharging, charging);
    EXPECT_EQ(r.f.handOver.options.size(), 1u) << static_cast<int>(c.type);
    for (int i = 1; i < c.strikes; ++i) r.Strike();
    r.f.RunSeconds(0.2);
    EXPECT_FALSE(r.caster->m_isCharging);
    EXPECT_EQ(r.f.handOver.options.size(), 1u) << static_cast<int>(c.type);
  }
}

TEST(SkillStart, PassiveReadyTimerThenFullCoolDown) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  f.Unit(false, 3.0f);
  caster->m_fSkillMaxCoolTime = 10.0f;
  caster->m_fSkillCoolTime = 3.0f;
  auto s = MakeSkill(SkillType::PA_TEAM_ALL);
  s->fSkillSubValues[4] = 2.0f;
  f.Start(caster, s);
  EXPECT_FLOAT_EQ(caster->m_fPassiveSkillReadyMax, 2.0f);
  f.RunSeconds(1.0);
  caster->m_isPause = true;  // holds the ready timer
  const float held = caster->m_fPassiveSkillReady;
  f.RunSeconds(1.5);
  EXPECT_FLOAT_EQ(caster->m_fPassiveSkillReady, held);
  EXPECT_GT(held, 0.9f);
  caster->m_isPause = false;
  f.RunSeconds(1.1);
  EXPECT_FLOAT_EQ(caster->m_fPassiveSkillReady, 0.0f);
  EXPECT_GT(caster->m_fSkillCoolTime, 9.8f);  // restarted from its full length
}

TEST(SkillStart, Skill312IsSpecialEveryThirdCast) {
  for (int index : {3, 4, 6, 9}) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    CSkillTarget* enemy = f.Unit(false, 4.0f);
    caster->m_nSkillIndex = index;
    f.Start(caster, MakeSkill(SkillType::DASH_H, 312));
    f.RunSeconds(3.0);
    const bool special = index % 3 == 0;
    ASSERT_EQ(f.handOver.HitsOn(enemy).size(), 1u) << index;
    EXPECT_EQ(f.handOver.HitsOn(enemy)[0].nSkillCount, special ? 2 : 1) << index;
    if (special) {
      EXPECT_FLOAT_EQ(caster->PositionX(), -2.0f);
      EXPECT_EQ(f.pool.taken["fx1"], 1);  // at the target only, none at the caster
    } else {
      EXPECT_NEAR(caster->PositionX(), 2.0f, 0.01f);  // 2 short of the target
    }
    EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
  }
}

TEST(SkillMotion, LeapStopsShortAndResumesFromTheSameFraction) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, 0.0f);
  CSkillTarget* target = f.Unit(false, 10.0f);
  caster->m_fDistanceFactor = 0.0f;
  f.Start(caster, MakeSkill(SkillType::DASH_A));
  f.RunSeconds(0.2);
  const float midway = caster->PositionX();
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 9.0f);
  caster->m_isPause = true;
  f.RunSeconds(2.0);
  EXPECT_FLOAT_EQ(caster->PositionX(), midway);
  EXPECT_TRUE(f.handOver.hits.empty());
  caster->m_isPause = false;
  float farthest = 0.0f;
  for (int i = 0; i < 60 && caster->m_nAttackCount == 0; ++i) {
    f.engine.Frame();
    farthest = std::max(farthest, caster->PositionX());
  }
  EXPECT_EQ(caster->m_nAttackCount, 1);
  EXPECT_NEAR(farthest, 9.7f, 1e-4f);
  ASSERT_EQ(f.handOver.HitsOn(target).size(), 1u);
  EXPECT_TRUE(f.handOver.HitsOn(target)[0].isMain);
}

TEST(SkillMotion, SweepHitsEachOnceAndOnlyTheFirstIsMain) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -6.0f);
  f.Unit(false, 2.0f);
  f.Unit(false, 4.0f);
  f.Unit(false, 6.0f);
  f.Start(caster, MakeSkill(SkillType::DASH_B));
  f.RunSeconds(0.4);
  EXPECT_TRUE(caster->m_isSkillMode);
  f.RunSeconds(2.0);
  EXPECT_EQ(f.handOver.hits.size(), 3u);
  EXPECT_EQ(f.handOver.MainCount(), 1);
  EXPECT_TRUE(f.handOver.hits[0].isMain);
  EXPECT_EQ(caster->m_nAttackCount, 1);
  ASSERT_EQ(f.handOver.jumps.size(), 1u);
  EXPECT_EQ(f.handOver.jumps[0].animation, "skill4");
  EXPECT_FLOAT_EQ(f.handOver.jumps[0].position.x, -6.0f);
}

TEST(SkillMotion, DashWithoutFreeOpponentsUsesTheTargetsPlace) {
  struct Case {
    SkillType type;
    float effectX;  // where the motion's point lands
  };
  for (const Case& c : {Case{SkillType::DASH_I, 6.0f - 10.0f}, Case{SkillType::DASH_K, 6.0f}}) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    CSkillTarget* busy = f.Unit(false, 6.0f);
    busy->State(AIState::SkillAttack);  // standing, but not free
    caster->m_objTarget = busy;
    f.Start(caster, MakeSkill(c.type));
    f.RunSeconds(2.0);
    ASSERT_FALSE(f.handOver.jumps.empty()) << static_cast<int>(c.type);
    float furthest = -100.0f;
    for (engine::GameObject* o : f.pool.made)
      if (o->name() == (c.type == SkillType::DASH_I ? "fx2" : "fx1")) furthest = o->transform().position().x;
    EXPECT_FLOAT_EQ(furthest, c.effectX) << static_cast<int>(c.type);
  }
}

// A dash wears its effect until it ends and gives it back once, though the effect's own time
// (a one-shot skill effect, 1.5 s) runs out first: the pool does not get it back early and hand
// it to another holder, and the dash's end does not take it from that holder.
TEST(SkillMotion, ADashsWornEffectGoesBackOnceWhenTheDashEnds) {
  SkillFixture f;
  CGameSpawnSystem::SetPrefillForNextPool(false);
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<CGameSpawnSystem>();
  pool->AllocateObj("fx4", ASSETPATH::EFFECT_SKILL, 1);
  CSkillTarget* caster = f.Unit(true, -2.0f);
  caster->m_gamePool = pool;
  f.Start(caster, MakeSkill(SkillType::DASH));
  ASSERT_EQ(pool->FreeCount("fx4"), 0);
  f.RunSeconds(2.5);
  EXPECT_EQ(pool->FreeCount("fx4"), 0) << "given back while the dash wears it";
  // Another holder takes one of the key while the dash runs.
  engine::GameObject* other = pool->GetObject("fx4");
  ASSERT_NE(other, nullptr);
  other->SetActive(true);
  caster->m_nAttackCount += 1;  // the dash strikes and ends
  f.RunSeconds(0.2);
  EXPECT_FALSE(caster->m_isDashMode);
  EXPECT_TRUE(other->activeSelf()) << "the dash's end took the other holder's effect";
  EXPECT_EQ(pool->FreeCount("fx4"), 1);
  EXPECT_TRUE(caster->m_listAttackEffects.empty());
}

}  // namespace
