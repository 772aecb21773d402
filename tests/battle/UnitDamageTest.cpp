// The damage a hit does on a unit: element advantage, the defence cap, shields, invulnerability,
// refills of full life, the least damage of 1; and the avoid, charge and stun-counter rules of
// a normal hit.
#include <gtest/gtest.h>

#include "battle/unit/DamageFormula.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// One hit and what it leaves. The defaults describe a neutral hit of 100 on 1000 life, so a row
// names just what differs. Designated initialisers must follow the order of the members, so a new
// field's place matters. expectLife defaults to 0: a row whose target survives has to set it.
struct DamageCase {
  const char* name;
  Properties attacker = Properties::F;
  Properties target = Properties::F;
  int power = 100;
  // Chooses between the two SetLife overloads. Without the element, the hit skips both the element
  // advantage and the target's defence.
  bool withElement = true;
  // The two are added before the cap: 0.5 + 0.5 = 1.0 is cut to 0.7, so a hit of 100 does 30 and
  // leaves 970.
  float defence = 0.0f, basicDefence = 0.0f;
  int shield = 0;
  float superMan = 0.0f;
  float propertyFactor = 1.0f;  // target's, for the attacker's element
  float unitTypeFactor = 1.0f;  // target's, for the attacker's unit type
  bool rage = false;
  // Refills of full life the target still has. One is spent on a lethal blow only if the
  // controller agrees, which the immortality field below stands for.
  int revival = 0;
  bool immortality = false;
  int life = 1000;
  int expectLife = 0;
  int expectShield = 0;
  bool expectDead = false;
};

// Cases print by name (their padding bytes are not a value).
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Worked values: an advantage multiplies by 1.5, so 100 becomes 150 and leaves 850; with defence
// 0.2 it is 150 x 0.8 = 120, leaving 880. W beats F, F beats T, T beats W, while L and K beat each
// other. The weaker side of a pair has no penalty, as "F under W" shows. Whatever the factors, a
// hit that is not absorbed does at least 1.
const DamageCase kDamageCases[] = {
    {.name = "same element", .expectLife = 900},
    {.name = "W over F", .attacker = Properties::W, .target = Properties::F, .expectLife = 850},
    {.name = "F under W", .attacker = Properties::F, .target = Properties::W, .expectLife = 900},
    {.name = "T over W", .attacker = Properties::T, .target = Properties::W, .expectLife = 850},
    {.name = "F over T", .attacker = Properties::F, .target = Properties::T, .expectLife = 850},
    {.name = "L over K", .attacker = Properties::L, .target = Properties::K, .expectLife = 850},
    {.name = "K over L", .attacker = Properties::K, .target = Properties::L, .expectLife = 850},
    {.name = "defence", .defence = 0.2f, .expectLife = 920},
    {.name = "defence capped at 0.7", .defence = 0.5f, .basicDefence = 0.5f, .expectLife = 970},
    {.name = "negative defence counts as 0", .defence = -0.5f, .expectLife = 900},
    {.name = "advantage then defence", .attacker = Properties::W, .defence = 0.2f, .expectLife = 880},
    {.name = "no element: no advantage, no defence",
     .attacker = Properties::W,
     .withElement = false,
     .defence = 0.7f,
     .expectLife = 900},
    {.name = "element factor", .propertyFactor = 0.5f, .expectLife = 950},
    {.name = "unit-type factor", .unitTypeFactor = 0.25f, .expectLife = 975},
    {.name = "immune element still takes 1", .propertyFactor = 0.0f, .expectLife = 999},
    {.name = "least damage 1", .power = 1, .defence = 0.7f, .expectLife = 999},
    {.name = "rage step", .rage = true, .expectLife = 800},
    {.name = "shield takes part", .shield = 60, .expectLife = 960, .expectShield = 0},
    {.name = "shield takes all", .shield = 500, .expectLife = 1000, .expectShield = 400},
    {.name = "super-man", .superMan = 2.0f, .expectLife = 1000},
    {.name = "lethal blow", .power = 2000, .expectLife = 0, .expectDead = true},
    {.name = "refill on a lethal blow", .power = 2000, .revival = 1, .immortality = true, .expectLife = 1000},
    {.name = "refill refused by the controller",
     .power = 2000,
     .revival = 1,
     .immortality = false,
     .expectLife = 0,
     .expectDead = true},
};

