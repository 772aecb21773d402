// One skill hit on a target: the power of the hit prologue (levels, grades, caps, the dragon's
// factor, single precision), what happens before the hit (defence charges, perfect skills, the
// stun counter, the casting guard), the damage operations and the shared endings.
#include <gtest/gtest.h>

#include <functional>

#include "SkillFakes.h"
#include "battle/skill/SkillHit.h"

namespace skill_hit_test {

using skill_test::CSkillCaster;
using skill_test::Skill;
using skill_test::SkillFixture;

// One row of the power table. A negative maxPower stands for no cap; grade -1 is a miss, 0 a great
// and higher numbers are blitz levels. The expected value is negative because the hit's power is a
// change of life, so damage comes out below zero.
struct PowerCase {
  const char* what;
  int level;
  float maxPower;
  int grade;
  int expected;
};

// With attack 1000, level 2 reads 150 percent, giving 1500. Under a cap of 200 a great makes it
// 150 x 1.1 = 165, hence 1650, and blitz 2 makes it 150 x 1.3 = 195, hence 1950; blitz 5 would
// pass 200 and is held at 2000. Without a cap the same grades add nothing. Levels beyond the table
// are pulled to its nearest end: 0 reads 120, 40 reads 150.
TEST(SkillHitPower, FollowsLevelGradeAndCapInSinglePrecision) {
  const PowerCase cases[] = {
      {"no bonus, no cap, miss", 2, -1.0f, -1, -1500},
      {"no bonus, no cap, great", 2, -1.0f, 0, -1500},
      {"no bonus, no cap, blitz 5", 2, -1.0f, 5, -1500},
      {"cap 200, miss", 2, 200.0f, -1, -1500},
      {"cap 200, great", 2, 200.0f, 0, -1650},
      {"cap 200, blitz 2", 2, 200.0f, 2, -1950},
      {"cap 200, blitz 5 capped", 2, 200.0f, 5, -2000},
      {"level 0 takes the first entry", 0, -1.0f, -1, -1200},
      {"level 40 takes the 32nd entry", 40, -1.0f, -1, -1500},
  };
  for (const PowerCase& c : cases) {
    SkillFixture f;
    auto skill = Skill(1);
    skill->fMaxPower = c.maxPower;
    auto* caster = f.Caster(skill, true, 0.0f, 1000, c.level);
    // This factor feeds into the multiplier of a blitz grade; at zero the expected values depend
    // on the grade's fixed step alone.
    caster->m_fBlitzPowerFactor = 0.0f;
    EXPECT_EQ(skill_hit::Prologue(*caster, c.grade, true, 1).nAttackPower, c.expected) << c.what;
  }
}

TEST(SkillHitPower, ADragonMultipliesByItsSettingAndTheProductStaysSingle) {
  SkillFixture f;
  // Level 2 gives 150 percent of 1000, and the setting doubles it: 1500 x 2 = 3000.
  CGameManager::Instance().GameData().dicZLSetting.Set("DRAGON_SKILL_ATTACK_FACTOR", 2);
  HeroInfo h = battle_test::MakeHero(100000, 1000);
  h.nUnitType = UnitType::G;
  h.activeSkillInfo = Skill(1);
  h.nActiveSkillLevel = 2;
  auto* dragon = f.b->Spawn<CSkillCaster>(h, false, 0.0f);
  EXPECT_EQ(skill_hit::Prologue(*dragon, -1, true, 1).nAttackPower, -3000);

  auto skill = Skill(2, SkillType::ATTACK_1, 2, 165.0f, 165.0f);
  // The cap has to be positive, since a grade adds nothing without one, and above 214.5, so that
  // it does not cut the product whose rounding is being checked.
  skill->fMaxPower = 300.0f;
  auto* caster = f.Caster(skill, true, 0.0f, 1000, 1);
  caster->m_fBlitzPowerFactor = 0.0f;
  // 165 x 1.3 is 214.49998 in single precision: -2144, where double precision gives -2145.
  EXPECT_EQ(skill_hit::Prologue(*caster, 2, true, 1).nAttackPower, -2144);
}

// The result is the part of the increase that still fits: from 900 with a cap of 920, 50 is cut to
// 20 while 10 passes whole.
TEST(SkillHitCap, GetAttackFactorCutsAnIncreaseAtTheCap) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1), true, 0.0f, 900);
  u->m_nMaxAttack = 920;
  EXPECT_EQ(u->GetAttackFactor(50), 20);
  EXPECT_EQ(u->GetAttackFactor(10), 10);
  // Zero means no cap, not a cap of zero, so the full 50 comes back.
  u->m_nMaxAttack = 0;
  EXPECT_EQ(u->GetAttackFactor(50), 50);
}

