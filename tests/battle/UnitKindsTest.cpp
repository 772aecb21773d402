// The melee, passive melee, ranged and support kinds: their blows, shots, heals and rhythms,
// on the virtual clock with the fake ports (the units are set up but mostly not walking, so a
// test calls Attack itself and reads what the opponents took).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/kinds/CMeleeHeroScript.h"
#include "battle/kinds/CPassiveMeleeHeroScript.h"
#include "battle/kinds/CRangedHeroScript.h"
#include "battle/kinds/CSupportHeroScript.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "engine/objects/Transform.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// A firer that records the follow-up damage of its skill.
class CRecordingRanged : public CRangedHeroScript {
  ENGINE_COMPONENT(CRecordingRanged, CRangedHeroScript)
 public:
  int subSkillAttacks = 0;
  // Counts the call and does not run the base's version, so the opponents take nothing from it and
  // a shot test can read how often the follow-up came.
  void DoSubSkillAttack() override { ++subSkillAttacks; }
};

HeroInfo Striker(int attack = 1000, UnitType type = UnitType::A) {
  HeroInfo h = MakeHero(100000, attack);
  h.nUnitType = type;
  h.fAttackDistance = 1.0f;
  h.fAttackRange = 0.5f;
  return h;
}

// Enemies that stand still where they are put (set up, not fighting).
template <class Kind = CTestMeleeScript>
std::vector<Kind*> Line(BattleFixture& f, std::initializer_list<float> xs, bool isTeam = false) {
  // The result keeps the order of xs, whatever order the controller's list ends up in. A strike
  // sorts that list in place, so expectations are written against this vector and not against the
  // controller's. The units have attack 0 and cannot hurt the striker.
  std::vector<Kind*> units;
  int index = 0;
  for (float x : xs) units.push_back(f.Spawn<Kind>(MakeHero(100000, 0), isTeam, x, index++, false));
  return units;
}

// The clip name is fixed so that a test can recognise it among the played clips. The effect name
// stays empty unless given, which leaves the choice of the arrow's pool key to the firer.
std::shared_ptr<ActiveSkillInfo> UnitKindsSkill(int id, std::string effect = "") {
  auto s = std::make_shared<ActiveSkillInfo>();
  s->nSkillId = id;
  s->strSkillEffect1 = std::move(effect);
  s->strSound = "skill_clip";
  return s;
}

// Reads the running total of damage taken, in the order of the given vector. A unit that was never
// struck, or avoided the blow, shows 0.
template <class U>
std::vector<int> Taken(const std::vector<U*>& units) {
  std::vector<int> out;
  for (auto* u : units) out.push_back(u->BattleResult.nDefense);
  return out;
}

