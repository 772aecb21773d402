// The tower and the dragon kinds on the battle fakes: the tower's random target within its
// attack distance, its bolt and its cast paid by either side; the dragon's attack without a
// distance test, its strike limits and its counter-attack check on an avoided critical.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SkillFakes.h"
#include "battle/kinds/CDragonScript.h"
#include "battle/kinds/CTowerHeroScript.h"
#include "battle/shots/CTargetShotObjScript.h"

namespace {

using battle_test::CSkillTarget;
using skill_test::Skill;
using skill_test::SkillFixture;

// A tower of either side at x = 0, with an attack distance of 5. The enemies list is filled by
// each test through the fixture's Caster, and its order matters because the tests pick opponents
// by index. The hero id is a parameter because one hero's bolt aims at a different height.
struct TowerRun {
  SkillFixture f;
  CTowerHeroScript* tower = nullptr;
  std::vector<CSkillTarget*> enemies;
  TowerRun(bool isTeam, int heroId = 1) {
    // Both sides' bolt names share one builder, so a tower of either side gets a pooled object
    // carrying the shot script that the tests read back. The names must match the ones the tower
    // asks the pool for.
    f.b->pool.builders["target_razor_team"] = [](engine::GameObject& o) { o.AddComponent<CTargetShotObjScript>(); };
    f.b->pool.builders["target_razor_enemy"] = f.b->pool.builders["target_razor_team"];
    HeroInfo h = battle_test::MakeHero(100000, 500);
    h.nHeroId = heroId;
    h.nUnitType = UnitType::BT;
    h.fAttackDistance = 5.0f;
    h.activeSkillInfo = Skill(3);
    h.nActiveSkillLevel = 1;
    tower = f.b->Spawn<CTowerHeroScript>(h, isTeam, 0.0f);
  }
};

TEST(TowerKind, EachBoltFallsOnOneOfTheOpponentsInRangeAndAfterTwentyMissesOnTheNearest) {
  TowerRun r(true);
  // Three of seven within the attack distance.
  for (float x : {2.0f, 4.0f, 5.0f, 9.0f, 11.0f, 12.0f, 14.0f})
    r.enemies.push_back(r.f.Caster<CSkillTarget>(Skill(2), false, x));
  r.f.Run(0.1);
  std::set<const CAIBaseScript*> hit;
  // Forty draws make it very unlikely that one of the three reachable opponents is never picked:
  // with even odds that chance is about 3 x (2/3)^40, well under one in a million.
  for (int i = 0; i < 40; ++i) {
    r.tower->SetRandomTarget();
    hit.insert(r.tower->m_objTarget.Get());
  }
  // The opponent at 5.0 stands exactly at the attack distance and has to be among those hit, so
  // the range limit is inclusive. The four from 9.0 outwards must never appear.
  EXPECT_EQ(hit, (std::set<const CAIBaseScript*>{r.enemies[0], r.enemies[1], r.enemies[2]}));

  // None in range: twenty draws miss and the target stays the nearest.
  for (int i = 0; i < 3; ++i) r.enemies[i]->transform().SetPosition({20.0f + i, 0, 0});
  // With the first three moved to 20 and beyond, the one at 9.0 is the nearest. It is set by hand
  // as the current target, so the check shows that a fruitless search leaves the target as it was.
  r.tower->m_objTarget = engine::Ref<CAIBaseScript>(r.enemies[3]);
  r.tower->SetRandomTarget();
  EXPECT_EQ(r.tower->m_objTarget.Get(), r.enemies[3]);
}

TEST(TowerKind, TheBoltAimsAboveItsTargetAndHeroFourNinetyFourAimsHigher) {
  for (int heroId : {1, 494}) {
    TowerRun r(true, heroId);
    r.enemies.push_back(r.f.Caster<CSkillTarget>(Skill(2), false, 3.0f));
    r.f.Run(0.1);
    // Called directly, so the check does not depend on attack timing. The count of 1 below also
    // shows that the short run before it made no strike of its own.
    r.tower->Attack();
    ASSERT_EQ(r.f.b->pool.made.size() > 0, true);
    auto* shot = r.f.b->pool.made.back()->GetComponent<CTargetShotObjScript>();
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->m_fHeight, heroId == 494 ? 7.4f : 1.0f);
    EXPECT_EQ(shot->m_objTarget.Get(), r.enemies[0]);
    EXPECT_EQ(r.tower->m_nAttackCount, 1);
  }
}

