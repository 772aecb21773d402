// The immediate skill routine's target rules, family by family, on a small battle: two side
// lists, a seeded source, the virtual clock and the recording hand-over.
#include <gtest/gtest.h>

#include "SkillDeliveryFakes.h"

using namespace battle_test;

namespace {

// Changes the unit type alone; the other stats stay as MakeHero gives them, so differences between
// units come from their kind, health and place.
HeroInfo Kind(UnitType t, int hp = 1000) {
  HeroInfo h = MakeHero(hp);
  h.nUnitType = t;
  return h;
}

// ---------------------------------------------------------------------------------------------
// Team side

TEST(SkillTeamSide, ChoicesOnAFullHealthSide) {
  // With everyone at full health, health gives nothing to choose by: TEAM_1 settles on the ally at
  // -2, while TEAM_ALL_PLUS_1 flags the one at -4. The dragon stands in front of them all and is
  // still left out of both.
  struct Case {
    SkillType type;
    int target;  // index in the ally row below; -1: every eligible ally
    bool main;
  };
  const Case cases[] = {{SkillType::TEAM_1, 0, false}, {SkillType::TEAM_ALL_PLUS_1, 2, true}};
  for (const Case& c : cases) {
    SkillFixture f;
    CSkillTarget* dragon = f.Unit(true, -1.0f, Kind(UnitType::G));
    CSkillTarget* allies[] = {f.Unit(true, -2.0f), f.Unit(true, -3.0f), f.Unit(true, -4.0f)};
    f.Unit(false, 5.0f);
    // The caster is the middle ally, so neither expected choice can be explained by a skill simply
    // picking its own caster.
    f.Immediate(allies[1], MakeSkill(c.type));
    EXPECT_TRUE(f.handOver.HitsOn(dragon).empty());
    const auto hits = f.handOver.HitsOn(allies[c.target]);
    ASSERT_EQ(hits.size(), 1u) << static_cast<int>(c.type);
    EXPECT_EQ(hits[0].isMain, c.main);
    EXPECT_EQ(f.handOver.MainCount(), c.main ? 1 : 0);
    // TEAM_ALL_PLUS_1 also reaches every other ally, unflagged.
    EXPECT_EQ(f.handOver.hits.size(), c.type == SkillType::TEAM_1 ? 1u : 3u);
    // The effect is taken once per cast, whether one hit or three are handed over.
    EXPECT_EQ(f.pool.taken["fx1"], 1);
  }
}

TEST(SkillTeamSide, HighestDefenceOfZeroHandsNothingButShowsTheEffect) {
  SkillFixture f;
  CSkillTarget* a = f.Unit(true, -2.0f);
  f.Unit(true, -3.0f);
  // The caster is zeroed too. A defence must be above zero to be chosen, so the search ends with
  // nobody; the effect check below shows that the cast still goes ahead.
  for (const auto& r : f.controller.team) r->m_heroStat.nDefense = 0;
  f.Immediate(a, MakeSkill(SkillType::TEAM_1D));
  EXPECT_TRUE(f.handOver.hits.empty());
  EXPECT_EQ(f.pool.taken["fx1"], 1);
}

// On the team's side the front is the largest x. The tower at -1 is passed over and the dragon at
// -2 is taken, unlike TEAM_1, which skips dragons.
TEST(SkillTeamSide, FrontmostMayBeADragonNeverATower) {
  SkillFixture f;
  CSkillTarget* back = f.Unit(true, -4.0f);
  CSkillTarget* dragon = f.Unit(true, -2.0f, Kind(UnitType::G));
  f.Unit(true, -1.0f, Kind(UnitType::BT));  // frontmost
  f.Immediate(back, MakeSkill(SkillType::TEAM_1C));
  ASSERT_EQ(f.handOver.hits.size(), 1u);
  EXPECT_EQ(f.handOver.hits[0].target, dragon);
  // The controller's own list is left frontmost first.
  EXPECT_FLOAT_EQ(f.controller.team[0]->PositionX(), -1.0f);
  EXPECT_FLOAT_EQ(f.controller.team[2]->PositionX(), -4.0f);
}

// ---------------------------------------------------------------------------------------------
// Enemy-wide

TEST(SkillEnemyWide, HalfOfTheHittableAreMain) {
  // The half is rounded down: 5 enemies give 2 main hits, and a lone enemy gives none. The flag
  // does not decide who is hit, so the hit count equals the number of enemies.
  for (const auto& [enemies, mains] : {std::pair{5, 2}, std::pair{1, 0}}) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    for (int i = 0; i < enemies; ++i) f.Unit(false, 2.0f + static_cast<float>(i));
    f.Immediate(caster, MakeSkill(SkillType::ENEMY_ALL_HALF));
    EXPECT_EQ(f.handOver.hits.size(), static_cast<std::size_t>(enemies));
    EXPECT_EQ(f.handOver.MainCount(), mains) << enemies;
  }
}

