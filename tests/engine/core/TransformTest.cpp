// Transforms: world values through parents, re-parenting and sibling order.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Layers.h"
#include "engine/time/DeviceTime.h"
#include "engine/time/WallClock.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldValuesComposeThroughParents) {
  Engine engine;
  GameObject* p = GameObject::Create("p");
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalScale({2, 2, 2});
  p->transform().SetLocalEulerAngles({0, 0, 90});
  GameObject* c = GameObject::Create("c", p);
  c->transform().SetLocalPosition({1, 0, 0});
  ExpectNear(c->transform().position(), {10, 2, 0});
  ExpectNear(c->transform().lossyScale(), {2, 2, 2});
  ExpectNear(c->transform().InverseTransformPoint(c->transform().position()), {0, 0, 0});
  c->transform().SetPosition({10, 4, 0});
  ExpectNear(c->transform().localPosition(), {2, 0, 0});
}

TEST(TransformTest, ReparentKeepsWorldPositionWhenAsked) {
  Engine engine;
  GameObject* a = GameObject::Create("a");
  a->transform().SetLocalPosition({5, 5, 0});
  GameObject* b = GameObject::Create("b");
  b->transform().SetLocalPosition({1, 2, 0});
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().position(), {1, 2, 0});
  ExpectNear(b->transform().localPosition(), {-4, -3, 0});
  GameObject* c = GameObject::Create("c");
  c->transform().SetLocalPosition({1, 1, 0});
  c->transform().SetParent(&a->transform(), false);
  ExpectNear(c->transform().position(), {6, 6, 0});
  a->transform().SetParent(&b->transform());  // would make a cycle: refused
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(a->transform().childCount(), 2u);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(a->transform().GetChild(0), &c->transform());
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

// The world position is kept between reads: every change above must show in the next read.
TEST(TransformTest, KeptWorldPositionFollowsEveryChangeAbove) {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  GameObject* other = GameObject::Create("other");
  other->transform().SetLocalPosition({0, 100, 0});
  leaf->transform().SetLocalPosition({1, 0, 0});
  struct Case {
    const char* what;
    void (*change)(GameObject* root, GameObject* mid, GameObject* leaf, GameObject* other);
    Vec3 expected;
  } cases[] = {
      {"root moves",
       [](GameObject* r, GameObject*, GameObject*, GameObject*) {
         r->transform().SetLocalPosition({10, 0, 0});
       },
       {11, 0, 0}},
      {"mid turns",
       [](GameObject*, GameObject* m, GameObject*, GameObject*) {
         m->transform().SetLocalEulerAngles({0, 0, 90});
       },
       {10, 1, 0}},
      {"root scales",
       [](GameObject* r, GameObject*, GameObject*, GameObject*) {
         r->transform().SetLocalScale({2, 2, 2});
       },
       {10, 2, 0}},
      {"mid placed in the world",
       [](GameObject*, GameObject* m, GameObject*, GameObject*) {
         m->transform().SetPosition({20, 0, 0});
       },
       {20, 2, 0}},
      {"mid turned in the world",
       [](GameObject*, GameObject* m, GameObject*, GameObject*) { m->transform().SetRotation(Quat::Identity()); },
       {22, 0, 0}},
      {"mid under another parent, local values kept",
       [](GameObject*, GameObject* m, GameObject*, GameObject* o) { m->transform().SetParent(&o->transform(), false); },
       {6, 100, 0}},
      {"the new parent moves",
       [](GameObject*, GameObject*, GameObject*, GameObject* o) {
         o->transform().SetLocalPosition({0, 50, 0});
       },
       {6, 50, 0}},
      {"leaf moves itself",
       [](GameObject*, GameObject*, GameObject* l, GameObject*) {
         l->transform().SetLocalPosition({0, 1, 0});
       },
       {5, 51, 0}},
  };
  EXPECT_EQ(leaf->transform().position(), Vec3(1, 0, 0));
  for (const Case& c : cases) {
    c.change(root, mid, leaf, other);
    ExpectNear(leaf->transform().position(), c.expected);
    // The same value a walk up the parents gives now.
    EXPECT_EQ(leaf->transform().position(),
              leaf->transform().parent()->TransformPoint(leaf->transform().localPosition()))
        << c.what;
  }
}

