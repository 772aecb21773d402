// The per-frame passes reach only the started, enabled components on active objects that have
// not left that call, and a switch made during a pass has the effect a walk of every component
// would give it; the slots of destroyed objects are dropped in batches without losing the
// creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Caller : public Component {
  ENGINE_COMPONENT(Caller, Component)
 public:
  explicit Caller(std::string id) : id_(std::move(id)) {}
  std::string id_;
  void CallsUpdate(bool on) { SetPerFrameCall(ClassInfo::kUpdate, on); }
  std::function<void()> onUpdate;  // run once, at the next Update

 protected:
  void Update() override {
    g_calls.push_back(id_);
    if (auto f = std::move(onUpdate)) {
      onUpdate = nullptr;
      f();
    }
  }
  void LateUpdate() override { g_calls.push_back(id_ + ".late"); }
};

class FramePassTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  Engine engine{EngineOptions{.frameLength = 0.02}};

  // Four components A, B, C, D on objects of their own, made in that order and started.
  std::vector<Caller*> Four() {
    std::vector<Caller*> out;
    for (const char* id : {"A", "B", "C", "D"}) out.push_back(GameObject::Create(id)->AddComponent<Caller>(id));
    engine.Frame();
    g_calls.clear();
    return out;
  }
  std::vector<std::string> UpdatesOfFrame() {
    g_calls.clear();
    engine.Frame();
    std::vector<std::string> updates;
    for (const std::string& c : g_calls)
      if (c.find('.') == std::string::npos) updates.push_back(c);
    return updates;
  }
};

using Calls = std::vector<std::string>;

