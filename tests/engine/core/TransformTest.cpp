// Transforms: world values through parents, re-parenting and sibling order.
#include <gtest/gtest.h>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Layers.h"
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
