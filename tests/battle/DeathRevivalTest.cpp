// Deaths and revivals: the general, leader and helper charges, the loss on the right death,
// the score of enemy deaths, the immortality charges, and the dead lists kept true through
// bone and skill revivals (no unit raised twice, the death count never below the true dead).
#include <gtest/gtest.h>

#include <functional>

#include "data/tables/LeaderSkillInfo.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Row;
using controller_test::Stage;
using controller_test::TeamHero;

// The loss is far larger than the life of a unit in these tests, so one call kills outright. The
// tests read the death counters straight after it, without running a frame, so the death has to be
// booked inside SetLife itself.
void Kill(CAIBaseScript& u) { u.SetLife(-10000000, nullptr, false, false, true, false, false); }

// A second is taken as 30 frames, so 5.0 allows at most 150. The condition is tested before each
// frame, so one that already holds costs no frame, and the caller sees the state as it was when
// the condition first held.
bool RunUntil(ControllerFixture& f, const std::function<bool()>& done, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 30.0); ++i) {
    if (done()) return true;
    f.engine.Frame();
  }
  // This last test catches a condition that became true in the final frame.
  return done();
}

bool Fighting() { return CGameManager::Instance().m_gameStatus == GameStatus::GAME; }

// The skill id follows from the type (type 14 gives 914). Powers and target keep their defaults,
// which is enough for the two revival types used here, 14 and 28.
HeroInfo Leader(int id, int type) {
  HeroInfo h = TeamHero(id);
  auto ls = std::make_shared<LeaderSkillInfo>();
  ls->nSkillId = 900 + type;
  ls->nSkillType = type;
  h.leaderSkillInfo = ls;
  h.nLeaderSkillLevel = 1;
  return h;
}

// An empty slot is ruled out before anything is dereferenced. Both other tests are needed, because
// a killed unit can be in the Die state while its object is still switched on.
bool Standing(const engine::Ref<CAIBaseScript>& r) {
  return r && r->gameObject().activeSelf() && r->State() != AIState::Die;
}

TEST(DeathRevival, AGeneralChargeRaisesTheFirstDeathAtFullLife) {
  ControllerFixture f;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({Leader(201, 14), TeamHero(202), TeamHero(203)}, {});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  EXPECT_EQ(c->m_nRevival, 1);
  ASSERT_TRUE(RunUntil(f, Fighting, 10.0));
  // The pointer is kept to compare identity: a revival puts a new object into the slot, so a
  // changed address tells the raised hero from the fallen one.
  CAIBaseScript* first = c->m_objMyHeros[1].Get();
  Kill(*first);
  // The kill is recorded, but the charge absorbs the death, so the team's count stays at 0 and
  // does not move when the hero comes back.
  EXPECT_EQ(c->m_nKillCount, 1);
  EXPECT_EQ(c->m_nTeamDieCount, 0);
  ASSERT_TRUE(RunUntil(
      f, [&] { return c->m_objMyHeros[1].Get() != first && Standing(c->m_objMyHeros[1]); }, 5.0));
  CAIBaseScript* raised = c->m_objMyHeros[1].Get();
  EXPECT_EQ(raised->NLife(), raised->m_heroStat.nHP);
  EXPECT_EQ(c->m_nTeamDieCount, 0);
  f.engine.RunFor(0.2);  // it walks in and gets its button back
  EXPECT_NE(std::find(f.ui.calls.begin(), f.ui.calls.end(), "SetHeroButton 1"), f.ui.calls.end());
  // The single charge is spent by now, so this death counts and enters the dead list.
  Kill(*c->m_objMyHeros[2]);
  EXPECT_EQ(c->m_nTeamDieCount, 1);
  EXPECT_EQ(c->m_listDieHeroes.size(), 1u);
}

TEST(DeathRevival, FiveHeroesAndAHelperLoseOnTheSixthDeath) {
  ControllerFixture f;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203), TeamHero(204),
                                                          TeamHero(205)},
                                                         {TeamHero(201)});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  // Five heroes and one helper fill six slots, with the helper last, at index 5.
  ASSERT_EQ(c->m_objMyHeros.size(), 6u);
  ASSERT_TRUE(RunUntil(f, Fighting, 10.0));
  for (int i = 0; i < 5; ++i) Kill(*c->m_objMyHeros[static_cast<std::size_t>(i)]);
  // The wait gives a premature game over time to show. Five dead out of six must leave the battle
  // running.
  f.engine.RunFor(3.0);
  EXPECT_EQ(c->m_nTeamDieCount, 5);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  Kill(*c->m_objMyHeros[5]);
  f.engine.RunFor(6.0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  const auto& calls = f.ui.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowGameOverMessage"), calls.end());
}