TEST(TowerKind, CastsPaidFromItsSidesPoolAndFoldsKnockbackIntoIdle) {
  TowerRun r(false);
  r.enemies.push_back(r.f.Caster<CSkillTarget>(Skill(2), true, -3.0f));
  // The tower is on the enemy side, so its cast is paid from manaDefender. The price is 2, as the
  // later drop from 5 to 3 shows; 1 is therefore too little even with the cool time at zero.
  r.f.controller().manaDefender = 1;
  r.f.Run(0.1);
  r.tower->m_fSkillCoolTime = 0.0f;
  r.f.Run(0.5);
  EXPECT_EQ(r.f.controller().skillCounts, 0);  // cannot pay
  r.f.controller().manaDefender = 5;
  r.f.Run(3.5);  // past the automatic attempt's random delay (at most 3 s outside the duels)
  EXPECT_EQ(r.f.controller().skillCounts, 1);
  EXPECT_EQ(r.f.controller().manaDefender, 3);
  r.f.Run(3.0);
  EXPECT_FALSE(r.f.controller().skillLock);
  EXPECT_EQ(r.f.b->pool.returned["skill"], 1);  // the aura, back when the animation ran out

  // Folded into Idle (which may turn to Attack at once: an opponent is in range).
  r.tower->State(AIState::Knockback);
  // Either state is accepted because the step out of Knockback may go through Idle straight into
  // an attack on the opponent still in range.
  r.tower->NextState();
  EXPECT_TRUE(r.tower->State() == AIState::Idle || r.tower->State() == AIState::Attack);
}

// An enemy-side dragon at x = 0 with an attack distance of 2. The tests place the heroes at
// negative x, near or far as the case needs.
struct DragonRun {
  SkillFixture f;
  CDragonScript* dragon = nullptr;
  std::vector<CSkillTarget*> heroes;
  DragonRun() {
    HeroInfo h = battle_test::MakeHero(100000, 1000);
    h.nUnitType = UnitType::G;
    h.fAttackDistance = 2.0f;
    h.fAttackRange = 1.0f;
    dragon = f.b->Spawn<CDragonScript>(h, false, 0.0f);
  }
};

// The nearest hero is 10 away, five times the attack distance, and the dragon still goes into
// Attack with ATTACK_3. The hero in Cyclone stands for an opponent that cannot be struck and must
// keep its life.
TEST(DragonKind, FarFromEveryoneItStillAttacksEveryUsableOpponentAtFullPower) {
  DragonRun r;
  for (float x : {-10.0f, -12.0f, -14.0f}) r.heroes.push_back(r.f.Caster<CSkillTarget>(Skill(2), true, x));
  r.heroes[2]->m_state = AIState::Cyclone;
  r.f.controller().defaultRoll = 0.99f;  // no criticals, no avoids
  r.f.Run(0.1);
  EXPECT_EQ(r.dragon->State(), AIState::Attack);
  EXPECT_EQ(r.dragon->m_nAttackType, DragonAttackType::ATTACK_3);
  const int life0 = r.heroes[0]->NLife(), life1 = r.heroes[1]->NLife(), life2 = r.heroes[2]->NLife();
  r.dragon->Attack();
  EXPECT_GT(life0 - r.heroes[0]->NLife(), 0);
  // Equal losses mean that the second opponent struck takes no reduced share.
  EXPECT_EQ(life0 - r.heroes[0]->NLife(), life1 - r.heroes[1]->NLife());
  EXPECT_EQ(r.heroes[2]->NLife(), life2);
}