class UnitDamage : public ::testing::TestWithParam<DamageCase> {};

// Both units are spawned first and the target's factors are written afterwards, so set-up cannot
// overwrite them. One hit is then struck through the overload the row asks for.
TEST_P(UnitDamage, HitLeavesLifeAndShield) {
  const DamageCase& c = GetParam();
  BattleFixture f;
  HeroInfo a = MakeHero(1000, 100);
  a.nProperty = c.attacker;
  HeroInfo t = MakeHero(c.life, 100);
  t.nProperty = c.target;
  auto* attacker = f.Spawn(a, true, -10.0f, 0, false);
  auto* target = f.Spawn(t, false, 10.0f, 0, false);
  target->m_fDefenceFactor = c.defence;
  target->m_fBasicDefenceFactor = c.basicDefence;
  // These factors belong to the target but are indexed by what the attacker is: its element here,
  // its unit type in the next line. The attacker must be of type A for the second one to count.
  target->m_fPropertyDamageFactor[static_cast<int>(c.attacker)] = c.propertyFactor;
  target->m_fUnitTypeDamageFactor[static_cast<int>(UnitType::A)] = c.unitTypeFactor;
  if (c.shield > 0) target->DoShield(c.shield);
  if (c.superMan > 0) target->DoSuperMan(c.superMan, false);
  target->m_nRevival = c.revival;
  f.controller.immortality = c.immortality;
  f.controller.rage = c.rage;
  // Set for every row, but it takes effect only with rage on: the rage row loses 100 x 2 = 200,
  // the others are not scaled.
  f.controller.rageStep = 2.0f;

  // The longer overload takes the attacker's element as its third argument; the shorter one has no
  // element at all.
  if (c.withElement) target->SetLife(-c.power, attacker, static_cast<int>(c.attacker), false, true, true, false, false);
  else target->SetLife(-c.power, attacker, true, false, true, false, false);

  EXPECT_EQ(target->m_nLife, c.expectLife);
  // A shield of 60 takes 60 of the 100 and the remaining 40 come off life, leaving 960. A shield
  // of 500 takes the whole hit and keeps 400.
  EXPECT_EQ(target->m_nHPShield, c.expectShield);
  EXPECT_EQ(target->State() == AIState::Die, c.expectDead);
  // Counts the death reports for this unit: exactly one when it dies and none when a refill saves
  // it. Reading a key that is not there gives 0.
  EXPECT_EQ(f.controller.checkDie[target], c.expectDead ? 1 : 0);
  if (c.revival > 0 && !c.expectDead) {
    EXPECT_EQ(target->m_nRevival, 0);
    // The refill is spent at once, but its status on the gauge is read after a short run of the
    // battle.
    f.RunSeconds(0.1);
    EXPECT_EQ(f.Gage(target)->statuses, std::vector<std::string>{"STATUS_REVIVE"});
  }
}

// GoogleTest accepts only letters, digits and underscores in a generated test name, so other
// characters are replaced: "W over F" becomes "W_over_F". Names must stay unique after that, so
// two rows may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Cases, UnitDamage, ::testing::ValuesIn(kDamageCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// The caller passes the critical flag in, so each Attacked() uses one roll, for the avoid. 0.29 is
// below the factor of 0.3 and the hit is avoided; 0.31 is not and the hit lands. The return value
// tells whether a critical landed, so the avoided one gives false.
TEST(UnitHit, AvoidRollSparesTheUnit) {
  BattleFixture f;
  auto* a = f.Spawn(MakeHero(), true, -10.0f, 0, false);
  auto* t = f.Spawn(MakeHero(), false, 10.0f, 0, false);
  t->m_fAvoidFactor = 0.3f;
  f.controller.rolls = {0.29f, 0.31f};
  EXPECT_FALSE(t->Attacked(100, 0, true, a, false));
  EXPECT_EQ(t->m_nLife, 1000);
  EXPECT_EQ(f.hud.texts[t]->texts.back(), "INGAME_AVOID_TEXT");
  // A critical that lands says so, is logged for an enemy-side unit and returns true.
  EXPECT_TRUE(t->Attacked(100, 0, true, a, false));
  EXPECT_EQ(t->m_nLife, 900);
  EXPECT_EQ(f.hud.texts[t]->texts.back(), "INGAME_CRITICAL_TEXT");
  // Enemy-side units log the critical, then the damage as a negative change.
  const std::vector<std::pair<int, std::int64_t>> logs = {{static_cast<int>(GAME_LOG_TYPE::CRITICAL), 0},
                                                          {static_cast<int>(GAME_LOG_TYPE::DAMAGE), -100}};
  // Exactly two entries: the avoided hit before it has left nothing in the log.
  EXPECT_EQ(f.controller.logs, logs);
  a->SetLife(-10, t, false, false, true, false, false);  // the player's side logs nothing
  EXPECT_EQ(f.controller.logs.size(), 2u);
}

