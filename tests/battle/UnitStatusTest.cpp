// Status effects: what blocks them, which overwrite and which extend, protection rolls from
// the controller's source, and the timers with their gauge texts.
#include <gtest/gtest.h>

#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// Runs units through table rows and short simulated battles, then reads the outcome from their
// timers, life and gauge. An Op value ties a row both to the call that applies a status and to the
// field holding its remaining time, so Do and Timer must mean the same status by it. Each test
// builds its own BattleFixture, so no unit carries over. Chance is fixed before the call under
// test, by the controller's defaultRoll, a queue of rolls or a seed.
enum class Op { Stun, Slow, Charm, Silence, Disease, Glacial, Stone, Reflux, OverCost, Bleeding };

float& Timer(CAIBaseScript& u, Op op) {
  switch (op) {
    case Op::Stun: return u.m_fStunTime;
    case Op::Slow: return u.m_fSlowTime;
    case Op::Charm: return u.m_fCharmTime;
    case Op::Silence: return u.m_fSilenceTime;
    case Op::Disease: return u.m_fDiseaseTime;
    case Op::Glacial: return u.m_fGlacialTime;
    case Op::Stone: return u.m_fStoneTime;
    case Op::Reflux: return u.m_fRefluxTime;
    case Op::OverCost: return u.m_fOverCostManaTime;
    case Op::Bleeding: return u.m_fBleedingTime;
  }
  // Reached only by a value outside the enumerators; a function returning a reference must not run
  // off its end.
  return u.m_fStunTime;
}

void Do(CAIBaseScript& u, Op op, float t) {
  switch (op) {
    case Op::Stun: u.DoStun(t); break;
    case Op::Slow: u.DoSlow(t); break;
    case Op::Charm: u.DoCharm(t); break;
    case Op::Silence: u.DoSilence(t); break;
    case Op::Disease: u.DoDisease(t); break;
    case Op::Glacial: u.DoGlacial(t, false); break;
    case Op::Stone: u.DoStone(t, false); break;
    case Op::Reflux: u.DoReflux(t); break;
    case Op::OverCost: u.DoOverCostMana(t); break;
    case Op::Bleeding: u.DoBleeding(t); break;
  }
}

struct StatusCase {
  const char* name;
  Op op;
  std::string animation;  // playing when the status comes
  float first, second;    // two applications
  float expect;           // timer afterwards
};

// Cases print by name (their padding bytes are not a value).
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

// Overwriting takes the last time even if shorter (3 then 1 gives 1), while extending keeps the
// longer (3 then 1 stays 3, 3 then 5 gives 5). Blocked rows expect 0, which means that neither
// application got through. The "not blocked" rows expect 3 after 3 and 3, so times must not add up
// to 6.
const StatusCase kStatusCases[] = {
    {"stun overwritten by a shorter one", Op::Stun, "", 3, 1, 1},
    {"slow overwritten", Op::Slow, "", 3, 1, 1},
    {"charm overwritten", Op::Charm, "", 2, 4, 4},
    {"reflux extended only when longer", Op::Reflux, "", 3, 1, 3},
    {"reflux raised", Op::Reflux, "", 3, 5, 5},
    {"over-cost extended only when longer", Op::OverCost, "", 3, 2, 3},
    {"bleeding extended only when longer", Op::Bleeding, "", 5, 1, 5},
    {"stun blocked by a skill motion", Op::Stun, "skill", 3, 3, 0},
    {"stun blocked by a jump", Op::Stun, "jump", 3, 3, 0},
    {"silence blocked by skill2", Op::Silence, "skill2", 3, 3, 0},
    {"disease not blocked by skill", Op::Disease, "skill", 3, 3, 3},
    {"reflux not blocked by skill", Op::Reflux, "skill", 3, 3, 3},
    {"glacial blocked by skill2 from another", Op::Glacial, "skill2", 3, 3, 0},
    {"stone blocked by skill from another", Op::Stone, "skill", 3, 3, 0},
};

class UnitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(UnitStatus, TimerAfterTwoApplications) {
  const StatusCase& c = GetParam();
  BattleFixture f;
  // A roll protects when it is below the chance, so 0.99 fails against any smaller chance and
  // protection does not swallow the status.
  f.controller.defaultRoll = 0.99f;
  auto* u = f.Spawn(MakeHero(), false, 0.0f, 0, false);
  u->m_strCurrentAnimation = c.animation;
  Do(*u, c.op, c.first);
  Do(*u, c.op, c.second);
  EXPECT_FLOAT_EQ(Timer(*u, c.op), c.expect);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitStatus, ::testing::ValuesIn(kStatusCases), [](const auto& info) {
  std::string n = info.param.name;
  // gtest takes only letters, digits and underscores here and needs unique names, so two rows must
  // not differ in punctuation alone.
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

struct ProtectCase {
  const char* name;
  AttackType type;
  float all, own, halfHP;
  bool ignore;
  int life;
  std::vector<float> rolls;
  bool expect;
  std::size_t rollsUsed;
};

// Cases print by name (their padding bytes are not a value).
void PrintTo(const ProtectCase& c, std::ostream* os) { *os << c.name; }

// In the first row 0.4 is below 0.5, so the second roll is never drawn. The knock-back row would
// be protected by 0.6 against 1.0 if the all-kinds draw were made. In the half-life rows both
// draws fail against chances of 0, and neither roll is below 0.1 either, yet 500 life is expected
// to protect and 501 is not.
const ProtectCase kProtectCases[] = {
    {"all-kinds chance beats the first draw", AttackType::STUN, 0.5f, 0, 0, false, 1000, {0.4f, 0.9f}, true, 1},
    {"own chance beats the second draw", AttackType::STUN, 0.5f, 0.5f, 0, false, 1000, {0.6f, 0.4f}, true, 2},
    {"both draws fail", AttackType::STUN, 0.5f, 0.5f, 0, false, 1000, {0.6f, 0.6f}, false, 2},
    {"knock-back skips the all-kinds draw", AttackType::KNOCKBACK, 1.0f, 0.5f, 0, false, 1000, {0.6f}, false, 1},
    {"ignored kind is never protected", AttackType::STUN, 1.0f, 1.0f, 1.0f, true, 1000, {}, false, 0},
    {"half life protects all", AttackType::SLOW, 0, 0, 0.1f, false, 500, {0.9f, 0.9f}, true, 2},
    {"above half life no help", AttackType::SLOW, 0, 0, 0.1f, false, 501, {0.9f, 0.9f}, false, 2},
};

class UnitProtect : public ::testing::TestWithParam<ProtectCase> {};

TEST_P(UnitProtect, Rolls) {
  const ProtectCase& c = GetParam();
  BattleFixture f;
  auto* u = f.Spawn(MakeHero(), false, 0.0f, 0, false);
  u->m_fProtectedAttackType[static_cast<int>(AttackType::ALL)] = c.all;
  u->m_fProtectedAttackType[static_cast<int>(c.type)] = c.own;
  u->m_fHalfHPProtectAll = c.halfHP;
  u->m_isIgnoreAttackType[static_cast<int>(c.type)] = c.ignore;
  u->m_nLife = c.life;
  f.controller.rolls.assign(c.rolls.begin(), c.rolls.end());
  f.controller.rolls.push_back(0.5f);  // a sentinel left when not all were used
  EXPECT_EQ(u->IsProtected(c.type, true), c.expect);
  // The first row queues 2 rolls and the sentinel and uses 1, so 2 stay. The ignored row must
  // leave its lone sentinel, which shows that it draws nothing.
  EXPECT_EQ(f.controller.rolls.size(), c.rolls.size() + 1 - c.rollsUsed);
  f.RunSeconds(0.1);
  const auto& shown = f.Gage(u)->shown;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "STATUS_PREVENT"), c.expect ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitProtect, ::testing::ValuesIn(kProtectCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// The controller's rolls come from the shared source: one seed, one sequence of outcomes.
TEST(UnitProtectSeeded, SameSeedSameOutcomes) {
  auto run = [] {
    BattleFixture f;
    // Seeded after the fixture is built, so nothing drawn while building it can shift the
    // sequence.
    engine::Random::Seed(1234);
    auto* u = f.Spawn(MakeHero(), false, 0.0f, 0, false);
    u->m_fProtectedAttackType[static_cast<int>(AttackType::STUN)] = 0.5f;
    std::vector<bool> out;
    for (int i = 0; i < 200; ++i) out.push_back(u->IsProtected(AttackType::STUN, false));
    return out;
  };
  const auto a = run();
  EXPECT_EQ(a, run());
  const auto hits = std::count(a.begin(), a.end(), true);
  // A chance of 0.5 over 200 rolls gives about 100 hits; the wide band still catches a roll that
  // is stuck on one side.
  EXPECT_GT(hits, 60);
  EXPECT_LT(hits, 140);
}

TEST(UnitStatusTimer, RunsOutWithTheGaugeTextAndFreesTheUnit) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* hero = f.Spawn(MakeHero(), true, -5.0f);
  f.Spawn(MakeHero(), false, 5.0f);
  f.RunSeconds(0.2);
  hero->DoStun(1.0f);
  EXPECT_EQ(f.Gage(hero)->statuses, std::vector<std::string>{"STATUS_STUN"});
  f.RunSeconds(0.2);
  const float x = hero->PositionX();
  f.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(hero->PositionX(), x);  // stunned: no walking
  // Brings the time since the stun to 0.2 + 0.5 + 0.5 = 1.2 seconds, past its 1.0; the timer must
  // then stand at exactly 0, not at -0.2.
  f.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(hero->m_fStunTime, 0.0f);
  EXPECT_TRUE(f.Gage(hero)->statuses.empty());
  f.RunSeconds(0.3);
  EXPECT_GT(hero->PositionX(), x);
}

TEST(UnitStatusTimer, StopAllBuffClearsTimers) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* u = f.Spawn(MakeHero(), false, 0.0f);
  u->DoStun(5);
  u->DoReflux(5);
  u->DoShield(100);
  u->DoSuperMan(5, false);
  // Checked before the stop as well, so the later false results come from StopAllBuff and not from
  // effects that never started.
  EXPECT_TRUE(u->GetHeroStatus());
  EXPECT_TRUE(u->GetHeroBuff());
  u->StopAllBuff();
  EXPECT_FALSE(u->GetHeroStatus());
  EXPECT_FALSE(u->GetHeroBuff());
  f.RunSeconds(0.1);
  EXPECT_TRUE(f.Gage(u)->statuses.empty());
}

TEST(UnitStatusTimer, PoisonTicksOnceASecondForTheAttacker) {
  BattleFixture f;
  auto* a = f.Spawn(MakeHero(1000, 100), true, -10.0f, 0, false);
  auto* t = f.Spawn(MakeHero(1000), false, 10.0f, 0, false);
  f.controller.defaultRoll = 0.99f;
  t->DoPoison(100, a, 3);  // -30 a tick
  f.RunSeconds(0.9);
  EXPECT_EQ(t->m_nLife, 1000);
  // Now 3.1 seconds in: three ticks of 30 take 1000 down to 910, and the same 90 is credited to
  // the attacker.
  f.RunSeconds(2.2);
  EXPECT_EQ(t->m_nLife, 910);
  EXPECT_EQ(a->BattleResult.nAttack, 90);
}

}  // namespace
