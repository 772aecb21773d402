// Wave buffs run at the fight's start and the death buffs of a fallen ally.
#include <gtest/gtest.h>

#include "battle/unit/LeaderBuffTable.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// Indexes into m_fProtectedAttackType; an enumeration has to be cast before it can index the
// array. In these tests a negative entry is a weakness, a positive one a protection, and 0 is
// neutral.
constexpr int kStun = static_cast<int>(AttackType::STUN);
constexpr int kKnock = static_cast<int>(AttackType::KNOCKBACK);
constexpr int kSlow = static_cast<int>(AttackType::SLOW);

// Fixture for buffs on a single enemy-side unit. Unit() spawns it with 1000 life and 100 attack,
// so the expected numbers read as plain shares of those.
class UnitBuff : public ::testing::Test {
 protected:
  BattleFixture f;
  CAIBaseScript* Unit(UnitType type = UnitType::A) {
    HeroInfo h = MakeHero(1000, 100);
    h.nUnitType = type;
    // A high default roll lets chance tests such as avoid fail, which keeps the life values exact.
    // It is set before the spawn so that it also holds during set-up.
    f.controller.defaultRoll = 0.99f;
    return f.Spawn(h, false, 0.0f, 0, false);
  }
  // Applies a wave buff by its type number and power, with the other arguments fixed. Some types
  // act at once, others wait in delegateOneTimeBuff until Go().
  static void Wave(CAIBaseScript* u, int type, float power) { u->SetLeaderSkillBuff(nullptr, type, power, 0, 1, 0); }
};

// The power is the share of life that is left: 0.7 of 1000 gives 700. This type acts without Go()
// and leaves nothing in the queue.
TEST_F(UnitBuff, Wave1090TakesTheWeakShareOfLifeAtOnce) {
  auto* u = Unit();
  Wave(u, 1090, 0.7f);
  f.RunSeconds(0.05);
  EXPECT_EQ(u->m_nLife, 700);
  EXPECT_TRUE(u->delegateOneTimeBuff.empty());
}

// The buff is queued, then Go() runs it and empties the queue. It sets the protections to -10,
// knockback excepted, raises m_nNurf and takes the weak_status effect from the pool.
TEST_F(UnitBuff, Wave1196WeakensAllButKnockbackOnceAtGo) {
  auto* u = Unit();
  Wave(u, 1196, 0);
  ASSERT_EQ(u->delegateOneTimeBuff.size(), 1u);
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], 0.0f);  // nothing before the fight starts
  u->Go();
  EXPECT_TRUE(u->delegateOneTimeBuff.empty());
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], -10.0f);
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kKnock], 0.0f);
  EXPECT_EQ(u->m_nNurf, 1);
  EXPECT_EQ(f.pool.taken["weak_status"], 1);
  u->Go();  // a second start runs nothing more
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], -10.0f);
  // When the weakness is lifted the protections come back.
  u->m_nNurf = 0;
  // Clearing m_nNurf does nothing by itself; the unit notices it while the battle runs and then
  // restores the protections, so some time has to pass before the check.
  f.RunSeconds(0.1);
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], 0.0f);
}

// Same buff as above, but for unit types BT and G the queued action changes neither the
// protections nor m_nNurf.
TEST_F(UnitBuff, WeakStatusLeavesTowersAndDragonsAlone) {
  for (UnitType t : {UnitType::BT, UnitType::G}) {
    auto* u = Unit(t);
    Wave(u, 1196, 0);
    u->Go();
    EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], 0.0f);
    EXPECT_EQ(u->m_nNurf, 0);
  }
}

// The reflux time is a fixed 7 seconds here: the power passed is 0 and plays no part, unlike type
// 1222, which takes its time from the power.
TEST_F(UnitBuff, Wave1202Reflux7) {
  auto* u = Unit();
  Wave(u, 1202, 0);
  u->Go();
  EXPECT_FLOAT_EQ(u->m_fRefluxTime, 7.0f);
}

// One buff queues three separate actions, and Go() runs them together. Stun is the exempt kind
// here, where type 1196 exempts knockback. The power of 4 becomes the length of both the reflux
// and the over-cost time.
TEST_F(UnitBuff, Wave1222WeakensAllButStunThenRefluxAndOverCost) {
  auto* u = Unit();
  Wave(u, 1222, 4.0f);
  EXPECT_EQ(u->delegateOneTimeBuff.size(), 3u);
  u->Go();
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], 0.0f);
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kSlow], -10.0f);
  EXPECT_FLOAT_EQ(u->m_fRefluxTime, 4.0f);
  EXPECT_FLOAT_EQ(u->m_fOverCostManaTime, 4.0f);
}

