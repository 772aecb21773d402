// Routines: waits on game time, real time, frames, physics steps and conditions; nesting;
// stopping by handle, by name and all, from outside and from inside a routine; each owner's
// stops touching its own routines only; the resume order across owners; ending with their
// object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Host : public Component {
  ENGINE_COMPONENT(Host, Component)
 public:
  static void Bind(ClassBinder<Host>& b) {
    b.Routine("Blink", &Host::Blink);
    b.Routine("Count", &Host::Count);
  }

  std::vector<std::string> log;
  std::vector<float> doneAt;  // real time at which each wait ended
  int blinks = 0;
  int counts = 0;
  bool flag = false;

  Routine WaitGame(float s) {
    co_await WaitSeconds(s);
    doneAt.push_back(Time::realtimeSinceStartup());
  }
  Routine WaitReal(float s) {
    co_await WaitRealSeconds(s);
    doneAt.push_back(Time::realtimeSinceStartup());
  }
  Routine Blink() {
    for (;;) {
      ++blinks;
      co_await NextFrame();
    }
  }
  Routine Count() {
    for (;;) {
      ++counts;
      co_await NextFrame();
    }
  }
  Routine Inner() {
    log.push_back("inner begins");
    co_await NextFrame();
    log.push_back("inner ends");
  }
  Routine Outer() {
    log.push_back("outer begins");
    co_await Inner();
    log.push_back("outer goes on");
  }
  Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("bad step");
  }
  Routine OuterOfThrower() {
    co_await Thrower();
    log.push_back("never");
  }
  Routine WaitFlag() {
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag seen");
  }
  // Logs its tag once a frame; the log may be shared by several hosts.
  Routine Tag(std::vector<std::string>* out, std::string tag) {
    for (;;) {
      out->push_back(tag);
      co_await NextFrame();
    }
  }
  // Stops a routine (itself when given its own handle) in its second segment, then logs.
  Routine StopThenLog(const RoutineHandle* target) {
    co_await NextFrame();
    StopRoutine(*target);
    log.push_back("after stop");
    co_await NextFrame();
    log.push_back("never");
  }
  // Runs code when its frame is destroyed (a stop or the end of its owner).
  struct OnDestroyed {
    std::function<void()> run;
    ~OnDestroyed() {
      if (run) run();
    }
  };
  Routine HoldUntilStopped(std::function<void()> onStopped) {
    OnDestroyed guard{std::move(onStopped)};
    for (;;) co_await NextFrame();
  }
  Routine Steps(int n) {
    for (int i = 0; i < n; ++i) {
      co_await WaitFixedStep();
      log.push_back("step " + std::to_string(Engine::Current()->time().fixedStepCount));
    }
  }
};