// World places and scales read again and again between changes (places come from what was kept
// while no stamp up the chain moved): over many readers and each kind of change, objects gone and
// others made in their room included, every read is exactly (bit for bit) the value composed
// from the parents as they are now.
TEST(TransformTest, WorldPlacesAndScalesReadBetweenChangesAreThoseOfTheParentsNow) {
  Engine engine;
  std::vector<GameObject*> chain;
  for (int i = 0; i < 6; ++i) {
    chain.push_back(GameObject::Create("link", i ? chain.back() : nullptr));
    chain.back()->transform().SetLocalPosition({0.3f * i, -0.7f, 0.1f});
    chain.back()->transform().SetLocalScale({1.0f + 0.1f * i, 0.9f, 1.0f});
  }
  std::vector<GameObject*> leaves;
  auto addLeaves = [&](GameObject* parent, int n, float x) {
    for (int i = 0; i < n; ++i) {
      leaves.push_back(GameObject::Create("leaf", parent));
      leaves.back()->transform().SetLocalPosition({x + 0.01f * i, 0.5f, 0.0f});
      leaves.back()->transform().SetLocalScale({0.5f + 0.001f * i, 2.0f, 1.0f});
    }
  };
  addLeaves(chain[5], 300, 1.0f);
  addLeaves(chain[2], 50, -2.0f);

  auto bits = [](Vec3 v) {
    std::array<std::uint32_t, 3> out{};
    std::memcpy(out.data(), &v, sizeof v);
    return out;
  };
  auto composedScale = [](const Transform& t) {
    std::vector<const Transform*> up;
    for (const Transform* p = &t; p; p = p->parent()) up.push_back(p);
    Vec3 s = up.back()->localScale();
    for (auto it = up.rbegin() + 1; it != up.rend(); ++it) s = s.Scaled((*it)->localScale());
    return s;
  };
  auto check = [&](const char* what) {
    std::vector<const Transform*> all;
    for (GameObject* o : chain) all.push_back(&o->transform());
    for (GameObject* o : leaves) all.push_back(&o->transform());
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first one kept
      int wrong = 0;
      for (const Transform* t : all) {
        const Vec3 place = t->parent() ? t->parent()->TransformPoint(t->localPosition()) : t->localPosition();
        if (bits(t->position()) != bits(place) || bits(t->lossyScale()) != bits(composedScale(*t))) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << what << ", pass " << pass;
    }
  };

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}},
      {"the root grows",
       [&] {
         chain[0]->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
       }},
      {"a middle link moves",
       [&] {
         chain[3]->transform().SetLocalPosition({5.0f, 1.0f, 0.0f});
       }},
      {"a middle link turns",
       [&] {
         chain[4]->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
       }},
      {"a leaf moves and shrinks",
       [&] {
         leaves[7]->transform().SetLocalPosition({-1.0f, -1.0f, 0.0f});
         leaves[7]->transform().SetLocalScale({0.25f, 0.25f, 1.0f});
       }},
      {"a link takes another parent, its world values kept",
       [&] { chain[4]->transform().SetParent(&chain[1]->transform(), true); }},
      {"leaves go and others come (perhaps where they were)",
       [&] {
         for (int i = 0; i < 20; ++i) GameObject::Destroy(leaves[i]);
         engine.Frame();
         leaves.erase(leaves.begin(), leaves.begin() + 20);
         addLeaves(chain[5], 20, 3.0f);
       }},
      {"a link near the root moves",
       [&] {
         chain[1]->transform().SetLocalPosition({0.0f, 9.0f, 0.0f});
       }},
      {"the root moves",
       [&] {
         chain[0]->transform().SetLocalPosition({-4.0f, 0.0f, 2.0f});
       }},
  };
  for (const Case& c : cases) {
    c.change();
    check(c.what);
  }
}

// Destroying an object takes it off its parent first: what its children read while they are
// destroyed is relative to it alone.
TEST(TransformTest, ChildrenOfADestroyedObjectReadItAsTheirRoot) {
  struct Reader : Component {
    ENGINE_COMPONENT(Reader, Component)
   public:
    Vec3* out = nullptr;

   protected:
    void OnDestroy() override { *out = transform().position(); }
  };
  Engine engine;
  GameObject* root = GameObject::Create("root");
  root->transform().SetLocalPosition({100, 0, 0});
  GameObject* mid = GameObject::Create("mid", root);
  mid->transform().SetLocalPosition({10, 0, 0});
  GameObject* leaf = GameObject::Create("leaf", mid);
  leaf->transform().SetLocalPosition({1, 0, 0});
  Vec3 read;
  leaf->AddComponent<Reader>()->out = &read;
  EXPECT_EQ(leaf->transform().position(), Vec3(111, 0, 0));
  GameObject::Destroy(mid);
  EXPECT_EQ(read, Vec3(11, 0, 0));
}