TEST(SkillEnemyWide, ShuffledOrderStaysInTheControllersList) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  for (int i = 0; i < 8; ++i) f.Unit(false, 2.0f + static_cast<float>(i));
  // A copy is needed because the cast reorders the controller's list itself; a reference would
  // compare the list with its own new order.
  const UnitList before = f.controller.enemy;
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_ALL_PLUS_R));
  ASSERT_EQ(f.handOver.hits.size(), 8u);
  // Eight units have 40320 orders, so an unchanged one is unlikely but possible; a different seed
  // or number of earlier draws could bring it up.
  EXPECT_FALSE(f.controller.enemy == before);  // seeded: this draw is not the identity
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(f.handOver.hits[i].target, f.controller.enemy[i].Get());
  EXPECT_TRUE(f.handOver.hits[0].isMain);
}

// Distances are taken from the nearest enemy at 2.0, which puts the others at 3.9 and exactly 4.0.
// For id 1 the radius of 4 decides who is hit at all. For the other three ids everyone is hit and
// the radius decides only who is flagged. In both uses a distance of exactly 4 is outside.
TEST(SkillEnemyWide, PlusOneWRadiusFromTheNearest) {
  struct Case {
    int id;
    bool farHit;
    bool nearMain;
  };
  for (const Case& c : {Case{1, false, false}, Case{234, true, true}, Case{270, true, true}, Case{305, true, true}}) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    // Created before the nearest one, so the centre has to be found by position and not by list
    // order.
    CSkillTarget* at40 = f.Unit(false, 6.0f);
    CSkillTarget* nearest = f.Unit(false, 2.0f);
    CSkillTarget* at39 = f.Unit(false, 5.9f);
    f.Immediate(caster, MakeSkill(SkillType::ENEMY_ALL_PLUS_1W, c.id));
    ASSERT_EQ(f.handOver.HitsOn(nearest).size(), 1u);
    EXPECT_TRUE(f.handOver.HitsOn(nearest)[0].isMain);
    ASSERT_EQ(f.handOver.HitsOn(at39).size(), 1u) << c.id;
    EXPECT_EQ(f.handOver.HitsOn(at39)[0].isMain, c.nearMain) << c.id;
    const auto far = f.handOver.HitsOn(at40);
    EXPECT_EQ(far.size(), c.farHit ? 1u : 0u) << c.id;
    // For id 1 nobody was hit out there, and indexing the empty result would be undefined.
    if (!far.empty()) {
      EXPECT_FALSE(far[0].isMain);
    }
  }
}

