// Unit attachments: followers glued to a bone of the unit's figure (the flip rule, a missing
// bone), the render order of attached particles, the beastkin ring's looks and alpha, and the
// spinning prop.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

#include "battle/kinds/CBeastkinRingScript.h"
#include "battle/shots/CHeroAttachObj.h"
#include "engine/render/ParticleRenderer.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::LogCatcher;
using engine::GameObject;

// Members initialise in declaration order, so the engine exists before the first object is created
// and outlives the raw pointers below it. The skeleton sits on the figure's object, which makes
// that object's transform the space the bone values are given in.
struct Rig {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 5}};
  GameObject* unit = GameObject::Create("unit");
  GameObject* figureObject = GameObject::Create("Character", unit);
  CFigureSkeleton* skeleton = figureObject->AddComponent<CFigureSkeleton>();
  Rig() {
    figureObject->AddComponent<engine::figure::Figure>();
    // The three values are the bone's x, y and rotation in degrees. Only "ring" exists, so a
    // follower asking for another name takes the missing-bone path.
    skeleton->bones["ring"] = {0.5f, 0.25f, 30.0f};
  }
  // A follower under the figure, carrying an effect object with two particle renderers.
  CHeroAttachObj* Attach(std::string bone = "ring") {
    GameObject* holder = GameObject::Create("attach", figureObject);
    GameObject* effect = GameObject::Create("effect", holder);
    // The two orders differ so that the queue tests can tell the renderers apart: over a figure at
    // queue 2450 they must come out as 2452 and 2455.
    for (int order : {2, 5}) {
      auto* pr = GameObject::Create("p", effect)->AddComponent<engine::render::ParticleRenderer>();
      pr->sortingOrder = order;
      pr->hasTrail = true;
    }
    // The bone name and effect are set right after the component is added and before any frame
    // runs, so its first update already sees both.
    auto* a = holder->AddComponent<CHeroAttachObj>();
    a->boneName = std::move(bone);
    a->i_attachObj = engine::Ref<GameObject>(effect);
    return a;
  }
};