// A caster and a target a little apart; the skill's second effect marks each hit that lands.
struct Duel {
  // The fixture holds the world both units live in; the two raw pointers below own nothing and are
  // valid only as long as it is.
  SkillFixture f;
  CSkillCaster* caster = nullptr;
  CSkillCaster* target = nullptr;
  explicit Duel(int id, SkillType type = SkillType::ATTACK_1, bool sameSide = false,
                const std::function<void(ActiveSkillInfo&)>& tweak = {}) {
    auto skill = Skill(id, type);
    // An empty std::function throws when called, hence the test. The tweak runs before the marker
    // effect is set, so it cannot displace the name that Landed() counts.
    if (tweak) tweak(*skill);
    skill->strSkillEffect2 = "fx_landed";
    caster = f.Caster(skill, true, 0.0f);
    // No cast is started here, so the current skill is put in place by hand for the hit to read.
    caster->m_currentSkillInfo = skill;
    // The target's own skill has a different id because records are registered by id; reusing the
    // caster's would replace its record in the game data.
    target = f.Caster(Skill(90), sameSide, 1.0f);
  }
  int Landed() { return f.b->pool.taken["fx_landed"]; }
  // Delivers the hit directly, with the miss grade, so no blitz bonus or cast timing plays a part.
  void Hit() { target->SkillAttacked(caster, -1, true, 1); }
};

TEST(SkillHitAvoid, TwoDefenceChargesTakeTwoHitsAndTheThirdLands) {
  Duel d(1);
  d.target->m_nSkillDefenseCount = 2;
  d.Hit();
  d.Hit();
  EXPECT_EQ(d.Landed(), 0);
  EXPECT_EQ(d.target->m_nSkillDefenseCount, 0);
  auto* texts = d.f.b->hud.texts[d.target].get();
  // Stops the test before a missing entry is dereferenced; each avoided hit is expected to have
  // shown one text.
  ASSERT_NE(texts, nullptr);
  EXPECT_EQ(texts->texts.size(), 2u);
  d.Hit();
  EXPECT_EQ(d.Landed(), 1);
}

TEST(SkillHitAvoid, PerfectSkillsAndIdsTwoHundredOneToTwoHundredTenAreNeverAvoided) {
  // Both ends of the range are tried, since a wrong comparison would show there first.
  for (int id : {201, 210}) {
    Duel d(id);
    d.target->m_nSkillDefenseCount = 2;
    d.Hit();
    EXPECT_EQ(d.Landed(), 1) << id;
    // Not avoided: the finisher's script takes the whole life (the death clears the charges).
    EXPECT_LE(d.target->m_nLife, 0) << id;
  }
  // Id 5 lies outside the range, so the perfect flag alone must carry the hit through. The charge
  // staying at 1 shows that it is bypassed, not spent.
  Duel d(5, SkillType::ATTACK_1, false, [](ActiveSkillInfo& s) { s.isPerfectSkill = true; });
  d.target->m_nSkillDefenseCount = 1;
  d.Hit();
  EXPECT_EQ(d.Landed(), 1);
  EXPECT_EQ(d.target->m_nSkillDefenseCount, 1);
}

// One counter answers one hit: the first is turned back on the caster and brings the counter to 0,
// so the second lands.
TEST(SkillHitAvoid, AStunCounterStunsTheCasterForThreeSecondsInstead) {
  Duel d(1);
  d.target->m_nStunCounterAttack = 1;
  d.Hit();
  EXPECT_EQ(d.Landed(), 0);
  EXPECT_EQ(d.target->m_nStunCounterAttack, 0);
  EXPECT_FLOAT_EQ(d.caster->m_fStunTime, 3.0f);
  d.Hit();
  EXPECT_EQ(d.Landed(), 1);
}

TEST(SkillHitGuard, AnEnemySkillMissesACastingUnitButATeamSkillReachesACastingAlly) {
  Duel enemy(1, SkillType::ENEMY_ALL);
  enemy.target->m_state = AIState::SkillAttack;
  enemy.Hit();
  EXPECT_EQ(enemy.Landed(), 0);

  // The same casting state as above, but caster and target now share a side.
  Duel ally(1, SkillType::TEAM_ALL, true);
  ally.target->m_state = AIState::SkillAttack;
  ally.Hit();
  EXPECT_EQ(ally.Landed(), 1);
}

TEST(SkillHitLife, AHealNeverRollsACriticalAndADamageCriticalTakesTheCriticalPower) {
  Duel d(1);
  d.caster->m_heroStat.fCriticalFactor = 1.0f;  // every roll would be a critical
  d.target->m_nLife = 50000;
  // A single scripted roll serves as a probe: had the heal asked for one, the list would be empty
  // afterwards. Life starts at half of the maximum so that the heal of 100 is not cut off.
  d.f.controller().rolls = {0.0f};
  d.target->SkillSetLife(d.caster, 100, 0, false, false, false, true, false);
  EXPECT_EQ(d.target->NLife(), 50100);
  EXPECT_EQ(d.f.controller().rolls.size(), 1u);  // no roll taken

  const int before = d.target->NLife();
  d.f.controller().defaultRoll = 0.99f;
  d.caster->m_heroStat.fCriticalFactor = 0.0f;
  d.target->SkillSetLife(d.caster, -100, 0, true, false, false, true, false);
  // The plain loss is measured, not assumed to be 100, so the critical below can be compared with
  // it as exactly double whatever reductions apply to both.
  const int plain = before - d.target->NLife();
  EXPECT_GT(plain, 0);

  // A roll of 0 is under the factor of 0.5, so this hit is critical, and the critical power of 2
  // doubles the loss.
  d.f.controller().defaultRoll = 0.0f;
  d.caster->m_heroStat.fCriticalFactor = 0.5f;
  d.caster->m_fCriticalPower = 2.0f;
  const int mid = d.target->NLife();
  d.target->SkillSetLife(d.caster, -100, 0, true, false, false, true, false);
  EXPECT_EQ(mid - d.target->NLife(), 2 * plain);
  EXPECT_EQ(d.f.b->sound.Count(SFXSound::CRITICAL), 1);
}

