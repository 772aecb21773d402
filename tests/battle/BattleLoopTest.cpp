// The battle loop: the mana refill by physics steps (the clamp of its interval, the bounds of
// the pool), potion effects during the fight and swept at a wave's change, and the counter
// attack's countdown on each side.
#include <gtest/gtest.h>

#include "battle/shots/CDropObjScript.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/render/VirtualScreen.h"
#include "engine/render/WorldCamera.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using controller_test::TeamHero;

// A hero record whose leader skill has that type, target and power (level 1).
HeroInfo Leader(int id, int type, int target, float power, float sub = 0.0f) {
  HeroInfo h = TeamHero(id);
  auto ls = std::make_shared<LeaderSkillInfo>();
  ls->nSkillId = 900 + type;
  ls->nSkillType = type;
  ls->nSkillTarget = target;
  ls->fSkillPowers[0] = power;
  ls->fSubSkillRate = sub;
  h.leaderSkillInfo = ls;
  h.nLeaderSkillLevel = 1;
  return h;
}

// Runs n fight steps of the timer (the status is GAME, the timer on).
void FightSteps(CGameController& c, int n) {
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  c.m_isGamerTimer = true;
  for (int i = 0; i < n; ++i) c.TimerStep();
}

// The number of steps the next mana point takes.
int StepsToNextPoint(CGameController& c) {
  const int before = c.m_nCurrentMana;
  int steps = 0;
  while (c.m_nCurrentMana == before && steps < 1000) {
    FightSteps(c, 1);
    ++steps;
  }
  return steps;
}

TEST(BattleLoop, ManaRefillsByWholeSteps) {
  {
    ControllerFixture f;  // account mana 31
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    EXPECT_EQ(c->m_nMaxMana, 31);
    EXPECT_EQ(c->m_nCurrentMana, 15);
    // 35 steps of 0.02 add up to just under 0.7 in single precision, so every point takes
    // 36 whole steps: the time past 0.7 is dropped, not carried into the next point.
    for (int point = 1; point <= 10; ++point) EXPECT_EQ(StepsToNextPoint(*c), 36) << point;
    EXPECT_EQ(c->m_nCurrentMana, 25);
  }
  {
    ControllerFixture f;
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    FightSteps(*c, 359);
    EXPECT_EQ(c->m_nCurrentMana, 24);  // the tenth point comes at step 360, not before
    FightSteps(*c, 1);
    EXPECT_EQ(c->m_nCurrentMana, 25);
  }
  {
    ControllerFixture f;
    CUserData::Instance().userInfoData.nMana = 45;
    CGameManager::Instance().m_playerInfoData = PlayerInfo({Leader(201, 8, 0, 10.0f)}, {});
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    EXPECT_EQ(c->m_nMaxMana, 49);
    EXPECT_FLOAT_EQ(c->m_fManaTimer, 0.35f);
    EXPECT_EQ(c->m_nCurrentMana, 24);
    EXPECT_EQ(StepsToNextPoint(*c), 18);
    FightSteps(*c, 360 - 18);
    EXPECT_EQ(c->m_nCurrentMana, 44);
  }
}

TEST(BattleLoop, ManaIntervalIsClampedAndThePoolBounded) {
  const struct {
    float timer;
    int steps;
  } cases[] = {{0.1f, 16}, {5.0f, 101}};
  for (const auto& k : cases) {
    ControllerFixture f;
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    c->m_fManaTimer = k.timer;
    EXPECT_EQ(StepsToNextPoint(*c), k.steps) << k.timer;
  }
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  c->AddCurrentMana(-1000);
  EXPECT_EQ(c->m_nCurrentMana, 0);
  c->AddCurrentMana(1000);
  EXPECT_EQ(c->m_nCurrentMana, c->m_nMaxMana);
  FightSteps(*c, 200);
  EXPECT_EQ(c->m_nCurrentMana, c->m_nMaxMana);
  // Outside the fight the timer stands still.
  c->m_nCurrentMana = 0;
  CGameManager::Instance().m_gameStatus = GameStatus::NEXT_WAVE;
  for (int i = 0; i < 100; ++i) c->TimerStep();
  EXPECT_EQ(c->m_nCurrentMana, 0);
}