// Registers how the fake pool builds each key: a straight key gets a CShotObjScript, a magic key a
// CMagicShotObjScript. It has to run before the shot is fired, since the tests then look for that
// component on the object made.
void Shots(BattleFixture& f, std::initializer_list<const char*> straight, std::initializer_list<const char*> magic) {
  for (const char* k : straight) f.pool.builders[k] = [](engine::GameObject& o) { o.AddComponent<CShotObjScript>(); };
  for (const char* k : magic) f.pool.builders[k] = [](engine::GameObject& o) { o.AddComponent<CMagicShotObjScript>(); };
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Melee

TEST(MeleeKind, BlowCleavesNearestFirstWithFallingFactorAtMostFive) {
  struct Case {
    const char* name;
    float roll;  // every chance roll
    float criticalPower;
    std::vector<float> xs;  // listed in this order
    int hidden;             // index of a hidden enemy, or -1
    std::vector<int> expected;
  };
  // The factor starts at 1 and drops by 0.2 per enemy struck, so 1000 attack deals 1000, 800, 600,
  // 400 and 200, and a sixth enemy gets nothing. In "critical" the power multiplies first: 1500,
  // then 1500 x 0.8 = 1200, then 900. The first rows list the farthest enemy first, so striking in
  // list order would give other numbers.
  const std::vector<Case> cases = {
      {"normal", 0.99f, 2.0f, {1.4f, 0.5f, 1.0f}, -1, {600, 1000, 800}},
      {"critical", 0.0f, 1.5f, {1.4f, 0.5f, 1.0f}, -1, {900, 1500, 1200}},
      {"hidden skipped", 0.99f, 2.0f, {0.5f, 1.0f, 1.4f}, 0, {0, 1000, 800}},
      {"seven in reach", 0.99f, 2.0f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f}, -1, {1000, 800, 600, 400, 200, 0, 0}},
      {"out of reach", 0.99f, 2.0f, {0.5f, 1.6f}, -1, {1000, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    // A roll of 0.0 falls under the critical factor of 0.5 set below and makes the strike
    // critical; 0.99 stays above it.
    f.controller.defaultRoll = c.roll;
    auto* hero = f.Spawn<CMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
    hero->m_heroStat.fCriticalFactor = 0.5f;
    hero->m_fCriticalPower = c.criticalPower;
    std::vector<CTestMeleeScript*> enemies;
    int i = 0;
    for (float x : c.xs) enemies.push_back(f.Spawn(MakeHero(100000, 0), false, x, i++, false));
    // The hidden enemy is the nearest one. It takes nothing and does not use up a step of the
    // factor either: the next enemy still takes the full 1000.
    if (c.hidden >= 0) enemies[c.hidden]->m_isHideTarget = true;
    hero->Attack();
    EXPECT_EQ(Taken(enemies), c.expected);
    EXPECT_EQ(hero->m_nAttackCount, 1);
    // The list is sorted in place, nearest first.
    EXPECT_TRUE(std::is_sorted(f.controller.enemy.begin(), f.controller.enemy.end(),
                               [](const auto& a, const auto& b) { return a->PositionX() < b->PositionX(); }));
  }
}

TEST(MeleeKind, EnemySortsTheOtherWayAndStrikesTheNearestFirst) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* enemy = f.Spawn<CMeleeHeroScript>(Striker(), false, 0.0f, 0, false);
  // An enemy faces towards smaller x, so its nearest opponent is the one with the largest x. The
  // hero at -0.5 takes the full 1000, the one at -1.0 takes 800 and the one at -1.4 takes 600.
  auto heroes = Line(f, {-1.4f, -0.5f, -1.0f}, true);
  enemy->Attack();
  EXPECT_EQ(Taken(heroes), (std::vector<int>{600, 1000, 800}));
}

TEST(MeleeKind, AvoidedCriticalHasNoSideEffectButTheFactorStillDrops) {
  BattleFixture f;
  f.controller.defaultRoll = 0.0f;  // every roll critical; an avoid only where the factor allows
  auto* hero = f.Spawn<CMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
  hero->m_heroStat.fCriticalFactor = 0.5f;
  hero->m_fCriticalPower = 1.5f;
  hero->m_fCriticalStunTime = 2.0f;
  hero->m_isCriticalAttackType[static_cast<int>(AttackType::STUN)] = true;
  auto enemies = Line(f, {0.5f, 1.0f});
  // The nearest enemy avoids for certain, as a roll of 0.0 is under its factor of 1. It takes
  // neither damage nor stun, yet the second enemy is struck with the reduced factor: 1000 x 1.5 x
  // 0.8 = 1200.
  enemies[0]->m_fAvoidFactor = 1.0f;
  hero->Attack();
  EXPECT_EQ(Taken(enemies), (std::vector<int>{0, 1200}));
  EXPECT_EQ(enemies[0]->m_fStunTime, 0.0f);
  EXPECT_GT(enemies[1]->m_fStunTime, 0.0f);
}

TEST(MeleeKind, SkillModeReachesTheTenNearestWithTheNearestAsMainTarget) {
  // Skill 1 stands for the ordinary case with its limit of ten; skill 95 strikes its main target
  // alone.
  for (int skillId : {1, 95}) {
    SCOPED_TRACE(skillId);
    BattleFixture f;
    auto* hero = f.Spawn<CMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
    hero->m_fDistanceFactor = 1.0f;  // reach 2.5
    hero->m_isSkillMode = true;
    hero->m_currentSkillInfo = UnitKindsSkill(skillId);
    // Eleven in reach, listed farthest first.
    auto enemies = Line<CSkillTarget>(f, {2.2f, 2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f});
    hero->Attack();
    // All eleven stand within the reach of 2.5, so it is the limit on the number of targets, and
    // not the distance, that leaves some out.
    const std::size_t want = skillId == 95 ? 1u : 10u;
    std::size_t hits = 0;
    for (auto* e : enemies) hits += e->skillHits.size();
    EXPECT_EQ(hits, want);
    ASSERT_EQ(enemies.back()->skillHits.size(), 1u);  // the nearest
    EXPECT_TRUE(enemies.back()->skillHits[0].isMain);
    EXPECT_TRUE(enemies.front()->skillHits.empty());  // the eleventh
    for (auto* e : enemies) {
      // CSkillTarget records skill hits in skillHits. The damage total staying at 0 shows that the
      // skill strike did not also run the normal blow.
      EXPECT_EQ(e->BattleResult.nDefense, 0);  // no normal damage in skill mode
      if (e != enemies.back() && !e->skillHits.empty()) {
        EXPECT_FALSE(e->skillHits[0].isMain);
      }
    }
    EXPECT_EQ(hero->m_nAttackCount, 1);
  }
}

TEST(MeleeKind, SkillModeWithNobodyInReachStillEndsTheStrike) {
  BattleFixture f;
  auto* hero = f.Spawn<CMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
  hero->m_isSkillMode = true;
  hero->m_currentSkillInfo = UnitKindsSkill(97);
  auto enemies = Line<CSkillTarget>(f, {5.0f});
  // The target stands at 5, far outside the reach of 1.5. Having a target is not enough for a hit,
  // but the effect, the sword sound and the attack count still follow, so the strike finishes as
  // usual.
  hero->m_objTarget = engine::Ref<CAIBaseScript>(enemies[0]);
  hero->Attack();
  EXPECT_EQ(hero->m_nHPShield, 0);  // no self-effect without a hit
  EXPECT_EQ(f.pool.taken["attack_fire"], 1);
  EXPECT_EQ(f.sound.Count(SFXSound::SWORD_ATTACK), 1);
  EXPECT_EQ(hero->m_nAttackCount, 1);
}

// A skill strike that hits shields its striker by its skill's own sub value, a share of the
// striker's life: 97 by the first, 147 to 149 by the third (each sub value apart, so the wrong
// one shows).
TEST(MeleeKind, ShieldSkillsShieldTheStrikerByTheirOwnSubValue) {
  const struct {
    int skill;
    int shield;  // of 10,000 life
  } kCases[] = {{97, 1000}, {147, 3000}, {148, 3000}, {149, 3000}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.skill);
    BattleFixture f;
    auto* hero = f.Spawn<CMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
    // The shield is a percentage of this figure, which is lowered after the spawn: 10 percent of
    // 10,000 is 1000 for skill 97, and 30 percent is 3000 for the other three. Taken from the
    // 100,000 life the unit was spawned with, the numbers would be ten times larger.
    hero->m_heroStat.nHP = 10000;
    hero->m_isSkillMode = true;
    auto skill = UnitKindsSkill(c.skill);
    // Four different values make a wrong index visible: reading the second or fourth one would
    // give 2000 or 4000, which no case expects.
    skill->fSkillSubValues[0] = 10.0f;
    skill->fSkillSubValues[1] = 20.0f;
    skill->fSkillSubValues[2] = 30.0f;
    skill->fSkillSubValues[3] = 40.0f;
    hero->m_currentSkillInfo = skill;
    auto enemies = Line<CSkillTarget>(f, {0.5f});
    hero->Attack();
    ASSERT_EQ(enemies[0]->skillHits.size(), 1u);
    EXPECT_EQ(hero->m_nHPShield, c.shield);
  }
}

