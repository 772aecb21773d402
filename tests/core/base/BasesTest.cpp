// Singletons, the object pool and the routine helpers of the client core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/CGameObjectPool.h"
#include "core/base/CSingleton.h"
#include "core/base/CSingletonGameObj.h"
#include "core/base/CommonExtension.h"
#include "engine/application/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

using engine::Engine;
using engine::EngineOptions;
using engine::GameObject;
using tavrik::CommonExtension;

namespace {

// These tests cover who creates and owns shared objects, and when routines run. CTestManager and
// Counter exercise the scene-bound and the plain singleton, with awakened showing how often an
// object was started. The pool tests use numbered items so that the order of making and handing
// out is visible. Screen supplies routines that count ticks or note the real time at which a wait
// ended, and ExtensionTest drives them with frames of 0.1 seconds.
class CTestManager : public CSingletonGameObj<CTestManager> {
  ENGINE_COMPONENT(CTestManager, CSingletonGameObj<CTestManager>)
 public:
  int awakened = 0;

 protected:
  void Awake() override {
    // The override hides the base version, so it has to call it for the singleton's own set-up to
    // run.
    CSingletonGameObj::Awake();
    ++awakened;
  }
};

struct Counter : CSingleton<Counter> {
  int value = 0;
};

TEST(SingletonTest, PlainSingletonIsMadeOnceOnFirstUse) {
  Counter::Instance().value = 5;
  EXPECT_EQ(Counter::Instance().value, 5);
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
}

TEST(SingletonTest, SceneSingletonIsMadeOnceNamedAfterItsClassAndSurvivesSceneChanges) {
  Engine engine;
  engine.scenes().Register("A", [] {});
  engine.scenes().Register("B", [] {});
  engine.scenes().LoadScene("A");
  // IsValid only asks and creates nothing; the object comes into being with the Instance call
  // below.
  EXPECT_FALSE(CTestManager::IsValid());
  CTestManager& m = CTestManager::Instance();
  EXPECT_EQ(&CTestManager::Instance(), &m);
  EXPECT_EQ(m.gameObject().name(), "CTestManager");
  EXPECT_EQ(m.awakened, 1);
  EXPECT_EQ(engine.ObjectCount(), 1u);
  engine.scenes().LoadScene("B");
  EXPECT_TRUE(CTestManager::IsValid());
  EXPECT_EQ(&CTestManager::Instance(), &m);
}

TEST(SingletonTest, DestroyedSceneSingletonIsReplacedOnTheNextRequest) {
  Engine engine;
  CTestManager* first = &CTestManager::Instance();
  // Outside a frame the destroy takes effect at once, so IsValid is already false on the next
  // line. The pointer first must not be read from here on; the replacement is recognised by its
  // own awakened count of 1.
  GameObject::Destroy(&first->gameObject());
  EXPECT_FALSE(CTestManager::IsValid());
  CTestManager& second = CTestManager::Instance();
  EXPECT_TRUE(CTestManager::IsValid());
  EXPECT_EQ(second.awakened, 1);
  EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST(SingletonTest, ComponentPlacedInASceneIsFoundAndQuitForgetsTheInstance) {
  Engine engine;
  CTestManager* placed = GameObject::Create("placed")->AddComponent<CTestManager>();
  // Instance takes the component already present instead of making a second one, even though its
  // object has another name.
  EXPECT_EQ(&CTestManager::Instance(), placed);
  engine.Quit();
  engine.Run();  // delivers the application-quit step
  EXPECT_FALSE(CTestManager::IsValid());
}

TEST(PoolTest, HandsOutLastMadeFirstAndRefillsByItsCount) {
  int made = 0;
  // The constructor already makes 1, 2 and 3, and Pop takes from the end. The fourth Pop finds the
  // pool empty, makes three more and hands out 6, which leaves 4 and 5.
  CGameObjectPool<int> pool(3, [&] { return ++made; });
  EXPECT_EQ(pool.GetCount(), 3);
  EXPECT_EQ(pool.Pop(), 3);
  EXPECT_EQ(pool.Pop(), 2);
  EXPECT_EQ(pool.Pop(), 1);
  EXPECT_EQ(pool.Pop(), 6);  // refilled with 4, 5, 6 first
  EXPECT_EQ(pool.GetCount(), 2);
  pool.Push(42);
  EXPECT_EQ(pool.Pop(), 42);
}

TEST(PoolTest, AdditionAllocateIgnoresCountsBelowOne) {
  CGameObjectPool<int> pool(1, [] { return 0; });
  pool.AdditionAllocate(0);
  pool.AdditionAllocate(-5);
  EXPECT_EQ(pool.GetCount(), 1);
  pool.AdditionAllocate(2);
  EXPECT_EQ(pool.GetCount(), 3);
}

TEST(PoolTest, EmptyPoolWithoutRefillRaisesInsteadOfHandingOutGarbage) {
  // The refill size is the constructor's count, so with 0 a refill adds nothing and Pop has to
  // throw.
  CGameObjectPool<int> pool(0, [] { return 1; });
  EXPECT_EQ(pool.GetCount(), 0);
  EXPECT_THROW(pool.Pop(), std::out_of_range);
}

class Screen : public engine::Component {
  ENGINE_COMPONENT(Screen, engine::Component)
 public:
  engine::RoutineHandle routineShow;
  int ticksA = 0, ticksB = 0;
  std::vector<float> ended;
  engine::Routine Tick(int* counter) {
    for (;;) {
      // The count rises before the first wait, so starting the routine already gives one tick
      // without a frame.
      ++*counter;
      co_await engine::NextFrame();
    }
  }
  engine::Routine ScaledWait(float s) {
    co_await CommonExtension::WaitScaledSec(s);
    ended.push_back(engine::Time::realtimeSinceStartup());
  }
  engine::Routine UnscaledWait(float s) {
    co_await CommonExtension::WaitUnscaledSec(s);
    ended.push_back(engine::Time::realtimeSinceStartup());
  }
};

struct ExtensionTest : ::testing::Test {
  // The engine is declared before screen because members are initialised in this order, and
  // creating an object needs a running engine.
  Engine engine{EngineOptions{.frameLength = 0.1}};
  Screen* screen = GameObject::Create("screen")->AddComponent<Screen>();
};

TEST_F(ExtensionTest, SafeStartTwiceWithOneHandleLeavesOnlyTheSecondRunning) {
  // Starting runs Tick up to its first wait, so ticksA is 1. The second start stops that routine
  // through the shared handle and brings ticksB to 1; the frame then raises only ticksB, to 2.
  CommonExtension::SafeStartCoroutine(screen->Tick(&screen->ticksA), screen, screen->routineShow);
  CommonExtension::SafeStartCoroutine(screen->Tick(&screen->ticksB), screen, screen->routineShow);
  engine.Frame();
  EXPECT_EQ(screen->ticksA, 1);
  EXPECT_EQ(screen->ticksB, 2);
  EXPECT_EQ(engine.RunningRoutineCount(), 1u);
  CommonExtension::SafeStopCoroutine(screen, screen->routineShow);
  EXPECT_FALSE(screen->routineShow);
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
  CommonExtension::SafeStopCoroutine(screen, screen->routineShow);  // empty handle: nothing
}

TEST_F(ExtensionTest, NextFrameRunsTheActionInTheNextFrameOnly) {
  int runs = 0;
  CommonExtension::NextFrame(screen, [&] { ++runs; });
  CommonExtension::RunNextFrame(screen, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  engine.Frame();
  EXPECT_EQ(runs, 2);
  engine.Frame();
  EXPECT_EQ(runs, 2);
}

TEST_F(ExtensionTest, ScaledWaitWaitsForGameTimeAndUnscaledForRealTime) {
  engine::Time::SetTimeScale(0.0f);
  // Waits end on the first frame at or past their time, so 1.45 seconds become 1.5. With the time
  // scale at 0 the scaled wait makes no progress during the first 3 seconds; it then needs its
  // full 1.5 and ends at 4.5.
  screen->StartRoutine(screen->ScaledWait(1.45f));
  screen->StartRoutine(screen->UnscaledWait(1.45f));
  engine.RunFor(3.0);
  ASSERT_EQ(screen->ended.size(), 1u);  // only the real-time wait
  EXPECT_NEAR(screen->ended[0], 1.5f, 1e-4f);
  engine::Time::SetTimeScale(1.0f);
  engine.RunFor(2.0);
  ASSERT_EQ(screen->ended.size(), 2u);
  EXPECT_NEAR(screen->ended[1], 4.5f, 1e-4f);
}

TEST_F(ExtensionTest, WaitsThatAreAlreadyOverEndWithoutAFrame) {
  // With nothing left to wait for, both routines run to their end inside StartRoutine, so the list
  // is filled although no frame was run.
  screen->StartRoutine(screen->ScaledWait(0.0f));
  screen->StartRoutine(screen->ScaledWait(-2.0f));
  EXPECT_EQ(screen->ended.size(), 2u);
  bool flag = true;
  struct Waiter : engine::Component {
    ENGINE_COMPONENT(Waiter, engine::Component)
   public:
    bool done = false;
    engine::Routine Run(bool* flag) {
      // The condition is tested before the first suspension, so a flag that is already true lets
      // the routine finish during StartRoutine. The lambda holds a copy of the pointer, and the
      // flag itself must outlive the wait.
      co_await CommonExtension::WaitUntil(this, [flag] { return *flag; });
      done = true;
    }
  };
  auto* w = screen->gameObject().AddComponent<Waiter>();
  w->StartRoutine(w->Run(&flag));
  EXPECT_TRUE(w->done);
}

}  // namespace