TEST(SkillHitLife, ACriticalPoisonTakesTheTargetsOwnAttack) {
  Duel d(1);
  // The flags are indexed by the AttackType value; this entry is what makes the critical leave
  // poison on the target.
  d.caster->m_isCriticalAttackType[static_cast<int>(AttackType::POISON)] = true;
  d.target->CriticalSkill(d.caster, -10, 0, false, false, false, true, false);
  EXPECT_GT(d.target->m_fPoisonTime, 0.0f);
}

// Each row pairs an attack kind with the field that holds its remaining time, read through a
// pointer to member. A new duel per row keeps one state from affecting the next, and no time is
// run, so the field still holds its full length.
TEST(SkillHitLife, ACriticalSkillsStatesLastTheirOwnLength) {
  const struct {
    AttackType kind;
    float CAIBaseScript::*time;
    float length;
  } cases[] = {
      {AttackType::GLACIAL, &CAIBaseScript::m_fGlacialTime, 3.0f},
      {AttackType::SLOW, &CAIBaseScript::m_fSlowTime, 5.0f},
      {AttackType::CHARM, &CAIBaseScript::m_fCharmTime, 2.0f},
      {AttackType::SILENCE, &CAIBaseScript::m_fSilenceTime, 2.0f},
      {AttackType::STONE, &CAIBaseScript::m_fStoneTime, 3.0f},
  };
  for (const auto& k : cases) {
    Duel d(1);
    d.caster->m_isCriticalAttackType[static_cast<int>(k.kind)] = true;
    d.target->CriticalSkill(d.caster, -10, 0, false, false, false, true, false);
    EXPECT_FLOAT_EQ((*d.target).*k.time, k.length) << static_cast<int>(k.kind);
  }
}

TEST(SkillHitEndings, TheDamageTailShakesAndTheEndStepReturnsTheThirdEffectOnce) {
  Duel d(1, SkillType::ATTACK_1, true, [](ActiveSkillInfo& s) {
    s.strSkillEffect3 = "fx_third";
    s.fShakePowers = {0.3f, 0.1f};
  });
  SkillHit hit = skill_hit::Prologue(*d.caster, -1, true, 1);
  skill_hit::PlaceEffects(*d.target, hit);
  ASSERT_NE(hit.obj.Get(), nullptr);
  ASSERT_EQ(d.target->m_listAttackEffects.size(), 1u);
  const int life = d.target->NLife();
  // The tail runs to its end inside StartRoutine: the loss, the shake and the returned effect are
  // checked without advancing the clock.
  d.target->StartRoutine(skill_hit::DamageTail(*d.target, hit));
  EXPECT_LT(d.target->NLife(), life);
  EXPECT_EQ(d.f.controller().shakes.size(), 1u);
  EXPECT_TRUE(d.target->m_listAttackEffects.empty());
  EXPECT_EQ(d.f.b->pool.returned["fx_third"], 1);

  // Taken off by the target already: the end step leaves it alone.
  SkillHit again = skill_hit::Prologue(*d.caster, -1, true, 1);
  skill_hit::PlaceEffects(*d.target, again);
  d.target->m_listAttackEffects.clear();
  // The target's list decides who gives the effect back. With the entry gone the end step must not
  // return it again, so the count stays at 1.
  skill_hit::EndStep(*d.target, again);
  EXPECT_EQ(d.f.b->pool.returned["fx_third"], 1);
}

TEST(SkillHitEndings, ThePauseAwareWaitCountsOnlyUnpausedSteps) {
  Duel d(1);
  SkillHit hit = skill_hit::Prologue(*d.caster, -1, true, 1);
  bool done = false;
  // The routine holds references to the hit and the flag, so both must outlive it; here they are
  // locals of the test body.
  struct Waiter {
    static engine::Routine Run(CAIBaseScript& t, SkillHit& h, bool& done) {
      co_await skill_hit::Wait(t, h, 0.5f);
      done = true;
    }
  };
  d.target->StartRoutine(Waiter::Run(*d.target, hit, done));
  d.target->PauseAll(true);
  // A full second passes while paused, twice the 0.5 s wait, without finishing it. The 0.6 s that
  // follow are enough only because the wait counts its time from there.
  d.f.Run(1.0);
  EXPECT_FALSE(done);
  d.target->PauseAll(false);
  d.f.Run(0.6);
  EXPECT_TRUE(done);
}

}  // namespace skill_hit_test