TEST(MeleeKind, OnlyThePlayersSidePlaysTheAttackVoice) {
  for (bool isTeam : {true, false}) {
    BattleFixture f;
    HeroInfo h = Striker();
    // The gender selects the pair of voices counted below. Either of the two may be picked, so the
    // test adds up both counts.
    h.nGender = GENDER::MALE;
    auto* u = f.Spawn<CMeleeHeroScript>(h, isTeam, 0.0f, 0, false);
    u->Attack();
    const int voices = f.sound.Count(SFXSound::HERO_ATTACK_1) + f.sound.Count(SFXSound::HERO_ATTACK_2);
    EXPECT_EQ(voices, isTeam ? 1 : 0);
  }
}

TEST(MeleeKind, AttackEventOfTheFigureStrikesDuringTheFight) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  // The fighting flag is left at its default here, so both units walk and the strikes come from
  // the figure's event and not from a direct call to Attack.
  auto* hero = f.Spawn<CMeleeHeroScript>(Striker(100), true, -3.0f);
  auto* enemy = f.Spawn(MakeHero(100000, 0), false, 3.0f);
  f.RunSeconds(5.0);
  EXPECT_GT(hero->m_nAttackCount, 1);
  // A lone enemy is always the first one struck, at factor 1, and no roll is critical. Each
  // counted attack is therefore worth exactly 100, and an attack counted without a hit would break
  // the equation.
  EXPECT_EQ(enemy->BattleResult.nDefense, 100 * hero->m_nAttackCount);
}

// ---------------------------------------------------------------------------------------------
// Passive melee

TEST(PassiveMeleeKind, StrikesItsTargetAloneAndPlainHitsNeverFlinchIt) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* hero = f.Spawn<CPassiveMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
  auto enemies = Line(f, {0.5f, 1.0f});
  // The target is the farther of the two. This kind neither sorts nor cleaves: the nearer enemy at
  // 0.5 is passed over and the target takes the full 1000.
  hero->m_objTarget = engine::Ref<CAIBaseScript>(enemies[1]);
  hero->Attack();
  EXPECT_EQ(Taken(enemies), (std::vector<int>{0, 1000}));
  EXPECT_EQ(f.pool.taken["attack_mutuga_fire"], 1);

  hero->State(AIState::Idle);
  // The state setter reads the pending damage state when PreDamage is asked for, so it has to be
  // written first. With plain Damage pending the request is dropped and the unit stays Idle; with
  // Knockback pending it goes through.
  hero->m_nextDamageState = AIState::Damage;
  hero->State(AIState::PreDamage);
  EXPECT_EQ(hero->State(), AIState::Idle);
  hero->m_nextDamageState = AIState::Knockback;
  hero->State(AIState::PreDamage);
  EXPECT_EQ(hero->State(), AIState::PreDamage);
}

TEST(PassiveMeleeKind, APlainHitLeavesItsStateAKnockBackPutsItIntoPreDamage) {
  for (bool knockback : {false, true}) {
    SCOPED_TRACE(knockback);
    BattleFixture f;
    f.controller.defaultRoll = 0.0f;  // every strike critical
    auto* hero = f.Spawn<CPassiveMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
    // Written straight to the field, past the State setter, so the unit starts out Idle without
    // that setter's rules or effects coming into play.
    hero->m_state = AIState::Idle;
    auto* enemy = f.Spawn(MakeHero(100000, 10), false, 0.5f, 0, false);
    enemy->m_heroStat.fCriticalFactor = 0.5f;
    enemy->m_isCriticalAttackType[static_cast<int>(AttackType::KNOCKBACK)] = knockback;
    enemy->StrikeTarget(*hero, 1.0f);
    // Checked in both cases, so an unchanged state cannot be explained by a blow that never
    // landed.
    EXPECT_GT(hero->BattleResult.nDefense, 0);
    if (knockback) {
      EXPECT_NE(hero->State(), AIState::Idle);
    } else {
      EXPECT_EQ(hero->State(), AIState::Idle);
    }
  }
}

TEST(PassiveMeleeKind, SteadyHitsDoNotHoldItInItsAfterAttackWait) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  HeroInfo h = Striker(1);
  // The wait after an attack is the attack speed less one second: 2.5 - 1 = 1.5 s, or 45 frames at
  // 30 frames a second.
  h.fAttackSpeed = 2.5f;
  auto* hero = f.Spawn<CPassiveMeleeHeroScript>(h, true, 0.0f);
  auto* enemy = f.Spawn(MakeHero(100000, 1), false, 0.8f, 0, false);
  // Runs up to ten seconds until the first attack is over. Counting has to start on entering
  // AfterAttack, or part of the wait would be missed.
  for (int i = 0; i < 30 * 10 && hero->State() != AIState::AfterAttack; ++i) f.engine.Frame();
  ASSERT_EQ(hero->State(), AIState::AfterAttack);
  int frames = 0;
  // A hit that broke the wait off would end this loop early, and one that restarted the wait would
  // run it up to the limit of 150 frames. Both fall outside the 45 frames, give or take two,
  // expected below.
  for (; frames < 30 * 5 && hero->State() == AIState::AfterAttack; ++frames) {
    if (frames % 10 == 0) enemy->StrikeTarget(*hero, 1.0f);  // a hit every third of a second
    f.engine.Frame();
  }
  EXPECT_NEAR(frames, 45, 2);  // the 1.5 s wait runs through the hits
}

TEST(PassiveMeleeKind, EveryHitPushesItBackForAThirdOfASecond) {
  struct Case {
    float distance;
    float factor;  // of the push: -0.1 at least, -3 at most
  };
  // The distance is used as the factor but held between -3 and -0.1. A distance of 0 still pushes
  // with -0.1, one of -10 is cut to -3, and -1 passes unchanged.
  for (const Case c : {Case{0.0f, -0.1f}, Case{-10.0f, -3.0f}, Case{-1.0f, -1.0f}}) {
    SCOPED_TRACE(c.distance);
    BattleFixture f;
    f.controller.defaultRoll = 0.99f;
    auto* hero = f.Spawn<CPassiveMeleeHeroScript>(Striker(), true, 0.0f, 0, false);
    // The feedback of a hit, with the distance the hit left (a plain hit leaves -0.3).
    hero->m_fDamageDistance = c.distance;
    hero->AttackedFeedBack();
    // One second outlasts the 0.3 s push, so the position read below is final and the factor has
    // returned to 0.
    f.RunSeconds(1.0);
    // 0.3 s of steps of 0.02 at 5 x factor along the walking direction.
    EXPECT_NEAR(hero->PositionX(), 0.3f * 5.0f * c.factor, 1.5f * 5.0f * 0.02f * -c.factor);
    EXPECT_LT(hero->PositionX(), 0.0f);
    EXPECT_EQ(hero->m_fDamageDistanceFactor, 0.0f);
  }
}