TEST(DeathRevival, TheLeaderChargeGivesOneRevivalAWave) {
  ControllerFixture f;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({Leader(201, 28), TeamHero(202), TeamHero(203)}, {});
  // Two waves are needed, because the renewal of the charge can be seen only when the second one
  // begins.
  CGameController* c = f.SetUp(Stage({{"H1101_5"}, {"H1102_5"}}));
  // The value 2 means the charge is ready and 1 that it is spent for this wave. The first death
  // takes it from 2 to 1, and the second leaves it at 1 and is counted.
  EXPECT_EQ(c->m_nLeaderRevival, 2);
  ASSERT_TRUE(RunUntil(f, Fighting, 10.0));
  CAIBaseScript* leader = c->m_objMyHeros[0].Get();
  Kill(*leader);
  EXPECT_EQ(c->m_nTeamDieCount, 0);
  ASSERT_TRUE(RunUntil(
      f, [&] { return c->m_objMyHeros[0].Get() != leader && Standing(c->m_objMyHeros[0]); }, 5.0));
  // The slot is read again because it now holds the raised object, not the one in leader.
  Kill(*c->m_objMyHeros[0]);
  EXPECT_EQ(c->m_nTeamDieCount, 1);  // the second death in the wave counts
  EXPECT_EQ(c->m_nLeaderRevival, 1);
  // The immortality charges: the team's last the battle, the enemy's are renewed each wave.
  EXPECT_TRUE(c->IsImmortality(true));
  // The call spends a charge as well as answering, so the order matters: two calls succeed and the
  // third fails. My side is drained here on purpose, so the check after the wave change can show
  // that it was not refilled.
  EXPECT_TRUE(c->IsImmortality(true));
  EXPECT_FALSE(c->IsImmortality(true));
  EXPECT_TRUE(c->IsImmortality(false));
  EXPECT_TRUE(c->IsImmortality(false));
  EXPECT_FALSE(c->IsImmortality(false));
  // Clearing the first wave is what moves the controller on to wave 2. Empty slots are skipped.
  for (const auto& r : c->m_objEnemyHeros)
    if (r) {
      r->SetItemDrop(0, 0);
      Kill(*r);
    }
  ASSERT_TRUE(RunUntil(
      f, [c] { return c->m_nCurrentWave == 2; }, 10.0));
  EXPECT_EQ(c->m_nLeaderRevival, 2);
  EXPECT_TRUE(c->IsImmortality(false));
  EXPECT_TRUE(c->IsImmortality(false));
  EXPECT_FALSE(c->IsImmortality(true));
}

TEST(DeathRevival, EnemyDeathsAreScoredAndTheBossCountsTwice) {
  ControllerFixture f;
  // The row must be in the enemy table before SetUp, which builds the stage's enemies from it.
  CGameManager::Instance().GameData().dicEnemyDesc.Add(9001, Row(9001, UnitType::A));
  CGameController* c = f.SetUp(Stage({{"H9001_5", "H1101_5"}}));
  ASSERT_TRUE(RunUntil(f, Fighting, 10.0));
  CAIBaseScript* boss = nullptr;
  for (const auto& r : c->m_objEnemyHeros)
    if (r && r->m_heroData->nHeroId == 9001) boss = r.Get();
  ASSERT_NE(boss, nullptr);
  // The flag is read before the kill, because it decides which counter the death goes to: heroes
  // when set, soldiers otherwise. The boss adds 1 there and 1 to the boss count, and the living
  // enemies drop from 2 to 1.
  const bool skill = boss->m_isSkill;
  Kill(*boss);
  EXPECT_EQ(c->m_nBossKillCount, 1);
  EXPECT_EQ(c->m_nHeroKillCount + c->m_nSoldierKillCount, 1);
  EXPECT_EQ(c->m_nHeroKillCount, skill ? 1 : 0);
  EXPECT_EQ(c->m_nEnemyCount, 1);
}