// A subtree's stamp moves with every kind of change at or under its object, and a change
// elsewhere (a sibling's subtree, a parent above) leaves it. Each case is read before and after.
TEST(TransformTest, ASubtreeStampMovesWithEachChangeUnderItAndWithNoOther) {
  struct Part : Component {
    ENGINE_COMPONENT(Part, Component)
  };
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* mid = GameObject::Create("mid", a);
  GameObject* deep = GameObject::Create("deep", mid);
  GameObject* b = GameObject::Create("b", root);
  GameObject* bChild = GameObject::Create("bChild", b);
  GameObject* wanderer = GameObject::Create("wanderer", b);
  Part* part = deep->AddComponent<Part>();
  GameObject* made = nullptr;

  struct Case {
    const char* what;
    std::function<void()> change;
    bool aMoves, bMoves;
  };
  const std::vector<Case> cases = {
      {"a deep child moves",
       [&] {
         deep->transform().SetLocalPosition({1, 2, 3});
       },
       true, false},
      {"it turns",
       [&] {
         deep->transform().SetLocalEulerAngles({0, 0, 30});
       },
       true, false},
      {"it is scaled",
       [&] {
         deep->transform().SetLocalScale({2, 2, 1});
       },
       true, false},
      {"it is placed in the world",
       [&] {
         deep->transform().SetPosition({5, 5, 0});
       },
       true, false},
      {"the object itself moves",
       [&] {
         a->transform().SetLocalPosition({0, 7, 0});
       },
       true, false},
      {"a child is hidden", [&] { deep->SetActive(false); }, true, false},
      {"it is shown", [&] { deep->SetActive(true); }, true, false},
      {"a component is switched off", [&] { part->SetEnabled(false); }, true, false},
      {"a component is added", [&] { deep->AddComponent<Part>(); }, true, false},
      {"a child is made", [&] { made = GameObject::Create("made", mid); }, true, false},
      {"children change places", [&] { made->transform().SetAsFirstSibling(); }, true, false},
      {"a child is destroyed", [&] { GameObject::Destroy(made); }, true, false},
      {"a child moves in from the sibling", [&] { wanderer->transform().SetParent(&mid->transform()); }, true, true},
      {"it moves out again", [&] { wanderer->transform().SetParent(&b->transform()); }, true, true},
      {"the sibling's child moves",
       [&] {
         bChild->transform().SetLocalPosition({9, 0, 0});
       },
       false, true},
      {"the sibling is hidden", [&] { b->SetActive(false); }, false, true},
      {"the parent above moves",
       [&] {
         root->transform().SetLocalPosition({0, 0, 4});
       },
       false, false},
  };
  for (const Case& c : cases) {
    const std::uint64_t aWas = a->transform().SubtreeStamp(), bWas = b->transform().SubtreeStamp();
    const std::uint64_t rootWas = root->transform().SubtreeStamp();
    c.change();
    EXPECT_EQ(a->transform().SubtreeStamp() != aWas, c.aMoves) << c.what;
    EXPECT_EQ(b->transform().SubtreeStamp() != bWas, c.bMoves) << c.what;
    EXPECT_NE(root->transform().SubtreeStamp(), rootWas) << c.what;
  }
}

// The walk up stops at a parent that already took a change since the last read: what lies
// above it reads anew as well, whichever branch the change came from and wherever it was since.
TEST(TransformTest, ASubtreeStampMovesAfterChangesNotedInOtherBranchesSinceTheLastRead) {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* deep = GameObject::Create("deep", GameObject::Create("mid", a));
  GameObject* b = GameObject::Create("b", root);
  GameObject* wanderer = GameObject::Create("wanderer", b);

  std::uint64_t aWas = a->transform().SubtreeStamp();
  b->transform().SetLocalPosition({1, 0, 0});  // the root takes a change, unread
  deep->transform().SetLocalPosition({2, 0, 0});
  EXPECT_NE(a->transform().SubtreeStamp(), aWas) << "a change under a after one under b";

  // A child changed since the last read, then moved under a: a reads anew, and so it does for
  // a change under the child after the next read.
  aWas = a->transform().SubtreeStamp();
  wanderer->transform().SetLocalPosition({3, 0, 0});
  wanderer->transform().SetParent(&deep->transform(), false);
  EXPECT_NE(a->transform().SubtreeStamp(), aWas) << "a child came in";
  aWas = a->transform().SubtreeStamp();
  const std::uint64_t rootWas = root->transform().SubtreeStamp();
  wanderer->transform().SetLocalPosition({4, 0, 0});
  EXPECT_NE(a->transform().SubtreeStamp(), aWas) << "the child that came in moves";
  EXPECT_NE(root->transform().SubtreeStamp(), rootWas) << "the child that came in moves";
  // Two changes between two reads move the stamp once each time it is read.
  aWas = a->transform().SubtreeStamp();
  deep->transform().SetLocalPosition({5, 0, 0});
  deep->transform().SetLocalPosition({6, 0, 0});
  const std::uint64_t once = a->transform().SubtreeStamp();
  EXPECT_NE(once, aWas);
  EXPECT_EQ(a->transform().SubtreeStamp(), once) << "nothing changed since";
}

