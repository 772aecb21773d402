// The battle controller's set-up: the formation slots by kind, the player's heroes at the
// entry anchor, the enemy slots, the mana pool, the lobby panel to reopen, the HUD calls, and
// records of kinds without a unit.
#include <gtest/gtest.h>

#include "battle/controller/CStageFloorScript.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::LogCatcher;
using controller_test::Stage;
using controller_test::TeamHero;
using engine::GameObject;

TEST(ControllerSetUp, SlotsByKind) {
  using U = UnitType;
  struct Case {
    std::vector<UnitType> kinds;
    std::vector<int> slots;
  };
  const Case cases[] = {
      // Team melee, melee, ranged, support and a melee helper last.
      {{U::A, U::B, U::C, U::D, U::P}, {0, 1, 3, 4, 2}},
      {{U::D, U::C, U::E, U::A}, {3, 1, 2, 0}},
      {{U::D, U::D}, {0, 1}},
      {{U::BT, U::A}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(CGameController::AssignSlots(c.kinds), c.slots);
}

TEST(ControllerSetUp, HeroesStandAtTheEntryAnchorAtTheirSlotsDepths) {
  ControllerFixture f;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203), TeamHero(204)},
                                                         {TeamHero(205)});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  ASSERT_EQ(c->m_objMyHeros.size(), 5u);
  const float depth[] = {1.0f, -0.5f, 0.3f, 1.7f, 2.5f};  // slots 0, 1, 3, 4 and the helper's 2
  GameObject* in = c->m_currentFloor->i_transIn.Get();
  for (std::size_t i = 0; i < 5; ++i) {
    CAIBaseScript* u = c->m_objMyHeros[i].Get();
    ASSERT_NE(u, nullptr) << i;
    // The intro's walk-in starts within the set-up: one step from the entry at most.
    const engine::Vec3 entry = in->transform().TransformPoint({0, 0, depth[i]});
    EXPECT_NEAR(u->transform().position().x, entry.x, 0.1f) << i;
    EXPECT_EQ(u->transform().position().y, entry.y) << i;
    EXPECT_EQ(u->transform().position().z, entry.z) << i;
    EXPECT_TRUE(u->m_isTeam);
    EXPECT_EQ(u->State(), AIState::Ready);
  }
  EXPECT_EQ(c->m_objMyHeros[4]->gameObject().name(), "PassiveMeleeHero");
  // Every unit that became ready is on its side's list once.
  EXPECT_EQ(c->m_objListTeam.size(), 5u);
  EXPECT_EQ(c->m_nTeamImmortalityCount, 2);
}

TEST(ControllerSetUp, SpecialEnemiesAndDragonsStandInSlotSix) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H12009_5", "H12014_5", "H12015_5", "G1400_9", "H1101_5"}}));
  ASSERT_EQ(c->m_objEnemyHeros.size(), 5u);
  const engine::Vec3 six = c->CalSpawnPosition(6, false);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c->m_objEnemyHeros[i]->transform().position(), six) << i;
  EXPECT_EQ(c->m_objEnemyHeros[3]->gameObject().name(), "Dragon");
  EXPECT_EQ(c->m_objEnemyHeros[4]->transform().position(), c->CalSpawnPosition(3, false));
  EXPECT_EQ(six, c->m_currentFloor->i_transEnemy->transform().TransformPoint({4, 0, 4}));
}

TEST(ControllerSetUp, ManaHUDAndStatus) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}, {"H1102_5"}}));
  EXPECT_EQ(c->m_nMaxMana, 31);
  EXPECT_EQ(c->m_nCurrentMana, 15);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::READY);
  EXPECT_EQ(f.ui.calls, (std::vector<std::string>{"SetWavePoint 1 2", "SetHeroList"}));
  EXPECT_EQ(c->m_nCurrentWave, 1);
  EXPECT_EQ(c->m_nEnemyCount, 1);
  EXPECT_FLOAT_EQ(c->m_fEndXPos, 13.0f);
}