TEST(PassiveMeleeKind, AlternatesItsAttacksAndWaitsItsSpeedLessOneSecondAfter) {
  // Speed 0.8 less one second is below zero and leaves no wait; 2.5 leaves 1.5 s. The two cover
  // both sides of that subtraction.
  for (float speed : {0.8f, 2.5f}) {
    SCOPED_TRACE(speed);
    BattleFixture f;
    f.controller.defaultRoll = 0.99f;
    HeroInfo h = Striker(1);
    h.fAttackSpeed = speed;
    auto* hero = f.Spawn<CPassiveMeleeHeroScript>(h, true, 0.0f);
    f.Spawn(MakeHero(100000, 0), false, 0.8f);
    std::vector<std::string> anims;
    std::string playing;
    int afterFrames = 0, afterRuns = 0;
    AIState last = hero->State();
    for (int i = 0; i < 30 * 12; ++i) {
      f.engine.Frame();
      const AIState s = hero->State();
      // The animation is sampled while the unit attacks and stored on the first frame after it, so
      // an attack lasting many frames is recorded once.
      if (s == AIState::Attack) playing = hero->m_strCurrentAnimation;
      if (s != AIState::Attack && last == AIState::Attack) anims.push_back(playing);
      if (s == AIState::AfterAttack) ++afterFrames;
      // Counts entries into the state, where the line above counts frames spent in it. Dividing
      // one by the other gives the average length of a wait.
      if (s == AIState::AfterAttack && last != AIState::AfterAttack) ++afterRuns;
      last = s;
    }
    ASSERT_GE(anims.size(), 3u);
    EXPECT_EQ(anims[0], "attacka");
    EXPECT_EQ(anims[1], "attackb");
    EXPECT_EQ(anims[2], "attacka");
    ASSERT_GT(afterRuns, 1);
    // 0.8: the state passes at the next step (seen in one frame or two); 2.5: 1.5 s (45 frames).
    const float perRun = static_cast<float>(afterFrames) / static_cast<float>(afterRuns);
    if (speed < 1.0f) {
      EXPECT_LE(perRun, 2.0f);
    } else {
      EXPECT_NEAR(perRun, 45.0f, 1.5f);
    }
  }
}

TEST(PassiveMeleeKind, DamageDealtOrTakenShortensTheSkillCoolDownByItsType) {
  struct Case {
    SkillType type;
    bool locked;
    bool deal;  // deal a hit (else take one)
    float expected;
  };
  // PA_ENEMY_1 gains from dealing damage and PD_DASH from taking it; the reverse leaves the 0.4 s
  // as it was. PA_ENEMY_ALL_PLUS_1W does not gain from dealing, and a locked skill does not gain
  // even with the fitting type. Where the hit counts, the rest of the cool-down ends at exactly 0
  // and not below.
  const std::vector<Case> cases = {
      {SkillType::PA_ENEMY_1, false, true, 0.0f},  {SkillType::PA_ENEMY_1, true, true, 0.4f},
      {SkillType::PA_ENEMY_1, false, false, 0.4f}, {SkillType::PD_DASH, false, false, 0.0f},
      {SkillType::PD_DASH, false, true, 0.4f},     {SkillType::PA_ENEMY_ALL_PLUS_1W, false, true, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    BattleFixture f;
    f.controller.defaultRoll = 0.99f;
    auto* hero = f.Spawn<CPassiveMeleeHeroScript>(Striker(10), true, 0.0f, 0, false);
    auto* enemy = f.Spawn(MakeHero(100000, 10), false, 0.5f, 0, false);
    auto skill = UnitKindsSkill(5);
    skill->nSkillType = c.type;
    hero->m_heroStat.activeSkillInfo = skill;
    // No frame runs in this test, so elapsed time cannot shorten the cool-down and a change can
    // come only from the hit.
    hero->m_fSkillCoolTime = 0.4f;
    hero->m_isSkillLock = c.locked;
    if (c.deal) {
      hero->m_objTarget = engine::Ref<CAIBaseScript>(enemy);
      hero->Attack();
    } else {
      enemy->StrikeTarget(*hero, 1.0f);
    }
    EXPECT_FLOAT_EQ(hero->m_fSkillCoolTime, c.expected);
  }
}

TEST(MeleeKind, SkillShotFiresTheSkillsArrowInSkillMode) {
  struct Case {
    int skillId;
    const char* effect;
    const char* key;
    float speed;
  };
  for (const Case& c :
       {Case{141, "", "arrow_f", 5.0f}, Case{166, "skill_arrow", "skill_arrow", 10.0f}, Case{7, "", "arrow_f", 3.0f}}) {
    SCOPED_TRACE(c.skillId);
    BattleFixture f;
    Shots(f, {"arrow_f", "skill_arrow"}, {});
    auto* hero = f.Spawn<CMeleeHeroScript>(Striker(100), true, 0.0f, 0, false);
    hero->m_currentSkillInfo = UnitKindsSkill(c.skillId);
    // Of the two skill records only this one carries the effect name; the current one above has
    // the same id but an empty effect.
    hero->m_heroStat.activeSkillInfo = UnitKindsSkill(c.skillId, c.effect);
    hero->SkillShot();
    ASSERT_EQ(f.pool.made.size(), 1u);
    EXPECT_EQ(f.pool.made[0]->name(), c.key);
    auto* shot = f.pool.made[0]->GetComponent<CShotObjScript>();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->m_isSkillMode);
    EXPECT_EQ(shot->m_fSpeed, c.speed);
    EXPECT_EQ(shot->m_nAttackPower, 100);
    ASSERT_EQ(f.sound.clips.size(), 1u);
    EXPECT_EQ(f.sound.clips[0].second, "skill_clip");
  }
}

