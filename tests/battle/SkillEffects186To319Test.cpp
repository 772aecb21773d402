// The effect scripts of skill ids 186 to 319, family by family: the finishers, the skill
// revival beside the caster, the shield, element and critical conditions, missing-life damage,
// the growing effect of 271, the per-second loops, the statuses by skill index, and the table
// with its shared branches and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SkillEffectCast.h"
#include "SkillFakes.h"
#include "battle/skill/SkillEffects.h"
#include "engine/time/Time.h"

namespace {

using skill_test::Cast;

TEST(SkillEffectTable, EveryIdUpTo319HasItsScriptAndSharedIdsRunTheirBase) {
  const std::pair<int, int> shared[] = {{237, 93},  {238, 94},  {240, 121}, {241, 125}, {242, 27}, {243, 142},
                                        {216, 195}, {254, 250}, {252, 251}, {289, 287}, {205, 201}};
  for (auto [id, base] : shared) EXPECT_EQ(skill_fx::ScriptFor(id), skill_fx::ScriptFor(base)) << id;
  for (int id = 186; id <= 319; ++id)
    if (id != 227) {
      EXPECT_NE(skill_fx::ScriptFor(id), nullptr) << id;
    }
  for (int id : {227, 320, 330, 1000}) EXPECT_EQ(skill_fx::ScriptFor(id), nullptr) << id;
}

TEST(SkillEffectFinisher, TwoHundredOneToTwoHundredTenFinishAtAnyLife) {
  struct Row {
    int id;
    int life;
    float cap;
    int revival;
  };
  // Every id of the row, each at one of three lives, caps and revival charges.
  const Row kinds[] = {{0, 50000, 0.1f, 3}, {0, 100000, 1.0f, 0}, {0, 1, 0.01f, 1}};
  for (int id = 201; id <= 210; ++id) {
    Row r = kinds[(id - 201) % 3];
    r.id = id;
    Cast c(r.id);
    c.target->m_nLife = r.life;
    c.target->m_fMaxDamageShieldFactor = r.cap;
    c.target->m_nRevival = r.revival;
    c.Hit();
    c.Run(0.5);
    EXPECT_LE(c.target->m_nLife, 0) << r.id;
    EXPECT_EQ(c.target->m_nRevival, 0) << r.id;
    EXPECT_FLOAT_EQ(c.target->m_fMaxDamageShieldFactor, 1.0f) << r.id;
    // The caster is on the player's side: the opposite side's revival is cleared.
    ASSERT_EQ(c.f.controller().initRevivals.size(), 1u) << r.id;
    EXPECT_FALSE(c.f.controller().initRevivals[0]) << r.id;
  }
}

TEST(SkillEffectRevival, OneNinetySevenHealsCleansShortensAndRevivesBesideTheCaster) {
  struct Row {
    const char* what;
    float coolDown;
    float expectedCoolDown;
  };
  const Row rows[] = {{"5 s less 2", 5.0f, 3.0f}, {"1 s never below 0", 1.0f, 0.0f}};
  for (const Row& r : rows) {
    Cast c(197, 150.0f, {2.0f, 0.0f, 1.0f}, true);
    c.skill->fSkillSubPowers.fill(10.0f);
    c.caster->m_heroStat.nDefense = 700;
    c.target->m_fSkillCoolTime = r.coolDown;
    c.target->DoStun(3.0f);
    c.Hit();
    EXPECT_FLOAT_EQ(c.target->m_fSkillCoolTime, r.expectedCoolDown) << r.what;  // at the hit
    c.Run(0.1);
    EXPECT_EQ(-c.Lost(), 70) << r.what;  // 10 % of the caster's defence
    EXPECT_LE(c.target->m_fStunTime, 0.0f) << r.what;
    EXPECT_TRUE(c.f.controller().skillRevivals.empty()) << r.what;  // only on the caster
  }
  struct Self {
    const char* what;
    bool isTeam;
    float expectedX;
  };
  for (const Self& s : {Self{"player's side: left", true, -2.0f}, Self{"other side: right", false, 2.0f}}) {
    Cast c(197, 150.0f, {2.0f, 0.0f, 1.0f});
    c.caster->m_isTeam = s.isTeam;
    c.caster->m_fSkillCoolTime = 4.0f;
    auto& fc = c.f.controller();
    fc.revivalBoneReady = true;
    fc.revives = true;
    c.Self();
    EXPECT_FLOAT_EQ(c.caster->m_fSkillCoolTime, 4.0f) << s.what;
    c.Run(0.1);
    ASSERT_EQ(fc.skillRevivals.size(), 1u) << s.what;
    EXPECT_EQ(fc.skillRevivals[0].isTeam, s.isTeam) << s.what;
    EXPECT_FLOAT_EQ(fc.skillRevivals[0].position.x, s.expectedX) << s.what;
    EXPECT_FLOAT_EQ(fc.skillRevivals[0].fHP, 0.5f) << s.what;  // 150 / 100 - 1, kept as written
    EXPECT_TRUE(fc.skillRevivals[0].isCheckCount) << s.what;
    // At most (int)sub[2] = 1 a side and wave.
    c.Self();
    c.Run(0.1);
    EXPECT_EQ(fc.skillRevivals.size(), 1u) << s.what;
  }
}

TEST(SkillEffectConditions, DamageByElementCriticalAndAttack) {
  struct Row {
    const char* what;
    int id;
    float power;
    Properties element;
    float roll;
    int expectedLoss;
    bool stunned;
  };
  const Row rows[] = {
      {"218 on a unit changed to L (its own element F): doubled", 218, 20.0f, Properties::L, 0.9f, 400, false},
      {"218 on F: plain", 218, 20.0f, Properties::F, 0.9f, 200, false},
      {"220 without a critical: no stun", 220, 20.0f, Properties::F, 0.9f, 200, false},
      {"272 on K: twice the attack and a stun", 272, 20.0f, Properties::K, 0.9f, 2000, true},
      {"272 on W: the attack alone", 272, 20.0f, Properties::W, 0.9f, 1000, false},
      {"229 with power 0 never crits: sub-power damage", 229, 0.0f, Properties::F, 0.0f, 0, false},
  };
  for (const Row& r : rows) {
    Cast c(r.id, r.power, {2.0f, 2.0f});
    c.skill->fMaxPower = 1000.0f;
    c.target->m_heroStat.nProperty = r.element;
    c.f.controller().defaultRoll = r.roll;
    c.Hit();
    c.Run(1.0);
    EXPECT_EQ(c.Lost(), r.expectedLoss) << r.what;
    EXPECT_EQ(c.target->m_fStunTime > 0.0f, r.stunned) << r.what;
  }
}

TEST(SkillEffectConditions, TwoTwentyStunsOnlyOnACritical) {
  Cast c(220, 20.0f, {2.0f});
  c.skill->fSkillSubPowers.fill(100.0f);
  c.f.controller().defaultRoll = 0.0f;
  c.Hit();
  c.Run(0.2);
  EXPECT_GT(c.target->m_fStunTime, 0.0f);
}

TEST(SkillEffectShield, TwoHundredOnAnAllyShieldsUnlessItsDebuffsAreOn) {
  struct Row {
    bool debuffs;
    int expected;
  };
  for (const Row& r : {Row{false, 300}, Row{true, 0}}) {
    Cast c(200, 20.0f, {2.0f, 300.7f}, true);
    c.target->m_isEnableDebuff = r.debuffs;
    c.Hit();
    c.Run(0.1);
    EXPECT_EQ(c.target->m_nHPShield, r.expected) << r.debuffs;
  }
}

TEST(SkillEffectMissingLife, AFullLifeCasterDealsExactlyOne) {
  for (int id : {278, 302, 319}) {
    Cast c(id, 50.0f);
    c.Hit();
    c.Run(1.0);
    EXPECT_EQ(c.Lost(), 1) << id;
  }
  Cast c(278, 50.0f);
  c.caster->m_heroStat.nHP = 1000;
  c.caster->m_nLife = 400;
  c.Hit();
  c.Run(1.0);
  EXPECT_EQ(c.Lost(), 300);  // half of the 600 lost
}

TEST(SkillEffectMulti, TwoSeventyOneGrowsWithEveryHitUpToFour) {
  struct Row {
    int multiCount;
    const char* key;
    int expectedLoss;
  };
  // Power 20 and sub-power 20 of attack 1000: 200 + 200 per earlier hit, up to four.
  const Row rows[] = {{0, "271_1", 200}, {2, "271_3", 600}, {4, "271_5", 1000}, {9, "271_5", 1000}};
  for (const Row& r : rows) {
    Cast c(271, 20.0f);
    c.skill->fMaxPower = 1000.0f;
    c.skill->fSkillSubPowers.fill(20.0f);
    c.caster->m_nSkillMultiCount = r.multiCount;
    c.Hit();
    c.RunGame(1.5);
    EXPECT_EQ(c.f.b->pool.taken[r.key], 1) << r.multiCount;
    EXPECT_EQ(c.Lost(), r.expectedLoss) << r.multiCount;
    EXPECT_EQ(c.caster->m_nSkillMultiCount, r.multiCount + 1) << r.multiCount;
  }
}

// The number of life changes of the target over seconds of game time, frame by frame.
int CountChanges(Cast& c, double seconds) {
  int changes = 0, last = c.target->m_nLife;
  const float end = engine::Time::time() + static_cast<float>(seconds);
  while (engine::Time::time() < end - 1e-4f) {
    c.Run(1.0 / 30.0);
    if (c.target->m_nLife != last) ++changes;
    last = c.target->m_nLife;
  }
  return changes;
}

TEST(SkillEffectLoops, PerSecondHitsCountTheirNumbers) {
  struct Row {
    const char* what;
    int id;
    float sub0;
    float subPower;
    int hitsAfterHalfASecond;  // the hits that follow, one a second
    int expectedLoss;          // 200 a hit
  };
  const Row rows[] = {
      {"307 with sub[0] 1: the first hit only", 307, 1.0f, 20.0f, 0, 200},
      {"307 with sub[0] 3: two more a second apart", 307, 3.0f, 20.0f, 2, 600},
      {"290 with sub-power 0.9: no hit", 290, 0.0f, 0.9f, 0, 0},
      {"290 with sub-power 2.5: two hits a second apart", 290, 0.0f, 2.5f, 2, 400},
  };
  for (const Row& r : rows) {
    Cast c(r.id, 20.0f, {r.sub0});
    c.skill->fMaxPower = 1000.0f;
    c.skill->fSkillSubPowers.fill(r.subPower);
    c.skill->strSkillEffect3 = "fx_third";
    c.Hit();
    c.RunGame(0.5);
    EXPECT_EQ(CountChanges(c, 1.0), std::min(r.hitsAfterHalfASecond, 1)) << r.what;
    EXPECT_EQ(CountChanges(c, 3.0), std::max(r.hitsAfterHalfASecond - 1, 0)) << r.what;
    EXPECT_EQ(c.Lost(), r.expectedLoss) << r.what;
    EXPECT_TRUE(c.target->m_listAttackEffects.empty()) << r.what;
    EXPECT_EQ(c.f.b->pool.taken["fx_third"], c.f.b->pool.returned["fx_third"]) << r.what;
  }
}

TEST(SkillEffectIndex, ThreeEighteenLeavesTheMainTargetAndAddsStatusesByTheSkillIndex) {
  struct Row {
    bool main;
    int skillIndex;
    bool hit, silenced, frozen;
  };
  const Row rows[] = {
      {true, 3, false, false, false},
      {false, 1, true, false, false},
      {false, 2, true, true, false},
      {false, 3, true, true, true},
  };
  for (const Row& r : rows) {
    Cast c(318, 20.0f, {2.0f});
    c.caster->m_nSkillIndex = r.skillIndex;
    c.Hit(r.main);
    c.Run(0.1);
    EXPECT_EQ(c.Lost() > 0, r.hit) << r.skillIndex << r.main;
    EXPECT_EQ(c.target->m_fSilenceTime > 0.0f, r.silenced) << r.skillIndex << r.main;
    EXPECT_EQ(c.target->m_fGlacialTime > 0.0f, r.frozen) << r.skillIndex << r.main;
  }
}

TEST(SkillEffectUndo, TimedBuffsTakeBackExactlyAlsoAfterADispel) {
  for (int id : {198, 213, 228, 251, 263, 279, 294}) {
    for (bool cut : {false, true}) {
      Cast c(id, 3.0f, {2.0f, 30.0f, 10.0f}, true);
      // 228 raises the critical chance, 263 the attack and 279 lowers the type factors by
      // the sub power: with 0 they would change nothing and the undo would prove nothing.
      c.skill->fSkillSubPowers.fill(25.0f);
      // Each type its own factor, so that one taken for another shows.
      c.target->m_fUnitTypeDamageFactor.fill(1.0f);
      c.target->m_fUnitTypeDamageFactor[3] = 2.0f;
      c.target->m_fUnitTypeDamageFactor[4] = 4.0f;
      const int attack = c.target->m_heroStat.nAttack;
      const float critical = c.target->m_fCriticalFactor, defence = c.target->m_fDefenceFactor;
      const auto protection = c.target->m_fProtectedAttackType;
      const auto typeFactors = c.target->m_fUnitTypeDamageFactor;
      const float speed = c.target->m_heroStat.fAttackSpeed;
      c.Hit();
      c.Run(0.5);
      EXPECT_EQ(c.target->BuffCount(), 1) << id;
      // While the buff runs it has changed what its undo must take back.
      const bool changed = c.target->m_heroStat.nAttack != attack || c.target->m_fCriticalFactor != critical ||
                           c.target->m_fDefenceFactor != defence || c.target->m_fProtectedAttackType != protection ||
                           c.target->m_fUnitTypeDamageFactor != typeFactors ||
                           c.target->m_heroStat.fAttackSpeed != speed;
      EXPECT_TRUE(changed) << id;
      if (id == 279) {
        for (std::size_t type : {2u, 3u, 4u})
          EXPECT_FLOAT_EQ(c.target->m_fUnitTypeDamageFactor[type], 0.75f * typeFactors[type]) << type;
        EXPECT_FLOAT_EQ(c.target->m_fUnitTypeDamageFactor[1], 1.0f);
      }
      if (cut) c.target->m_isEnableBuff = false;
      c.Run(cut ? 0.1 : 4.0);
      EXPECT_EQ(c.target->m_heroStat.nAttack, attack) << id << cut;
      EXPECT_FLOAT_EQ(c.target->m_fCriticalFactor, critical) << id << cut;
      EXPECT_NEAR(c.target->m_fDefenceFactor, defence, 1e-6f) << id << cut;
      EXPECT_EQ(c.target->m_fProtectedAttackType, protection) << id << cut;
      EXPECT_EQ(c.target->m_fUnitTypeDamageFactor, typeFactors) << id << cut;
      EXPECT_NEAR(c.target->m_heroStat.fAttackSpeed, speed, 1e-5f) << id << cut;
      EXPECT_EQ(c.target->BuffCount(), 0) << id << cut;
    }
  }
}

TEST(SkillEffectAllies, TwoSixtyTwoHealsFiveTimesAndTwoThirtySixLeavesOtherAllies) {
  {
    Cast c(262, 20.0f, {2.0f}, true);
    c.skill->fSkillSubPowers.fill(10.0f);
    c.Hit();
    EXPECT_EQ(CountChanges(c, 0.25), 0);
    EXPECT_EQ(CountChanges(c, 1.5), 5);
    EXPECT_EQ(-c.Lost(), 500);  // five heals of 10 % of the attack
  }
  {
    Cast c(262, 20.0f, {2.0f});
    c.Self();
    c.Run(0.1);
    EXPECT_LE(c.caster->m_fGlacialTime, 0.0f);  // the caster is never frozen
  }
  {
    Cast c(236, 20.0f, {2.0f}, true);
    c.Hit();
    c.Run(0.5);
    EXPECT_EQ(c.Lost(), 0);
    EXPECT_LE(c.target->m_fSuperManTime, 0.0f);
  }
}

TEST(SkillEffectPause, TwoElevenAndTwoNinetySevenCountThroughAPause) {
  struct Row {
    int id;
    double after;  // game seconds with the target paused before the first hit lands
  };
  for (const Row& r : {Row{211, 0.3}, Row{297, 0.4}}) {
    Cast c(r.id, 20.0f, {2.0f});
    c.target->m_isPause = true;
    c.Hit();
    c.RunGame(r.after);
    // 211 hits through the pause; 297's counts ran out and its series waits for the unpause.
    if (r.id == 211) {
      EXPECT_GT(c.Lost(), 0) << r.id;
    } else {
      EXPECT_EQ(c.Lost(), 0) << r.id;
      c.target->m_isPause = false;
      EXPECT_EQ(CountChanges(c, 0.15), 1) << r.id;  // the series: 0.1 s, then its first hit
    }
  }
}

TEST(SkillEffectTornado, TowersDragonsAndBossesTakeOnlyTheHit) {
  struct Row {
    const char* what;
    UnitType kind;
    int heroId;
    bool lifted;
  };
  const Row rows[] = {
      {"a plain unit is lifted", UnitType::A, 100, true},
      {"a tower", UnitType::BT, 100, false},
      {"a dragon", UnitType::G, 100, false},
      {"a hero id above 9000", UnitType::A, 9001, false},
  };
  for (const Row& r : rows) {
    Cast c(293, 20.0f, {});
    c.skill->fSkillSubPowers.fill(1.3f);
    c.target->m_heroData->nUnitType = r.kind;
    c.target->m_heroData->nHeroId = r.heroId;
    c.Hit();
    EXPECT_GT(c.Lost(), 0) << r.what;
    c.RunGame(0.2);
    EXPECT_EQ(c.target->m_isStopStatus, r.lifted) << r.what;
    c.RunGame(2.0);
    EXPECT_FALSE(c.target->m_isStopStatus) << r.what;
  }
}

TEST(SkillEffectTaunt, ThreeElevenHandsWhatTheCasterTookBackToTheOpponentsNearItsTarget) {
  struct Row {
    const char* what;
    std::int64_t takenDuringTheTaunt;
    float range;
    int expectedLoss;
  };
  const Row rows[] = {
      {"no damage taken: a power of 0", 0, 5.0f, 0},
      {"1000 taken at power 100: 1000 back", 1000, 5.0f, 1000},
      {"range 0.5: measured from the closest target (1 from the taunting unit)", 1000, 0.5f, 1000},
  };
  for (const Row& r : rows) {
    Cast c(311, 100.0f, {1.0f, 0.0f, r.range});
    c.Self();
    c.RunGame(0.5);
    c.caster->BattleResult.nDefense += r.takenDuringTheTaunt;
    c.RunGame(1.5);
    EXPECT_EQ(c.Lost(), r.expectedLoss) << r.what;
    EXPECT_FLOAT_EQ(c.caster->m_fDefenceFactor, 0.0f) << r.what;
    EXPECT_FLOAT_EQ(c.caster->m_fSkillMoveStopTime, 0.0f) << r.what;
  }
}

// Every id on the caster's two sides and three kinds of target (an enemy, an ally, the caster
// itself): every hit ends, no routine of it is left running on the caster or the target, no
// attached effect is left on the target and every attached third effect goes back to the pool
// exactly once.
// Each unit runs its one state routine before the hit and after it (none once dead); a
// shield still standing keeps its own routine, which ends only when the shield is spent.
TEST(SkillEffectWalk, EveryIdEndsAndReturnsItsEffects) {
  enum Kind { kEnemy, kAlly, kSelf };
  const auto expected = [](const CAIBaseScript& u, std::size_t before) {
    if (u.m_state == AIState::Die) return std::size_t{0};
    return before + (u.m_nHPShield >= 1 ? 1u : 0u);
  };
  for (int id = 1; id <= 330; ++id) {
    for (bool casterTeam : {true, false}) {
      for (Kind kind : {kEnemy, kAlly, kSelf}) {
        Cast c(id, 3.0f, {1.0f, 1.0f, 1.0f});
        c.skill->fSkillSubPowers.fill(1.5f);
        c.skill->strSkillEffect3 = "fx_third";
        c.caster->m_isTeam = casterTeam;
        c.target->m_isTeam = kind == kAlly ? casterTeam : !casterTeam;
        skill_test::CSkillCaster* target = kind == kSelf ? c.caster : c.target;
        const engine::Engine& e = c.f.b->engine;
        const std::size_t casterBefore = e.RunningRoutineCount(*c.caster);
        const std::size_t targetBefore = e.RunningRoutineCount(*c.target);
        if (kind == kSelf) c.Self();
        else c.Hit();
        c.RunGame(12.0);
        const std::string what = std::to_string(id) + (casterTeam ? " team" : " enemy") + " kind " +
                                 std::to_string(kind);
        EXPECT_EQ(e.RunningRoutineCount(*c.caster), expected(*c.caster, casterBefore)) << what;
        EXPECT_EQ(e.RunningRoutineCount(*c.target), expected(*c.target, targetBefore)) << what;
        EXPECT_TRUE(target->m_listAttackEffects.empty()) << what;
        // 162 and 166 place their third effect (a one-shot effect that returns itself), 197
        // keeps it off the effect list, and the reward of 303 shows it on the caster: no script
        // returns those. Every other third effect is attached and goes back exactly once.
        const bool placesThird = id == 162 || id == 166 || id == 197 || id == 303;
        if (placesThird) {
          EXPECT_LE(c.f.b->pool.returned["fx_third"], c.f.b->pool.taken["fx_third"]) << what;
        } else {
          EXPECT_EQ(c.f.b->pool.returned["fx_third"], c.f.b->pool.taken["fx_third"]) << what;
        }
      }
    }
  }
}

TEST(SkillEffectSeries, TwoTwentyFiveKnocksBackOnlyTheMainTargetByItsFifthHit) {
  for (bool main : {true, false}) {
    Cast c(225, 20.0f);
    c.Hit(main);
    c.RunGame(0.3);  // three of the five hits, 0.1 s apart
    EXPECT_NE(c.target->m_nextDamageState, AIState::Knockback) << main;
    c.RunGame(0.5);
    EXPECT_EQ(c.Lost(), 1000) << main;
    EXPECT_EQ(c.target->m_nextDamageState == AIState::Knockback, main) << main;
  }
}

TEST(SkillEffectPurge, TwoThirtyOneOnADispelledTargetKeepsItsFlagsAndZeroesItsCounters) {
  Cast c(231, 20.0f);
  c.target->m_isEnableBuff = false;
  c.target->m_isEnableDebuff = true;
  c.target->m_nBuffCount = 3;
  c.target->m_nHPShield = 400;  // (a stun counter standing would answer the hit instead)
  c.Hit();
  c.Run(0.05);
  EXPECT_EQ(c.target->m_nBuffCount, 0);
  EXPECT_EQ(c.target->m_nHPShield, 0);
  c.RunGame(2.0);
  EXPECT_EQ(c.Lost(), 1000);               // its five hits
  EXPECT_FALSE(c.target->m_isEnableBuff);  // neither flag changed
  EXPECT_TRUE(c.target->m_isEnableDebuff);
}

TEST(SkillEffectSelf, TwoFortyEightHealsAfterTheFreezeUnlessTheCasterDied) {
  for (bool dies : {false, true}) {
    Cast c(248, 20.0f, {0.0f, 1.0f});
    c.skill->fSkillSubPowers.fill(10.0f);
    c.caster->m_nLife = 50000;
    c.Self();
    c.Run(0.3);
    EXPECT_GT(c.caster->m_fGlacialTime, 0.0f) << dies;
    if (dies) c.caster->SkillSetLife(c.target, -1000000, 0, true, true, false, false, false);
    const int before = c.caster->m_nLife;
    c.Run(1.5);
    EXPECT_EQ(c.caster->m_nLife - before, dies ? 0 : 10000) << dies;  // 10 % of its life
  }
}

TEST(SkillEffectSelf, TwoNinetyFourOnItsCasterLeavesTheCoolDown) {
  Cast c(294, 20.0f, {1.0f});
  c.skill->fSkillSubPowers.fill(3.0f);
  c.caster->m_fSkillCoolTime = 5.0f;
  c.Self();
  c.Run(0.1);
  EXPECT_GT(c.caster->m_fSkillCoolTime, 4.5f);  // only its own count-down, not 3 s less
}

TEST(SkillEffectSelf, ThreeOOneFreezesForTheWholeSecondsAndHealsOnceEachSecond) {
  Cast c(301, 20.0f, {250.0f});
  c.skill->fSkillSubPowers.fill(3.7f);
  c.caster->m_nLife = 50000;
  c.Self();
  c.Run(0.1);
  EXPECT_NEAR(c.caster->m_fGlacialTime, 3.0f, 0.15f);  // (int)3.7
  int heals = 0, last = c.caster->m_nLife;
  for (int frame = 0; frame < 150; ++frame) {
    c.Run(1.0 / 30.0);
    if (c.caster->m_nLife != last) {
      ++heals;
      EXPECT_EQ(c.caster->m_nLife - last, 250);
    }
    last = c.caster->m_nLife;
  }
  EXPECT_EQ(heals, 3);
  EXPECT_EQ(c.f.b->pool.taken["heal"], 3);
  EXPECT_EQ(c.f.b->pool.taken["heal_m"], 3);
}

TEST(SkillEffectFreeze, ThreeOFourFreezesAtOnceWhenTheKnockBackCannotPlay) {
  struct Row {
    const char* what;
    bool protect, frozen, stoned, cyclone;
    bool expectFrozen;
  };
  const Row rows[] = {
      {"protected against knock-back", true, false, false, false, true},
      {"already frozen", false, true, false, false, true},
      {"stoned", false, false, true, false, true},
      {"protected but in a cyclone", true, false, false, true, false},
  };
  for (const Row& r : rows) {
    Cast c(304, 20.0f, {2.0f});
    if (r.protect) c.target->m_fProtectedAttackType[static_cast<std::size_t>(AttackType::KNOCKBACK)] = 2.0f;
    if (r.frozen) c.target->m_fGlacialTime = 0.5f;
    if (r.stoned) c.target->m_fStoneTime = 5.0f;
    if (r.cyclone) c.target->State(AIState::Cyclone);
    c.Hit();
    c.Run(0.15);  // well before the 1.1 s wait of a knock-back
    EXPECT_EQ(c.target->m_fGlacialTime > 1.0f, r.expectFrozen) << r.what;
  }
}

TEST(SkillEffectPool, AUnitsSetUpPoolsTheEffectsOfItsSkill) {
  skill_test::SkillFixture f;
  auto skill = skill_test::Skill(205);
  skill->strSkillEffect1 = "fx_one";
  skill->strSkillEffect3 = "fx_three";
  skill->strSkillEffect4 = "fx_four";
  HeroInfo hero = battle_test::MakeHero();
  hero.activeSkillInfo = skill;
  f.b->Spawn<skill_test::CSkillCaster>(hero, true, 0.0f, 0, false);
  const std::map<std::string, int> expected = {{"fx_one", 1}, {"fx_three", 1}, {"fx_four", 1}};
  EXPECT_EQ(f.b->pool.allocated, expected);  // one of each, none for the empty second key
}

}  // namespace
