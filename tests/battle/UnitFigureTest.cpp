// A unit's figure borrowing another skeleton for a transformation and giving it back.
#include <gtest/gtest.h>

#include "battle/unit/CUnitFigure.h"
#include "engine/objects/GameObject.h"
#include "support/battle/BattleFakes.h"

namespace {

using engine::figure::SkeletonData;

struct FigureFixture {
  // The engine stands first because the object below is created while it runs; members are built
  // in the order they are declared.
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
  std::shared_ptr<const SkeletonData> own = SkeletonData::Parse(battle_test::kUnitSkeleton);
  // Parsed from the same text as `own`, so the two can be told apart only by address, which is
  // what the tests compare.
  std::shared_ptr<const SkeletonData> other = SkeletonData::Parse(battle_test::kUnitSkeleton);
  engine::GameObject* object = engine::GameObject::Create("Character");
  engine::figure::Figure* figure = object->AddComponent<engine::figure::Figure>();
  // The lookup gives our own skeleton for an empty name, `other` for "hero_9" and null for the
  // rest, so "hero_404" takes the refusal path. It captures this, which ties it to the fixture's
  // lifetime.
  CUnitFigure unit{figure, [this](const std::string& name) -> std::shared_ptr<const SkeletonData> {
                     if (name.empty()) return own;
                     return name == "hero_9" ? other : nullptr;
                   }};
  FigureFixture() { figure->SetSkeleton(own); }
};

TEST(UnitFigure, ATransformationWearsTheOtherSkeletonAndResetGivesOurOwnBack) {
  FigureFixture f;
  EXPECT_FALSE(f.unit.SetSkeleton("hero_404"));  // no such skeleton: nothing changes
  EXPECT_EQ(f.figure->skeleton(), f.own.get());
  ASSERT_TRUE(f.unit.SetSkeleton("hero_9"));
  EXPECT_EQ(f.figure->skeleton(), f.other.get());
  EXPECT_EQ(f.unit.WornSkeleton(), "hero_9");
  f.unit.ResetSkeleton();
  EXPECT_EQ(f.figure->skeleton(), f.own.get());
  EXPECT_EQ(f.unit.WornSkeleton(), "");
}

TEST(UnitFigure, AFigureGoneWhileTransformedIsLeftAlone) {
  FigureFixture f;
  ASSERT_TRUE(f.unit.SetSkeleton("hero_9"));
  engine::GameObject::Destroy(f.object);
  // One frame passes after the Destroy before figure() is expected to read null.
  f.engine.RunFor(1.0 / 30.0);
  ASSERT_EQ(f.unit.figure(), nullptr);
  f.unit.ResetSkeleton();  // nothing to put the skeleton back on
  EXPECT_FALSE(f.unit.SetSkeleton("hero_9"));
}

}  // namespace