TEST(DeathRevival, ABoneRevivalTakesTheRaisedOffTheDeadList) {
  ControllerFixture f;
  // Unit 428 is what a bone revival puts in the slot, so the hero table needs its row.
  CGameManager::Instance().GameData().dicHeroDesc.Add(428, Row(428, UnitType::A));
  CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203)}, {});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  ASSERT_TRUE(RunUntil(f, Fighting, 10.0));
  CAIBaseScript* dead = c->m_objMyHeros[1].Get();
  Kill(*dead);
  // The revival is asked for once the body has been switched off, so the later check that the old
  // object stays down has a clear starting point.
  ASSERT_TRUE(RunUntil(
      f, [dead] { return !dead->gameObject().activeSelf(); }, 5.0));
  ASSERT_EQ(c->m_nTeamDieCount, 1);
  ASSERT_TRUE(c->CheckRevivalBone(true));
  c->DoRevivalBone(1, true);
  f.engine.RunFor(0.2);
  EXPECT_NE(c->m_objMyHeros[1].Get(), dead);
  EXPECT_EQ(c->m_objMyHeros[1]->m_heroData->nHeroId, 428);
  EXPECT_EQ(c->m_nTeamDieCount, 0);
  EXPECT_TRUE(c->m_listDieHeroes.empty());
  // No ghost: a skill revival finds nobody to raise, and the old object stays down.
  EXPECT_FALSE(c->DoSkillRevival(true, engine::Vec3(0, 0, 0), 1.0f, true));
  f.engine.RunFor(1.0);
  EXPECT_FALSE(dead->gameObject().activeSelf());
  EXPECT_EQ(c->m_nTeamDieCount, 0);
}

TEST(DeathRevival, ABoneRevivalGivesBackOnlyCountedDeaths) {
  ControllerFixture f;
  CGameManager::Instance().GameData().dicHeroDesc.Add(428, Row(428, UnitType::A));
  CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203)}, {});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  ASSERT_TRUE(RunUntil(f, Fighting, 10.0));
  // With this charge the death leaves the count at 0. If the bone revival subtracted one
  // regardless, the count would fall to -1.
  c->m_nRevival = 1;  // the death is not counted: a plain revival is on its way
  Kill(*c->m_objMyHeros[1]);
  ASSERT_EQ(c->m_nTeamDieCount, 0);
  c->DoRevivalBone(1, true);
  // Four seconds leave room for the pending plain revival to play out as well, so the count is
  // checked after both.
  f.engine.RunFor(4.0);
  EXPECT_EQ(c->m_nTeamDieCount, 0);
}

TEST(DeathRevival, ASkillRevivalCountsOnlyWhenItStarts) {
  ControllerFixture f;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203)}, {});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  ASSERT_TRUE(RunUntil(f, Fighting, 10.0));
  EXPECT_FALSE(c->DoSkillRevival(true, engine::Vec3(0, 0, 0), 0.5f, true));  // nobody dead
  CAIBaseScript* dead = c->m_objMyHeros[2].Get();
  Kill(*dead);
  ASSERT_EQ(c->m_nTeamDieCount, 1);
  // Destroying the object leaves the death counted with nothing left to raise. The frame that
  // follows lets the destruction take effect before the revival is tried.
  engine::GameObject::Destroy(&dead->gameObject());
  f.engine.Frame();
  EXPECT_FALSE(c->DoSkillRevival(true, engine::Vec3(0, 0, 0), 0.5f, true));
  EXPECT_EQ(c->m_nTeamDieCount, 1);  // the entry was gone: no death given back
  EXPECT_EQ(c->GetSkillRevivalCount(true), 1);
  // A real one raises the hero with that share of its life on top of full life.
  Kill(*c->m_objMyHeros[1]);
  // One of the two deaths is the destroyed hero, the other is fresh. The revival passes over the
  // first, raises slot 1 and gives back one death, leaving 1.
  ASSERT_EQ(c->m_nTeamDieCount, 2);
  EXPECT_TRUE(c->DoSkillRevival(true, engine::Vec3(0, 0, 0), 0.5f, false));
  EXPECT_EQ(c->m_nTeamDieCount, 1);
  ASSERT_TRUE(RunUntil(
      f, [c] { return Standing(c->m_objMyHeros[1]); }, 5.0));
  // Half a life on top of full life still reads as nHP, so the surplus does not show in the unit's
  // life.
  EXPECT_EQ(c->m_objMyHeros[1]->NLife(), c->m_objMyHeros[1]->m_heroStat.nHP);
}

}  // namespace