// ---------------------------------------------------------------------------------------------
// Ranged

TEST(RangedKind, DirectStrikeCleavesWithACounterAttackCheckPerStruckOpponent) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  f.controller.counterPower = 10;
  auto* hero = f.Spawn<CRangedHeroScript>(Striker(1000, UnitType::A), true, 0.0f, 0, false);
  hero->m_strCounterAttackEffect = "counter";
  // With the reach of 1.5 the fourth enemy at 3.0 is not struck. It costs no counter attack check
  // either, hence three counter effects and not four.
  auto enemies = Line(f, {0.5f, 1.0f, 1.4f, 3.0f});
  hero->Attack();
  EXPECT_EQ(Taken(enemies), (std::vector<int>{1000, 800, 600, 0}));
  EXPECT_EQ(f.pool.taken["counter"], 3);
  EXPECT_EQ(hero->m_nAttackCount, 1);
}

TEST(RangedKind, ArrowsAndBoltsByHeroAndSkill) {
  struct Case {
    const char* name;
    UnitType type;
    int baseHeroId;
    bool skillMode;
    int skillId;
    const char* key;  // what is taken from the pool, "" none
    bool magic;
    bool shotSkillMode;
    int counters;
  };
  // Type C fires arrows, type E bolts, and type D fires nothing here. Being in skill mode does not
  // make a skill shot by itself: skills 62 and 251 to 253 still fire a plain arrow with its
  // counter attack check, whereas skill 100 fires a skill arrow without one. Heroes 666 and 518
  // have pool keys of their own.
  const std::vector<Case> cases = {
      {"plain arrow", UnitType::C, 1, false, 0, "arrow_f", false, false, 1},
      {"ball", UnitType::C, 187, true, 5, "ball", true, false, 0},
      {"skill arrow", UnitType::C, 1, true, 100, "arrow_f", false, true, 0},
      {"skill 62", UnitType::C, 1, true, 62, "arrow_f", false, false, 1},
      {"skill 251", UnitType::C, 1, true, 251, "arrow_f", false, false, 1},
      {"skill 252", UnitType::C, 1, true, 252, "arrow_f", false, false, 1},
      {"skill 253", UnitType::C, 1, true, 253, "arrow_f", false, false, 1},
      {"own key 666", UnitType::C, 666, false, 0, "arrow_662", false, false, 1},
      {"bolt", UnitType::E, 1, false, 0, "magic_f_att", true, false, 1},
      {"own bolt 518", UnitType::E, 518, false, 0, "magic_518", true, false, 1},
      {"type D", UnitType::D, 1, false, 0, "", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    f.controller.counterPower = 10;
    Shots(f, {"arrow_f", "arrow_662"}, {"ball", "magic_f_att", "magic_518"});
    HeroInfo h = Striker(100, c.type);
    h.nBaseHeroId = c.baseHeroId;
    auto* hero = f.Spawn<CRangedHeroScript>(h, true, 0.0f, 0, false);
    hero->m_strCounterAttackEffect = "counter";
    hero->m_isSkillMode = c.skillMode;
    hero->m_currentSkillInfo = UnitKindsSkill(c.skillId);
    hero->Attack();
    EXPECT_EQ(hero->m_nAttackCount, 1);
    EXPECT_EQ(f.pool.taken["counter"], c.counters);
    // An empty key means that nothing may be taken from the pool. The attack itself has already
    // been checked as counted.
    if (!*c.key) {
      EXPECT_TRUE(f.pool.made.empty());
      continue;
    }
    // Counter effects come from the same pool, so they add to the number of objects made. The shot
    // has to be taken first, as made[0] is read as the shot below.
    ASSERT_EQ(f.pool.made.size(), 1u + static_cast<std::size_t>(c.counters));
    engine::GameObject* o = f.pool.made[0];
    EXPECT_EQ(o->name(), c.key);
    EXPECT_TRUE(o->activeSelf());
    if (c.magic) {
      auto* s = o->GetComponent<CMagicShotObjScript>();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->m_isSkillMode, c.shotSkillMode);
      EXPECT_EQ(s->m_nShot, 1);
    } else {
      auto* s = o->GetComponent<CShotObjScript>();
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->m_isSkillMode, c.shotSkillMode);
      EXPECT_EQ(s->m_nAttackPower, 100);
    }
  }
}

