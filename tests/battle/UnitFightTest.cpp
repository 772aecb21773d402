// Two units walk towards each other, meet, trade normal attacks on the "attack" events of
// their figures, and one dies: its death is reported once and it leaves the live list.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "support/battle/BattleFakes.h"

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
  // The side lists only grow: the dead enemy stays listed, switched off.
  ASSERT_EQ(f.controller.enemy.size(), 1u);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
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

namespace {
// A kind with its own idle routine: NextState must start it in place of the core's.
class CIdleKind : public CTestMeleeScript {
  ENGINE_COMPONENT(CIdleKind, CTestMeleeScript)
 public:
  static void Bind(engine::ClassBinder<CIdleKind>& b) { b.Routine("IdleState", &CIdleKind::OwnIdle); }
  int ownIdleRuns = 0;
  engine::Routine OwnIdle() {
    ++ownIdleRuns;
    while (m_state == AIState::Idle) co_await engine::WaitFixedStep();
    NextState();
  }
};
}  // namespace

TEST(UnitStates, KindRoutineReplacesTheCoreRoutineOfThatName) {
  BattleFixture f;
  auto* u = f.Spawn<CIdleKind>(MakeHero(), true, 0.0f);
  f.RunSeconds(0.2);
  EXPECT_EQ(u->State(), AIState::Idle);
  EXPECT_EQ(u->ownIdleRuns, 1);
  // The kind's idle never calls CheckStatus, so the unit does not walk off.
  f.Spawn(MakeHero(), false, 5.0f);
  f.RunSeconds(0.5);
  EXPECT_EQ(u->State(), AIState::Idle);
  EXPECT_FLOAT_EQ(u->PositionX(), 0.0f);
  // Other states still run the core's routines.
  u->State(AIState::Move);
  f.RunSeconds(0.3);
  EXPECT_GT(u->PositionX(), 0.0f);
}

TEST(UnitDeath, EnemyThrowsItsPotionsOutsideTwoSidedStages) {
  struct Case {
    StageType stage;
    bool team;
    int hp, mana;
  };
  const Case cases[] = {{StageType::NORMAL, false, 2, 1},
                        {StageType::PVP, false, 0, 0},
                        {StageType::INFINITY_, false, 0, 0},
                        {StageType::NORMAL, true, 0, 0}};
  for (const Case& c : cases) {
    BattleFixture f;
    f.controller.stage = c.stage;
    auto* killer = f.Spawn(MakeHero(), !c.team, 10.0f, 0, false);
    auto* u = f.Spawn(MakeHero(100), c.team, -10.0f, 0, false);
    u->SetItemDrop(2, 1);
    u->SetLife(-1000, killer, false, false, true, false, false);
    EXPECT_EQ(f.controller.potionsHP, c.hp) << static_cast<int>(c.stage);
    EXPECT_EQ(f.controller.potionsMana, c.mana) << static_cast<int>(c.stage);
  }
  // Thrown on demand: a maze allows it, an arena does not.
  BattleFixture f;
  f.controller.stage = StageType::MAZE;
  auto* u = f.Spawn(MakeHero(), false, 0.0f, 0, false);
  u->DropHPItem(3);
  EXPECT_EQ(f.controller.potionsHP, 3);
  f.controller.stage = StageType::ARENA;
  u->DropHPItem(3);
  EXPECT_EQ(f.controller.potionsHP, 3);
}

TEST(UnitStates, GoToPositionWalksThereOutOfTheFightAndGoResumesIt) {
  BattleFixture f;
  f.controller.defaultRoll = 0.99f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f);
  f.Spawn(MakeHero(), false, 1.0f);
  f.RunSeconds(0.5);
  hero->DoStun(5.0f);
  hero->GoToPosition(engine::Vec3(-4.0f, 0, 0));
  EXPECT_FLOAT_EQ(f.Gage(hero)->alpha, 0.0f);
  EXPECT_TRUE(f.Gage(hero)->statuses.empty());
  // An ordered walk goes at the pace of a move unaffected by speed (5), above this hero's 2.
  f.RunSeconds(0.4);  // halfway
  EXPECT_NEAR(hero->PositionX(), -2.0f, 0.15f);
  EXPECT_EQ(hero->State(), AIState::Ready);
  f.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(hero->PositionX(), -4.0f);
  hero->StopAllBuff();
  const int attacks = hero->attacks;
  hero->Go();
  EXPECT_FLOAT_EQ(f.Gage(hero)->alpha, 1.0f);
  f.RunSeconds(2.0);
  EXPECT_GT(hero->attacks, attacks);
}

TEST(UnitStates, VictoryAndLoseEndTheFight) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f);
  auto* enemy = f.Spawn(MakeHero(), false, 5.0f);
  f.RunSeconds(0.3);
  hero->m_isSlowMotion = true;
  engine::Time::SetTimeScale(0.2f);
  hero->Victory();
  enemy->Lose();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // back to the controller's scale
  EXPECT_FALSE(hero->m_isSlowMotion);
  f.RunSeconds(0.5);
  EXPECT_EQ(hero->State(), AIState::Victory);
  EXPECT_EQ(enemy->State(), AIState::Lose);
  EXPECT_EQ(hero->m_strCurrentAnimation, "win");
  const float x = hero->PositionX();
  f.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(hero->PositionX(), x);
}