// The sub power of 50 acts as a percentage: a roll of 0.1 falls under it and gives a count of 2,
// while 0.9 does not and gives 1. One roll is scripted for the cast, and all four targets have to
// carry its outcome.
TEST(SkillEnemyWide, Skill309CountsEveryTargetAlike) {
  for (const auto& [roll, count] : {std::pair{0.1f, 2}, std::pair{0.9f, 1}}) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    for (int i = 0; i < 4; ++i) f.Unit(false, 2.0f + static_cast<float>(i));
    auto s = MakeSkill(SkillType::ENEMY_ALL, 309);
    s->fSkillSubPowers.fill(50.0f);
    f.controller.rolls = {roll};
    f.Immediate(caster, s);
    ASSERT_EQ(f.handOver.hits.size(), 4u);
    for (const auto& h : f.handOver.hits) EXPECT_EQ(h.nSkillCount, count) << roll;
  }
}

TEST(SkillEnemyWide, BuffStrippingWalkSurvivesAUnitLeaving) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  CSkillTarget* a = f.Unit(false, 2.0f);
  CSkillTarget* b = f.Unit(false, 3.0f);
  CSkillTarget* c = f.Unit(false, 4.0f);
  caster->m_currentSkillInfo = MakeSkill(SkillType::ENEMY_ALL, 205);
  // Started by hand, without running the clock, so that the list can be changed while the routine
  // is suspended between two targets.
  caster->StartRoutine(caster->DoSkillImmediately());
  // b leaves the list and the field while the walk waits on a.
  f.controller.enemy.Remove(engine::Ref<CAIBaseScript>(b));
  // Removed and inactive together: whether the walk goes over the live list or a copy, it has to
  // pass b by and still reach c.
  b->gameObject().SetActive(false);
  f.RunSeconds(0.3);
  ASSERT_EQ(f.handOver.hits.size(), 2u);
  EXPECT_EQ(f.handOver.hits[0].target, a);
  EXPECT_EQ(f.handOver.hits[1].target, c);
  EXPECT_GT(f.handOver.hits[1].time, f.handOver.hits[0].time);  // one step apart
}

// ---------------------------------------------------------------------------------------------
// Clusters and single targets

TEST(SkillCluster, FarthestClusterRadius) {
  // A row gives the skill id, the neighbour's distance from the farthest enemy, and whether that
  // neighbour is hit too.
  struct Case {
    int id;
    float gap;
    bool hit;
  };
  // The pairs close in on each radius from both sides, and the limit itself is outside: 4 for id
  // 1, 3 for id 233 and 2 for id 310. Id 266 has just the miss at 3.0, which sets it apart from
  // the radius of 4.
  const Case cases[] = {{1, 3.9f, true},    {1, 4.0f, false},  {233, 2.9f, true}, {233, 3.0f, false},
                        {266, 3.0f, false}, {310, 1.9f, true}, {310, 2.0f, false}};
  for (const Case& c : cases) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    // The neighbour stands on the caster's side of the farthest enemy, so a gap of 3.9 puts it at
    // 6.1.
    CSkillTarget* neighbour = f.Unit(false, 10.0f - c.gap);
    CSkillTarget* farthest = f.Unit(false, 10.0f);
    f.Immediate(caster, MakeSkill(SkillType::ENEMY_B_1W, c.id), 3.0);
    ASSERT_EQ(f.handOver.HitsOn(farthest).size(), 1u) << c.id;
    EXPECT_TRUE(f.handOver.HitsOn(farthest)[0].isMain);
    EXPECT_EQ(f.handOver.HitsOn(neighbour).size(), c.hit ? 1u : 0u) << c.id << " at " << c.gap;
    // The hits alone do not finish a cast: it must also report its end exactly once and leave the
    // caster idle.
    EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
    EXPECT_EQ(caster->State(), AIState::Idle);
  }
}

