// The effect scripts of skill ids 1 to 185 on the target of one hit, family by family: the
// damage values, the timed buffs and their undo, the heal over time, the hit series, the
// counters, the dispel, the freeze after the knock-back, the element change, the lift and
// drop, the counter attack, the revival and the ids without a branch.
#include <gtest/gtest.h>

#include <functional>

#include "SkillEffectCast.h"
#include "SkillFakes.h"
#include "battle/skill/SkillEffects.h"
#include "engine/time/Time.h"

namespace {

using skill_test::Cast;
using skill_test::CSkillCaster;
using skill_test::Skill;

// --- Damage values ---

TEST(SkillEffectDamage, RowsDealTheirNumbers) {
  // Each row sets the caster's life and maximum life, because 85 scales with the life the caster
  // has lost: 400 of 1000 at power 50 is half of 600, so 300. A grade of -1 means the hit carries
  // no grade.
  struct Row {
    const char* what;
    int id;
    float power;
    int level;
    int grade;
    int casterLife, casterHP;
    int expected;
  };
  // The attack is 1000 here, so the plain tail of 130 at power 20 gives 200. For 179, two more
  // levels add 100, and a grade of 5 on top of level 3 must add nothing.
  const Row rows[] = {
      {"85 at full life deals exactly 1", 85, 50.0f, 1, -1, 100000, 100000, 1},
      {"85 at 400 of 1000 with power 50", 85, 50.0f, 1, -1, 400, 1000, 300},
      {"179 at level 1", 179, 20.0f, 1, -1, 100000, 100000, 500},
      {"179 at level 3", 179, 20.0f, 3, -1, 100000, 100000, 600},
      {"179 at level 3 with blitz 5", 179, 20.0f, 3, 5, 100000, 100000, 600},
      {"130 plain damage tail", 130, 20.0f, 1, -1, 100000, 100000, 200},
  };
  for (const Row& r : rows) {
    Cast c(r.id, r.power, {}, false, r.level);
    // Set far above every power in the rows, so that the cap does not decide any of the results.
    c.skill->fMaxPower = 1000.0f;
    c.caster->m_heroStat.nHP = r.casterHP;
    c.caster->m_nLife = r.casterLife;
    c.Hit(true, r.grade);
    c.Run(1.5);
    EXPECT_EQ(c.Lost(), r.expected) << r.what;
  }
}

TEST(SkillEffectStun, AStunRowStunsForItsSubValueWithAnUntouchedCaster) {
  struct Row {
    int id;
    double after;
  };
  // 65 is looked at only after 0.6 s. With a stun of 2 s and more than 1.5 s still to be left, its
  // stun must begin some time after the hit, whereas 3 and 134 stun within the first 0.05 s.
  const Row rows[] = {{3, 0.05}, {134, 0.05}, {65, 0.6}};
  for (const Row& r : rows) {
    Cast c(r.id, 20.0f, {2.0f});
    c.Hit();
    c.RunGame(r.after);
    EXPECT_GT(c.target->m_fStunTime, 1.5f) << r.id;
  }
}

TEST(SkillEffectCyclone, ThirtySixSpinsTheMainTargetAndASideOneByItsSecondSubValue) {
  struct Row {
    bool main;
    float chance, third;
    bool spins;
  };
  // The third row puts the 100 into the third sub value and expects no spin, so a script that
  // reads its chance from the wrong slot is caught. The first row has no chance at all and still
  // spins, as the main target needs none.
  const Row rows[] = {{true, 0.0f, 0.0f, true}, {false, 100.0f, 0.0f, true}, {false, 0.0f, 100.0f, false}};
  for (const Row& r : rows) {
    Cast c(36, 20.0f, {3.0f, r.chance, r.third});
    c.f.b->controller.defaultRoll = 0.5f;
    c.Hit(r.main);
    c.Run(0.05);
    // Exact equality works because the time is still the full sub value of 3 this soon after the
    // hit; a longer run would need a tolerance.
    EXPECT_EQ(c.target->m_fCycloneStateTime == 3.0f, r.spins) << r.main << " " << r.chance;
  }
}

// --- Timed buffs ---

TEST(SkillEffectBuff, AttackAndDefenceBuffsAddTheirAmountAndTakeItBackExactly) {
  struct Row {
    const char* what;
    int id;
    UnitType kind;
    int maxAttack;
    Properties targetElement;
    bool dispel;
    int attackDuring;
    float defenceDuring;
  };
  // The base attack is 1000 and a cap of 0 means no cap. Under the cap of 1250 only 250 of the 300
  // is added, so the undo has to take back what was really added: subtracting 300 would leave 950.
  // For 22, the shares are 0.20 from the power and 0.15 from the matching element.
  const Row rows[] = {
      {"34 on type B: 200 + 100", 34, UnitType::B, 0, Properties::F, false, 1300, 0.0f},
      {"34 on type B under a cap of 1250", 34, UnitType::B, 1250, Properties::F, false, 1250, 0.0f},
      {"34 on type A: the power alone", 34, UnitType::A, 0, Properties::F, false, 1200, 0.0f},
      {"34 ended by a dispel", 34, UnitType::B, 0, Properties::F, true, 1300, 0.0f},
      {"22 on the caster's element: power + 15", 22, UnitType::A, 0, Properties::F, false, 1000, 0.35f},
      {"22 on another element: the power alone", 22, UnitType::A, 0, Properties::W, false, 1000, 0.20f},
      {"22 ended by a dispel", 22, UnitType::A, 0, Properties::F, true, 1000, 0.35f},
  };
  for (const Row& r : rows) {
    Cast c(r.id, 20.0f, {2.0f}, true);
    c.target->m_heroStat.nUnitType = r.kind;
    c.target->m_nMaxAttack = r.maxAttack;
    c.target->m_heroStat.nProperty = r.targetElement;
    c.Hit();
    c.Run(0.1);
    EXPECT_EQ(c.target->m_heroStat.nAttack, r.attackDuring) << r.what;
    EXPECT_NEAR(c.target->m_fDefenceFactor, r.defenceDuring, 1e-5f) << r.what;
    EXPECT_EQ(c.target->BuffCount(), 1) << r.what;
    // Clearing this flag is what a running timed buff sees of a dispel. The buff must then end
    // within 0.1 s although about 1.9 s of its 2 s remain.
    if (r.dispel) c.target->m_isEnableBuff = false;
    c.Run(r.dispel ? 0.1 : 2.1);
    EXPECT_EQ(c.target->m_heroStat.nAttack, 1000) << r.what;
    // The defence factor gets a tolerance because adding and subtracting a float share need not
    // return to the exact start; the integer attack must match exactly.
    EXPECT_NEAR(c.target->m_fDefenceFactor, 0.0f, 1e-6f) << r.what;
    EXPECT_EQ(c.target->BuffCount(), 0) << r.what;
  }
}

TEST(SkillEffectBuff, GiantAndFortressLeaveNoChangeAfterTheirUndoAlsoWhenCutShort) {
  // 182 runs the same script as 89, so both ids are expected to behave alike; 120 has its own row
  // in the loop.
  for (int id : {89, 182, 120}) {
    for (bool cut : {false, true}) {
      Cast c(id, 2.0f, {20.0f, 30.0f, 10.0f}, true);
      // The values are copied before the hit, the protection array as a whole, so later changes to
      // the target cannot move what the end is compared with.
      const int attack = c.target->m_heroStat.nAttack, defence = c.target->m_heroStat.nDefense;
      const float critical = c.target->m_fCriticalFactor, defenceFactor = c.target->m_fDefenceFactor;
      const float speed = c.target->m_fAttackTimeScale;
      const auto protection = c.target->m_fProtectedAttackType;
      c.Hit();
      c.Run(0.5);
      EXPECT_EQ(c.target->BuffCount(), 1) << id;
      if (cut) c.target->m_isEnableBuff = false;
      // The uncut buff has to be over 2.5 s after the hit, the cut one 0.6 s after it. Both must
      // reach the same end state.
      c.Run(cut ? 0.1 : 2.0);
      EXPECT_EQ(c.target->m_heroStat.nAttack, attack) << id << cut;
      EXPECT_EQ(c.target->m_heroStat.nDefense, defence) << id << cut;
      EXPECT_FLOAT_EQ(c.target->m_fCriticalFactor, critical) << id << cut;
      EXPECT_NEAR(c.target->m_fDefenceFactor, defenceFactor, 1e-6f) << id << cut;
      EXPECT_FLOAT_EQ(c.target->m_fAttackTimeScale, speed) << id << cut;
      EXPECT_EQ(c.target->m_fProtectedAttackType, protection) << id << cut;
      EXPECT_EQ(c.target->BuffCount(), 0) << id << cut;
    }
  }
}

// --- Heal over time ---

TEST(SkillEffectHeal, SixHealsAtOnceAndEachSecondThenDropsTheBuffCount) {
  struct Row {
    const char* what;
    bool dispelAfterHalfASecond;
    int healedAt0, healedAt1, healedAt2;
  };
  // The skill heal is 20 % of 1000 (200); each tick is 1 % of 100000 (1000).
  const Row rows[] = {
      {"three ticks", false, 1200, 2200, 3200},
      {"a dispel ends the ticks", true, 1200, 1200, 1200},
  };
  for (const Row& r : rows) {
    Cast c(6, 20.0f, {3.0f}, true);
    c.Hit();
    c.Run(0.1);
    // Lost() counts life that went away, so a heal shows up as a negative loss and is negated
    // here.
    EXPECT_EQ(-c.Lost(), r.healedAt0) << r.what;
    EXPECT_EQ(c.target->BuffCount(), 1) << r.what;
    if (r.dispelAfterHalfASecond) {
      // The three short runs of this branch add up to the 1.0 s of the other one, so both rows are
      // compared at the same moments after the hit.
      c.Run(0.4);
      c.target->m_isEnableBuff = false;
      c.Run(0.2);
      EXPECT_EQ(c.target->BuffCount(), 0) << r.what;
      c.Run(0.4);
    } else {
      c.Run(1.0);
    }
    EXPECT_EQ(-c.Lost(), r.healedAt1) << r.what;
    c.Run(1.0);
    EXPECT_EQ(-c.Lost(), r.healedAt2) << r.what;
    // At 2.1 s all three ticks have been given, but the buff still counts until its third second
    // is over; only the check after the next second finds it gone.
    EXPECT_EQ(c.target->BuffCount(), r.dispelAfterHalfASecond ? 0 : 1) << r.what;
    c.Run(1.0);
    EXPECT_EQ(c.target->BuffCount(), 0) << r.what;
  }
}

// --- Five-hit series ---

// The number of life changes of the target over the seconds, frame by frame.
// The number of life changes of the target over seconds of game time, frame by frame (the
// frame's index handed to perFrame first).
int SkillEffectsCountChanges(Cast& c, double seconds, const std::function<void(int)>& perFrame = {}) {
  // A frame counts once however many hits land in it, and a hit that leaves life unchanged is not
  // seen. The callers therefore rely on hits being more than a frame apart.
  int changes = 0, last = c.target->m_nLife;
  // The loop ends only because c.Run moves the game time on. The small margin keeps float rounding
  // from adding one frame too many when the seconds are a whole number of frames.
  const float end = engine::Time::time() + static_cast<float>(seconds);
  for (int i = 0; engine::Time::time() < end - 1e-4f; ++i) {
    if (perFrame) perFrame(i);
    c.Run(1.0 / 30.0);
    if (c.target->m_nLife != last) ++changes;
    last = c.target->m_nLife;
  }
  return changes;
}

TEST(SkillEffectSeries, FiveHitsComeAtTheirIntervals) {
  struct Row {
    const char* what;
    int id;
    bool ally;
    double firstBefore, firstAfter, allAfter;  // no hit before, one after, five after
    bool heals;
  };
  // For 44 the hits fall at 0.8, 1.2, 1.6, 2.0 and 2.4 s, so all five are in by 2.5 s. The two
  // times around the first hit leave only a narrow window for it.
  const Row rows[] = {
      {"44: 0.8 s wait, then hits 0.4 s apart", 44, false, 0.75, 0.9, 2.5, false},
      {"118 on an enemy: the first after 0.2 s", 118, false, 0.15, 0.3, 1.1, false},
      {"118 on an ally: heals, the first after 0.3 s", 118, true, 0.25, 0.4, 1.6, true},
  };
  for (const Row& r : rows) {
    Cast c(r.id, 20.0f, {0.0f}, r.ally);
    c.skill->fSkillSubPowers.fill(10.0f);
    c.Hit();
    // The three windows follow one another without a gap, and seen adds them up, so each limit in
    // the row is measured from the hit itself.
    int seen = SkillEffectsCountChanges(c, r.firstBefore);
    EXPECT_EQ(seen, 0) << r.what;
    seen += SkillEffectsCountChanges(c, r.firstAfter - r.firstBefore);
    EXPECT_EQ(seen, 1) << r.what;
    seen += SkillEffectsCountChanges(c, r.allAfter - r.firstAfter);
    EXPECT_EQ(seen, 5) << r.what;
    // One more second without a change shows that the series stops at five.
    EXPECT_EQ(SkillEffectsCountChanges(c, 1.0), 0) << r.what;
    // The target begins at 50000 life, so the side of that value tells whether the series healed
    // or hurt.
    if (r.heals) EXPECT_GT(c.target->m_nLife, 50000) << r.what;
    else EXPECT_LT(c.target->m_nLife, 50000) << r.what;
  }
}

TEST(SkillEffectSeries, APauseDelaysTheNextHitOfFortyFourButNotTheGapAlreadyCounting) {
  Cast c(44, 20.0f, {0.0f});
  c.Hit();
  EXPECT_EQ(SkillEffectsCountChanges(c, 0.9), 1);  // the first hit at 0.8 s; its gap runs to 1.2 s
  // Paused from 0.9 s to 1.9 s: the gap still ends at 1.2 s, the second hit waits for the end.
  const float until = engine::Time::time() + 0.95f;
  // The callback runs before each frame and lifts the pause by itself after 0.95 s. That leaves
  // the last frames of this window for the one delayed hit.
  int changes = SkillEffectsCountChanges(c, 1.0, [&](int) { c.target->m_isPause = engine::Time::time() < until; });
  EXPECT_EQ(changes, 1);
  c.target->m_isPause = false;
  // The next gap of 0.4 s starts at the delayed hit, near 1.85 s, so nothing may land before 2.0
  // s. The remaining three come at about 2.25, 2.65 and 3.05 s, which makes five in all.
  EXPECT_EQ(SkillEffectsCountChanges(c, 0.1), 0);
  EXPECT_EQ(SkillEffectsCountChanges(c, 1.3), 3);
}

// --- Counters, stone guard ---

TEST(SkillEffectCounters, SixtyNineEndsWithTheBuffOrTheLastCounter) {
  struct Row {
    const char* what;
    int counters;
    int used;
    double endsBy;
  };
  // The power is the number of counters and the sub value the 2 s of the buff. In the first row
  // two counters are still unused when the time runs out, and they must be cleared with it. In the
  // second none is left, so the buff ends long before its 2 s.
  const Row rows[] = {{"the buff time runs out", 3, 1, 2.1}, {"the last counter is used", 1, 1, 0.3}};
  for (const Row& r : rows) {
    Cast c(69, static_cast<float>(r.counters), {2.0f}, true);
    c.Hit();
    c.Run(0.1);
    EXPECT_EQ(c.target->m_nStunCounterAttack, r.counters) << r.what;
    EXPECT_EQ(c.target->BuffCount(), 1) << r.what;
    c.target->m_nStunCounterAttack -= r.used;  // an enemy skill answered by a counter
    c.Run(r.endsBy);
    EXPECT_EQ(c.target->BuffCount(), 0) << r.what;
    EXPECT_EQ(c.target->m_nStunCounterAttack, 0) << r.what;
  }
}

TEST(SkillEffectStone, EightyOneTakesTheBonusDefenceBackOnce) {
  for (bool early : {false, true}) {
    // Power 50 on a defence of 200 gives a bonus of 100, hence the 300 below.
    Cast c(81, 50.0f, {1.0f}, true);
    c.target->m_heroStat.nDefense = 200;
    c.Hit();
    c.Run(0.1);
    EXPECT_EQ(c.target->m_heroStat.nDefense, 300) << early;
    if (early) {
      // Raising this flag cuts the guard short. It is lowered again before the long run, which
      // goes past the guard's normal end at 1 s: a second undo there would leave the defence at
      // 100.
      c.target->m_isEnableDebuff = true;
      c.Run(0.1);
      EXPECT_EQ(c.target->m_heroStat.nDefense, 200);
      c.target->m_isEnableDebuff = false;
    }
    c.Run(1.5);
    EXPECT_EQ(c.target->m_heroStat.nDefense, 200) << early;
    // The target started below its maximum, so full life here shows that it was healed up, also
    // when the guard was cut short.
    EXPECT_EQ(c.target->m_nLife, c.target->m_heroStat.nHP) << early;
  }
}

// --- Dispel and clearing ---

TEST(SkillEffectDispel, OneThirtyOneClearsAnAllyAndStripsAnEnemy) {
  {
    // Each block builds its own Cast, so no flag or counter left by one case reaches the next.
    Cast c(131, 20.0f, {}, true);
    c.target->DoSlow(5.0f);
    c.Hit();
    c.Run(0.1);
    EXPECT_LE(c.target->m_fSlowTime, 0.0f);
  }
  {
    Cast c(131);
    c.target->BuffCount(2);
    c.target->m_nHPShield = 500;
    c.Hit();
    c.Run(0.05);
    EXPECT_EQ(c.target->BuffCount(), 0);
    EXPECT_EQ(c.target->m_nHPShield, 0);
    // The flag is down only for a short window, in which running buffs notice the dispel and undo
    // themselves. It has to come back up, or buffs given later would end at once.
    EXPECT_FALSE(c.target->m_isEnableBuff);
    c.Run(0.2);
    EXPECT_TRUE(c.target->m_isEnableBuff);
    EXPECT_FALSE(c.target->m_isEnableDebuff);
    EXPECT_EQ(c.Lost(), 0);
  }
  {
    Cast c(131);
    // Here the flags already stand as during a dispel before the hit. The script must not put them
    // back at the end of its own window, so the run of 0.3 s outlasts the 0.25 s after which the
    // block above finds them restored.
    c.target->m_isEnableBuff = false;
    c.target->m_isEnableDebuff = true;
    c.Hit();
    c.Run(0.3);
    EXPECT_FALSE(c.target->m_isEnableBuff);
    EXPECT_TRUE(c.target->m_isEnableDebuff);
  }
}

TEST(SkillEffectDispel, ADispelEndsARunningTimedBuffWithItsUndo) {
  // This goes through a real hit of 131 rather than setting the flag by hand, so it covers the
  // dispel's window and the buff's own check together.
  Cast c(34, 20.0f, {5.0f}, true);
  c.Hit();
  c.Run(0.1);
  EXPECT_EQ(c.target->m_heroStat.nAttack, 1200);
  // An enemy's 131 on the buffed unit.
  auto dispel = Skill(131);
  auto* enemy = c.Unit(dispel, false, 3.0f, 1);
  // SkillAttacked is given the attacker but no skill, so the attacker has to carry the dispel as
  // its current skill before the call.
  enemy->m_currentSkillInfo = dispel;
  c.target->SkillAttacked(enemy, -1, true, 1);
  // 0.3 s is far less than the 5 s of the buff, so the attack can be back at 1000 only through the
  // dispel.
  c.Run(0.3);
  EXPECT_EQ(c.target->m_heroStat.nAttack, 1000);
  EXPECT_TRUE(c.target->m_isEnableBuff);
}

// --- Freeze after the knock-back ---

TEST(SkillEffectFreeze, OneThirtyTwoFreezesAtOnceWhenTheKnockBackCannotPlay) {
  struct Row {
    const char* what;
    std::function<void(CAIBaseScript&)> setUp;
    double frozenBy;  // < 0: never frozen
  };
  const Row rows[] = {
      {"protected against knock-back", [](CAIBaseScript& t) { t.m_fProtectedAttackType[2] = 2.0f; }, 0.05},
      {"frozen already", [](CAIBaseScript& t) { t.m_fGlacialTime = 0.5f; }, 0.05},
      {"stoned", [](CAIBaseScript& t) { t.m_fStoneTime = 0.5f; }, 0.05},
  };
  for (const Row& r : rows) {
    Cast c(132, 20.0f, {4.0f});
    r.setUp(*c.target);
    c.Hit();
    c.Run(r.frozenBy);
    // The row that starts frozen has just 0.5 s of it, so a value above 1 proves that the new
    // freeze of 4 s was applied and not merely the old one left running.
    EXPECT_GT(c.target->m_fGlacialTime, 1.0f) << r.what;
  }
  // The protection alone would bring the freeze at once, as in the first row. Being in a cyclone
  // takes precedence, and the target stays unfrozen.
  Cast spin(132, 20.0f, {4.0f});
  spin.target->m_fProtectedAttackType[2] = 2.0f;
  spin.target->m_state = AIState::Cyclone;
  spin.Hit();
  spin.Run(0.05);
  EXPECT_LE(spin.target->m_fGlacialTime, 0.0f);
}

// --- Element change ---

TEST(SkillEffectElement, RefusedAtHalfLifeWithTheHalfLifeGuard) {
  Cast c(174, 20.0f, {3.0f});
  c.target->m_nLife = c.target->m_heroStat.nHP / 2;
  c.target->m_fHalfHPProtectAll = 0.5f;
  // The same roll lets the change through in the next test, so the refusal here comes from the
  // half-life guard and not from a failed chance.
  c.f.controller().defaultRoll = 0.99f;
  c.Hit();
  c.Run(0.1);
  EXPECT_EQ(c.target->m_heroStat.nProperty, Properties::F);
}

TEST(SkillEffectElement, ASecondChangeEndsTheFirstWithoutRestoringIt) {
  Cast c(174, 20.0f, {3.0f});
  c.f.controller().defaultRoll = 0.99f;
  c.Hit();
  c.Run(0.5);
  EXPECT_EQ(c.target->m_heroStat.nProperty, Properties::W);
  auto earth = Skill(175);
  // The second change is shorter than the first on purpose. It starts at 0.5 s and ends at 1.5 s,
  // while the first would have run until 3 s.
  earth->fSkillSubValues[0] = 1.0f;
  c.caster->m_currentSkillInfo = earth;
  c.Hit();
  c.Run(0.5);
  EXPECT_EQ(c.target->m_heroStat.nProperty, Properties::T);
  c.Run(0.7);
  // The element goes back to F, the one before both changes, and not to the W that stood when the
  // second change came.
  EXPECT_EQ(c.target->m_heroStat.nProperty, Properties::F);
  // This passes the 3 s mark of the first change, whose routine must not act on the element any
  // more.
  c.Run(3.0);
  EXPECT_EQ(c.target->m_heroStat.nProperty, Properties::F);
}

// --- Lift and drop ---

TEST(SkillEffectToss, OneSixtySixFreezesADragonLeavesATowerAndDropsOthers) {
  struct Row {
    const char* what;
    UnitType kind;
    bool lifted;
    float glacial;
  };
  const Row rows[] = {
      {"a dragon freezes 3 s", UnitType::G, false, 3.0f},
      {"a tower gets nothing more", UnitType::BT, false, 0.0f},
      {"a walker is lifted and dropped", UnitType::A, true, 1.0f},
  };
  for (const Row& r : rows) {
    Cast c(166, 20.0f, {1.0f});
    c.target->m_heroData->nUnitType = r.kind;
    // The carry goes to 12 beyond the floor's x, so a floor at 0 makes the expected position 12,
    // while a target that is not lifted keeps its x of 1.
    c.f.controller().floorX = 0.0f;
    c.Hit();
    c.Run(0.04);
    if (r.lifted) {
      EXPECT_TRUE(c.target->m_isStopMove) << r.what;
      // An enemy faces its original rotation: carried to the floor's x + 12.
      EXPECT_NEAR(c.target->transform().position().x, 12.0f, 1e-4f) << r.what;
      EXPECT_GT(c.target->transform().localPosition().y, 2.0f) << r.what;
      c.RunGame(0.3);  // 3 units at 12 a second
      EXPECT_FLOAT_EQ(c.target->transform().localPosition().y, 0.0f) << r.what;
      EXPECT_FALSE(c.target->m_isStopMove) << r.what;
    } else {
      EXPECT_NEAR(c.target->transform().position().x, 1.0f, 1e-4f) << r.what;
    }
    // The margin of 0.4 s allows for the time the freeze has already counted down during the runs
    // above.
    if (r.glacial > 0.0f) EXPECT_GT(c.target->m_fGlacialTime, r.glacial - 0.4f) << r.what;
    else EXPECT_LE(c.target->m_fGlacialTime, 0.0f) << r.what;
  }
}

TEST(SkillEffectToss, TheHoverOverADispelWindowCountsOnlyWhileTheBattleRuns) {
  Cast c(166, 20.0f, {1.0f});
  c.f.controller().floorX = 0.0f;
  // The flag stays up for the whole test, so the hover has to end by its own counted time and not
  // by waiting for the flag to fall.
  c.target->m_isEnableDebuff = true;
  c.Hit();
  c.Run(0.04);
  c.target->m_isPause = true;
  c.RunGame(2.0);  // longer than both hovers: none of it counts
  c.target->m_isPause = false;
  // After this second 0.3 s of the second hover is left. With the drop of 3 units at 12 a second,
  // 0.25 s, that makes 0.55 s, which fits in the 0.7 s run below.
  c.RunGame(1.0);  // 0.5 s up, then 0.8 s on the glacial hold
  EXPECT_TRUE(c.target->m_isStopMove);
  EXPECT_GT(c.target->transform().localPosition().y, 2.0f);
  c.RunGame(0.7);  // the rest of the hover and the 3-unit drop
  EXPECT_FLOAT_EQ(c.target->transform().localPosition().y, 0.0f);
  EXPECT_FALSE(c.target->m_isStopMove);
}

TEST(SkillEffectToss, NoSlowMotionDuringTheSkillTime) {
  for (GameStatus status : {GameStatus::GAME, GameStatus::SKILL_TIME}) {
    Cast c(166, 20.0f, {1.0f});
    // A tower is not lifted or frozen by 166, which leaves the hit and the slow motion as the
    // things to look at. The hit must do damage in both game states.
    c.target->m_heroData->nUnitType = UnitType::BT;
    c.f.controller().status = status;
    c.Hit();
    c.Run(0.04);
    EXPECT_EQ(c.target->m_isSlowMotion, status == GameStatus::GAME);
    EXPECT_LT(c.target->m_nLife, 50000);
  }
}

TEST(SkillEffectDouble, OneTwentyTwoSlowsTheFightAndDoublesOnlyTheMainTargetsDamage) {
  // Indexed by the bool of the loop: lost[0] is the side target's loss, lost[1] the main target's.
  int lost[2] = {};
  for (bool main : {true, false}) {
    Cast c(122, 20.0f);
    c.f.controller().status = GameStatus::GAME;
    c.Hit(main);
    c.Run(0.1);
    EXPECT_FALSE(c.target->m_isSlowMotion) << main;  // not before the hit
    c.Run(0.15);
    EXPECT_TRUE(c.target->m_isSlowMotion) << main;
    lost[main] = c.Lost();
  }
  // Without this check two losses of 0 would also satisfy the doubling below.
  EXPECT_GT(lost[false], 0);
  EXPECT_EQ(lost[true], 2 * lost[false]);
}

// --- Counter attack, revival ---

TEST(SkillEffectCounter, OneSixtyFourArmsOnlyWhenTheCasterHitsItself) {
  Cast c(164, 30.0f, {6.0f}, true);
  c.skill->strSkillEffect2 = "fx_counter";
  // The hit on an ally comes first and must arm nothing, so the single entry found later can only
  // stem from the caster's hit on itself.
  c.Hit();
  c.Run(0.1);
  EXPECT_TRUE(c.f.controller().counterArms.empty());
  c.Self();
  c.Run(0.1);
  ASSERT_EQ(c.f.controller().counterArms.size(), 1u);
  EXPECT_TRUE(c.f.controller().counterArms[0].isTeam);
  // Power 30 of the caster's attack of 1000.
  EXPECT_EQ(c.f.controller().counterArms[0].power, 300);
  EXPECT_EQ(c.f.controller().counterArms[0].effect, "fx_counter");
  EXPECT_FLOAT_EQ(c.f.controller().counterArms[0].time, 6.0f);
}

TEST(SkillEffectRevival, BoneLevelsFollowTheRawPowerAndTheGrade) {
  struct Row {
    const char* what;
    int id;
    float power;
    int grade;
    int level;
  };
  // The fraction is dropped, so 7.9 gives level 7. A grade of 5 adds 10, giving 17, and the result
  // is held at 50: 60 and 10 would be 70.
  const Row rows[] = {
      {"75 power 7.9 at blitz 5", 75, 7.9f, 5, 17},
      {"75 power 7.9 without grade", 75, 7.9f, -1, 7},
      {"75 power 60 at blitz 5 clamps", 75, 60.0f, 5, 50},
      {"119 ignores the grade", 119, 7.9f, 5, 7},
  };
  for (const Row& r : rows) {
    Cast c(r.id, r.power, {}, true);
    // A capped power would give level 5 instead of 7, so the rows would fail if the script took
    // the limited value.
    c.skill->fMaxPower = 5.0f;  // the cap does not reach the raw power
    c.Hit(true, r.grade);
    c.Run(0.05);
    ASSERT_EQ(c.f.controller().revivalBones.size(), 1u) << r.what;
    EXPECT_EQ(c.f.controller().revivalBones[0].first, r.level) << r.what;
    EXPECT_TRUE(c.f.controller().revivalBones[0].second) << r.what;
  }
}

// --- Invincibility renewed ---

// A unit kept invincible by hits that come before its time runs out (the way a cast repeats)
// keeps one wait for it, however often the hit comes; when the time runs out the wait ends
// and every hit's third effect has gone back to the pool.
TEST(SkillEffectSuperMan, RenewalsBeforeTheEndKeepOneWaitPerUnit) {
  struct Row {
    const char* what;
    int id;
    float power;
    float sub0;
  };
  const Row rows[] = {{"1: for the power's seconds", 1, 20.0f, 0.0f},
                      {"68: a heal and sub[0] seconds", 68, 5.0f, 20.0f}};
  for (const Row& r : rows) {
    Cast c(r.id, r.power, {r.sub0}, true);
    c.skill->strSkillEffect3 = "fx_third";
    const engine::Engine& e = c.f.b->engine;
    // The unit already runs routines of its own, so the counts are compared with this start value
    // and not with zero.
    const std::size_t before = e.RunningRoutineCount(*c.target);
    c.Hit();
    c.Run(0.5);
    const std::size_t waiting = e.RunningRoutineCount(*c.target);
    EXPECT_GT(waiting, before) << r.what;
    // The repeats cover 50 s, far more than the 20 s one hit gives, so the target is still
    // invincible afterwards only if the hits renew the time. One wait per hit would show as a
    // growing routine count.
    for (int i = 0; i < 100; ++i) {
      c.Hit();
      c.Run(0.5);
    }
    EXPECT_GT(c.target->m_fSuperManTime, 0.0f) << r.what;
    EXPECT_EQ(e.RunningRoutineCount(*c.target), waiting) << r.what;
    c.Run(21.0);
    EXPECT_EQ(c.target->m_fSuperManTime, 0.0f) << r.what;
    EXPECT_EQ(e.RunningRoutineCount(*c.target), before) << r.what;
    // The first hit and the 100 renewals each take one effect.
    EXPECT_EQ(c.f.b->pool.taken["fx_third"], 101) << r.what;
    EXPECT_EQ(c.f.b->pool.returned["fx_third"], 101) << r.what;
    EXPECT_TRUE(c.target->m_listAttackEffects.empty()) << r.what;
  }
}

// A renewal's third effect stays on while the renewed time runs, with the first hit's, and
// both go back when it runs out: the one wait hands back every renewal's effect.
TEST(SkillEffectSuperMan, ARenewalsThirdEffectStaysOnUntilTheTimeRunsOut) {
  struct Row {
    const char* what;
    int id;
    float power;
    float sub0;
    float subPower;
  };
  // All three rows give 5 s of invincibility, each from another source: the power, the first sub
  // value or the sub power.
  const Row rows[] = {{"1: for the power's seconds", 1, 5.0f, 0.0f, 0.0f},
                      {"68: a heal and sub[0] seconds", 68, 5.0f, 5.0f, 0.0f},
                      {"214: a heal and the sub power's seconds", 214, 5.0f, 0.0f, 5.0f}};
  for (const Row& r : rows) {
    Cast c(r.id, r.power, {r.sub0}, true);
    c.skill->strSkillEffect3 = "fx_third";
    c.skill->fSkillSubPowers.fill(r.subPower);
    c.Hit();
    c.Run(1.0);
    // The first hit's time would end at 5 s and the renewed one ends at 6 s. The checks at 2 s
    // therefore see both effects on, and those at 8 s see both gone.
    c.Hit();  // renews the time before it runs out
    c.Run(1.0);
    ASSERT_GT(c.target->m_fSuperManTime, 0.0f) << r.what;
    EXPECT_EQ(c.f.b->pool.taken["fx_third"], 2) << r.what;
    EXPECT_EQ(c.f.b->pool.returned["fx_third"], 0) << r.what << ": the renewal's effect went back at once";
    EXPECT_EQ(c.target->m_listAttackEffects.size(), 2u) << r.what;
    c.Run(6.0);
    EXPECT_EQ(c.target->m_fSuperManTime, 0.0f) << r.what;
    EXPECT_EQ(c.f.b->pool.returned["fx_third"], 2) << r.what;
    EXPECT_TRUE(c.target->m_listAttackEffects.empty()) << r.what;
  }
}

// --- No branch ---

TEST(SkillEffectNoBranch, LeavesTheTargetUntouchedAndReturnsTheThirdEffectOnce) {
  // Neither id has a script, as the table test below confirms, yet the third effect is still taken
  // from the pool for the hit and must be given back.
  for (int id : {96, 128}) {
    Cast c(id, 20.0f, {}, true);
    c.skill->strSkillEffect3 = "fx_third";
    c.Hit();
    c.Run(0.2);
    EXPECT_EQ(c.Lost(), 0) << id;
    EXPECT_TRUE(c.f.controller().shakes.empty()) << id;
    EXPECT_EQ(c.f.b->pool.taken["fx_third"], 1) << id;
    EXPECT_EQ(c.f.b->pool.returned["fx_third"], 1) << id;
    EXPECT_TRUE(c.target->m_listAttackEffects.empty()) << id;
  }
}

TEST(SkillEffectTable, IdsSharingABranchMapToOneScript) {
  const std::pair<int, int> shared[] = {{97, 83},  {107, 83},  {108, 83}, {100, 22}, {112, 22},
                                        {110, 16}, {171, 122}, {181, 91}, {182, 89}};
  // Comparing the scripts themselves shows that the ids share one branch, which tests of their
  // results could not tell from two equal copies.
  for (auto [id, base] : shared) EXPECT_EQ(skill_fx::ScriptFor(id), skill_fx::ScriptFor(base)) << id;
  for (int id : {86, 88, 96, 99, 113, 115, 116, 128, 157, 169, 170, 0, 400})
    EXPECT_EQ(skill_fx::ScriptFor(id), nullptr) << id;
}

}  // namespace