// The roll is negated when exactly one of the two flips is set; with both set the mirrorings
// cancel and the bone's 30 degrees stay 30. The position is expected unchanged in all four cases.
TEST(Attachments, OneFlipMirrorsTheRollTwoDoNot) {
  struct Case {
    bool flipX, flipY;
    float roll;
  };
  for (const Case& c :
       {Case{false, false, 30.0f}, Case{true, false, -30.0f}, Case{false, true, -30.0f}, Case{true, true, 30.0f}}) {
    Rig r;
    r.skeleton->flipX = c.flipX;
    r.skeleton->flipY = c.flipY;
    CHeroAttachObj* a = r.Attach();
    r.engine.Frame();
    EXPECT_TRUE(a->valid);
    EXPECT_NEAR(a->transform().localPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(a->transform().localPosition().y, 0.25f, 1e-5f);
    float roll = a->transform().localEulerAngles().z;
    // Folds a roll above 180 into the signed range, so that -30 read back as 330 still compares
    // with the table.
    if (roll > 180.0f) roll -= 360.0f;
    EXPECT_NEAR(roll, c.roll, 1e-3f) << c.flipX << c.flipY;
  }
}

// A follower beside the figure (under a holder of the unit) works through world values. Each
// step changes one thing the follow reads, and the follower must land exactly (bit for bit) where
// the world-value formula puts it; a frame in which nothing moved leaves its transform untouched.
TEST(Attachments, AFollowerBesideTheFigureLandsExactlyWhereTheWorldValuesPutItAfterEveryChange) {
  using engine::Quat;
  using engine::Transform;
  using engine::Vec3;
  // Copies the floats out as 32-bit words, so the comparison has no tolerance and even tells -0
  // from 0. It needs a type made only of 4-byte values; padding bytes would be compared too.
  auto bits = [](const auto& v) {
    std::array<std::uint32_t, sizeof(v) / 4> out{};
    std::memcpy(out.data(), &v, sizeof(v));
    return out;
  };
  Rig r;
  GameObject* holder = GameObject::Create("holder", r.unit);
  GameObject* other = GameObject::Create("other", r.unit);
  other->transform().SetLocalPosition({-3.0f, 1.5f, 0.25f});
  // Built by hand instead of through Attach, which would put the follower under the figure; here
  // its parent has a transform of its own that must be undone.
  GameObject* follower = GameObject::Create("attach", holder);
  GameObject* effect = GameObject::Create("effect", follower);
  auto* a = follower->AddComponent<CHeroAttachObj>();
  a->i_attachObj = engine::Ref<GameObject>(effect);
  r.unit->transform().SetLocalPosition({1.1f, 0.3f, 0.0f});
  r.figureObject->transform().SetLocalPosition({0.2f, 0.7f, 0.1f});
  holder->transform().SetLocalPosition({0.3f, -0.2f, 0.0f});
  holder->transform().SetLocalEulerAngles({0.0f, 0.0f, 17.0f});
  r.engine.Frame();  // started: it looked for a figure under the holder and found none
  // Hands over the skeleton directly, since the search under the holder cannot reach it. The
  // follower must be valid from here on, or the steps below would compare a transform nobody
  // drives.
  a->SkeletonRenderer(r.skeleton);
  ASSERT_TRUE(a->valid);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // A reference, so the steps change the very bone that the follower and the expected values read.
  CFigureSkeleton::Bone& bone = r.skeleton->bones["ring"];
  // The steps add up: nothing is put back between them. The flip stays on for all later steps, and
  // the follow switches turned off near the end stay off, so reordering the table changes what
  // each step covers.
  const std::vector<Step> steps = {
      {"nothing", [] {}},
      {"the unit walks",
       [&] {
         r.unit->transform().SetLocalPosition({1.37f, 0.3f, 0.0f});
       }},
      {"the figure turns",
       [&] {
         r.figureObject->transform().SetLocalEulerAngles({0.0f, 0.0f, 12.5f});
       }},
      {"the figure leans",
       [&] {
         r.figureObject->transform().SetLocalEulerAngles({5.0f, 20.0f, 12.5f});
       }},
      {"the figure grows",
       [&] {
         r.figureObject->transform().SetLocalScale({1.5f, 1.25f, 1.0f});
       }},
      {"the bone moves", [&] { bone.worldX = 0.61f; }},
      {"the bone turns", [&] { bone.worldRotation = -45.0f; }},
      {"the figure flips", [&] { r.skeleton->flipX = true; }},
      {"the holder moves",
       [&] {
         holder->transform().SetLocalPosition({0.9f, 0.1f, -0.5f});
       }},
      {"the holder turns",
       [&] {
         holder->transform().SetLocalEulerAngles({0.0f, 0.0f, -33.0f});
       }},
      {"the holder shrinks",
       [&] {
         holder->transform().SetLocalScale({0.5f, 0.5f, 2.0f});
       }},
      {"someone else moves the follower",
       [&] {
         follower->transform().SetLocalPosition({9.0f, 9.0f, 9.0f});
       }},
      {"someone else turns the follower",
       [&] {
         follower->transform().SetLocalEulerAngles({0.0f, 0.0f, 99.0f});
       }},
      {"the follower changes holder", [&] { follower->transform().SetParent(&other->transform(), false); }},
      {"its depth is kept",
       [&] {
         a->followZPosition = false;
         // Under "other", whose depth is 0.25 beneath a unit at depth 0, a local 4 is a world
         // depth of 4.25. That world value is what must survive the follow.
         follower->transform().SetLocalPosition({0, 0, 4.0f});
       }},
      {"the rotation is left",
       [&] {
         a->followBoneRotation = false;
         follower->transform().SetLocalEulerAngles({0.0f, 0.0f, 5.0f});
       }},
      {"nothing again", [] {}},
  };
  for (const Step& step : steps) {
    step.change();
    // Taken after the change and before the frame: with a follow switch off, the value that must
    // survive is the one the step itself has just set.
    const Quat before = follower->transform().localRotation();
    const Vec3 depthBefore = follower->transform().position();
    r.engine.Frame();
    const Transform& skel = r.figureObject->transform();
    // Looked up anew for each step, because one of them moves the follower to another parent.
    const Transform& parent = *follower->transform().parent();
    // The same flip rule as above. Once the bone is at -45 and the figure flipped, the bone adds
    // +45 to the figure's roll of about 12.5, giving about 57.5.
    const float f = r.skeleton->flipX != r.skeleton->flipY ? -1.0f : 1.0f;
    const Vec3 world = skel.TransformPoint({bone.worldX, bone.worldY, 0.0f});
    const float z = a->followZPosition ? world.z : depthBefore.z;
    const Vec3 angles = skel.eulerAngles();
    // The bone's turn is added to the figure's world roll before the quaternion is built, and the
    // parent's inverse then turns the world rotation into a local one. The order of these
    // operations matters, since the result is compared bit for bit.
    const Quat rotation = a->followBoneRotation
                              ? parent.rotation().Inverse() *
                                    Quat::Euler({angles.x, angles.y, angles.z + f * bone.worldRotation})
                              : before;
    const Vec3 expected = parent.InverseTransformPoint({world.x, world.y, z});
    EXPECT_EQ(bits(follower->transform().localPosition()), bits(expected)) << step.what;
    // The kept depth goes from world to local and back, which may round, so here only closeness is
    // asked.
    if (!a->followZPosition) {
      EXPECT_NEAR(follower->transform().position().z, depthBefore.z, 1e-5f) << step.what;
    }
    EXPECT_EQ(bits(follower->transform().localRotation()), bits(a->followBoneRotation ? rotation : before))
        << step.what;

    // Once placed, a frame with nothing moved sets nothing again.
    const std::uint64_t placed = follower->transform().WorldStamp();
    // The frame before this one was allowed to place the follower. This second one must write
    // nothing, not even equal values, as the stamp would show a write.
    r.engine.Frame();
    EXPECT_EQ(follower->transform().WorldStamp(), placed) << step.what;
  }
}

TEST(Attachments, AMissingBoneHidesLogsOnceAndRemovesTheEffectFollower) {
  LogCatcher log;
  Rig r;
  CHeroAttachObj* a = r.Attach("wing");
  GameObject* holder = &a->gameObject();
  // The follower is expected to be destroyed, which would leave the raw pointer dangling; the
  // reference reads as null instead.
  engine::Ref<GameObject> held(holder);
  // Several frames, so that a message repeated on each update would push the count above one.
  for (int i = 0; i < 5; ++i) r.engine.Frame();
  EXPECT_EQ(held.Get(), nullptr);  // removed
  EXPECT_EQ(log.Count("Bone not found: wing"), 1);

  // The ring stays, hidden.
  GameObject* ringObject = GameObject::Create("ring", r.unit);
  // The figure is a child of the ring's object, so hiding the look can be told apart from
  // switching off the object that carries the script.
  GameObject* ringFigure = GameObject::Create("Ring", ringObject);
  ringFigure->AddComponent<engine::figure::Figure>();
  auto* ring = ringObject->AddComponent<CBeastkinRingScript>();
  ring->boneName = "tail";
  ring->i_beastkinRing = engine::Ref<engine::figure::Figure>(ringFigure->GetComponent<engine::figure::Figure>());
  HeroInfo beastkin;
  // With this type the ring would normally show, so the missing bone is the only reason left for
  // it to be hidden.
  beastkin.nUnitSType = UnitSType::BEASTKIN;
  ring->SetHeroData(beastkin);
  for (int i = 0; i < 5; ++i) r.engine.Frame();
  EXPECT_FALSE(ringFigure->activeSelf());
  EXPECT_TRUE(ringObject->activeSelf());
  EXPECT_EQ(log.Count("Bone not found: tail"), 1);
}

TEST(Attachments, ARenderQueueChangeMovesEveryAttachedParticleQueueByTheSameAmount) {
  Rig r;
  CHeroAttachObj* a = r.Attach();
  r.engine.Frame();
  // The list follows the order of creation: index 0 has sorting order 2, index 1 has 5.
  auto prs = a->i_attachObj->GetComponentsInChildren<engine::render::ParticleRenderer>(true);
  ASSERT_EQ(prs.size(), 2u);
  // At queue 3000 the particles keep their sorting order and take the figure's queue.
  EXPECT_EQ(prs[0]->renderQueue, 3000);
  EXPECT_EQ(prs[1]->sortingOrder, 5);
  // Offsets of 7 and 4 from the figure's queue tell a shift from an overwrite: moving from 3000 to
  // 3100 must add 100 to each, giving 3107 and 3104, and not set both to 3100.
  prs[1]->renderQueue = 3007;
  prs[1]->trailRenderQueue = 3004;
  r.skeleton->renderQueue = 3100;
  r.engine.Frame();
  EXPECT_EQ(a->m_nRenderQueue, 3100);
  EXPECT_EQ(prs[0]->renderQueue, 3100);
  EXPECT_EQ(prs[1]->renderQueue, 3107);
  EXPECT_EQ(prs[1]->trailRenderQueue, 3104);
}

TEST(Attachments, AFigureOutsideTheTransparentQueueOrdersParticlesByTheirSortingOrder) {
  Rig r;
  // Set before the first frame, so this is the first queue the follower takes over and not a later
  // change.
  r.skeleton->renderQueue = 2450;
  CHeroAttachObj* a = r.Attach();
  r.engine.Frame();
  auto prs = a->i_attachObj->GetComponentsInChildren<engine::render::ParticleRenderer>(true);
  EXPECT_EQ(prs[0]->renderQueue, 2452);
  EXPECT_EQ(prs[1]->renderQueue, 2455);
  EXPECT_EQ(prs[1]->trailRenderQueue, 2455);
  // The order has moved into the queue, 2450 + 5 = 2455, and is therefore zeroed on the renderer.
  EXPECT_EQ(prs[1]->sortingOrder, 0);
}

TEST(Attachments, TheBeastkinRingShowsOnlyOnBeastkinAndTakesTheirStepAndAlpha) {
  controller_test::ControllerFixture f(false);
  CGameController* c = f.MakeController();
  GameObject* unit = GameObject::Create("unit");
  GameObject::Create("Character", unit)->AddComponent<CFigureSkeleton>()->bones["ring"] = {};
  auto* u = unit->AddComponent<CAIBaseScript>();
  auto* ring = static_cast<CBeastkinRingScript*>(c->Port().CreateBeastkinRing(*u));
  ASSERT_NE(ring, nullptr);
  HeroInfo hero;
  hero.nUnitSType = UnitSType::NONE;
  ring->SetHeroData(hero);
  engine::figure::Figure* look = ring->i_beastkinRing.Get();
  // A marker value: if the hidden ring still took the alpha, 0.2 would replace it.
  look->alpha = 0.7f;
  ring->SetAlpha(0.2f);
  EXPECT_FALSE(look->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(look->alpha, 0.7f);  // a hidden ring is left alone

  hero.nUnitSType = UnitSType::BEASTKIN;
  ring->SetHeroData(hero);
  // The step picks the skin by name, "p" followed by the number.
  ring->SetRingData(3);
  EXPECT_EQ(look->skin(), "p3");
  ring->SetAlpha(0.2f);
  EXPECT_FLOAT_EQ(look->alpha, 0.2f);
}

TEST(Attachments, TheBagSpinsByItsRotationsPerMinute) {
  engine::Engine engine{engine::EngineOptions{.frameLength = 0.1}};
  GameObject* prop = GameObject::Create("prop");
  // The component sits on an object of its own and turns the one it refers to, so the angle is
  // read from the prop.
  auto* bag = GameObject::Create("spinner")->AddComponent<AttackBag>();
  bag->Bag = engine::Ref<GameObject>(prop);
  bag->rotationsPerMinute = 10.0f;  // 60 degrees a second
  engine.Frame();
  engine.Frame();
  // At 60 degrees a second, a frame of 0.1 s turns 6 degrees and two frames 12. The tolerance of
  // 0.5 is far below one frame's turn, so a skipped frame fails.
  EXPECT_NEAR(prop->transform().localEulerAngles().y, 12.0f, 0.5f);
}

}  // namespace