// The taunter at 5 replaces the farthest enemy as the centre. Its neighbours at 3 and 7 are both 2
// away and inside the radius of 4; the unit at 12 is 7 away and is spared, although it would be
// the centre without the taunt.
TEST(SkillCluster, TauntingCentreIsFlaggedWithBothSides) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  CSkillTarget* left = f.Unit(false, 3.0f);
  CSkillTarget* taunt = f.Unit(false, 5.0f);
  CSkillTarget* right = f.Unit(false, 7.0f);
  f.Unit(false, 12.0f);  // farthest, out of the taunter's reach
  // Far longer than the half second that is run, so the taunt cannot lapse during the cast.
  taunt->m_fAggroTime = 100.0f;
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_B_1W), 0.5);
  ASSERT_EQ(f.handOver.hits.size(), 3u);
  EXPECT_EQ(f.handOver.hits[0].target, taunt);
  EXPECT_TRUE(f.handOver.hits[0].isMain);
  EXPECT_EQ(f.handOver.MainCount(), 1);
  EXPECT_EQ(f.handOver.HitsOn(left).size(), 1u);
  EXPECT_EQ(f.handOver.HitsOn(right).size(), 1u);
}

TEST(SkillSingle, ChoicesAndFlags) {
  {  // ENEMY_1W flags nobody, not even its target
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    f.Unit(false, 2.0f);
    f.Unit(false, 4.0f);
    f.Immediate(caster, MakeSkill(SkillType::ENEMY_1W));
    EXPECT_EQ(f.handOver.hits.size(), 2u);
    EXPECT_EQ(f.handOver.MainCount(), 0);
  }
  {  // skill 70: equal attack values tie to the later unit
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    f.Unit(false, 2.0f);
    CSkillTarget* later = f.Unit(false, 9.0f);
    // This id takes one target, chosen by attack. On a tie the later unit replaces the earlier
    // one, so the order of the list matters.
    f.Immediate(caster, MakeSkill(SkillType::ENEMY_1W, 70));
    ASSERT_EQ(f.handOver.hits.size(), 1u);
    EXPECT_EQ(f.handOver.hits[0].target, later);
  }
  {  // ENEMY_1S: equal cool-downs tie to the earlier unit
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    CSkillTarget* earlier = f.Unit(false, 6.0f);
    f.Unit(false, 3.0f);
    // Equal cool-downs leave only the tie rule. The expected unit is the farther of the two, so
    // distance cannot be what picks it.
    for (const auto& r : f.controller.enemy) r->m_fSkillCoolTime = 4.0f;
    f.Immediate(caster, MakeSkill(SkillType::ENEMY_1S));
    ASSERT_EQ(f.handOver.hits.size(), 1u);
    EXPECT_EQ(f.handOver.hits[0].target, earlier);
  }
  {  // ENEMY_1N never picks the caster, even listed among its opponents with the least HP
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    CSkillTarget* weakest = f.Unit(false, 3.0f);
    f.Unit(false, 4.0f);
    // Put first in the list and given 1 HP, the caster would win any search for the least health;
    // only an explicit exclusion lets the unit with 10 HP be chosen.
    f.controller.enemy.insert(f.controller.enemy.begin(), engine::Ref<CAIBaseScript>(caster));
    caster->m_nLife = 1;
    weakest->m_nLife = 10;
    f.Immediate(caster, MakeSkill(SkillType::ENEMY_1N));
    ASSERT_EQ(f.handOver.hits.size(), 1u);
    EXPECT_EQ(f.handOver.hits[0].target, weakest);
    EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
  }
}

// The units are created at 7, 2 and 4. Finding the nearest sorts the controller's own list, so
// whatever reads that list after the cast meets them as 2, 4, 7.
TEST(SkillSingle, NearestLeavesTheEnemyListAscending) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  f.Unit(false, 7.0f);
  CSkillTarget* nearest = f.Unit(false, 2.0f);
  f.Unit(false, 4.0f);
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_1));
  ASSERT_EQ(f.handOver.hits.size(), 1u);
  EXPECT_EQ(f.handOver.hits[0].target, nearest);
  EXPECT_TRUE(f.handOver.hits[0].isMain);
  for (std::size_t i = 1; i < f.controller.enemy.size(); ++i)
    EXPECT_LT(f.controller.enemy[i - 1]->PositionX(), f.controller.enemy[i]->PositionX());
}