struct RoutineTest : ::testing::Test {
  Engine engine{EngineOptions{.frameLength = 0.1}};
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

// Game-time waits stretch with the time scale, real-time waits do not.
struct WaitCase {
  float timeScale;
  bool gameTime;
  float seconds;
  float expectedRealEnd;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, EndsOnTheFirstFrameWhoseClockReachesTheEnd) {
  const WaitCase c = GetParam();
  Time::SetTimeScale(c.timeScale);
  host->StartRoutine(c.gameTime ? host->WaitGame(c.seconds) : host->WaitReal(c.seconds));
  for (int i = 0; i < 100 && host->doneAt.empty(); ++i) engine.Frame();
  ASSERT_EQ(host->doneAt.size(), 1u);
  EXPECT_NEAR(host->doneAt[0], c.expectedRealEnd, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineWaitTest,
                         ::testing::Values(WaitCase{1.0f, true, 1.45f, 1.5f}, WaitCase{0.2f, true, 0.29f, 1.5f},
                                           WaitCase{0.5f, true, 0.72f, 1.5f}, WaitCase{1.0f, false, 1.45f, 1.5f},
                                           WaitCase{0.2f, false, 1.45f, 1.5f}, WaitCase{0.0f, false, 1.45f, 1.5f}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                           return std::string(info.param.gameTime ? "GameTime" : "RealTime") + "AtScale" +
                                  std::to_string(static_cast<int>(info.param.timeScale * 10)) + "Tenths";
                         });

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZero) {
  Time::SetTimeScale(0.0f);
  host->StartRoutine(host->WaitGame(1.5f));
  engine.RunFor(5.0);
  EXPECT_TRUE(host->doneAt.empty());
  Time::SetTimeScale(1.0f);
  engine.RunFor(1.6);
  ASSERT_EQ(host->doneAt.size(), 1u);
  EXPECT_NEAR(host->doneAt[0], 6.5f, 1e-3);
}

TEST_F(RoutineTest, ZeroOrNegativeWaitEndsInsideTheStartCall) {
  host->StartRoutine(host->WaitGame(0.0f));
  host->StartRoutine(host->WaitGame(-1.0f));
  EXPECT_EQ(host->doneAt.size(), 2u);
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

// The count of one owner: its running routines only, not another's, not finished or stopped ones.
TEST_F(RoutineTest, OwnerCountHoldsOnlyItsRunningRoutines) {
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  const RoutineHandle held = host->StartRoutine(host->HoldUntilStopped({}));
  host->StartRoutine(host->Steps(1));
  host->StartRoutine(host->WaitGame(0.0f));  // ends inside the start call
  other->StartRoutine(other->HoldUntilStopped({}));
  EXPECT_EQ(engine.RunningRoutineCount(*host), 2u);
  engine.Frame();
  EXPECT_EQ(engine.RunningRoutineCount(*host), 1u);
  host->StopRoutine(held);
  EXPECT_EQ(engine.RunningRoutineCount(*host), 0u);
  EXPECT_EQ(engine.RunningRoutineCount(*other), 1u);
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndTheOuterGoesOnAfterIt) {
  host->StartRoutine(host->Outer());
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer begins", "inner begins"}));
  engine.Frame();
  EXPECT_EQ(host->log, (std::vector<std::string>{"outer begins", "inner begins", "inner ends", "outer goes on"}));
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ExceptionInNestedRoutineEndsTheWholeRoutineAndIsLogged) {
  std::vector<std::string> errors;
  auto old = log::SetSink([&](log::Level l, std::string_view t) {
    if (l == log::Level::Error) errors.emplace_back(t);
  });
  host->StartRoutine(host->OuterOfThrower());
  engine.Frame();
  engine.Frame();
  log::SetSink(old);
  EXPECT_TRUE(host->log.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad step"), std::string::npos);
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, NextFrameWaitsForTheNextFrameNeverTheCurrentOne) {
  host->StartRoutine(host->Blink());
  EXPECT_EQ(host->blinks, 1);
  engine.Frame();
  EXPECT_EQ(host->blinks, 2);
  engine.Frame();
  EXPECT_EQ(host->blinks, 3);
}

TEST_F(RoutineTest, StopByNameLeavesOtherRoutinesRunning) {
  host->StartRoutine("Blink");
  host->StartRoutine("Blink");
  host->StartRoutine("Count");
  const RoutineHandle direct = host->StartRoutine(host->Blink());  // not started by name
  host->StopRoutine("Blink");
  engine.Frame();
  EXPECT_EQ(host->counts, 2);
  EXPECT_EQ(host->blinks, 4);  // three first steps, then only the direct one goes on
  EXPECT_TRUE(engine.IsRoutineRunning(direct));
  host->StopRoutine(direct);
  EXPECT_FALSE(engine.IsRoutineRunning(direct));
  host->StopRoutine(direct);  // stopping again is harmless
  EXPECT_EQ(engine.RunningRoutineCount(), 1u);
}

TEST_F(RoutineTest, StopByNameTouchesOnlyItsOwnComponent) {
  // Same class, same routine name: one on another object, one beside it on the same object.
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  Host* sibling = host->gameObject().AddComponent<Host>();
  host->StartRoutine("Blink");
  other->StartRoutine("Blink");
  sibling->StartRoutine("Blink");
  host->StopRoutine("Blink");
  host->StopRoutine(RoutineName("Blink"));  // by number too; nothing left to stop
  engine.Frame();
  EXPECT_EQ(host->blinks, 1);
  EXPECT_EQ(other->blinks, 2);
  EXPECT_EQ(sibling->blinks, 2);
  other->StopAllRoutines();
  engine.Frame();
  EXPECT_EQ(other->blinks, 2);
  EXPECT_EQ(sibling->blinks, 3);
  EXPECT_EQ(engine.RunningRoutineCount(), 1u);
}

TEST_F(RoutineTest, StopBySeveralNamesInOnePass) {
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  host->StartRoutine("Blink");
  host->StartRoutine("Count");
  const RoutineHandle direct = host->StartRoutine(host->Blink());
  other->StartRoutine("Blink");
  static const RoutineName kNames[] = {RoutineName("Count"), RoutineName("Blink"), RoutineName("NotStarted")};
  host->StopRoutines(kNames);
  engine.Frame();
  EXPECT_EQ(host->counts, 1);
  EXPECT_EQ(host->blinks, 3);   // the direct one goes on: two first steps, then one more
  EXPECT_EQ(other->blinks, 2);  // the other component's routine of the same name goes on
  EXPECT_TRUE(engine.IsRoutineRunning(direct));
  EXPECT_EQ(engine.RunningRoutineCount(), 2u);
}

TEST_F(RoutineTest, RoutinesOfSeveralOwnersResumeInTheOrderTheyWereStarted) {
  Host* b = GameObject::Create("b")->AddComponent<Host>();
  Host* c = host->gameObject().AddComponent<Host>();
  std::vector<std::string> out;
  host->StartRoutine(host->Tag(&out, "a1"));
  b->StartRoutine(b->Tag(&out, "b1"));
  const RoutineHandle a2 = host->StartRoutine(host->Tag(&out, "a2"));
  c->StartRoutine(c->Tag(&out, "c1"));
  b->StartRoutine(b->Tag(&out, "b2"));
  out.clear();
  engine.Frame();
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a2", "c1", "b2"}));
  // Stops and later starts keep the rest in start order, the new ones last.
  host->StopRoutine(a2);
  host->StartRoutine(host->Tag(&out, "a3"));
  b->StopAllRoutines();
  b->StartRoutine(b->Tag(&out, "b3"));
  out.clear();
  engine.Frame();
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "c1", "a3", "b3"}));
}