TEST(BattleLoop, PotionEffectsDuringTheFight) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  for (int max : {49, 100}) {
    c->m_nMaxMana = max;
    c->m_nCurrentMana = 10;
    c->SetInGameItem(true);
    EXPECT_EQ(c->m_nCurrentMana, max == 49 ? 10 : 12) << max;
  }
  c->m_nCurrentMana = 100;
  c->SetInGameItem(true);
  EXPECT_EQ(c->m_nCurrentMana, 100);
  CAIBaseScript* hero = c->m_objMyHeros[0].Get();
  hero->NLife(500);
  const int max = hero->m_heroStat.nHP;
  c->SetInGameItem(false);
  EXPECT_EQ(hero->NLife(), 500 + static_cast<int>(static_cast<float>(max) * 0.02f));
}

// A potion of the pool, thrown from x and registered as the dying unit's code does.
CDropObjScript* Throw(ControllerFixture& f, CGameController& c, bool mana, float x) {
  engine::GameObject* o = f.pool->GetObject(mana ? "game_mana" : "game_hp");
  o->SetActive(true);
  o->transform().SetPosition({x, 0, 0});
  if (mana) c.Port().SetDropMana(o);
  else c.Port().SetDropHP(o);
  return o->GetComponent<CDropObjScript>();
}

TEST(BattleLoop, PotionsAreCollectedOnceAndLandNearTheFloor) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  c->m_nMaxMana = 100;
  c->m_nCurrentMana = 10;
  CDropObjScript* potion = Throw(f, *c, true, 60.0f);
  ASSERT_NE(potion, nullptr);
  EXPECT_LE(potion->LandingX(), 9.5f);  // far from the floor, still on it
  potion->GetObj();                     // still in the air
  EXPECT_EQ(c->m_objDropManaList.size(), 1u);
  f.engine.RunFor(1.0);
  EXPECT_TRUE(potion->IsActive());
  potion->GetObj();
  potion->GetObj();  // a second touch on a collected potion does nothing
  EXPECT_TRUE(c->m_objDropManaList.empty());
  f.engine.RunFor(1.5);
  EXPECT_EQ(c->m_nCurrentMana, 12);
  EXPECT_FALSE(potion->gameObject().activeSelf());
}

TEST(BattleLoop, APotionSweptInTheAirIsNeverCollected) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  c->m_isAutoSkill = true;  // would collect it on landing
  c->m_nMaxMana = 100;
  c->m_nCurrentMana = 10;
  const int freeBefore = f.pool->FreeCount("game_mana");
  CDropObjScript* potion = Throw(f, *c, true, 0.0f);
  c->CollectDrops();
  EXPECT_TRUE(potion->IsSwept());
  f.engine.RunFor(2.0);
  EXPECT_EQ(c->m_nCurrentMana, 10);  // the sweep's potions are granted by the wave change
  EXPECT_FALSE(potion->IsActive());
  EXPECT_FALSE(potion->gameObject().activeSelf());
  EXPECT_EQ(f.pool->FreeCount("game_mana"), freeBefore);  // back in the pool once
}

TEST(BattleLoop, CounterAttackCountsDownOnlyWhileFighting) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  // Idle and armed with no time: back at 0 within the call.
  c->SetMyCounterAttack(50, "heal", 0.0f);
  EXPECT_EQ(c->GetCounterAttackPower(true), 0);
  // Running: re-arming lower replaces the power at once.
  c->SetEnemyCounterAttack(80, "heal", 1.0f);
  EXPECT_EQ(c->GetCounterAttackPower(false), 80);
  c->SetEnemyCounterAttack(30, "heal", 1.0f);
  EXPECT_EQ(c->GetCounterAttackPower(false), 30);
  // No countdown outside GAME.
  CGameManager::Instance().m_gameStatus = GameStatus::SKILL_TIME;
  f.engine.RunFor(3.0);
  EXPECT_EQ(c->GetCounterAttackPower(false), 30);
  EXPECT_FLOAT_EQ(c->m_fEnemyCounterAttackTime, 1.0f);
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  f.engine.RunFor(1.2);
  EXPECT_EQ(c->GetCounterAttackPower(false), 0);
  // An empty effect key still ends with its time.
  c->SetMyCounterAttack(40, "", 0.5f);
  EXPECT_EQ(c->GetCounterAttackPower(true), 40);
  f.engine.RunFor(0.7);
  EXPECT_EQ(c->GetCounterAttackPower(true), 0);
}