TEST(SkillSingle, AreaSkillReplacesOnlyItsOwnSidesArea) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  f.Unit(false, 2.0f);
  engine::GameObject* enemyArea = engine::GameObject::Create("enemy_area");
  f.controller.enemyArea = enemyArea;
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_1, 318));
  // Kept as a plain pointer because the second cast replaces it; from then on it is only compared,
  // not dereferenced.
  engine::GameObject* first = f.controller.teamArea.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeSelf());
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_1, 318));
  // Two casts but one stop: the first found no area on its side, and the second stopped the one
  // the first had left.
  ASSERT_EQ(f.handOver.areaStops.size(), 1u);
  EXPECT_EQ(f.handOver.areaStops[0], first);
  EXPECT_EQ(f.handOver.areas.size(), 2u);
  EXPECT_NE(f.controller.teamArea.Get(), first);
  EXPECT_EQ(f.controller.enemyArea.Get(), enemyArea);
}

// ---------------------------------------------------------------------------------------------
// Random picks

TEST(SkillRandom, FivePacedHitsOnTheOnlyHittableEnemy) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  CSkillTarget* only = f.Unit(false, 2.0f);
  CSkillTarget* blown = f.Unit(false, 3.0f);
  // A unit in this state cannot be hit, so all five random picks have a single candidate and the
  // targets are known in spite of the draw.
  blown->State(AIState::Cyclone);
  caster->m_currentSkillInfo = MakeSkill(SkillType::ENEMY_R_5);
  caster->StartRoutine(caster->DoSkillImmediately());
  // The first hit falls at about 0.4 s, so the pause from 0.5 to 1.5 s begins 0.1 s into the
  // second wait. The remaining 0.3 s put the second hit near 1.8 s, and the others follow near
  // 2.2, 2.6 and 3.0 s, within the 4.5 s run in all.
  f.RunSeconds(0.5);
  caster->m_isPause = true;  // the paced waits stand still
  f.RunSeconds(1.0);
  caster->m_isPause = false;
  f.RunSeconds(3.0);
  const auto hits = f.handOver.HitsOn(only);
  ASSERT_EQ(hits.size(), 5u);
  EXPECT_EQ(f.handOver.hits.size(), 5u);
  // 0.4 s apart in unpaused time: the gap across the pause holds its extra second.
  float pausedGaps = 0.0f;
  for (std::size_t i = 1; i < hits.size(); ++i) {
    const float gap = hits[i].time - hits[i - 1].time;
    // The gap across the pause is about 1.4 s; taking off the paused second brings it back to 0.4.
    // Exactly one gap may be stretched like this.
    if (gap > 1.0f) pausedGaps += 1.0f;
    EXPECT_NEAR(gap - (gap > 1.0f ? 1.0f : 0.0f), 0.4f, 0.05f) << i;
  }
  // The first hit is paced as well: it comes after a wait and not at the moment of the cast.
  EXPECT_NEAR(hits[0].time - 0.0f, 0.4f, 0.05f);
  EXPECT_EQ(pausedGaps, 1.0f);
  EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
}

TEST(SkillRandom, TauntingEnemyTakesEveryHit) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  f.Unit(false, 2.0f);
  CSkillTarget* taunt = f.Unit(false, 3.0f);
  f.Unit(false, 4.0f);
  taunt->m_fAggroTime = 100.0f;
  // Five hits 0.4 s apart take 2 s, so 3 s cover the whole series.
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_R_5), 3.0);
  EXPECT_EQ(f.handOver.HitsOn(taunt).size(), 5u);
  EXPECT_EQ(f.handOver.hits.size(), 5u);
}