// Skill power starts at 1. Only C, D and E take the buff's 1.5; A, B and BT keep 1.
TEST_F(UnitBuff, Wave1224RaisesSkillPowerOfTypesCToE) {
  const std::pair<UnitType, float> cases[] = {{UnitType::A, 1.0f}, {UnitType::B, 1.0f}, {UnitType::C, 1.5f},
                                              {UnitType::D, 1.5f}, {UnitType::E, 1.5f}, {UnitType::BT, 1.0f}};
  for (auto [type, expect] : cases) {
    auto* u = Unit(type);
    Wave(u, 1224, 1.5f);
    u->Go();
    EXPECT_FLOAT_EQ(u->m_fSkillPower, expect) << static_cast<int>(type);
  }
}

TEST_F(UnitBuff, UnknownTypeDoesNothingAndTableTakesNewTypes) {
  auto* u = Unit();
  Wave(u, 4242, 9.0f);
  EXPECT_TRUE(u->delegateOneTimeBuff.empty());
  EXPECT_EQ(u->m_heroStat.nAttack, 100);
  // A handler registered under a new number is reached through the same SetLeaderSkillBuff call as
  // the built-in types. This one changes the unit directly instead of queuing, so attack goes from
  // 100 to 109 without Go().
  LeaderBuffTable::Shared().Register(4243, [](CAIBaseScript& unit, const LeaderBuffArgs& a) {
    unit.m_heroStat.nAttack += static_cast<int>(a.fBuffPower);
  });
  Wave(u, 4243, 9.0f);
  EXPECT_EQ(u->m_heroStat.nAttack, 109);
}

// The power is the period in seconds. While it lasts, the protections stand at 2 and a hit of 100
// takes no life; after it, the same hit leaves 900.
TEST_F(UnitBuff, DeathBuff187ProtectsForItsPowerUnpaused) {
  auto* u = Unit();
  u->DoDieLeaderBuff(187, 1.0f);
  EXPECT_EQ(f.pool.taken["supersuperman"], 1);
  EXPECT_EQ(u->BuffCount(), 1);
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], 2.0f);
  u->SetLife(-100, nullptr, false, false, true, false, false);
  EXPECT_EQ(u->m_nLife, 1000);
  u->PauseAll(true);
  f.RunSeconds(2.0);  // a pause does not use the period up
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], 2.0f);
  u->PauseAll(false);
  // The 2 seconds spent paused are longer than the whole 1-second period, yet the protection must
  // still be there. Another 1.1 seconds unpaused ends it and drops the buff count back to 0.
  f.RunSeconds(1.1);
  EXPECT_FLOAT_EQ(u->m_fProtectedAttackType[kStun], 0.0f);
  EXPECT_EQ(u->BuffCount(), 0);
  u->SetLife(-100, nullptr, false, false, true, false, false);
  EXPECT_EQ(u->m_nLife, 900);
}

TEST_F(UnitBuff, DeathBuff32RaisesAttackFor5Seconds) {
  auto* u = Unit();
  u->DoDieLeaderBuff(32, 25.0f);
  EXPECT_EQ(u->m_heroStat.nAttack, 125);
  EXPECT_EQ(u->BuffCount(), 1);
  // The two checks, at 4.9 and 5.1 seconds, close in on the 5-second end. Attack must return to
  // exactly 100, so the buff takes back just what it added.
  f.RunSeconds(4.9);
  EXPECT_EQ(u->m_heroStat.nAttack, 125);
  f.RunSeconds(0.2);
  EXPECT_EQ(u->m_heroStat.nAttack, 100);
  EXPECT_EQ(u->BuffCount(), 0);
  u->DoDieLeaderBuff(99, 25.0f);  // other types do nothing
  EXPECT_EQ(u->m_heroStat.nAttack, 100);
  EXPECT_EQ(u->BuffCount(), 0);
}