// A world stamp found from one read above reads as the whole walk up does, after a change at
// any height of the chain; a transform passed that is not above (or is the transform itself)
// leaves the walk going to the top.
TEST(TransformTest, AWorldStampFoundFromOneAboveReadsAsTheWholeWalk) {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* slot = GameObject::Create("slot", root);
  GameObject* holder = GameObject::Create("holder", slot);
  GameObject* gauge = GameObject::Create("gauge", holder);
  GameObject* beside = GameObject::Create("beside", root);
  auto move = [](GameObject* o) {
    Vec3 p = o->transform().localPosition();
    p.x += 1.0f;
    o->transform().SetLocalPosition(p);
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"the root moved", [&] { move(root); }},
      {"the slot moved", [&] { move(slot); }},
      {"the holder between moved", [&] { move(holder); }},
      {"the gauge moved", [&] { move(gauge); }},
      {"an object beside moved", [&] { move(beside); }},
      {"the holder scaled",
       [&] {
         holder->transform().SetLocalScale({2, 2, 2});
       }},
      {"the gauge taken under the object beside", [&] { gauge->transform().SetParent(&beside->transform()); }},
      {"the object beside moved again", [&] { move(beside); }},
      {"the gauge back under the holder", [&] { gauge->transform().SetParent(&holder->transform()); }},
  };
  const Transform& g = gauge->transform();
  for (const Change& c : changes) {
    const std::uint64_t before = g.WorldStamp();
    c.make();
    for (const GameObject* above : {root, slot, holder, beside, gauge}) {
      const Transform& t = above->transform();
      EXPECT_EQ(g.WorldStampUnder(t, t.WorldStamp()), g.WorldStamp()) << c.what << ", from " << above->name();
    }
    if (std::strcmp(c.what, "an object beside moved") == 0) {
      EXPECT_EQ(g.WorldStamp(), before) << c.what;
    } else {
      EXPECT_NE(g.WorldStamp(), before) << c.what;
    }
  }
}

TEST(WallClockTest, DeviceTimeAndZoneCanBeSetAndTimeMovesWithTheEngine) {
  Engine engine{EngineOptions{.frameLength = 0.5}};
  WallClock::SetDeviceTime(1'700'000'000.25);
  WallClock::SetZoneOffset(9 * 3600);
  engine.Frame();
  engine.Frame();
  EXPECT_DOUBLE_EQ(WallClock::UtcNow(), 1'700'000'001.25);
  EXPECT_EQ(WallClock::UtcNowMillis(), 1'700'000'001'250);
  EXPECT_EQ(WallClock::LocalOffsetSeconds(), 9 * 3600);
  WallClock::Reset();
  EXPECT_GT(WallClock::UtcNow(), 1'700'000'000.0);
}

// Today's local day follows the clock across midnight and a newly set zone at once, though the
// zone is asked only once a quarter hour.
TEST(WallClockTest, TheLocalDayFollowsTheClockAcrossMidnightAndANewZone) {
  Engine engine{EngineOptions{.frameLength = 60}};
  const std::int64_t day = 20'000;  // 2024-10-04
  WallClock::SetZoneOffset(0);
  WallClock::SetDeviceTime(static_cast<double>(day * 86400 - 90));  // 23:58:30 of the day before
  EXPECT_EQ(DeviceTime::LocalDayNow(), day - 1);
  engine.Frame();
  EXPECT_EQ(DeviceTime::LocalDayNow(), day - 1);
  engine.Frame();  // 00:00:30
  EXPECT_EQ(DeviceTime::LocalDayNow(), day);
  WallClock::SetZoneOffset(-3600);
  EXPECT_EQ(DeviceTime::LocalDayNow(), day - 1);
  WallClock::SetZoneOffset(9 * 3600);
  EXPECT_EQ(DeviceTime::LocalDayNow(), day);
  WallClock::SetDeviceTime(static_cast<double>(day * 86400 + 15 * 3600));  // 00:00 of the next day, at +9
  EXPECT_EQ(DeviceTime::LocalDayNow(), day + 1);
  WallClock::Reset();
}

}  // namespace

namespace {

TEST(LayersTest, NamesAndMasks) {
  EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::Layers::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(engine::Layers::NameToLayer("NoSuchLayer"), -1);
  engine::Layers::Define(8, "BackGround");
  EXPECT_EQ(engine::Layers::LayerToName(8), "BackGround");
  EXPECT_EQ(engine::Layers::GetMask({"Default", "BackGround", "Unknown"}), (1u << 0) | (1u << 8));
  engine::Layers::Define(40, "out of range");
  EXPECT_EQ(engine::Layers::LayerToName(40), "");
}

}  // namespace