TEST_F(RoutineTest, RoutineStopsItselfOrAnotherFromInside) {
  std::vector<std::string> out;
  RoutineHandle self;
  self = host->StartRoutine(host->StopThenLog(&self));
  engine.Frame();  // stops itself, finishes the segment, never resumes
  engine.Frame();
  EXPECT_EQ(host->log, (std::vector<std::string>{"after stop"}));
  EXPECT_FALSE(engine.IsRoutineRunning(self));

  // A routine stopping one that comes later in the same pass: that one does not run again.
  host->log.clear();
  Host* b = GameObject::Create("b")->AddComponent<Host>();
  RoutineHandle later;
  host->StartRoutine(host->StopThenLog(&later));
  later = b->StartRoutine(b->Tag(&out, "later"));
  out.clear();
  engine.Frame();
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(engine.IsRoutineRunning(later));
  EXPECT_EQ(host->log, (std::vector<std::string>{"after stop"}));
}

TEST_F(RoutineTest, RoutinesStartedAndStoppedWhileAStopDestroysFrames) {
  // Stopping a routine destroys its frame; the destructors of its locals may start and stop
  // routines, and those take effect at once.
  const RoutineHandle count = host->StartRoutine("Count");
  host->StartRoutine(host->HoldUntilStopped([this, count] {
    host->StopRoutine(count);
    host->StartRoutine("Blink");
  }));
  host->StopAllRoutines();
  EXPECT_EQ(host->blinks, 1);  // started inside the stop, first segment run
  EXPECT_FALSE(engine.IsRoutineRunning(count));
  engine.Frame();
  EXPECT_EQ(host->blinks, 2);
  EXPECT_EQ(host->counts, 1);
  EXPECT_EQ(engine.RunningRoutineCount(), 1u);

  // The same from inside a routine (the stop is swept when the pass ends).
  struct Stopper : Component {
    ENGINE_COMPONENT(Stopper, Component)
   public:
    Host* target = nullptr;
    Routine Run() {
      co_await NextFrame();
      target->StopAllRoutines();
      target->StartRoutine("Count");
    }
  };
  auto* stopper = GameObject::Create("stopper")->AddComponent<Stopper>();
  stopper->target = host;
  stopper->StartRoutine(stopper->Run());
  engine.Frame();
  EXPECT_EQ(host->blinks, 3);  // its turn came before the stopper's
  EXPECT_EQ(host->counts, 2);  // first segment inside the start
  engine.Frame();
  EXPECT_EQ(host->counts, 3);
  EXPECT_EQ(engine.RunningRoutineCount(), 1u);
}

TEST_F(RoutineTest, ComponentDestroyedByItsOwnRoutine) {
  struct Self : Component {
    ENGINE_COMPONENT(Self, Component)
   public:
    Routine Run() {
      co_await NextFrame();
      GameObject::Destroy(&gameObject());
      StopAllRoutines();
      co_await NextFrame();
    }
  };
  auto* s = GameObject::Create("self")->AddComponent<Self>();
  const RoutineHandle h = s->StartRoutine(s->Run());
  host->StartRoutine("Blink");
  engine.Frame();
  engine.Frame();
  EXPECT_FALSE(engine.IsRoutineRunning(h));
  EXPECT_EQ(engine.RunningRoutineCount(), 1u);
  EXPECT_EQ(host->blinks, 3);
}

TEST_F(RoutineTest, HandlesStayRightThroughManyStartsAndStops) {
  // Outside the frame loop too, ended records are dropped now and then; old handles then
  // read as ended and new ones as running.
  std::vector<RoutineHandle> old;
  for (int i = 0; i < 300; ++i) {
    old.push_back(host->StartRoutine("Blink"));
    host->StopRoutine("Blink");
  }
  const RoutineHandle kept = host->StartRoutine("Count");
  for (int i = 0; i < 300; ++i) host->StopRoutine(host->StartRoutine(host->Blink()));
  for (const RoutineHandle& h : old) EXPECT_FALSE(engine.IsRoutineRunning(h));
  EXPECT_TRUE(engine.IsRoutineRunning(kept));
  engine.Frame();
  EXPECT_EQ(host->counts, 2);
  EXPECT_EQ(engine.RunningRoutineCount(), 1u);
}