// Shields add up, in the amount and in the maximum alike. Invulnerability does not add up: a
// shorter time leaves the running one alone and a longer one replaces it, so 2, 1 and 3 give 2, 2
// and 3.
TEST_F(UnitBuff, ShieldStacksAndSuperManKeepsTheLonger) {
  auto* u = Unit();
  u->DoShield(100);
  u->DoShield(50);
  EXPECT_EQ(u->m_nHPShield, 150);
  EXPECT_EQ(u->m_nMaxHPShield, 150);
  u->SetLife(-75, nullptr, false, false, true, false, false);
  // The hit of 75 comes off the shield, so the gauge is 75 / 150 = 0.5.
  EXPECT_FLOAT_EQ(u->HPShieldGage(), 0.5f);
  u->DoSuperMan(2.0f, false);
  u->DoSuperMan(1.0f, false);
  EXPECT_FLOAT_EQ(u->m_fSuperManTime, 2.0f);
  u->DoSuperMan(3.0f, false);
  EXPECT_FLOAT_EQ(u->m_fSuperManTime, 3.0f);
}

// The option values are read while the unit is set up, so they must be in the HeroInfo before
// Spawn. The attack distance option of 0.5 is added to the hero's own distance, giving 1.5.
TEST_F(UnitBuff, OptionStatsAndLifeRemindAtSetUp) {
  HeroInfo h = MakeHero(1000, 100);
  h.fOptionCriticalPower = 2.5f;
  h.fOptionCriticalFactor = 0.1f;
  h.fOptionAvoidFactor = 0.05f;
  h.fOptionDefenseFactor = 0.2f;
  h.fOptionAttackSpeed = 0.8f;
  h.fOptionAttackDistance = 0.5f;
  h.fLifeRemind = 0.5f;
  // The stage has to be chosen before the spawn, because set-up decides by it which leader buffs
  // and luck apply.
  f.controller.stage = StageType::MAZE;
  auto* u = f.Spawn(h, true, 0.0f, 0, false);
  EXPECT_FLOAT_EQ(u->m_fCriticalPower, 2.5f);
  EXPECT_FLOAT_EQ(u->m_fCriticalFactor, 0.1f);
  EXPECT_FLOAT_EQ(u->m_fAvoidFactor, 0.05f);
  EXPECT_FLOAT_EQ(u->m_fDefenceFactor, 0.2f);
  EXPECT_FLOAT_EQ(u->m_heroStat.fAttackSpeed, 0.8f);
  EXPECT_FLOAT_EQ(u->m_heroStat.fAttackDistance, 1.5f);
  EXPECT_EQ(u->m_nLife, 501);  // nearest of (0.5 + 0.001) x 1000
  EXPECT_EQ(f.controller.statBuffs, 1);
  EXPECT_EQ(f.controller.luck, 0);  // luck only in story stages
}

TEST_F(UnitBuff, LeaderBuffRoutingByStage) {
  // The counts are how often one spawn asks the fake controller for the side's stat buffs, the
  // enemy's stat buffs and luck.
  struct Case {
    StageType stage;
    bool team;
    int statBuffs, enemyBuffs, luck;
  };
  // In these rows luck comes only to a team unit in NORMAL, and enemy buffs only to an enemy unit
  // in PVP. RAID buffs the team unit but not the enemy one, and SKY_ARENA asks for none of the
  // three.
  const Case cases[] = {
      {StageType::NORMAL, true, 1, 0, 1},    {StageType::NORMAL, false, 0, 0, 0}, {StageType::PVP, false, 0, 1, 0},
      {StageType::ARENA, true, 1, 0, 0},     {StageType::RAID, false, 0, 0, 0},   {StageType::RAID, true, 1, 0, 0},
      {StageType::SKY_ARENA, true, 0, 0, 0}, {StageType::AWAR, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    f.controller.stage = c.stage;
    // The fixture's controller is shared by all rows and its counters add up, so they are cleared
    // before each spawn.
    f.controller.statBuffs = f.controller.statBuffsEnemy = f.controller.luck = 0;
    f.Spawn(MakeHero(), c.team, 0.0f, 0, false);
    EXPECT_EQ(f.controller.statBuffs, c.statBuffs) << static_cast<int>(c.stage) << c.team;
    EXPECT_EQ(f.controller.statBuffsEnemy, c.enemyBuffs) << static_cast<int>(c.stage) << c.team;
    EXPECT_EQ(f.controller.luck, c.luck) << static_cast<int>(c.stage) << c.team;
  }
}

}  // namespace