TEST(UnitHit, ChargingHalvesAndStunCounterTakesTheHit) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* a = f.Spawn(MakeHero(), true, -10.0f, 0, false);
  auto* t = f.Spawn(MakeHero(), false, 10.0f, 0, false);
  t->m_isCharging = true;
  // Half of 101 is 50.5 and the fraction is lost, so the charging unit loses 50. The odd number is
  // there to show this.
  t->Attacked(101, 0, false, a, false);
  EXPECT_EQ(t->m_nLife, 950);
  t->m_isCharging = false;
  // One stored stun counter takes the next hit whole: life stays at 950, the counter goes back to
  // 0, and it is the attacker who is stunned, for 3 seconds.
  t->m_nStunCounterAttack = 1;
  EXPECT_FALSE(t->Attacked(100, 0, false, a, false));
  EXPECT_EQ(t->m_nLife, 950);
  EXPECT_EQ(t->m_nStunCounterAttack, 0);
  EXPECT_FLOAT_EQ(a->m_fStunTime, 3.0f);
}

// The flags sit on the attacker and say what a critical of its does to the target, so the target's
// state is what is checked. The units stand 1 apart and the battle runs briefly before the first
// hit.
TEST(UnitHit, CriticalFlagsChooseKnockbackOrCyclone) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* a = f.Spawn(MakeHero(), true, -0.5f);
  auto* t = f.Spawn(MakeHero(), false, 0.5f);
  f.RunSeconds(0.1);
  a->m_isCriticalAttackType[static_cast<int>(AttackType::CYCLONE)] = true;
  t->Attacked(10, 0, true, a, false);
  EXPECT_EQ(t->State(), AIState::Cyclone);
  f.RunSeconds(3.5);
  EXPECT_NE(t->State(), AIState::Cyclone);
  // A protection against knock-back turns it into a plain damage reaction.
  a->m_isCriticalAttackType[static_cast<int>(AttackType::CYCLONE)] = false;
  a->m_isCriticalAttackType[static_cast<int>(AttackType::KNOCKBACK)] = true;
  t->m_fProtectedAttackType[static_cast<int>(AttackType::KNOCKBACK)] = 2.0f;
  // The state is put back by hand so that the second hit's reaction starts from Idle and not from
  // whatever the unit turned to after the cyclone.
  t->State(AIState::Idle);
  t->Attacked(10, 0, true, a, false);
  EXPECT_EQ(t->State(), AIState::Damage);
  EXPECT_EQ(t->m_nextDamageState, AIState::Damage);
}

// Calls the formula without units. Default factors are neutral, so W against F gives 100 x 1.5 =
// 150, or 100 without the element. A power of 0 still gives 1.
TEST(DamageFormula, OneFunctionForAllPaths) {
  battle::DamageFactors f;
  EXPECT_EQ(battle::ComputeDamage(100, true, Properties::W, Properties::F, f), 150);
  EXPECT_EQ(battle::ComputeDamage(100, false, Properties::W, Properties::F, f), 100);
  EXPECT_EQ(battle::ComputeDamage(0, true, Properties::F, Properties::F, f), 1);
  // Beyond the cap of 0.7, so 30 % of the hit gets through, and the fraction of the result is
  // dropped instead of rounded.
  f.defenceFactor = 0.9f;
  EXPECT_EQ(battle::ComputeDamage(99, true, Properties::F, Properties::F, f), 29);  // 99 x 0.3 = 29.7
}
}  // namespace

