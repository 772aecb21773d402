// Calls by name: typed arguments, base-class names, broadcasts, missing methods and
// destroyed receivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/messages/DelayedCall.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"

using namespace engine;

namespace {

// Checks calls made by method name, at once through SendMessage and BroadcastMessage or later
// through Invoke. Components list their callable names in a static Bind, and each handler appends
// its id and what it received to this vector, which the tests compare with the expected entries.
// The fixture empties it before each test. Delayed calls move on only when a test steps the
// engine.
std::vector<std::string> g_heard;

class Listener : public Component {
  ENGINE_COMPONENT(Listener, Component)
 public:
  // The parameter type of the bound function decides which arguments fit: SetCount accepts a
  // float, while SuccessGameStart refuses a number.
  static void Bind(ClassBinder<Listener>& b) {
    b.Method("RetryByUser", &Listener::RetryByUser);
    b.Method("PauseAll", &Listener::PauseAll);
    b.Method("SetCount", &Listener::SetCount);
    b.Method("SuccessGameStart", &Listener::SuccessGameStart);
    b.Method("Any", &Listener::Any);
  }
  std::string id = "L";
  void RetryByUser() { g_heard.push_back(id + ":retry"); }
  void PauseAll(bool pause) { g_heard.push_back(id + ":pause=" + (pause ? "1" : "0")); }
  void SetCount(int n) { g_heard.push_back(id + ":count=" + std::to_string(n)); }
  void SuccessGameStart(const std::string& answer) { g_heard.push_back(id + ":answer=" + answer); }
  // Takes the argument as an unconverted Value and records its kind as a number; a message sent
  // without an argument shows up as 0.
  void Any(const Value& v) { g_heard.push_back(id + ":any kind " + std::to_string(static_cast<int>(v.kind()))); }
};

// Binds a name its base also binds, but to a function of another name. The binding decides which
// one runs, since RetryByUser is not virtual.
class LoudListener : public Listener {
  ENGINE_COMPONENT(LoudListener, Listener)
 public:
  static void Bind(ClassBinder<LoudListener>& b) { b.Method("RetryByUser", &LoudListener::Louder); }
  void Louder() { g_heard.push_back(id + ":RETRY"); }
};

class Quiet : public Component {
  ENGINE_COMPONENT(Quiet, Component)
};

struct MessageTest : ::testing::Test {
  void SetUp() override { g_heard.clear(); }
  Engine engine;
};

TEST_F(MessageTest, SendCallsTheNamedMethodOnEveryComponentWithTheArgument) {
  GameObject* o = GameObject::Create("receiver");
  o->AddComponent<Listener>()->id = "a";
  // Placed between the two listeners, so "b" hears the message only if a component without the
  // method does not end the search.
  o->AddComponent<Quiet>();
  o->AddComponent<Listener>()->id = "b";
  EXPECT_TRUE(o->SendMessage("PauseAll", true));
  EXPECT_TRUE(o->SendMessage("SetCount", 3.9f));  // a float reaches an int parameter cut toward zero
  EXPECT_TRUE(o->SendMessage("SuccessGameStart", std::string("{\"result\":1}")));
  EXPECT_TRUE(o->SendMessage("Any"));
  EXPECT_EQ(g_heard,
            (std::vector<std::string>{"a:pause=1", "b:pause=1", "a:count=3", "b:count=3", "a:answer={\"result\":1}",
                                      "b:answer={\"result\":1}", "a:any kind 0", "b:any kind 0"}));
}

TEST_F(MessageTest, DerivedClassSeesBaseNamesAndItsOwnTakePrecedence) {
  GameObject* o = GameObject::Create("receiver");
  o->AddComponent<LoudListener>();
  o->SendMessage("RetryByUser");
  o->SendMessage("SetCount", 2);
  // One entry for the retry: the base's handler does not run in addition to the derived one.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"L:RETRY", "L:count=2"}));
}

TEST_F(MessageTest, MissingMethodOrMismatchedArgumentIsNoCall) {
  std::vector<std::string> errors;
  auto old = log::SetSink([&](log::Level l, std::string_view t) {
    if (l == log::Level::Error) errors.emplace_back(t);
  });
  GameObject* o = GameObject::Create("receiver");
  o->AddComponent<Listener>();
  EXPECT_FALSE(o->SendMessage("NoSuchMethod"));
  EXPECT_FALSE(o->SendMessage("SuccessGameStart", 5));  // a number is not a text
  // By default, neither a missing name nor an unfitting argument logs an error; the next call asks
  // for one through requireReceiver.
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(o->SendMessage("NoSuchMethod", {}, /*requireReceiver=*/true));
  log::SetSink(old);
  EXPECT_TRUE(g_heard.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoSuchMethod"), std::string::npos);
}

TEST_F(MessageTest, BroadcastReachesActiveDescendantsOnly) {
  GameObject* pool = GameObject::Create("pool");
  GameObject* unit = GameObject::Create("unit", pool);
  GameObject* shot = GameObject::Create("shot", unit);
  GameObject* idle = GameObject::Create("idle", pool);
  unit->AddComponent<Listener>()->id = "unit";
  shot->AddComponent<Listener>()->id = "shot";
  idle->AddComponent<Listener>()->id = "idle";
  idle->SetActive(false);
  // The pool has no listener of its own, so the true result comes from its descendants.
  EXPECT_TRUE(pool->BroadcastMessage("PauseAll", false));
  // The parent unit hears the message before its child shot.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"unit:pause=0", "shot:pause=0"}));
}

TEST_F(MessageTest, DestroyedReceiverIsNoCall) {
  GameObject* o = GameObject::Create("receiver");
  o->AddComponent<Listener>();
  Ref<GameObject> ref(o);
  // No frame is running, so the object goes at once and the reference is already empty on the next
  // line.
  GameObject::Destroy(o);
  EXPECT_FALSE(ref);
  if (GameObject* target = ref.Get()) target->SendMessage("RetryByUser");
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(MessageTest, ThrowingHandlerIsCaughtAndTheOtherComponentsStillHearIt) {
  struct Thrower : Component {
    ENGINE_COMPONENT(Thrower, Component)
   public:
    static void Bind(ClassBinder<Thrower>& b) { b.Method("RetryByUser", &Thrower::Fail); }
    void Fail() { throw std::runtime_error("handler failed"); }
  };
  // Swallows log output during this test, since a failing handler is expected here.
  auto old = log::SetSink([](log::Level, std::string_view) {});
  GameObject* o = GameObject::Create("receiver");
  // Added before the listener, so the exception comes first and the listener's entry proves that
  // the loop went on.
  o->AddComponent<Thrower>();
  o->AddComponent<Listener>();
  EXPECT_TRUE(o->SendMessage("RetryByUser"));
  log::SetSink(old);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"L:retry"}));
}