namespace {

// The buffs build on one another, so the order of calls matters: attack goes 100 x 1.2 = 120, then
// x 1.5 = 180, then x 1.1 = 198. Defence ends at 50 x 1.1 = 55, which shows that the two earlier
// buffs left it alone.
TEST(UnitModeBuff, StageSkyArenaAndDefenceWarScaleStats) {
  BattleFixture f;
  auto* u = f.Spawn(MakeHero(1000, 100), true, 0.0f, 0, false);
  u->m_heroStat.nDefense = 50;
  u->SetStageStatBuff(0.0f);  // no power given: 0.2
  EXPECT_EQ(u->m_heroStat.nAttack, 120);
  EXPECT_EQ(u->m_heroStat.nHP, 1200);
  EXPECT_EQ(u->m_nLife, 1200);  // a full unit stays full
  SkyArenaWaveBuff sky;
  sky.nBuffType = 3;
  sky.nBuffPower = 50;
  u->SetSkyArenaWaveBuff(&sky);
  EXPECT_EQ(u->m_heroStat.nAttack, 180);
  // Neither type 19 nor a null buff may change the attack, which stays at 180.
  sky.nBuffType = 19;
  u->SetSkyArenaWaveBuff(&sky);
  u->SetSkyArenaWaveBuff(nullptr);
  EXPECT_EQ(u->m_heroStat.nAttack, 180);
  u->SetAWarBuff(11);  // +10 %
  EXPECT_EQ(u->m_heroStat.nAttack, 198);
  EXPECT_EQ(u->m_heroStat.nDefense, 55);
  HeroInfo tower = MakeHero();
  tower.nUnitType = UnitType::BT;
  auto* t = f.Spawn(tower, false, 5.0f, 0, false);
  // A unit of type BT gets nothing from this buff, so its attack stays at 100.
  t->SetAWarBuff(11);
  EXPECT_EQ(t->m_heroStat.nAttack, 100);
}

// The jump is over within 0.6 seconds and ends exactly on the target place. The unit's original
// position moves along with it, so the new place becomes its home.
TEST(UnitModeBuff, JumpThrowsTheUnitToItsPlace) {
  BattleFixture f;
  auto* u = f.Spawn(MakeHero(), true, 0.0f, 0, false);
  u->MoveToJumpPosition(3.0f);
  f.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(u->PositionX(), 3.0f);
  EXPECT_FLOAT_EQ(u->m_originalPosition.x, 3.0f);
}

}  // namespace

namespace {

// The ring belongs to a BEASTKIN unit and is asked for once, at the first set-up. Later set-ups
// reuse it, and its step history shows each change the unit passes on.
TEST(UnitBeastkin, RingMadeOnceStepsUpToFiveAndGoesForOtherUnits) {
  BattleFixture f;
  HeroInfo h = MakeHero();
  h.nHeroId = 77;
  h.nUnitSType = UnitSType::BEASTKIN;
  auto* u = f.Spawn(h, true, 0.0f, 0, false);
  ASSERT_EQ(f.controller.rings.size(), 1u);
  FakeRing& ring = *f.controller.rings[0];
  EXPECT_EQ(ring.heroId, 77);
  EXPECT_EQ(ring.steps, std::vector<int>{1});
  // Six rewards from step 1 would reach 7, but the step stops at 5. The ring's list ends with a
  // single 5, so rewards at the limit are not passed on again.
  for (int i = 0; i < 6; ++i) u->SetBeastkinReward();
  EXPECT_EQ(u->m_nBeastkinStep, 5);
  EXPECT_EQ(ring.steps, (std::vector<int>{1, 2, 3, 4, 5}));
  u->SetAlpha(0.2f, -1.0f);
  EXPECT_FLOAT_EQ(ring.alpha, 0.2f);
  u->Ready(false, false);  // again: the same ring, back at step 1
  EXPECT_EQ(f.controller.rings.size(), 1u);
  EXPECT_EQ(ring.steps.back(), 1);
  // Set up as another kind of hero, the unit gives its ring up.
  h.nUnitSType = UnitSType::NONE;
  // New hero data alone is not the whole set-up; Ready() follows as in a normal one. After both,
  // the ring is destroyed and the unit's pointer to it is null, so nothing refers to a ring that
  // has gone.
  u->SetData(h, 0, true, false, engine::Vec3(0, 0, 0));
  u->Ready(false, false);
  EXPECT_TRUE(ring.destroyed);
  EXPECT_EQ(u->m_beastkinRing, nullptr);
}

}  // namespace