TEST(RangedKind, SkillVolleysFireTheirShotsApart) {
  struct Case {
    int skillId;
    std::vector<int> shotsAt;  // shots fired by 0, 0.2, 0.35, 0.65 and 1 s
  };
  // Skill 255 adds its second shot between 0.2 and 0.35 s and its third between 0.35 and 0.65 s.
  // Skill 13 adds its only other shot within the first 0.2 s, and skill 1 fires just one.
  for (const Case& c : {Case{255, {1, 1, 2, 3, 3}}, Case{13, {1, 2, 2, 2, 2}}, Case{1, {1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.skillId);
    BattleFixture f;
    Shots(f, {"arrow_f"}, {});
    auto* hero = f.Spawn<CRangedHeroScript>(Striker(100, UnitType::C), true, 0.0f, 0, false);
    hero->m_currentSkillInfo = UnitKindsSkill(c.skillId);
    hero->SkillShot();
    // Read before a frame has run: the first shot leaves within the SkillShot call itself, and
    // only the later ones need the clock.
    std::vector<int> seen = {f.pool.taken["arrow_f"]};
    double t = 0.0;
    for (double at : {0.2, 0.35, 0.65, 1.0}) {
      // The times in the list count from the firing, so only the difference is run: 0.2 s, then
      // 0.15, 0.3 and 0.35 s.
      f.RunSeconds(at - t);
      t = at;
      seen.push_back(f.pool.taken["arrow_f"]);
    }
    EXPECT_EQ(seen, c.shotsAt);
    int index = 0;
    // Shots are numbered from 0 in the order they were fired, which is also the order in which the
    // pool made them.
    for (engine::GameObject* o : f.pool.made) EXPECT_EQ(o->GetComponent<CShotObjScript>()->m_nShotIdx, index++);
  }
}

// ---------------------------------------------------------------------------------------------
// Support

TEST(SupportKind, HealerRunsAttackHealHeal) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  Shots(f, {"heal_att"}, {});
  HeroInfo h = Striker(1, UnitType::D);
  h.fAttackDistance = 3.0f;
  auto* healer = f.Spawn<CSupportHeroScript>(h, true, 0.0f);
  // The enemy has attack 0 and stands within the healer's distance of 3. The healer stays at full
  // life, so its heal turns find nobody to heal and fire a shot instead.
  f.Spawn(MakeHero(100000, 0), false, 2.0f, 0, false);
  std::vector<std::string> anims;
  std::string playing;
  AIState last = healer->State();
  // Stops at seven finished turns, which is two full rounds of attack, heal, heal and the start of
  // a third, or after ten seconds.
  for (int i = 0; i < 30 * 10 && anims.size() < 7; ++i) {
    f.engine.Frame();
    if (healer->State() == AIState::Attack) playing = healer->m_strCurrentAnimation;
    if (healer->State() != AIState::Attack && last == AIState::Attack) anims.push_back(playing);
    last = healer->State();
  }
  EXPECT_EQ(anims, (std::vector<std::string>{"attack", "heal", "heal", "attack", "heal", "heal", "attack"}));
  // Nobody is wounded: every turn fires a shot.
  EXPECT_GE(f.pool.taken["heal_att"], 6);
}

TEST(SupportKind, HealTurnHealsTheMostWoundedOfItsSide) {
  struct Ally {
    int life;  // of 10000
    UnitType type = UnitType::A;
    AIState state = AIState::Ready;
  };
  struct Case {
    const char* name;
    std::vector<Ally> allies;
    int healed;  // index of the healed ally, -1: a shot instead
  };
  // The heal is 1000 attack x 1.5 = 1500, and it goes to the lowest share of life: the ally at
  // 4000 ends at 5500. In the last row three allies at 1000 are worse off but do not qualify, so
  // the one at 8000 is healed to 9500. No healed ally reaches 10,000, so the full amount shows.
  const std::vector<Case> cases = {
      {"lowest ratio", {{9000}, {4000}, {6000}}, 1},
      {"first on ties", {{5000}, {5000}}, 0},
      {"all at full life", {{10000}, {10000}}, -1},
      {"tower, dead and spinning skipped",
       {{1000, UnitType::BT}, {1000, UnitType::A, AIState::Die}, {1000, UnitType::A, AIState::Cyclone}, {8000}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    Shots(f, {"heal_att"}, {});
    auto* healer = f.Spawn<CSupportHeroScript>(Striker(1000, UnitType::D), true, 0.0f, 0, false);
    healer->m_fPriestHealBonusFactor = 1.5f;
    // Index 0 is the attack turn of the attack, heal, heal round, so 1 puts the healer directly on
    // its first heal.
    healer->m_nHealIndex = 1;  // a heal turn
    std::vector<CTestMeleeScript*> allies;
    int i = 1;
    for (const Ally& a : c.allies) {
      HeroInfo h = MakeHero(10000, 0);
      h.nUnitType = a.type;
      auto* u = f.Spawn(h, true, -1.0f * i, i, false);
      ++i;
      // Life and state are written directly after the spawn, so the dead ally is in the Die state
      // without having gone through a death.
      u->m_nLife = a.life;
      u->m_state = a.state;
      allies.push_back(u);
    }
    healer->Attack();
    for (std::size_t k = 0; k < allies.size(); ++k) {
      const int want = c.allies[k].life + (static_cast<int>(k) == c.healed ? 1500 : 0);
      EXPECT_EQ(allies[k]->m_nLife, want) << k;
    }
    // A heal turn does one or the other: a shot when there is nobody to heal, or the heal effect
    // on the chosen ally.
    EXPECT_EQ(f.pool.taken["heal_att"], c.healed < 0 ? 1 : 0);
    EXPECT_EQ(f.pool.taken["heal_m"], c.healed < 0 ? 0 : 1);
    EXPECT_EQ(healer->m_nAttackCount, 1);
  }
}

TEST(SupportKind, SkillShotIsOneMagicShotAndSkills150And249ClearTheRewards) {
  for (int skillId : {150, 249, 12}) {
    SCOPED_TRACE(skillId);
    BattleFixture f;
    // The same key is built as a magic shot here, while the turn tests above build it as a
    // straight one.
    Shots(f, {}, {"heal_att"});
    auto* u = f.Spawn<CSupportHeroScript>(Striker(100, UnitType::D), true, 0.0f, 0, false);
    u->m_heroStat.activeSkillInfo = UnitKindsSkill(skillId);
    u->m_nSkillRewards = 4;
    u->m_nSkillRewardCount = 2;
    u->SkillShot();
    // The half second gives a second shot time to appear, so the count of one below also rules out
    // a volley.
    f.RunSeconds(0.5);
    ASSERT_EQ(f.pool.made.size(), 1u);
    auto* shot = f.pool.made[0]->GetComponent<CMagicShotObjScript>();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->m_isSkillMode);
    EXPECT_EQ(shot->m_fSpeed, 3.0f);
    // Skills 150 and 249 set both reward fields back to 0. Skill 12 is the control that leaves
    // them at 4 and 2.
    const bool cleared = skillId != 12;
    EXPECT_EQ(u->m_nSkillRewards, cleared ? 0 : 4);
    EXPECT_EQ(u->m_nSkillRewardCount, cleared ? 0 : 2);
  }
}

TEST(SupportKind, DirectStrikeUsesTheShortReach) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  HeroInfo h = Striker(1000, UnitType::A);
  // Distance and range add up to 3, which would cover the enemy at 1.5. That enemy is missed while
  // the one at 0.9 is struck, so the direct strike ends somewhere between the two. The cleaving
  // factor still applies: 1000, then 800.
  h.fAttackDistance = 2.0f;
  h.fAttackRange = 1.0f;
  auto* u = f.Spawn<CSupportHeroScript>(h, true, 0.0f, 0, false);
  auto enemies = Line(f, {0.5f, 0.9f, 1.5f});
  u->Attack();
  EXPECT_EQ(Taken(enemies), (std::vector<int>{1000, 800, 0}));
}

// ---------------------------------------------------------------------------------------------
// Shots

namespace {

struct ShotRig {
  BattleFixture f;
  CRecordingRanged* firer = nullptr;
  // The builders are registered before a shot can be taken from the pool. The firer does not
  // fight, so the only shots in flight are those a test fires through Fire.
  ShotRig(UnitType type = UnitType::C) {
    Shots(f, {"arrow"}, {"bolt"});
    firer = f.Spawn<CRecordingRanged>(Striker(100, type), true, 0.0f, 0, false);
    f.controller.defaultRoll = 0.99f;
  }
  template <class S>
  S* Fire(const char* key, bool skill, int skillId = 0, float range = 1.0f) {
    // The shot is told only whether it is a skill shot; the skill's id can reach it only through
    // the firer, so it is set before the shot gets its data.
    firer->m_currentSkillInfo = UnitKindsSkill(skillId);
    engine::GameObject* o = f.pool.GetObject(key);
    o->SetActive(true);
    o->transform().SetPosition({0, 0, 0});
    auto* s = o->GetComponent<S>();
    // The data goes in before Shot starts the flight, and the object is already active and placed
    // at the origin by then.
    s->SetShotData(2.0f, 100, range, Properties::F, true, firer, skill, 0, 0);
    s->Shot();
    return s;
  }
  // Frames until the shot is back in the pool (-1: not within the limit).
  int FramesUntilReturned(const char* key, int limit = 400) {
    // Counts from this call and not from the firing, so a test that has already run 30 frames
    // expects 30 fewer. The pool's counter is never reset here, so the result has meaning only for
    // the first return of a key.
    for (int i = 1; i <= limit; ++i) {
      f.engine.Frame();
      if (f.pool.returned[key] > 0) return i;
    }
    return -1;
  }
};

}  // namespace

TEST(StraightShot, StrikesTheOpponentsInItsPathOnceEachUpToItsHitCount) {
  struct Case {
    const char* name;
    bool doubleShot;
    bool skill;
    int skillId;
    int count;     // enemies in a row from x 3, 0.5 apart
    int expected;  // struck
  };
  // A plain shot strikes one opponent and a double shot two. The skill rows place more enemies
  // than the shot may strike, 12 for a limit of 10 and 3 for a limit of 2, so the shot ends by its
  // count and not for lack of targets.
  const std::vector<Case> cases = {
      {"single", false, false, 0, 3, 1},
      {"double", true, false, 0, 3, 2},
      {"skill 141", false, true, 141, 12, 10},
      {"skill 91", false, true, 91, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotRig rig;
    rig.firer->m_isDoubleShot = c.doubleShot;
    std::vector<CSkillTarget*> enemies;
    for (int i = 0; i < c.count; ++i)
      enemies.push_back(rig.f.Spawn<CSkillTarget>(MakeHero(100000, 0), false, 3.0f + 0.5f * i, i, false));
    rig.Fire<CShotObjScript>("arrow", c.skill, c.skillId);
    rig.f.RunSeconds(3.5);
    int struck = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      // Adds recorded skill hits and normal damage, so the same check serves both kinds of shot.
      const int hits = static_cast<int>(enemies[i]->skillHits.size()) + (enemies[i]->BattleResult.nDefense > 0);
      EXPECT_LE(hits, 1) << i;
      if (static_cast<int>(i) < c.expected) {
        EXPECT_EQ(hits, 1) << i;
      }
      struck += hits;
      if (c.skill && !enemies[i]->skillHits.empty()) {
        // Only the first opponent struck by a skill arrow counts as its main target.
        EXPECT_EQ(enemies[i]->skillHits[0].isMain, i == 0) << i;
      }
    }
    EXPECT_EQ(struck, c.expected);
    if (!c.skill) {
      EXPECT_EQ(enemies[0]->BattleResult.nDefense, 100);
    }
    EXPECT_EQ(rig.f.pool.returned["arrow"], 1);
    EXPECT_EQ(rig.f.pool.taken["attack_fire"], c.expected);
  }
}

TEST(StraightShot, FliesThroughUnitsNotInTheFightAndStrikesNobodyTwice) {
  ShotRig rig;
  // With a second strike left the shot flies on after hitting the first unit. A single shot would
  // be spent, and the check against a repeated hit would prove nothing.
  rig.firer->m_isDoubleShot = true;
  auto* waiting = rig.f.Spawn(MakeHero(100000, 0), false, 2.0f, 0, false);
  waiting->StopAllRoutines();  // held before the fight
  // The Init state marks the unit as not yet in the fight. It stands at 2, ahead of the first
  // target at 3, so the shot has to pass it.
  waiting->m_state = AIState::Init;
  auto* first = rig.f.Spawn(MakeHero(100000, 0), false, 3.0f, 1, false);
  auto* shot = rig.Fire<CShotObjScript>("arrow", false);
  // Stops on the very frame of the hit, while the shot is still in flight and close by, so the
  // struck unit can be put back in its way.
  for (int i = 0; i < 30 && first->BattleResult.nDefense == 0; ++i) rig.f.engine.Frame();
  ASSERT_EQ(first->BattleResult.nDefense, 100);
  // Pushed back into the window: the shot has struck it already.
  first->transform().SetPosition({shot->transform().position().x + 0.05f, 0, 0});
  rig.f.RunSeconds(3.5);
  EXPECT_EQ(waiting->BattleResult.nDefense, 0);
  EXPECT_EQ(first->BattleResult.nDefense, 100);
}

TEST(StraightShot, ReachingNobodyItReturnsAfter151FramesAndHangsWhilePaused) {
  {
    ShotRig rig;
    rig.Fire<CShotObjScript>("arrow", false);
    EXPECT_EQ(rig.FramesUntilReturned("arrow"), 151);
  }
  {
    ShotRig rig;
    auto* shot = rig.Fire<CShotObjScript>("arrow", false);
    rig.f.RunSeconds(1.0);
    shot->gameObject().SendMessage("PauseAll", engine::Value(true));
    const float x = shot->transform().position().x;
    // The ten seconds are 300 frames, about twice the shot's whole life, so a shot that went on
    // counting while paused would be back in the pool by now.
    rig.f.RunSeconds(10.0);
    EXPECT_EQ(rig.f.pool.returned["arrow"], 0);
    EXPECT_EQ(shot->transform().position().x, x);
    shot->gameObject().SendMessage("PauseAll", engine::Value(false));
    // One second of flight used up 30 frames before the pause. The pause adds nothing, which
    // leaves 121.
    EXPECT_EQ(rig.FramesUntilReturned("arrow"), 151 - 30);
  }
  {
    ShotRig rig;
    auto* shot = rig.Fire<CShotObjScript>("arrow", false);
    // Stopping takes away the shot's remaining strike at once, but the object goes back only after
    // 5 frames, the same short delay a plain burst has below.
    shot->gameObject().SendMessage("StopAll", engine::Value());
    EXPECT_EQ(shot->m_nShot, 0);
    EXPECT_EQ(rig.FramesUntilReturned("arrow"), 5);
  }
}

TEST(StraightShot, SplashSkillArrowHitsEveryoneWithinThreeOfTheStruckUnit) {
  ShotRig rig;
  std::vector<CSkillTarget*> enemies;
  int i = 0;
  // The first unit is struck at 3, so the splash reaches to 6: the units at 5.0 and 5.9 are inside
  // and the one at 6.5 is not. None of them is the main target, not even the one the arrow struck.
  for (float x : {3.0f, 5.0f, 5.9f, 6.5f})
    enemies.push_back(rig.f.Spawn<CSkillTarget>(MakeHero(100000, 0), false, x, i++, false));
  rig.Fire<CShotObjScript>("arrow", true, 3);
  rig.f.RunSeconds(1.0);
  std::vector<std::size_t> hits;
  for (auto* e : enemies) hits.push_back(e->skillHits.size());
  EXPECT_EQ(hits, (std::vector<std::size_t>{1, 1, 1, 0}));
  for (auto* e : enemies)
    for (const auto& hit : e->skillHits) EXPECT_FALSE(hit.isMain);
}

TEST(MagicShot, BurstsOnEveryOpponentWithinItsRange) {
  struct Case {
    const char* name;
    bool doubleShot;
    bool skill;
    int skillId;
    std::vector<float> xs;
    std::vector<int> hits;  // per enemy
  };
  // The shot bursts at the first enemy, near 3. With the range of 1 given by Fire, 3.6 is inside
  // and 4.5 outside. Skill 64 reaches 4.4 but not 4.6, and skill 150 reaches 6.4 but not 6.6, so
  // both override that range. A double shot hits each enemy twice, and skill 37 hits five times.
  const std::vector<Case> cases = {
      {"burst", false, false, 0, {3.0f, 3.3f, 3.6f, 4.5f}, {1, 1, 1, 0}},
      {"double shot", true, false, 0, {3.0f, 3.5f}, {2, 2}},
      {"skill 37", false, true, 37, {3.0f}, {5}},
      {"skill 1", false, true, 1, {3.0f}, {1}},
      {"skill 64", false, true, 64, {3.0f, 4.4f, 4.6f}, {1, 1, 0}},
      {"skill 150", false, true, 150, {3.0f, 6.4f, 6.6f}, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotRig rig(UnitType::E);
    rig.firer->m_isDoubleShot = c.doubleShot;
    std::vector<CSkillTarget*> enemies;
    int i = 0;
    for (float x : c.xs) enemies.push_back(rig.f.Spawn<CSkillTarget>(MakeHero(100000, 0), false, x, i++, false));
    rig.Fire<CMagicShotObjScript>("bolt", c.skill, c.skillId);
    rig.f.RunSeconds(3.5);
    std::vector<int> got;
    for (auto* e : enemies)
      got.push_back(c.skill ? static_cast<int>(e->skillHits.size()) : e->BattleResult.nDefense / 100);
    EXPECT_EQ(got, c.hits);
    EXPECT_EQ(rig.f.pool.returned["bolt"], 1);
    EXPECT_GE(rig.f.pool.taken["magic_f_att_m"], 1);
  }
}

TEST(MagicShot, FollowUpSkillsHideTheirParticlesAndCallTheFollowUpHalfASecondLater) {
  for (int skillId : {150, 249, 1}) {
    SCOPED_TRACE(skillId);
    ShotRig rig(UnitType::E);
    // Replaces the plain bolt registered by the rig, and does so before Fire, because the pool
    // runs the builder when it makes the object. The child gives the shot a particle system to
    // hide.
    rig.f.pool.builders["bolt"] = [](engine::GameObject& o) {
      engine::GameObject* fx = engine::GameObject::Create("particles", &o);
      fx->AddComponent<engine::render::ParticleSystem>();
      o.AddComponent<CMagicShotObjScript>();
    };
    rig.f.Spawn<CSkillTarget>(MakeHero(100000, 0), false, 3.0f, 0, false);
    auto* shot = rig.Fire<CMagicShotObjScript>("bolt", true, skillId);
    ASSERT_NE(shot->particle.Get(), nullptr);
    engine::GameObject& fx = shot->particle.Get()->gameObject();
    int burstFrame = -1;
    for (int i = 0; i < 30 && burstFrame < 0; ++i) {
      // The burst is recognised by its effect leaving the pool. The loop ends on that frame, so
      // the delay measured below starts at the burst and not at the firing.
      rig.f.engine.Frame();
      if (rig.f.pool.taken["magic_f_att_m"] > 0) burstFrame = i;
    }
    ASSERT_GE(burstFrame, 0);
    const bool followUp = skillId != 1;
    EXPECT_EQ(fx.activeSelf(), !followUp);
    const int frames = rig.FramesUntilReturned("bolt");
    EXPECT_EQ(frames, followUp ? 25 : 5);  // 0.5 s or 0.1 s counted per frame by 0.02
    EXPECT_EQ(rig.firer->subSkillAttacks, followUp ? 1 : 0);
    // The particles are switched on again by the time the shot is back in the pool; otherwise the
    // next use of the same object would fly without them.
    EXPECT_TRUE(fx.activeSelf());
    EXPECT_FALSE(shot->gameObject().activeSelf());
  }
}