TEST(ControllerSetUp, TheLobbyPanelToReopenByStage) {
  struct Case {
    int id;
    StageType type;
    LobbyMenu menu;
  };
  const Case cases[] = {
      {1001, StageType::NORMAL, LobbyMenu::MAIN},  // the first tutorial stage keeps what was set
      {1011, StageType::NORMAL, LobbyMenu::DUNGEON},     {5001, StageType::DAILY, LobbyMenu::SPECIAL_STAGE},
      {6001, StageType::LOST, LobbyMenu::LOST_STAGE},    {7001, StageType::TRIAL, LobbyMenu::TRIAL_INFO},
      {8001, StageType::MEMORY, LobbyMenu::MEMORY_INFO}, {999999, StageType::INFINITY_, LobbyMenu::INFINITY_INFO},
  };
  for (const Case& k : cases) {
    ControllerFixture f;
    CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
    auto stage = Stage({{"H1101_5"}}, k.id);
    stage->nStageType = k.type;
    stage->strMapCode = "5";
    CGameController* c = f.SetUp(stage);
    EXPECT_EQ(c->NextMenu(), k.menu) << k.id;
    // Handed over only when the battle is left.
    EXPECT_EQ(CGameManager::Instance().m_nNextMenu, LobbyMenu::MAIN) << k.id;
  }
}

TEST(ControllerSetUp, RecordsOfKindsWithoutAUnitAreLeftOut) {
  LogCatcher log;
  ControllerFixture f;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(206)}, {});
  CGameController* c = f.SetUp(Stage({{"H1101_5", "H1500_5", "H1102_5"}}));
  ASSERT_EQ(c->m_objMyHeros.size(), 2u);
  EXPECT_NE(c->m_objMyHeros[0].Get(), nullptr);
  EXPECT_EQ(c->m_objMyHeros[1].Get(), nullptr);
  ASSERT_EQ(c->m_objEnemyHeros.size(), 3u);
  EXPECT_EQ(c->m_objEnemyHeros[1].Get(), nullptr);
  EXPECT_EQ(c->m_nEnemyCount, 2);
  EXPECT_EQ(c->m_nCurrentWaveEnemyCount, 3);
  EXPECT_EQ(c->GetTotalHeroCount(false), 3);
  EXPECT_EQ(log.Count("has no unit template"), 2);
}

TEST(ControllerSetUp, NoStageHandedOverSetsUpAnEmptyBattle) {
  LogCatcher log;
  ControllerFixture f;
  CGameController* c = f.SetUp(nullptr);
  EXPECT_EQ(c->m_nEnemyCount, 0);
  EXPECT_EQ(c->m_nCurrentWave, 1);
  EXPECT_GE(log.Count("no stage"), 1);
}

}  // namespace

namespace {

// Counts the battle-wide "StopAll" it hears.
class StopCounter : public engine::Component {
  ENGINE_COMPONENT(StopCounter, engine::Component)
 public:
  static void Bind(engine::ClassBinder<StopCounter>& b) { b.Method("StopAll", &StopCounter::StopAll); }
  void StopAll() { ++stops; }
  int stops = 0;
};

TEST(ControllerSetUp, PauseReachesEveryPooledObjectAndStopOnlyTheActiveOnes) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  CAIBaseScript* fighting = c->m_objEnemyHeros[0].Get();
  GameObject* free = f.pool->GetObject("MeleeHero");
  ASSERT_FALSE(free->activeSelf());
  auto* idle = free->GetComponent<CAIBaseScript>();
  auto* activeStop = fighting->gameObject().AddComponent<StopCounter>();
  auto* idleStop = free->AddComponent<StopCounter>();
  f.pool->ReturnObject(free);

  c->PauseAll(true);
  EXPECT_TRUE(c->IsSkillLock());
  EXPECT_TRUE(fighting->m_isPause);
  EXPECT_TRUE(idle->m_isPause);
  c->PauseAll(false);
  EXPECT_FALSE(idle->m_isPause);
  c->StopAll();
  EXPECT_EQ(activeStop->stops, 1);
  EXPECT_EQ(idleStop->stops, 0);
}

// The scene torn down during a slow motion: the controller goes first, and the units it
// linked, switched off afterwards, no longer reach its port.
TEST(ControllerSetUp, UnitsOutlivingTheControllerForgetItsPort) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  CAIBaseScript* u = c->m_objMyHeros[0].Get();
  ASSERT_NE(u, nullptr);
  ASSERT_NE(u->m_gameController, nullptr);
  u->m_isSlowMotion = true;
  engine::Time::SetTimeScale(0.2f);
  GameObject::Destroy(&c->gameObject());
  f.engine.Frame();
  EXPECT_EQ(u->m_gameController, nullptr);
  EXPECT_FALSE(u->m_isSlowMotion);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // the battle's own speed again
  u->gameObject().SetActive(false);                  // its switch-off calls nothing gone
  EXPECT_FALSE(u->m_isSlowMotion);
}

}  // namespace
