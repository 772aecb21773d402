// The battle controller's set-up: the formation slots by kind, the player's heroes at the
// entry anchor, the enemy slots, the mana pool, the lobby panel to reopen, the HUD calls, and
// records of kinds without a unit.
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/controller/CStageFloorScript.h"
#include "core/assets/CSoundManager.h"
#include "engine/objects/FrameCaches.h"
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
    // The intro's walk-in starts within the set-up: one step (0.1 at the ordered pace) from
    // the entry at most.
    const engine::Vec3 entry = in->transform().TransformPoint({0, 0, depth[i]});
    EXPECT_NEAR(u->transform().position().x, entry.x, 0.11f) << i;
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

// Hears the battle-wide "PauseAll": how often and the last value.
class PauseCounter : public engine::Component {
  ENGINE_COMPONENT(PauseCounter, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PauseCounter>& b) { b.Method("PauseAll", &PauseCounter::PauseAll); }
  void PauseAll(bool isPause) {
    ++heard;
    if (alsoCounted) ++*alsoCounted;
    paused = isPause;
    if (fails) throw std::runtime_error("pause failed");
  }
  int heard = 0;
  int* alsoCounted = nullptr;  // a count that outlives the receiver (one to be destroyed)
  bool paused = false;
  bool fails = false;
};

// The pause reaches what joins the pool between two pauses (a unit taken from it, an object
// made under it, a part under a unit) and no longer what left it (destroyed, moved away), with
// the kept list of receivers and without it; one receiver that fails stops none of the others.
TEST(ControllerSetUp, PauseFollowsWhatJoinsAndLeavesThePool) {
  for (const bool caches : {true, false}) {
    SCOPED_TRACE(caches ? "frame caches on" : "frame caches off");
    engine::SetFrameCaches(caches);
    ControllerFixture f;
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    GameObject& pool = f.pool->gameObject();
    auto* early = GameObject::Create("Early", &pool)->AddComponent<PauseCounter>();
    c->PauseAll(true);
    c->PauseAll(false);
    EXPECT_EQ(early->heard, 2);

    // Paused, then a unit spawns and parts are made under the pool: the resume reaches them.
    c->PauseAll(true);
    GameObject* joined = f.pool->GetObject("MeleeHero");
    ASSERT_NE(joined, nullptr);
    auto* unit = joined->GetComponent<CAIBaseScript>();
    ASSERT_NE(unit, nullptr);
    unit->m_isPause = true;
    auto* made = GameObject::Create("Made", &pool)->AddComponent<PauseCounter>();
    auto* part = GameObject::Create("Part", joined)->AddComponent<PauseCounter>();
    c->PauseAll(false);
    EXPECT_FALSE(unit->m_isPause);
    EXPECT_EQ(made->heard, 1);
    EXPECT_EQ(part->heard, 1);
    EXPECT_FALSE(part->paused);
    c->PauseAll(true);
    EXPECT_TRUE(unit->m_isPause);
    EXPECT_TRUE(part->paused);
    c->PauseAll(false);

    // A second receiver joins an object that already had one; one fails; one leaves.
    auto* second = made->gameObject().AddComponent<PauseCounter>();
    made->fails = true;
    GameObject* away = GameObject::Create("Away");
    early->gameObject().transform().SetParent(&away->transform());
    int partHeard = part->heard;
    part->alsoCounted = &partHeard;
    GameObject::Destroy(part);
    c->PauseAll(true);
    EXPECT_EQ(second->heard, 1);
    EXPECT_TRUE(second->paused);
    EXPECT_EQ(made->heard, 4);
    EXPECT_EQ(early->heard, 6) << "moved out of the pool";
    EXPECT_EQ(partHeard, 3) << "destroyed";
    EXPECT_TRUE(unit->m_isPause);
    c->PauseAll(false);
    EXPECT_FALSE(unit->m_isPause);

    // Many objects, one moved far ahead among them, one to the end and one new: every
    // receiver hears each pause once.
    std::vector<PauseCounter*> many;
    for (int i = 0; i < 30; ++i)
      many.push_back(GameObject::Create("Many" + std::to_string(i), &pool)->AddComponent<PauseCounter>());
    c->PauseAll(true);
    many[25]->gameObject().transform().SetAsFirstSibling();
    many[3]->gameObject().transform().SetAsLastSibling();
    GameObject::Create("Late", &pool)->AddComponent<PauseCounter>();
    c->PauseAll(false);
    for (PauseCounter* m : many) {
      EXPECT_EQ(m->heard, 2) << m->gameObject().name();
      EXPECT_FALSE(m->paused) << m->gameObject().name();
    }
  }
  engine::SetFrameCaches(true);
}

// The set-up finds the pause's receivers before the battle starts; what joins the pool or
// leaves it between then and the first pause (a unit taken from it, a part made under a unit,
// an object moved away, a receiver added to an object already listed) is heard or left out
// at that first pause all the same.
TEST(ControllerSetUp, PauseListsFoundAtSetUpFollowChangesBeforeTheFirstPause) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  GameObject& pool = f.pool->gameObject();
  GameObject* joined = f.pool->GetObject("MeleeHero");
  ASSERT_NE(joined, nullptr);
  auto* unit = joined->GetComponent<CAIBaseScript>();
  ASSERT_NE(unit, nullptr);
  auto* part = GameObject::Create("Part", joined)->AddComponent<PauseCounter>();
  GameObject* leaving = nullptr;
  for (GameObject* child : pool.transform().children())
    if (child != joined && child->GetComponent<CAIBaseScript>()) leaving = child;
  ASSERT_NE(leaving, nullptr);
  auto* left = leaving->AddComponent<PauseCounter>();
  GameObject* away = GameObject::Create("Away");
  leaving->transform().SetParent(&away->transform());
  c->PauseAll(true);
  EXPECT_TRUE(unit->m_isPause);
  EXPECT_EQ(part->heard, 1);
  EXPECT_TRUE(part->paused);
  EXPECT_EQ(left->heard, 0) << "moved out of the pool before the first pause";
  c->PauseAll(false);
  EXPECT_FALSE(unit->m_isPause);
  EXPECT_EQ(part->heard, 2);
}

// A unit's sounds play from one sound source made at its first sound and found again at each
// later one; once that source is destroyed the next sound makes a new one.
TEST(ControllerSetUp, UnitSoundsShareOneSourceUntilItIsDestroyed) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  CAIBaseScript* u = c->m_objMyHeros[0].Get();
  ASSERT_NE(u, nullptr);
  const auto sources = [u] { return u->gameObject().GetComponents<SoundSource>().size(); };
  EXPECT_EQ(sources(), 0u);
  u->PlaySFX(SFXSound::SWORD_ATTACK);
  ASSERT_EQ(sources(), 1u);
  SoundSource* first = u->gameObject().GetComponent<SoundSource>();
  u->PlaySFX(SFXSound::SWORD_ATTACK);
  u->PlaySFX(SFXSound::BOW_SHOT);
  EXPECT_EQ(sources(), 1u);
  EXPECT_EQ(u->gameObject().GetComponent<SoundSource>(), first);
  GameObject::Destroy(first);
  EXPECT_EQ(sources(), 0u);
  u->PlaySFX(SFXSound::SWORD_ATTACK);
  EXPECT_EQ(sources(), 1u) << "a new source after the destroyed one";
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