TEST(SkillRandom, EmptyListShakesAndEnds) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_R_5), 1.0);
  EXPECT_TRUE(f.handOver.hits.empty());
  // Calling back() on an empty vector is undefined, so the test must stop here if no shake was
  // recorded.
  ASSERT_FALSE(f.controller.shakes.empty());
  EXPECT_EQ(f.controller.shakes.back(), (std::pair{0.7f, 0.5f}));
  EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
}

// The caster, the ally and the frail unit give up a share of their life, which becomes added power
// for one throw at the enemy. The tower, the dragon and the unit in the Cyclone state give
// nothing.
TEST(SkillRandom, DrainFromTheOwnSide) {
  struct Case {
    int blitz;
    float factor;  // the power multiplier at that blitz level (m_fBlitzPowerFactor 1)
  };
  for (const Case& c : {Case{0, 1.1f}, Case{5, 3.0f}}) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    CSkillTarget* ally = f.Unit(true, -3.0f);
    CSkillTarget* frail = f.Unit(true, -4.0f);
    CSkillTarget* tower = f.Unit(true, -5.0f, Kind(UnitType::BT));
    CSkillTarget* dragon = f.Unit(true, -6.0f, Kind(UnitType::G));
    CSkillTarget* blown = f.Unit(true, -7.0f);
    CSkillTarget* enemy = f.Unit(false, 3.0f);
    blown->State(AIState::Cyclone);
    frail->m_nLife = 20;
    caster->m_nBlitzSkill = c.blitz;
    caster->m_fBlitzPowerFactor = 1.0f;
    caster->m_heroStat.nActiveSkillLevel = 1;
    auto s = MakeSkill(SkillType::ENEMY_R_1H);
    s->fSkillPowers.fill(10.0f);
    // Level 1 must read the first entry; the 10 in all the others would make a wrong index show at
    // once.
    s->fSkillPowers[0] = 60.0f;
    f.Immediate(caster, s, 4.0);
    const float p = 60.0f * c.factor;
    // At blitz 0 the power is 60 x 1.1 = 66, so 1000 HP give 660 and 20 HP give 13 after
    // truncation. At blitz 5 it is 180, giving 1800 and 36, more than either unit has.
    const int d = static_cast<int>(p * 1000.0f * 0.01f);
    const int dFrail = static_cast<int>(p * 20.0f * 0.01f);
    // Each loses its full share but keeps 1 HP (at blitz 5 the share is above its life).
    EXPECT_EQ(ally->m_nLife, std::max(1, 1000 - d));
    EXPECT_EQ(frail->m_nLife, std::max(1, 20 - dFrail));
    EXPECT_EQ(c.blitz == 5, ally->m_nLife == 1);
    // The caster's own share is counted along with the ally's, hence twice d: 1333 at blitz 0 and
    // 3636 at blitz 5. The full shares are summed, even where a unit kept its last HP and lost
    // less.
    EXPECT_EQ(caster->m_nAdditionSkillPower, 2 * d + dFrail);
    EXPECT_EQ(tower->m_nLife, 1000);
    EXPECT_EQ(dragon->m_nLife, 1000);
    EXPECT_EQ(blown->m_nLife, 1000);
    ASSERT_EQ(f.handOver.objectFlights.size(), 1u);
    EXPECT_EQ(f.handOver.objectFlights[0].second, enemy);
    EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
  }
}

// ---------------------------------------------------------------------------------------------
// All-unit and combined