TEST_F(RoutineTest, RoutinesEndingInFramesKeepTheOthersOrderAndTheirHandlesRight) {
  // Forty routines tag each frame; one ends every frame (in a frame pass or a physics step),
  // so the ended records are dropped now and then in the frame loop. The survivors go on in
  // start order, ended handles read as ended, running ones as running.
  std::vector<std::string> tags;
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < 40; ++i) handles.push_back(host->StartRoutine(host->Tag(&tags, std::to_string(i))));
  for (int frame = 0; frame < 30; ++frame) {
    tags.clear();
    host->StartRoutine(frame % 2 ? host->Steps(1) : host->Inner());  // one more that ends soon
    engine.Frame();
    std::vector<std::string> expected;
    for (int i = frame; i < 40; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(tags, expected) << "frame " << frame;
    host->StopRoutine(handles[static_cast<std::size_t>(frame)]);
    for (int i = 0; i < 40; ++i)
      EXPECT_EQ(engine.IsRoutineRunning(handles[static_cast<std::size_t>(i)]), i > frame) << i;
  }
  engine.Frame();
  EXPECT_EQ(engine.RunningRoutineCount(), 10u);
  EXPECT_EQ(engine.RunningRoutineCount(*host), 10u);
}

TEST(RoutineNameTest, OneNumberPerText) {
  const RoutineName a("RoutineNameTestA"), again("RoutineNameTestA"), b("RoutineNameTestB");
  EXPECT_TRUE(a);
  EXPECT_EQ(a, again);
  EXPECT_NE(a, b);
  EXPECT_STREQ(a.text(), "RoutineNameTestA");
  EXPECT_EQ(RoutineName::Find("RoutineNameTestA"), a);
  EXPECT_FALSE(RoutineName::Find("RoutineNameTestNeverMade"));
  EXPECT_FALSE(RoutineName(""));
  EXPECT_STREQ(RoutineName().text(), "");
}

TEST_F(RoutineTest, UnknownRoutineNameStartsNothing) {
  EXPECT_FALSE(host->StartRoutine("NoSuchRoutine"));
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsSwitchedOffAndCannotStartWhileOff) {
  host->StartRoutine("Blink");
  host->gameObject().SetActive(false);
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
  EXPECT_FALSE(host->StartRoutine("Blink"));
  host->gameObject().SetActive(true);
  engine.Frame();
  EXPECT_EQ(host->blinks, 1);  // it did not come back
}

TEST_F(RoutineTest, RoutinesEndWhenTheirComponentIsDestroyed) {
  const RoutineHandle h = host->StartRoutine("Blink");
  GameObject::Destroy(&host->gameObject());
  EXPECT_FALSE(engine.IsRoutineRunning(h));
  engine.Frame();
  EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ConditionWaitChecksAtOnceThenOnceAFrame) {
  host->flag = true;
  host->StartRoutine(host->WaitFlag());
  EXPECT_EQ(host->log.size(), 1u);  // already true: no frame waited
  host->flag = false;
  host->StartRoutine(host->WaitFlag());
  engine.Frame();
  EXPECT_EQ(host->log.size(), 1u);
  host->flag = true;
  engine.Frame();
  EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(RoutineTest, PhysicsStepWaitGoesOnAfterEachStep) {
  // 0.1 s frames with 0.02 s steps: five steps a frame, each resuming the routine once.
  host->StartRoutine(host->Steps(7));
  engine.Frame();
  EXPECT_EQ(host->log, (std::vector<std::string>{"step 1", "step 2", "step 3", "step 4", "step 5"}));
  engine.Frame();
  EXPECT_EQ(host->log.size(), 7u);
  EXPECT_EQ(host->log.back(), "step 7");
}

TEST_F(RoutineTest, WaitRoutineWaitsForAnotherRoutineToEnd) {
  struct Waiter : Component {
    ENGINE_COMPONENT(Waiter, Component)
   public:
    RoutineHandle other;
    bool done = false;
    Routine Run() {
      co_await WaitRoutine(other);
      done = true;
    }
  };
  auto* w = host->gameObject().AddComponent<Waiter>();
  w->other = host->StartRoutine(host->WaitGame(0.25f));
  w->StartRoutine(w->Run());
  engine.Frame();
  engine.Frame();
  EXPECT_FALSE(w->done);
  engine.Frame();  // the wait ends at 0.3 s, before the waiter's check in the same pass
  EXPECT_TRUE(w->done);
}

}  // namespace