// Seven heroes stand 0.5 to 1.1 away. The test counts how many lose life, not which ones, so the
// order of choice is left open.
TEST(DragonKind, CloseAttacksStrikeAtMostFiveInReach) {
  DragonRun r;
  for (int i = 0; i < 7; ++i) r.heroes.push_back(r.f.Caster<CSkillTarget>(Skill(2), true, -0.5f - 0.1f * i));
  r.f.controller().defaultRoll = 0.99f;
  r.f.Run(0.05);
  // Set after the run, because the dragon picks an attack type itself while the battle runs.
  r.dragon->m_nAttackType = DragonAttackType::ATTACK_1;
  std::vector<int> before;
  for (auto* h : r.heroes) before.push_back(h->NLife());
  r.dragon->Attack();
  int struck = 0;
  for (std::size_t i = 0; i < r.heroes.size(); ++i) struck += r.heroes[i]->NLife() < before[i] ? 1 : 0;
  EXPECT_EQ(struck, 5);
}

// A roll of 0 is below both factors of 1, so the strike is critical and the hero avoids it. The
// counter effect needs a key to be taken from the pool; one copy taken means one check, and the
// life lost is the dragon's own.
TEST(DragonKind, AnAvoidedCriticalMakesItCheckTheCounterAttackOnItselfOnce) {
  DragonRun r;
  r.heroes.push_back(r.f.Caster<CSkillTarget>(Skill(2), true, -1.0f));
  r.f.Run(0.05);
  r.dragon->m_nAttackType = DragonAttackType::ATTACK_3;
  r.dragon->m_heroStat.fCriticalFactor = 1.0f;
  r.heroes[0]->m_fAvoidFactor = 1.0f;
  r.dragon->m_strCounterAttackEffect = "counter";
  r.f.controller().counterPower = 40;
  r.f.controller().defaultRoll = 0.0f;
  const int life = r.dragon->NLife();
  r.dragon->Attack();
  EXPECT_EQ(r.f.b->pool.taken["counter"], 1);
  EXPECT_LT(r.dragon->NLife(), life);
}

TEST(DragonKind, ARaidDragonWithDefendersToComeStaysListedAndIsNotReleased) {
  for (bool raid : {true, false}) {
    DragonRun r;
    r.heroes.push_back(r.f.Caster<CSkillTarget>(Skill(2), true, -8.0f));
    if (raid) {
      r.f.controller().stage = StageType::RAID;
      r.f.controller().raidDefenders = 3;
    }
    r.f.Run(0.1);
    // Far more than the dragon's 100000 life, so the blow kills in one go. The 8 seconds that
    // follow give the death time to run to its end before the list and the releases are read.
    r.dragon->SetLife(-100000000, r.heroes[0], 0, false, false, false, false, false);
    ASSERT_EQ(r.dragon->State(), AIState::Die) << raid;
    r.f.Run(8.0);
    const auto& enemies = r.f.controller().enemy;
    const bool listed = std::any_of(enemies.begin(), enemies.end(), [&](const auto& u) { return u.Get() == r.dragon; });
    EXPECT_EQ(listed, raid) << raid;
    EXPECT_EQ(r.f.controller().released.count(r.dragon), raid ? 0u : 1u) << raid;
  }
}

// Animation events count as strikes only when their name carries the current prefix. With
// "groggy_" set, the prefixed event raises the attack count and the bare "attackc" leaves it
// alone.
TEST(DragonKind, UsesItsPrefixAndFoldsDamageStatesIntoIdle) {
  DragonRun r;
  r.f.Run(0.05);
  r.dragon->m_strPrefixState = "groggy_";
  const int attacks = r.dragon->m_nAttackCount;
  r.dragon->UserTrigger("groggy_attackc", 0, "groggy_attackc");
  EXPECT_EQ(r.dragon->m_nAttackCount, attacks + 1);
  r.dragon->UserTrigger("attackc", 0, "attackc");
  EXPECT_EQ(r.dragon->m_nAttackCount, attacks + 1);
  r.f.controller().status = GameStatus::SKILL_TIME;  // so the idle dragon stays idle
  r.dragon->State(AIState::Damage);
  r.dragon->NextState();
  EXPECT_EQ(r.dragon->State(), AIState::Idle);
}

}  // namespace