TEST(SkillAllUnits, CloseUpCastHitsOnlyAfterTheSkillTimeEnds) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  CSkillTarget* tower = f.Unit(true, -1.0f, Kind(UnitType::BT));
  f.Unit(false, 2.0f);
  caster->m_currentSkillInfo = MakeSkill(SkillType::ALL, 231);
  caster->StartRoutine(caster->DoSkillImmediately());
  // Hits and end are both still missing at 1.4 s and both there by 1.7 s, so this cast holds its
  // hits back, unlike those that strike within the first step.
  f.RunSeconds(1.4);
  EXPECT_TRUE(f.handOver.hits.empty());
  EXPECT_TRUE(f.handOver.skillEnds.empty());
  f.RunSeconds(0.3);
  ASSERT_EQ(f.handOver.skillEnds.size(), 1u);
  EXPECT_EQ(f.handOver.hits.size(), 2u);  // the caster, then the enemy; never the tower
  EXPECT_TRUE(f.handOver.HitsOn(tower).empty());
  EXPECT_EQ(f.handOver.hits.back().target->m_isTeam, false);
  EXPECT_TRUE(f.handOver.hits.back().isMain);
}

// The two halves choose separately: the heal goes to the ally with 100 HP, while the attack goes
// to the taunter, although another enemy is down to 10 HP.
TEST(SkillAllUnits, CombinedTypesStrikeTheTaunterThenSlowDown) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  CSkillTarget* hurt = f.Unit(true, -3.0f);
  CSkillTarget* weakest = f.Unit(false, 2.0f);
  CSkillTarget* taunt = f.Unit(false, 3.0f);
  hurt->m_nLife = 100;
  weakest->m_nLife = 10;
  taunt->m_fAggroTime = 100.0f;
  caster->m_currentSkillInfo = MakeSkill(SkillType::HEAL_N_ATTACK);
  caster->StartRoutine(caster->DoSkillImmediately());
  // Checked before any time is run: both hits are handed over in the routine's first stretch,
  // ahead of its wait.
  EXPECT_EQ(f.handOver.hits.size(), 2u);
  EXPECT_EQ(f.handOver.HitsOn(hurt).size(), 1u);
  EXPECT_EQ(f.handOver.HitsOn(taunt).size(), 1u);
  EXPECT_FALSE(caster->m_isSlowMotion);
  f.RunSeconds(0.35);
  EXPECT_TRUE(caster->m_isSlowMotion);  // after the 0.3 s wait, with the skill end
  EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
  EXPECT_EQ(f.controller.shakes.back(), (std::pair{0.7f, 0.5f}));
}

TEST(SkillEnemyWide, ShuffleWithNobodyToThrowStillEnds) {
  SkillFixture f;
  CSkillTarget* caster = f.Unit(true, -2.0f);
  f.Unit(false, 2.0f, Kind(UnitType::BT));
  // Set by hand so that Idle at the end proves the cast released its caster; a unit that had been
  // idle all along would prove nothing.
  caster->State(AIState::SkillAttack);
  f.Immediate(caster, MakeSkill(SkillType::ENEMY_ALL_SHUFFLE), 2.5);
  // The tower is the only enemy and cannot be thrown, so no shuffle starts. The cast must not wait
  // for one and still ends once.
  EXPECT_TRUE(f.handOver.shuffles.empty());
  EXPECT_TRUE(f.handOver.hits.empty());
  EXPECT_EQ(f.handOver.skillEnds.size(), 1u);
  EXPECT_EQ(caster->State(), AIState::Idle);
}

TEST(SkillImmediate, TypeWithoutHandlerOnlySounds) {
  // Id 144 stays silent even where id 1 plays its main clip, so the sound depends on the id and
  // not on the type having a handler.
  for (const auto& [id, sounds] : {std::pair{1, 1}, std::pair{144, 0}}) {
    SkillFixture f;
    CSkillTarget* caster = f.Unit(true, -2.0f);
    f.Unit(false, 2.0f);
    f.Immediate(caster, MakeSkill(SkillType::TEAM_DIE, id));
    EXPECT_TRUE(f.handOver.hits.empty());
    int mains = 0;
    // Other clips may be recorded too; only those tagged as main are counted.
    for (const auto& c : f.sound.clips) mains += c.second == "main" ? 1 : 0;
    EXPECT_EQ(mains, sounds) << id;
  }
}

}  // namespace