namespace {

// A starting life, the two things that block healing, and one change of life. A zero in heal,
// hpMax or mod means that the call is not made, so a row tests one path at a time.
struct HealCase {
  const char* name;
  int life;
  bool stopHeal, disease;
  int heal;     // SetHeal power; 0 for none
  float hpMax;  // SetHPMax value; 0 for none
  int mod;      // SetHPMod change; 0 for none
  int expect;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// HealCase; otherwise the cases would be printed as raw bytes.
void PrintTo(const HealCase& c, std::ostream* os) { *os << c.name; }

// Shares are of the maximum of 1000: 0.25 adds 250 and gives 750. A stop on healing blocks a
// partial share but not a full refill of 1.0. A change through SetHPMod stays within 1 and the
// maximum, so -900 on 500 leaves 1 and +900 leaves 1000.
const HealCase kHealCases[] = {
    {"heal up to the maximum", 900, false, false, 500, 0, 0, 1000},
    {"heal", 500, false, false, 200, 0, 0, 700},
    {"healing stopped", 500, true, false, 200, 0, 0, 500},
    {"disease blocks heals", 500, false, true, 200, 0, 0, 500},
    {"full refill ignores stopped healing", 500, true, false, 0, 1.0f, 0, 1000},
    {"share of the maximum", 500, false, false, 0, 0.25f, 0, 750},
    {"share of the maximum stopped", 500, true, false, 0, 0.25f, 0, 500},
    {"mod never kills", 500, false, false, 0, 0, -900, 1},
    {"mod heal capped", 500, false, false, 0, 0, 900, 1000},
    {"mod heal stopped", 500, true, false, 0, 0, 100, 500},
};

class UnitHeal : public ::testing::TestWithParam<HealCase> {};

TEST_P(UnitHeal, LifeAfter) {
  const HealCase& c = GetParam();
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* u = f.Spawn(MakeHero(1000), true, 0.0f, 0, false);
  // Life is written directly because the spawn fills it to the maximum. No time runs between here
  // and the check, so a disease of 5 seconds is still active when the heal comes.
  u->m_nLife = c.life;
  u->m_isStopHeal = c.stopHeal;
  if (c.disease) u->DoDisease(5.0f);
  if (c.heal) u->SetHeal(c.heal, 0, nullptr);
  if (c.hpMax != 0.0f) u->SetHPMax(c.hpMax);
  if (c.mod) u->SetHPMod(c.mod);
  EXPECT_EQ(u->m_nLife, c.expect);
}

// The same name clean-up as for the damage cases, so row names here must also differ in more than
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, UnitHeal, ::testing::ValuesIn(kHealCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// A unit that is hit earns its m_nAttackedManaRewards for its own side. The player's side gets its
// 5 in both stages; the enemy side gets its 7 in ARENA but nothing in NORMAL.
TEST(UnitFeedback, ManaForTheSideWhenHit) {
  for (StageType stage : {StageType::NORMAL, StageType::ARENA}) {
    BattleFixture f;
    f.controller.stage = stage;
    auto* hero = f.Spawn(MakeHero(), true, -10.0f, 0, false);
    auto* enemy = f.Spawn(MakeHero(), false, 10.0f, 0, false);
    hero->m_nAttackedManaRewards = 5;
    enemy->m_nAttackedManaRewards = 7;
    hero->SetLife(-10, enemy, false, false, true, false, false);
    enemy->SetLife(-10, hero, false, false, true, false, false);
    EXPECT_EQ(f.controller.mana, 5);
    EXPECT_EQ(f.controller.manaDefender, stage == StageType::ARENA ? 7 : 0);
  }
}

// The check is made on the striker and the controller supplies the power, so the unit calling it
// loses the 40 itself: 1000 - 40 = 960. Without an effect key the check ends with no damage, even
// though the power is set.
TEST(UnitFeedback, CounterAttackHitsTheStriker) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
  f.controller.counterPower = 40;
  hero->CheckCounterAttack();
  EXPECT_EQ(hero->m_nLife, 1000);  // no counter-attack effect key: nothing
  hero->m_strCounterAttackEffect = "counter_fx";
  hero->CheckCounterAttack();
  EXPECT_EQ(hero->m_nLife, 960);
  EXPECT_EQ(f.pool.taken["counter_fx"], 1);
}

}  // namespace

namespace {

// A normal strike and a critical one by a unit that has lost life: both carry the low-life
// attack bonus, 1 + m_fHPAttackFactor x the share of life lost.
TEST(UnitStrike, ACriticalAtLowLifeKeepsTheLowLifeBonus) {
  // At 250 of 1000 life, 0.75 is lost, so the bonus is 1 + 0.5 x 0.75 = 1.375. A normal strike of
  // 100 then does 137.5, cut to 137; a critical doubles it to 275, and the factor of 0.8 brings
  // that to 220. At full life the bonus is 1 and plays no part.
  const struct {
    const char* what;
    int life;
    float hpAttackFactor;
    bool critical;
    float factor;
    int expectLost;
  } rows[] = {
      {"normal, full life", 1000, 0.5f, false, 1.0f, 100},
      {"normal, a quarter of life", 250, 0.5f, false, 1.0f, 137},
      {"critical, full life", 1000, 0.5f, true, 1.0f, 200},
      {"critical, a quarter of life", 250, 0.5f, true, 1.0f, 275},
      {"critical, a quarter of life, second opponent", 250, 0.5f, true, 0.8f, 220},
      {"critical, no bonus", 250, 0.0f, true, 1.0f, 200},
  };
  for (const auto& r : rows) {
    BattleFixture f;
    auto* a = f.Spawn(MakeHero(1000, 100), true, -10.0f, 0, false);
    // The large life keeps the target alive, so the difference from 100000 is the whole damage
    // done.
    auto* t = f.Spawn(MakeHero(100000, 100), false, 10.0f, 0, false);
    a->m_nLife = r.life;
    a->m_fHPAttackFactor = r.hpAttackFactor;
    a->m_fCriticalPower = 2.0f;
    // The critical roll is compared with this 0.5: 0.1 gives a critical, 0.9 a normal strike.
    a->m_heroStat.fCriticalFactor = 0.5f;
    // The first roll decides the critical, the second is the target's avoid roll.
    f.controller.rolls = {r.critical ? 0.1f : 0.9f, 0.99f};
    a->StrikeTarget(*t, r.factor);
    EXPECT_EQ(100000 - t->m_nLife, r.expectLost) << r.what;
  }
}

// The damage cap of m_fMaxDamageShieldFactor is a share of the maximum life, whatever is left,
// on the hit path and on the life-share path alike.
TEST(UnitDamageCap, IsAShareOfTheMaximumLife) {
  // A cap of 0.1 is 100 points at any life left: 400 falls to 300, where a share of the remaining
  // life would leave 360. The life share at 400 asks for 200 and is cut to 100; at 150 it asks for
  // 75, which is under the cap and goes through whole. A cap of 1 limits nothing here, so the hit
  // of 500 takes the 400 left.
  const struct {
    const char* what;
    int life;
    float cap;
    bool lifeShare;  // SetLifeMode with fPower 0.5, else a hit of 500
    int expectLife;
  } rows[] = {
      {"hit, full life", 1000, 0.1f, false, 900},    {"hit, 400 left", 400, 0.1f, false, 300},
      {"hit, no cap", 400, 1.0f, false, 0},          {"life share, 400 left", 400, 0.1f, true, 300},
      {"life share, 150 left", 150, 0.1f, true, 75}, {"life share, no cap", 400, 1.0f, true, 200},
  };
  for (const auto& r : rows) {
    BattleFixture f;
    auto* a = f.Spawn(MakeHero(1000, 100), true, -10.0f, 0, false);
    auto* t = f.Spawn(MakeHero(1000, 100), false, 10.0f, 0, false);
    t->m_nLife = r.life;
    t->m_fMaxDamageShieldFactor = r.cap;
    if (r.lifeShare) {
      // The power of 0.5 is a share of the life left at that moment, not of the maximum. This path
      // gets a short run before the check, while the plain hit is read straight after the call.
      t->SetLifeMode(0.5f, a, false, false);
      f.RunSeconds(0.1);
    } else {
      t->SetLife(-500, a, true, false, true, false, false);
    }
    EXPECT_EQ(t->m_nLife, r.expectLife) << r.what;
  }
}

}  // namespace
