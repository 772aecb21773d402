// Two units walk towards each other, meet, trade normal attacks on the "attack" events of
// their figures, and one dies: its death is reported once and it leaves the live list.
#include <gtest/gtest.h>

#include "BattleFakes.h"

using namespace battle_test;

TEST(UnitFight, WalkMeetTradeAttacksAndOneDiesOnce) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;  // no critical, no avoid
  HeroInfo strong = MakeHero(1000, 100);
  HeroInfo weak = MakeHero(250, 100);
  auto* hero = f.Spawn(strong, true, -5.0f);
  auto* enemy = f.Spawn(weak, false, 5.0f);
  ASSERT_EQ(f.controller.team.size(), 1u);
  ASSERT_EQ(f.controller.enemy.size(), 1u);

  f.RunSeconds(0.5);
  EXPECT_EQ(hero->State(), AIState::Move);
  EXPECT_GT(hero->PositionX(), -5.0f);  // the player's side walks towards larger x
  EXPECT_LT(enemy->PositionX(), 5.0f);
  EXPECT_EQ(hero->m_objTarget.Get(), enemy);

  // They meet within reach (attack distance 1) and strike.
  for (int i = 0; i < 30 * 10 && hero->attacks == 0; ++i) f.engine.Frame();
  ASSERT_GT(hero->attacks, 0);
  EXPECT_LE(std::fabs(hero->PositionX() - enemy->PositionX()), 1.0f + 0.1f);
  EXPECT_EQ(enemy->m_nLife, 250 - 100);

  f.RunSeconds(8.0);
  EXPECT_EQ(enemy->State(), AIState::Die);
  EXPECT_EQ(enemy->m_nLife, 0);
  EXPECT_EQ(f.controller.checkDie[enemy], 1);
  EXPECT_EQ(f.controller.released[enemy], 1);
  EXPECT_TRUE(f.controller.enemy.empty());
  EXPECT_GT(enemy->attacks, 0);
  EXPECT_LT(hero->m_nLife, 1000);
  // Damage dealt and taken add up on both sides.
  // Three hits of 100: the last one counts whole, past the life that was left.
  EXPECT_EQ(hero->BattleResult.nAttack, 300);
  EXPECT_EQ(enemy->BattleResult.nDefense, 300);
  EXPECT_EQ(hero->BattleResult.nKillCount, 1);
  EXPECT_EQ(enemy->BattleResult.nAttack, 1000 - hero->m_nLife);
  // With no opponent left the hero has no target and strikes no more.
  EXPECT_EQ(hero->m_objTarget.Get(), nullptr);
  const int attacks = hero->attacks;
  f.RunSeconds(3.0);
  EXPECT_EQ(hero->attacks, attacks);
}

TEST(UnitFight, AttacksFollowTheAttackTimer) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* hero = f.Spawn(MakeHero(100000, 1), true, 0.0f);
  auto* enemy = f.Spawn(MakeHero(100000, 0), false, 0.5f);
  f.RunSeconds(0.2);
  const int before = hero->attacks;
  // Each cycle: 1 s attack (the event at 0.5 / time scale 0.8) plus 0.2 s after the attack.
  f.RunSeconds(12.0);
  EXPECT_EQ(hero->attacks - before, 10);
  EXPECT_EQ(enemy->m_nLife, 100000 - hero->attacks);
}

TEST(UnitFight, DeathByAnyPathIsReportedOnce) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, -5.0f);
  auto* enemy = f.Spawn(MakeHero(100), false, 5.0f);
  enemy->SetLife(-500, hero, false, false, true, false, false);
  enemy->SetLife(-500, hero, static_cast<int>(Properties::F), false, true, true, false, false);
  enemy->SetLifeMode(0.0f, hero, false, true);
  enemy->DoPoison(1000, hero, 3);
  f.RunSeconds(4.0);
  EXPECT_EQ(f.controller.checkDie[enemy], 1);
  EXPECT_EQ(f.controller.released[enemy], 1);
  EXPECT_EQ(hero->BattleResult.nKillCount, 1);
}

TEST(UnitFight, RevivedUnitLeavesTheDeadListAndFightsAgain) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, -5.0f);
  auto* enemy = f.Spawn(MakeHero(100), false, 5.0f);
  enemy->SetLife(-500, hero, false, false, true, false, false);
  f.RunSeconds(3.0);
  ASSERT_FALSE(enemy->gameObject().activeSelf());
  ASSERT_EQ(f.controller.dead.size(), 1u);

  enemy->ReBorn();
  EXPECT_TRUE(enemy->IsReborn());
  EXPECT_TRUE(f.controller.dead.empty());
  f.RunSeconds(1.0);
  EXPECT_EQ(f.controller.enemy.size(), 1u);
  EXPECT_EQ(enemy->m_nLife, 100);
  EXPECT_NE(enemy->State(), AIState::Die);

  // Its second death is a new one, reported once more, and counted once in the dead list.
  enemy->SetLife(-500, hero, false, false, true, false, false);
  f.RunSeconds(3.0);
  EXPECT_EQ(f.controller.checkDie[enemy], 2);
  EXPECT_EQ(f.controller.dead.size(), 1u);
  EXPECT_EQ(f.controller.released[enemy], 2);
}

TEST(UnitFight, PauseAllHoldsTheUnitAndDimsIt) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, -5.0f);
  f.Spawn(MakeHero(), false, 5.0f);
  f.RunSeconds(0.3);
  hero->gameObject().BroadcastMessage("PauseAll", engine::Value(true));
  EXPECT_TRUE(hero->m_isPause);
  EXPECT_FLOAT_EQ(f.Gage(hero)->alpha, 0.2f);
  const float x = hero->PositionX();
  f.RunSeconds(1.0);
  EXPECT_FLOAT_EQ(hero->PositionX(), x);
  hero->gameObject().BroadcastMessage("PauseAll", engine::Value(false));
  EXPECT_FLOAT_EQ(f.Gage(hero)->alpha, 1.0f);
  f.RunSeconds(0.3);
  EXPECT_GT(hero->PositionX(), x);
}