// The counter attack holds its effect for its whole time and hands it back once when it ends,
// even when the effect's own particles end first: another user of the same key keeps what the
// pool gave it.
TEST(BattleLoop, TheCounterAttackHandsItsEffectBackOnceWhenItEnds) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  const int freeBefore = f.pool->FreeCount("heal");
  c->SetMyCounterAttack(50, "heal", 2.0f);  // the effect's particles last 1 s
  f.engine.RunFor(1.5);
  EXPECT_EQ(c->GetCounterAttackPower(true), 50);
  EXPECT_EQ(f.pool->FreeCount("heal"), freeBefore - 1) << "the counter attack's effect is still out";
  engine::GameObject* other = f.pool->GetObject("heal");
  ASSERT_NE(other, nullptr);
  other->SetActive(true);
  f.engine.RunFor(0.7);  // the counter attack has ended; the other effect's second is not over
  EXPECT_EQ(c->GetCounterAttackPower(true), 0);
  EXPECT_TRUE(other->activeSelf()) << "the other user's effect was switched off";
  EXPECT_EQ(f.pool->FreeCount("heal"), freeBefore - 1) << "only the other user's effect is out";
  EXPECT_NE(f.pool->GetObject("heal"), other);
}

}  // namespace

namespace {

TEST(BattleLoop, ATouchPicksTheNearestPotionWithinItsRadius) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::render::WorldCamera>();
  camera->useDisplayView = false;
  engine::GameObject* near = f.pool->GetObject("game_hp");
  engine::GameObject* far = f.pool->GetObject("game_mana");
  engine::GameObject* off = f.pool->GetObject("game_hp");
  near->SetActive(true);
  far->SetActive(true);
  near->transform().SetPosition({0.0f, 0.0f, 0.0f});
  far->transform().SetPosition({1.0f, 0.0f, 0.0f});
  off->transform().SetPosition({0.1f, 0.0f, 0.0f});  // switched off: never picked
  const auto& screen = engine::render::CurrentScreen();
  const engine::Vec2 at = camera->View().ToScreen({0.2f, 0.0f, 0.0f}, screen);
  EXPECT_EQ(c->PickItem(at), near);
  EXPECT_EQ(c->PickItem(camera->View().ToScreen({1.1f, 0.0f, 0.0f}, screen)), far);
  EXPECT_EQ(c->PickItem(camera->View().ToScreen({3.0f, 0.0f, 0.0f}, screen)), nullptr);  // beyond both radii
}

TEST(BattleLoop, TheTokenCarrierPausesTheBattleWhileItsTokenFlies) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5", "H1102_5"}}));
  CAIBaseScript* carrier = c->m_objEnemyHeros[0].Get();
  carrier->m_isDrop = true;
  carrier->SetLife(-10000000, nullptr, false, false, true, false, false);
  f.engine.Frame();
  EXPECT_NE(std::find(f.ui.calls.begin(), f.ui.calls.end(), "ShowDropTessar"), f.ui.calls.end());
  EXPECT_EQ(c->DropCount(), 1);
  EXPECT_TRUE(c->IsSkillLock());
}

}  // namespace

namespace {

TEST(BattleLoop, SpeedWaitsForASlowMotionAndTheLogKeepsExtremes) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  engine::Time::SetTimeScale(0.2f);  // a skill's slow motion
  c->FTimeScale(1.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
  EXPECT_FLOAT_EQ(c->FTimeScale(), 1.5f);
  engine::Time::SetTimeScale(1.0f);
  c->FTimeScale(2.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);

  const auto damage = static_cast<int>(GAME_LOG_TYPE::DAMAGE);
  c->SaveLog(damage, 0.0f, -120);
  c->SaveLog(damage, 0.0f, 500);  // a positive change counts but is never kept
  c->SaveLog(damage, 0.0f, -80);
  c->SaveLog(static_cast<int>(GAME_LOG_TYPE::MULTI_DAMAGE), 2.5f, 0);
  c->SaveLog(static_cast<int>(GAME_LOG_TYPE::MULTI_DAMAGE), 1.5f, 0);
  c->SaveLog(static_cast<int>(GAME_LOG_TYPE::CRITICAL), 1.0f, 0);
  EXPECT_EQ(c->m_nDamageCount, 3);
  EXPECT_EQ(c->m_nMaxLogDamage, -120);
  EXPECT_FLOAT_EQ(c->m_fMaxMulti, 2.5f);
  EXPECT_EQ(c->m_nCriticalCount, 1);

  c->SuccessBlitzCombo(true);
  c->SuccessBlitzCombo(true);
  EXPECT_EQ(c->m_nBlitzCombo, 2);
  c->SuccessBlitzCombo(false);
  EXPECT_EQ(c->m_nBlitzCombo, 0);
  EXPECT_EQ(f.ui.calls.back(), "SetBlitzCombo 0");
}

}  // namespace