TEST_F(MessageTest, DelayedCallsRunOnceAfterTheirTimeAndOutliveStoppedRoutines) {
  GameObject* o = GameObject::Create("door");
  auto* a = o->AddComponent<Listener>();
  a->id = "a";
  auto* b = o->AddComponent<Listener>();
  b->id = "b";
  Invoke(*a, "RetryByUser", 0.2f);
  Invoke(*a, "RetryByUser", 0.5f);
  Invoke(*b, "RetryByUser", 0.3f);
  EXPECT_TRUE(IsInvoking(*a, "RetryByUser"));
  a->StopAllRoutines();  // not a routine: still pending
  // Ten steps of 0.025 s make 0.25 s: past a's first call at 0.2 s, but short of b's at 0.3 s and
  // a's second at 0.5 s.
  for (int i = 0; i < 10; ++i) engine.Step(0.025);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a:retry"}));  // only a's own, only once
  // Cancelled at 0.25 s, before its 0.3 s are up, so "b:retry" never appears.
  CancelInvoke(*b, "RetryByUser");
  EXPECT_FALSE(IsInvoking(*b, "RetryByUser"));
  // A switched-off object keeps its calls waiting.
  o->SetActive(false);
  for (int i = 0; i < 20; ++i) engine.Step(0.025);
  // Another 0.5 s went by, well past the time of a's second call, yet it was held back while the
  // object was off.
  EXPECT_EQ(g_heard.size(), 1u);
  o->SetActive(true);
  // The held call had at most 0.25 s left, so 0.5 s is enough whether or not its clock ran while
  // the object was off.
  for (int i = 0; i < 20; ++i) engine.Step(0.025);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a:retry", "a:retry"}));
  // A destroyed target hears nothing; an unknown name is logged, not thrown.
  Invoke(*a, "NoSuchMethod", 0.01f);
  Invoke(*b, "RetryByUser", 0.01f);
  GameObject::Destroy(o);
  // 0.075 s is well past both 0.01 s delays, so b's call would have added a third entry had it
  // survived the destroy.
  for (int i = 0; i < 3; ++i) engine.Step(0.025);
  EXPECT_EQ(g_heard.size(), 2u);
}

}  // namespace
