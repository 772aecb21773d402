// Unit attachments: followers glued to a bone of the unit's figure (the flip rule, a missing
// bone), the render order of attached particles, the beastkin ring's looks and alpha, and the
// spinning prop.
#include <gtest/gtest.h>

#include "battle/kinds/CBeastkinRingScript.h"
#include "battle/shots/CHeroAttachObj.h"
#include "engine/render/ParticleRenderer.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::LogCatcher;
using engine::GameObject;

struct Rig {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 5}};
  GameObject* unit = GameObject::Create("unit");
  GameObject* figureObject = GameObject::Create("Character", unit);
  CFigureSkeleton* skeleton = figureObject->AddComponent<CFigureSkeleton>();
  Rig() {
    figureObject->AddComponent<engine::figure::Figure>();
    skeleton->bones["ring"] = {0.5f, 0.25f, 30.0f};
  }
  // A follower under the figure, carrying an effect object with two particle renderers.
  CHeroAttachObj* Attach(std::string bone = "ring") {
    GameObject* holder = GameObject::Create("attach", figureObject);
    GameObject* effect = GameObject::Create("effect", holder);
    for (int order : {2, 5}) {
      auto* pr = GameObject::Create("p", effect)->AddComponent<engine::render::ParticleRenderer>();
      pr->sortingOrder = order;
      pr->hasTrail = true;
    }
    auto* a = holder->AddComponent<CHeroAttachObj>();
    a->boneName = std::move(bone);
    a->i_attachObj = engine::Ref<GameObject>(effect);
    return a;
  }
};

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
    if (roll > 180.0f) roll -= 360.0f;
    EXPECT_NEAR(roll, c.roll, 1e-3f) << c.flipX << c.flipY;
  }
}

TEST(Attachments, AMissingBoneHidesLogsOnceAndRemovesTheEffectFollower) {
  LogCatcher log;
  Rig r;
  CHeroAttachObj* a = r.Attach("wing");
  GameObject* holder = &a->gameObject();
  engine::Ref<GameObject> held(holder);
  for (int i = 0; i < 5; ++i) r.engine.Frame();
  EXPECT_EQ(held.Get(), nullptr);  // removed
  EXPECT_EQ(log.Count("Bone not found: wing"), 1);

  // The ring stays, hidden.
  GameObject* ringObject = GameObject::Create("ring", r.unit);
  GameObject* ringFigure = GameObject::Create("Ring", ringObject);
  ringFigure->AddComponent<engine::figure::Figure>();
  auto* ring = ringObject->AddComponent<CBeastkinRingScript>();
  ring->boneName = "tail";
  ring->i_beastkinRing = engine::Ref<engine::figure::Figure>(ringFigure->GetComponent<engine::figure::Figure>());
  HeroInfo beastkin;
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
  auto prs = a->i_attachObj->GetComponentsInChildren<engine::render::ParticleRenderer>(true);
  ASSERT_EQ(prs.size(), 2u);
  // At queue 3000 the particles keep their sorting order and take the figure's queue.
  EXPECT_EQ(prs[0]->renderQueue, 3000);
  EXPECT_EQ(prs[1]->sortingOrder, 5);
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
  r.skeleton->renderQueue = 2450;
  CHeroAttachObj* a = r.Attach();
  r.engine.Frame();
  auto prs = a->i_attachObj->GetComponentsInChildren<engine::render::ParticleRenderer>(true);
  EXPECT_EQ(prs[0]->renderQueue, 2452);
  EXPECT_EQ(prs[1]->renderQueue, 2455);
  EXPECT_EQ(prs[1]->trailRenderQueue, 2455);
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
  look->alpha = 0.7f;
  ring->SetAlpha(0.2f);
  EXPECT_FALSE(look->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(look->alpha, 0.7f);  // a hidden ring is left alone

  hero.nUnitSType = UnitSType::BEASTKIN;
  ring->SetHeroData(hero);
  ring->SetRingData(3);
  EXPECT_EQ(look->skin(), "p3");
  ring->SetAlpha(0.2f);
  EXPECT_FLOAT_EQ(look->alpha, 0.2f);
}

TEST(Attachments, TheBagSpinsByItsRotationsPerMinute) {
  engine::Engine engine{engine::EngineOptions{.frameLength = 0.1}};
  GameObject* prop = GameObject::Create("prop");
  auto* bag = GameObject::Create("spinner")->AddComponent<AttackBag>();
  bag->Bag = engine::Ref<GameObject>(prop);
  bag->rotationsPerMinute = 10.0f;  // 60 degrees a second
  engine.Frame();
  engine.Frame();
  EXPECT_NEAR(prop->transform().localEulerAngles().y, 12.0f, 0.5f);
}

}  // namespace