TEST_F(FramePassTest, SwitchesMadeDuringAPassTakeEffectAsAWalkOfEveryComponentWould) {
  struct Case {
    const char* what;
    int by;  // whose Update switches
    std::function<void(std::vector<Caller*>&)> before, during;
    Calls thisFrame, nextFrame;
  } cases[] = {
      {"a later one switched off is skipped",
       0,
       nullptr,
       [](auto& c) { c[2]->SetEnabled(false); },
       {"A", "B", "D"},
       {"A", "B", "D"}},
      {"a later object switched off is skipped",
       1,
       nullptr,
       [](auto& c) { c[3]->gameObject().SetActive(false); },
       {"A", "B", "C"},
       {"A", "B", "C"}},
      {"a later one switched on is called",
       0,
       [](auto& c) { c[3]->SetEnabled(false); },
       [](auto& c) { c[3]->SetEnabled(true); },
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"an earlier one switched on waits for the next frame",
       2,
       [](auto& c) { c[0]->SetEnabled(false); },
       [](auto& c) { c[0]->SetEnabled(true); },
       {"B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"the caller switching itself off goes on to the next",
       1,
       nullptr,
       [](auto& c) { c[1]->SetEnabled(false); },
       {"A", "B", "C", "D"},
       {"A", "C", "D"}},
      {"an earlier one switched off and on again is called once",
       2,
       nullptr,
       [](auto& c) {
         c[0]->SetEnabled(false);
         c[0]->SetEnabled(true);
       },
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"a later one leaving its Update calls is skipped",
       0,
       nullptr,
       [](auto& c) { c[2]->CallsUpdate(false); },
       {"A", "B", "D"},
       {"A", "B", "D"}},
      {"the caller leaving its Update calls goes on to the next",
       1,
       nullptr,
       [](auto& c) { c[1]->CallsUpdate(false); },
       {"A", "B", "C", "D"},
       {"A", "C", "D"}},
      {"a later one back in its Update calls is called",
       0,
       [](auto& c) { c[3]->CallsUpdate(false); },
       [](auto& c) { c[3]->CallsUpdate(true); },
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"an earlier one back in its Update calls waits for the next frame",
       2,
       [](auto& c) { c[0]->CallsUpdate(false); },
       [](auto& c) { c[0]->CallsUpdate(true); },
       {"B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"one out of its Update calls stays out when switched off and on",
       0,
       [](auto& c) { c[2]->CallsUpdate(false); },
       [](auto& c) {
         c[2]->SetEnabled(false);
         c[2]->SetEnabled(true);
       },
       {"A", "B", "D"},
       {"A", "B", "D"}},
      {"one put back while switched off is called once it is on",
       0,
       [](auto& c) {
         c[2]->CallsUpdate(false);
         c[2]->SetEnabled(false);
       },
       [](auto& c) {
         c[2]->CallsUpdate(true);
         c[2]->SetEnabled(true);
       },
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"one queued for destruction is skipped",
       0,
       nullptr,
       [](auto& c) { GameObject::Destroy(c[2]); },
       {"A", "B", "D"},
       {"A", "B", "D"}},
      {"an object queued for destruction still runs its frame",
       0,
       nullptr,
       [](auto& c) { GameObject::Destroy(&c[2]->gameObject()); },
       {"A", "B", "C", "D"},
       {"A", "B", "D"}},
  };
  std::vector<Ref<GameObject>> previous;
  for (Case& k : cases) {
    for (auto& o : previous) GameObject::Destroy(o.Get());
    previous.clear();
    std::vector<Caller*> c = Four();
    for (Caller* x : c) previous.emplace_back(&x->gameObject());
    if (k.before) {
      k.before(c);
      engine.Frame();
    }
    c[static_cast<std::size_t>(k.by)]->onUpdate = [&k, &c] { k.during(c); };
    EXPECT_EQ(UpdatesOfFrame(), k.thisFrame) << k.what;
    EXPECT_EQ(UpdatesOfFrame(), k.nextFrame) << k.what;
  }
}

TEST_F(FramePassTest, PooledObjectsSwitchedOnAndOffKeepOnePlaceInTheOrder) {
  std::vector<Caller*> c = Four();
  // The pool's objects go on and off many times between frames and within them.
  for (int i = 0; i < 100; ++i) {
    c[1]->gameObject().SetActive(i % 2 == 0);
    c[2]->SetEnabled(i % 3 != 0);
  }
  c[1]->gameObject().SetActive(true);
  c[2]->SetEnabled(true);
  EXPECT_EQ(UpdatesOfFrame(), (Calls{"A", "B", "C", "D"}));
  // Each pass called each component once, LateUpdate included, in creation order.
  EXPECT_EQ(g_calls, (Calls{"A", "B", "C", "D", "A.late", "B.late", "C.late", "D.late"}));
}

TEST_F(FramePassTest, DestroyedSlotsAreDroppedInBatchesAndTheOrderHolds) {
  // Many objects made and destroyed a few at a time, frame after frame, as effect pools do.
  std::vector<Ref<GameObject>> kept;
  int made = 0;
  for (int frame = 0; frame < 60; ++frame) {
    std::vector<GameObject*> batch;
    for (int i = 0; i < 12; ++i) {
      GameObject* o = GameObject::Create("o" + std::to_string(made++));
      o->AddComponent<Caller>("x");
      batch.push_back(o);
    }
    // Two of each batch live on; the rest are destroyed within the next frame.
    kept.emplace_back(batch[3]);
    kept.emplace_back(batch[8]);
    struct Killer : Component {
      ENGINE_COMPONENT(Killer, Component)
     public:
      std::vector<Ref<GameObject>> targets;

     protected:
      void Update() override {
        for (auto& t : targets) GameObject::Destroy(t.Get());
        targets.clear();
        GameObject::Destroy(&gameObject());
      }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    for (int i = 0; i < 12; ++i)
      if (i != 3 && i != 8) killer->targets.emplace_back(batch[static_cast<std::size_t>(i)]);
    engine.Frame();
    engine.Frame();
  }
  EXPECT_EQ(engine.ObjectCount(), kept.size());
  std::vector<std::string> names;
  engine.ForEachObject([&names](GameObject& o) {
    names.push_back(o.name());
    return true;
  });
  ASSERT_EQ(names.size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_TRUE(kept[i]);
    EXPECT_EQ(names[i], kept[i]->name());
  }
  // Every survivor still gets its frame, and each can still be destroyed by its slot.
  g_calls.clear();
  engine.Frame();
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "x"), static_cast<long>(kept.size()));
  for (auto& k : kept) GameObject::Destroy(k.Get());
  EXPECT_EQ(engine.ObjectCount(), 0u);
  g_calls.clear();
  engine.Frame();
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
