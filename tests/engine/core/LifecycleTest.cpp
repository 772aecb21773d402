// Lifecycle order, deferred destroy, weak references and callback failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

using namespace engine;

namespace {

// Checks when the engine calls a component's lifecycle callbacks: probe components append entries
// such as "A.Awake" to this shared vector, and the tests compare it with an exact sequence. The
// fixture empties the vector before each test and owns an engine with 0.02 s frames. Tests build
// objects, advance time with engine.Frame() and often clear the vector between phases, so that a
// comparison covers the last phase alone. Where the call order does not tell enough, they look at
// weak references, a replaced log sink or component lookups.
std::vector<std::string> g_lifecycleCalls;

// Turns each callback into one entry, with id_ telling several instances apart in the shared
// vector.
class Recorder : public Component {
  ENGINE_COMPONENT(Recorder, Component)
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  std::string id_;
  bool throwInUpdate = false;

 protected:
  void Awake() override { g_lifecycleCalls.push_back(id_ + ".Awake"); }
  void OnEnable() override { g_lifecycleCalls.push_back(id_ + ".OnEnable"); }
  void Start() override { g_lifecycleCalls.push_back(id_ + ".Start"); }
  void Update() override {
    // The entry is written before the throw, so a failing Update still leaves its trace.
    g_lifecycleCalls.push_back(id_ + ".Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void FixedUpdate() override { g_lifecycleCalls.push_back(id_ + ".FixedUpdate"); }
  void LateUpdate() override { g_lifecycleCalls.push_back(id_ + ".LateUpdate"); }
  void OnDisable() override { g_lifecycleCalls.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { g_lifecycleCalls.push_back(id_ + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The vector is global and outlives each test, so entries left by an earlier one would break the
  // exact comparisons.
  void SetUp() override { g_lifecycleCalls.clear(); }
  Engine engine{EngineOptions{.frameLength = 0.02}};
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CallbacksRunInOrderAcrossComponentsInCreationOrder) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>("A");
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Recorder>("B");
  // Awake and OnEnable run inside AddComponent, before any frame; Start is absent here because it
  // waits for the first frame.
  EXPECT_EQ(g_lifecycleCalls, (Calls{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

  g_lifecycleCalls.clear();
  engine.Frame();  // one 0.02 s frame: one physics step
  // Each phase goes through both components before the next begins, so B has started before A gets
  // its first FixedUpdate.
  EXPECT_EQ(g_lifecycleCalls, (Calls{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                     "A.LateUpdate", "B.LateUpdate"}));
}

// A class that adds nothing per frame of its own keeps its base's calls; one that adds a call
// of its own to a base without any gets it.
class QuietBase : public Component {
  ENGINE_COMPONENT(QuietBase, Component)
};
class LateOnly : public QuietBase {
  ENGINE_COMPONENT(LateOnly, QuietBase)

 protected:
  void LateUpdate() override { g_lifecycleCalls.push_back("L.LateUpdate"); }
};
// Overrides no callback itself, so its entries come from Recorder's overrides under the id "I".
class InheritsRecorder : public Recorder {
  ENGINE_COMPONENT(InheritsRecorder, Recorder)
 public:
  InheritsRecorder() : Recorder("I") {}
};

TEST_F(LifecycleTest, EachClassGetsThePerFrameCallsItOrABaseAnswers) {
  GameObject::Create("q")->AddComponent<QuietBase>();
  GameObject::Create("l")->AddComponent<LateOnly>();
  GameObject::Create("i")->AddComponent<InheritsRecorder>();
  // The first frame uses up I.Start; after the clear, the second frame shows per-frame calls
  // alone.
  engine.Frame();
  g_lifecycleCalls.clear();
  engine.Frame();
  EXPECT_EQ(g_lifecycleCalls, (Calls{"I.FixedUpdate", "I.Update", "L.LateUpdate", "I.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* a = GameObject::Create("a");
  // Switched off before the component is added, otherwise AddComponent would run Awake and
  // OnEnable at once.
  a->SetActive(false);
  a->AddComponent<Recorder>("A");
  engine.Frame();
  EXPECT_TRUE(g_lifecycleCalls.empty());

  a->SetActive(true);
  EXPECT_EQ(g_lifecycleCalls, (Calls{"A.Awake", "A.OnEnable"}));
  g_lifecycleCalls.clear();
  a->SetActive(false);
  EXPECT_EQ(g_lifecycleCalls, (Calls{"A.OnDisable"}));
}

TEST_F(LifecycleTest, ParentSwitchOffReachesChildrenAndActiveInHierarchy) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Recorder>("C");
  engine.Frame();
  g_lifecycleCalls.clear();

  parent->SetActive(false);
  // The child's own switch is untouched; activeInHierarchy also takes the parents into account.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(g_lifecycleCalls, (Calls{"C.OnDisable"}));
  engine.Frame();
  EXPECT_EQ(g_lifecycleCalls, (Calls{"C.OnDisable"}));  // no updates while switched off
  parent->SetActive(true);
  // The vector was not cleared in between, so the old OnDisable is still first. Awake and Start
  // are not repeated on the way back.
  EXPECT_EQ(g_lifecycleCalls, (Calls{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<Recorder>("A");
  // AddComponent has already run Awake and OnEnable, so this adds OnDisable and leaves Start
  // pending through the next frame.
  r->SetEnabled(false);
  engine.Frame();
  EXPECT_EQ(g_lifecycleCalls, (Calls{"A.Awake", "A.OnEnable", "A.OnDisable"}));
  g_lifecycleCalls.clear();
  r->SetEnabled(true);
  engine.Frame();
  EXPECT_EQ(g_lifecycleCalls, (Calls{"A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* a = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", a);
  child->AddComponent<Recorder>("C");
  // These references do not keep the objects alive; they turn false once the objects are
  // destroyed, which the raw pointers could not show.
  Ref<GameObject> refA(a), refChild(child);
  // Gets C.Start out of the way, so that the recorded frame holds per-frame calls and the teardown
  // alone.
  engine.Frame();

  // Destroy from inside a frame: still there until the frame ends.
  struct Killer : Component {
    ENGINE_COMPONENT(Killer, Component)
   public:
    Ref<GameObject> target;
    bool seenAfter = false;

   protected:
    void Update() override {
      if (target) {
        GameObject::Destroy(target.Get());
        // Read right after Destroy in the same Update: true here means that the object outlived
        // the call.
        seenAfter = static_cast<bool>(target);
      }
    }
  };
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  // The target is still empty, so this frame lets the killer start without destroying anything.
  engine.Frame();
  killer->target = refA;
  g_lifecycleCalls.clear();
  engine.Frame();
  EXPECT_TRUE(killer->seenAfter);
  EXPECT_FALSE(refA);
  // Only the parent was passed to Destroy; the child goes with it.
  EXPECT_FALSE(refChild);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  // The child ran its frame, then was switched off and destroyed.
  EXPECT_EQ(g_lifecycleCalls, (Calls{"C.FixedUpdate", "C.Update", "C.LateUpdate", "C.OnDisable", "C.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentRefEmptiesWhenComponentIsDestroyed) {
  GameObject* a = GameObject::Create("a");
  Ref<Recorder> r(a->AddComponent<Recorder>("A"));
  GameObject::Destroy(r.Get());  // between frames: at once
  EXPECT_FALSE(r);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(g_lifecycleCalls.back(), "A.OnDestroy");
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedOnceAndTheLoopGoesOn) {
  std::vector<std::string> errors;
  // The sink holds a reference to the local errors vector, so the old sink must be put back before
  // this test returns.
  auto old = log::SetSink([&](log::Level l, std::string_view t) {
    if (l == log::Level::Error) errors.emplace_back(t);
  });
  auto* a = GameObject::Create("a")->AddComponent<Recorder>("A");
  a->throwInUpdate = true;
  GameObject::Create("b")->AddComponent<Recorder>("B");
  engine.Frame();
  engine.Frame();
  log::SetSink(old);
  // Update was set to throw over two frames, yet one error is expected. Whether A.Update is called
  // again in the second frame is not checked.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Recorder.Update"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  // B was created after A, so two updates show that the throw cut short neither its own frame's
  // pass nor the next frame.
  EXPECT_EQ(std::count(g_lifecycleCalls.begin(), g_lifecycleCalls.end(), "B.Update"), 2);
}

TEST_F(LifecycleTest, FindsComponentsOnChildrenParentsAndAcrossScene) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  leaf->SetTag("GameUIManager");
  auto* r = leaf->AddComponent<Recorder>("L");
  // The recorder sits two levels below root, so the search must go deeper than direct children.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
  // The upward search begins with the object itself, which is why leaf finds its own component
  // while mid, one level up, finds none.
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), r);
  EXPECT_EQ(GameObject::FindWithTag("GameUIManager"), leaf);
  mid->SetActive(false);
  // Switching mid off makes leaf inactive in the hierarchy, so the default search skips it;
  // passing true includes inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("GameUIManager"), nullptr);
}

}  // namespace
