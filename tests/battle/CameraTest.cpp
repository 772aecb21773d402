// The battle camera: the framing target from the units in play, the pitch when one side is
// framed, the viewport of screens of other shapes, and the world view it hands the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/GameScene.h"
#include "engine/figure/Figure.h"
#include "engine/objects/FrameCaches.h"
#include "engine/random/Random.h"
#include "engine/render/CameraLens.h"
#include "engine/render/VirtualScreen.h"
#include "engine/render/WorldCamera.h"
#include "engine/tween/SceneTween.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

struct CameraFixture : ControllerFixture {
  CGameCameraManager* camera = nullptr;
  CameraFixture() : ControllerFixture(false) {
    CGameManager::Instance().m_currentStageInfo = controller_test::Stage({{"H1101_5"}});
    controller = MakeController();
    controller->m_bMoveDirectionHorizontal = true;
    controller->m_nCurrentWave = 1;
    GameObject* container = GameObject::Create("CameraContainer");
    GameObject* root = GameObject::Create("CameraRoot", container);
    GameObject* cam = GameObject::Create("CameraHorizontal", root);
    auto* world = cam->AddComponent<engine::render::WorldCamera>();
    world->useDisplayView = false;
    cam->AddComponent<engine::render::CameraLens>();
    cam->transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    GameObject* manager = GameObject::Create("CameraManager");
    camera = manager->AddComponent<CGameCameraManager>();
    camera->i_objCameraContainer = engine::Ref<GameObject>(container);
    camera->i_objCameraRoot = engine::Ref<GameObject>(root);
    camera->i_objCameraHorizontal = engine::Ref<GameObject>(cam);
    engine.Frame();  // Start
  }
  // A unit standing at x on a side's list.
  void Unit(float x, bool isTeam) {
    GameObject* o = GameObject::Create(isTeam ? "hero" : "enemy");
    o->transform().SetPosition({x, 0, 1});
    auto* u = o->AddComponent<CAIBaseScript>();
    (isTeam ? controller->m_objListTeam : controller->m_objListEnemy).emplace_back(u);
  }
};

TEST(BattleCamera, FramesTheFloorOriginWithNoUnitAndWidensWithTheBattle) {
  CameraFixture f;
  EXPECT_EQ(f.camera->m_gameController, f.controller);
  EXPECT_FLOAT_EQ(f.camera->m_fYMinFactor, 13.0f);
  EXPECT_FLOAT_EQ(f.camera->m_fZMaxFactor, 50.0f);
  EXPECT_TRUE(f.camera->IsCameraPause());
  // Paused, only a forced update computes a target.
  f.camera->CameraUpdate(false);
  EXPECT_EQ(f.camera->vTarget, engine::Vec3(0, 0, 0));
  f.camera->CameraUpdate(true);
  EXPECT_EQ(f.camera->vTarget, engine::Vec3(0, 13, 0));
  EXPECT_EQ(f.camera->vTargetCamera, engine::Vec3(0, 0, -30));

  f.Unit(-6.5f, true);
  f.Unit(13.0f, false);
  f.Unit(40.0f, false);  // beyond the end of the battlefield: not framed
  f.camera->CameraUpdate(true);
  EXPECT_FLOAT_EQ(f.camera->vTarget.x, 3.25f);
  EXPECT_FLOAT_EQ(f.camera->vTarget.y, 17.0f);
  EXPECT_FLOAT_EQ(f.camera->vTargetCamera.z, -40.0f);
  EXPECT_FALSE(f.camera->bTrackSingleTeam);

  // The next wave's floor origin on a horizontal stage.
  f.controller->m_nCurrentWave = 2;
  f.controller->m_objListTeam.clear();
  f.controller->m_objListEnemy.clear();
  f.camera->CameraUpdate(true);
  EXPECT_EQ(f.camera->vTarget, engine::Vec3(30, 13, 0));
}

TEST(BattleCamera, ASkillEffectIsFramedUntilItLeavesTheBounds) {
  CameraFixture f;
  f.Unit(-6.5f, true);
  f.Unit(13.0f, false);
  f.camera->CameraUpdate(true);
  const engine::Vec3 plain = f.camera->vTarget;
  GameObject* effect = GameObject::Create("effect");
  effect->transform().SetPosition({20, 0, 1});
  f.controller->AddCameraBounds(effect);
  f.camera->CameraUpdate(true);
  EXPECT_GT(f.camera->vTarget.x, plain.x) << "the effect widens the frame";
  f.controller->RemoveCameraBounds(effect);
  f.camera->CameraUpdate(true);
  EXPECT_EQ(f.camera->vTarget, plain);
}

TEST(BattleCamera, OneSideOnlyAtTheLowestHeightTiltsFiveBelowTheDefault) {
  CameraFixture f;
  f.Unit(-2.0f, true);
  f.camera->CameraUpdate(true);
  EXPECT_TRUE(f.camera->bTrackSingleTeam);
  f.camera->i_objCameraContainer->transform().SetPosition({0, 13, 0});
  EXPECT_FLOAT_EQ(f.camera->PitchTarget(), 10.0f - 5.0f);
  // It rises by 0.2 a unit of height: k x 5 units above the lowest height, the default itself.
  f.camera->i_objCameraContainer->transform().SetPosition({0, 18, 0});
  EXPECT_FLOAT_EQ(f.camera->PitchTarget(), 6.0f);
  f.camera->i_objCameraContainer->transform().SetPosition({0, 38, 0});
  EXPECT_FLOAT_EQ(f.camera->PitchTarget(), 10.0f);
  f.Unit(3.0f, false);
  f.camera->CameraUpdate(true);
  EXPECT_FALSE(f.camera->bTrackSingleTeam);
  f.camera->i_objCameraContainer->transform().SetPosition({0, 13, 0});
  EXPECT_FLOAT_EQ(f.camera->PitchTarget(), 9.0f);
}

TEST(BattleCamera, TrackingGlidesTowardsTheTargetOnceSwitchedOn) {
  CameraFixture f;
  f.Unit(-6.5f, true);
  f.Unit(13.0f, false);
  f.camera->SetCameraMove(false);
  EXPECT_FALSE(f.camera->IsCameraPause());
  for (int i = 0; i < 30 * 5; ++i) f.engine.Frame();
  const engine::Vec3 at = f.camera->i_objCameraContainer->transform().position();
  EXPECT_NEAR(at.x, 3.25f, 0.05f);
  EXPECT_NEAR(at.y, 17.0f, 0.05f);
  // The world view follows the camera: centred on the battle, below the camera's height.
  const auto& view = f.camera->i_objCameraHorizontal->GetComponent<engine::render::WorldCamera>()->view;
  EXPECT_NEAR(view.centre.x, 3.25f, 0.1f);
  EXPECT_LT(view.centre.y, 17.0f);
  EXPECT_GT(view.unitsPerWorld, 0.0f);
}

// A lens put in place of the rig camera's old one takes the field of view.
TEST(BattleCamera, ANewLensTakesTheFieldOfView) {
  CameraFixture f;
  f.Unit(-6.5f, true);
  f.Unit(13.0f, false);
  f.camera->SetCameraMove(false);
  for (int i = 0; i < 10; ++i) f.engine.Frame();
  GameObject* cam = f.camera->i_objCameraHorizontal.Get();
  GameObject::Destroy(cam->GetComponent<engine::render::CameraLens>());
  f.engine.Frame();
  auto* lens = cam->AddComponent<engine::render::CameraLens>();
  lens->fieldOfView = 5.0f;
  f.engine.Frame();
  EXPECT_EQ(lens->fieldOfView, f.camera->fCurrentFOV);
  EXPECT_GT(lens->fieldOfView, 30.0f);
}

TEST(BattleCamera, ViewportOfScreensOfOtherShapes) {
  struct Case {
    float w, h;
    CGameCameraManager::Viewport v;
  };
  const Case cases[] = {
      {720, 1280, {0, 0, 1, 1}},
      {720, 1560, {0, 0.1282f, 1, 0.8205f}},
      {720, 1400, {0, (1.0f - 0.9142857f) / 1.2f, 1, 0.9142857f}},
      {960, 1280, {0.125f, 0, 0.75f, 1}},
  };
  for (const Case& c : cases) {
    const auto v = CGameCameraManager::ComputeViewport(c.w, c.h);
    EXPECT_NEAR(v.x, c.v.x, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.y, c.v.y, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.width, c.v.width, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(v.height, c.v.height, 1e-4f) << c.w << "x" << c.h;
  }
}

}  // namespace

namespace {

TEST(BattleCamera, ScriptedMovesOwnTheRigUntilTrackingResumes) {
  CameraFixture f;
  GameObject* container = f.camera->i_objCameraContainer.Get();
  container->transform().SetPosition({5, 2, 0});
  f.controller->m_nCurrentWave = 2;
  f.camera->InitCameraPosition();
  EXPECT_TRUE(f.camera->IsCameraPause());
  for (int i = 0; i < 12; ++i) f.engine.Frame();  // the 0.5 s delay
  EXPECT_EQ(container->transform().position().x, 5.0f);
  for (int i = 0; i < 30; ++i) f.engine.Frame();
  EXPECT_NEAR(container->transform().position().x, 30.0f, 1e-3f);
  EXPECT_NEAR(container->transform().position().y, 21.0f, 1e-3f);
  EXPECT_NEAR(f.camera->i_objCameraHorizontal->transform().localPosition().z, -50.0f, 1e-3f);

  // A running scripted move keeps unforced updates out; a turn does not.
  f.Unit(31.0f, true);
  f.camera->m_isCameraPause = false;
  engine::tween::TweenArgs args;
  args.name = "floor";
  args.time = 5.0f;
  engine::tween::Tweens::MoveTo(container, {30, 21, 0}, args);
  f.camera->vTarget = {};
  f.camera->CameraUpdate(false);
  EXPECT_EQ(f.camera->vTarget, engine::Vec3(0, 0, 0));
  engine::tween::Tweens::StopByName(container, "floor");
  f.camera->TurnCamera(true);
  f.camera->CameraUpdate(false);
  EXPECT_EQ(f.camera->vTarget.x, 30.5f);
}

// The camera's turns and shakes are shown, not played: they leave the battle's random source
// where it was, so a seeded battle rolls the same with the camera rig as without it.
TEST(BattleCamera, TurnsAndShakesLeaveTheBattlesRandomSourceAlone) {
  CameraFixture f;
  GameObject* container = f.camera->i_objCameraContainer.Get();
  engine::Random::Seed(5);
  const float first = engine::Random::value(), second = engine::Random::value();
  engine::Random::Seed(5);
  f.camera->TurnCamera(true);
  f.camera->ShakeCamera(0.5f, 0.3f);
  for (int i = 0; i < 6; ++i) f.engine.Frame();                                 // the shake moves the rig every frame
  EXPECT_NE(container->transform().localEulerAngles(), engine::Vec3(0, 0, 0));  // the turn is on
  EXPECT_EQ(engine::Random::value(), first);
  f.camera->TurnCamera(false);
  EXPECT_EQ(engine::Random::value(), second);
}

TEST(BattleCamera, TrackingResumedBeforeItsFirstUpdateHoldsTheFloorsView) {
  CameraFixture f;
  GameObject* container = f.camera->i_objCameraContainer.Get();
  GameObject* lens = f.camera->i_objCameraHorizontal.Get();
  f.controller->m_nCurrentWave = 2;
  f.camera->InitCameraPosition();
  for (int i = 0; i < 45; ++i) f.engine.Frame();  // the delay and the move
  // Tracking on: its target is the floor's view until the next update computes one, so the
  // rig neither dips nor closes in meanwhile.
  f.camera->SetCameraMove(false);
  for (int i = 0; i < 4; ++i) f.engine.Frame();
  EXPECT_NEAR(container->transform().position().x, 30.0f, 1e-3f);
  EXPECT_NEAR(container->transform().position().y, 21.0f, 1e-3f);
  EXPECT_NEAR(lens->transform().localPosition().z, -50.0f, 1e-3f);
}

TEST(BattleCamera, TheSkillCloseUpDarkensTheFloorAndTintsItBackAfter) {
  ControllerFixture f;
  CGameController* c = f.SetUp(controller_test::Stage({{"H1101_5"}}));
  GameObject* manager = GameObject::Create("CameraManager");
  auto* camera = manager->AddComponent<CGameCameraManager>();
  GameObject* container = GameObject::Create("CameraContainer");
  camera->i_objCameraContainer = engine::Ref<GameObject>(container);
  camera->i_objCameraRoot = engine::Ref<GameObject>(GameObject::Create("CameraRoot", container));
  f.engine.Frame();
  CAIBaseScript* caster = c->m_objMyHeros[0].Get();
  auto floorColour = [c] {
    for (const auto& r : c->m_currentFloor->m_renderers)
      if (r && !r->materials.empty()) return r->material().color();
    return engine::Color::Clear();
  };
  camera->SetCameraSkillMode(true, caster, 0.0f);
  EXPECT_TRUE(camera->IsCameraPause());
  EXPECT_FLOAT_EQ(floorColour().r, 0.25f);
  for (int i = 0; i < 15; ++i) f.engine.Frame();
  const engine::Vec3 p = caster->transform().position();
  EXPECT_NEAR(container->transform().position().y, p.y + 8.0f, 1e-3f);
  camera->SetCameraSkillMode(false, caster, 0.0f);
  EXPECT_FLOAT_EQ(camera->m_fSmoothTime, 0.05f);
  for (int i = 0; i < 35; ++i) f.engine.Frame();
  EXPECT_FLOAT_EQ(floorColour().r, 1.0f);
  EXPECT_TRUE(camera->IsCameraPause());  // until the skill code hands the camera back
}

}  // namespace

namespace {

// Both sides of five in formation at the start of a fight, framed by the scene's own camera
// of the floor layout, as drawn: each side's tokens on screen.
struct FormationLook {
  struct Token {
    engine::Vec2 centre;
    float radius = 0.0f;
    float depth = 0.0f;
  };
  std::vector<Token> team, enemy;
  engine::render::Rect viewport;
};

FormationLook LookAtFormation(bool horizontal) {
  ControllerFixture f(false);
  auto stage = controller_test::Stage({{"H1101_5"}});
  stage->isDirectionHorizontal = horizontal;
  CGameManager::Instance().m_currentStageInfo = stage;
  CGameController* controller = f.MakeController();
  controller->m_bMoveDirectionHorizontal = horizontal;
  controller->m_nCurrentWave = 1;
  GameObject* container = GameObject::Create("CameraContainer");
  GameObject* root = GameObject::Create("CameraRoot", container);
  GameObject* cam = MakeBattleCamera(*root, horizontal);
  cam->GetComponent<engine::render::WorldCamera>()->useDisplayView = false;
  auto* camera = GameObject::Create("CameraManager")->AddComponent<CGameCameraManager>();
  camera->i_objCameraContainer = engine::Ref<GameObject>(container);
  camera->i_objCameraRoot = engine::Ref<GameObject>(root);
  (horizontal ? camera->i_objCameraHorizontal : camera->i_objCamera) = engine::Ref<GameObject>(cam);
  // The formation's first five slots, either side of the anchors at -2 and 2.
  const engine::Vec3 slots[] = {{0, 0, 1}, {-2, 0, -0.5f}, {-4, 0, 2.5f}, {-6, 0, 0.3f}, {-8, 0, 1.7f}};
  std::vector<engine::figure::Figure*> team, enemy;
  for (bool isTeam : {true, false})
    for (const engine::Vec3& s : slots) {
      GameObject* o = GameObject::Create(isTeam ? "hero" : "enemy");
      CBattleTemplates::BuildUnit(*o);
      o->transform().SetPosition(isTeam ? engine::Vec3{s.x - 2.0f, s.y, s.z} : engine::Vec3{2.0f - s.x, s.y, s.z});
      (isTeam ? controller->m_objListTeam : controller->m_objListEnemy).emplace_back(o->GetComponent<CAIBaseScript>());
      (isTeam ? team : enemy).push_back(o->GetComponentInChildren<engine::figure::Figure>());
    }
  f.engine.Frame();  // Start
  camera->SetCameraMove(false);
  for (int i = 0; i < 30 * 6; ++i) f.engine.Frame();  // the glide settles
  const engine::render::WorldView& view = cam->GetComponent<engine::render::WorldCamera>()->view;
  const engine::render::VirtualScreen& screen = engine::render::CurrentScreen();
  FormationLook look;
  look.viewport = view.ViewportRect(screen);
  for (auto [figures, tokens] : {std::pair{&team, &look.team}, std::pair{&enemy, &look.enemy}})
    for (engine::figure::Figure* fig : *figures) {
      const engine::Vec3 p = fig->transform().position();
      tokens->push_back({view.ToScreen(p, screen), fig->radius * view.ScaleAt(p) / 100.0f, view.Depth(p)});
    }
  return look;
}

TEST(BattleCamera, AtTheFightsStartEachSideOfFiveFillsHalfTheWidthInTheMiddleWithEveryFaceInView) {
  for (bool horizontal : {true, false}) {
    SCOPED_TRACE(horizontal ? "horizontal floors" : "vertical floors");
    const FormationLook look = LookAtFormation(horizontal);
    const engine::render::Rect& v = look.viewport;
    for (const auto* side : {&look.team, &look.enemy}) {
      float left = v.right(), right = v.x, low = v.top(), high = v.y;
      for (const auto& t : *side) {
        // Readable tokens, whole inside the picture.
        EXPECT_GE(t.radius * 2.0f, 90.0f);
        EXPECT_LE(t.radius * 2.0f, 140.0f);
        EXPECT_GE(t.centre.x - t.radius, v.x);
        EXPECT_LE(t.centre.x + t.radius, v.right());
        left = std::min(left, t.centre.x - t.radius);
        right = std::max(right, t.centre.x + t.radius);
        low = std::min(low, t.centre.y);
        high = std::max(high, t.centre.y);
        // No nearer token of the side covers the middle of a farther one's face.
        for (const auto& nearer : *side) {
          if (nearer.depth < t.depth) {
            EXPECT_GE(std::hypot(nearer.centre.x - t.centre.x, nearer.centre.y - t.centre.y), nearer.radius);
          }
        }
      }
      EXPECT_GE(right - left, v.w * 0.44f) << "a side of five spans " << right - left << " of " << v.w;
      // The ground where they stand runs through the middle of the picture, not its lower part.
      const float middle = v.y + v.h * 0.5f;
      EXPECT_NEAR((low + high) * 0.5f, middle, v.h * 0.06f);
    }
  }
}

}  // namespace

namespace {

// The rig, the camera's angles and glides and the world view after one frame, to the bit.
std::vector<std::uint32_t> RigBits(const CameraFixture& f) {
  std::vector<std::uint32_t> bits;
  auto put = [&bits](float v) { bits.push_back(std::bit_cast<std::uint32_t>(v)); };
  auto put3 = [&put](engine::Vec3 v) { put(v.x), put(v.y), put(v.z); };
  const CGameCameraManager& c = *f.camera;
  GameObject* cam = c.i_objCameraHorizontal.Get();
  put3(c.i_objCameraContainer->transform().position());
  put3(cam->transform().localPosition());
  const engine::Quat q = cam->transform().localRotation();
  put(q.x), put(q.y), put(q.z), put(q.w);
  put3(c.vVelocity), put3(c.vVelocityCamera);
  put(c.fCurrentFOV), put(c.fVelocityFOV), put(c.fYaw), put(c.fVelocityYaw), put(c.fPitch), put(c.fVeclocityPitch);
  const auto& v = cam->GetComponent<engine::render::WorldCamera>()->view;
  put(v.centre.x), put(v.centre.y), put(v.unitsPerWorld), put(v.focal), put(v.lensShift.x), put(v.lensShift.y);
  put3(v.eye), put3(v.forward), put3(v.right), put3(v.up);
  return bits;
}

// The frame step leaves a glide at rest, a place that did not move and a turn that did not
// change as they are when the frame caches are on: every frame must come out the same to the
// bit as with every step taken. Each case starts the rig in a state and may disturb it while
// it plays; the first glides it to rest on a still battle.
TEST(BattleCamera, TheFrameStepGivesTheSameRigAndViewWithRestingGlidesLeftOut) {
  struct Case {
    const char* name;
    void (*start)(CameraFixture&);
    void (*during)(CameraFixture&, int frame);
  };
  const Case cases[] = {
      {"a still battle, glided to rest", [](CameraFixture&) {}, [](CameraFixture&, int) {}},
      {"on its target with speed left",
       [](CameraFixture& f) {
         for (int i = 0; i < 300; ++i) f.engine.Frame();
         f.camera->vVelocity.x = 3.0f;
         f.camera->vVelocityCamera.x = -2.0f;
         f.camera->fVelocityYaw = 1.5f;
       },
       [](CameraFixture&, int) {}},
      {"a step that lands on its target",
       [](CameraFixture& f) {
         for (int i = 0; i < 300; ++i) f.engine.Frame();
         // Fast enough to pass the target in one step: the smoothing stops on it.
         const engine::Vec3 t = f.camera->vTarget;
         f.camera->i_objCameraContainer->transform().SetPosition({t.x - 0.01f, t.y, t.z});
         f.camera->vVelocity = {100.0f, 0.0f, 0.0f};
       },
       [](CameraFixture&, int) {}},
      {"a zero of the minus sign on a target of the same",
       [](CameraFixture& f) {
         for (int i = 0; i < 300; ++i) f.engine.Frame();
         f.camera->i_objCameraContainer->transform().SetPosition({-0.0f, f.camera->vTarget.y, -0.0f});
         f.camera->vTarget.x = -0.0f;
         f.camera->vTarget.z = -0.0f;
         f.camera->vVelocity = {};
         f.camera->fYaw = -0.0f;
         f.camera->fVelocityYaw = 0.0f;
       },
       [](CameraFixture& f, int) { f.camera->vTarget.x = -0.0f; }},
      {"turned and moved by something else at rest",
       [](CameraFixture& f) {
         for (int i = 0; i < 300; ++i) f.engine.Frame();
         // The glides that are left a few bits short of their targets put on them.
         CGameCameraManager& c = *f.camera;
         c.i_objCameraContainer->transform().SetPosition(c.vTarget);
         c.i_objCameraHorizontal->transform().SetLocalPosition(c.vTargetCamera);
         c.vVelocity = c.vVelocityCamera = {};
         c.fPitch = c.PitchTarget();
         c.fVeclocityPitch = 0.0f;
         c.fYaw = c.fVelocityYaw = 0.0f;
       },
       [](CameraFixture& f, int frame) {
         GameObject* cam = f.camera->i_objCameraHorizontal.Get();
         if (frame == 3) cam->transform().SetLocalEulerAngles({40.0f, 5.0f, 0.0f});
         if (frame == 6) cam->transform().SetLocalPosition({1.0f, 2.0f, -20.0f});
         if (frame == 9) f.camera->i_objCameraContainer->transform().SetPosition({-4.0f, 30.0f, 2.0f});
       }},
      {"the rig turned, shaken, scaled and its root turned", [](CameraFixture&) {},
       [](CameraFixture& f, int frame) {
         CGameCameraManager& c = *f.camera;
         if (frame == 2) c.TurnCamera(true);
         if (frame == 5) c.ShakeCamera(0.5f, 0.3f);
         if (frame == 8) c.i_objCameraContainer->transform().SetLocalScale({1.5f, 1.25f, 0.75f});
         if (frame == 12) c.i_objCameraRoot->transform().SetLocalEulerAngles({3.0f, -7.0f, 2.0f});
         if (frame == 20) c.i_objCameraRoot->transform().SetLocalScale({0.5f, 2.0f, 0.8f});
       }},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::uint32_t>> frames[2];
    for (const bool caches : {false, true}) {
      engine::SetFrameCaches(caches);
      CameraFixture f;
      f.Unit(-6.5f, true);
      f.Unit(13.0f, false);
      f.camera->SetCameraMove(false);
      c.start(f);
      for (int i = 0; i < 40; ++i) {
        c.during(f, i);
        f.engine.Frame();
        frames[caches].push_back(RigBits(f));
      }
    }
    engine::SetFrameCaches(true);
    for (std::size_t i = 0; i < frames[0].size(); ++i)
      ASSERT_EQ(frames[0][i], frames[1][i]) << c.name << ", frame " << i;
  }
}

// On a still battle some of the rig's glides come to rest to the bit (so the case above covers
// resting ones): the rig's depth and the camera's sideways and upward place, on 0 from the start,
// and the field of view back on its default once the rig has all but reached its target.
TEST(BattleCamera, AStillBattlesGlidesComeToRestOnTheirTargets) {
  CameraFixture f;
  f.Unit(-6.5f, true);
  f.Unit(13.0f, false);
  f.camera->SetCameraMove(false);
  for (int i = 0; i < 300; ++i) f.engine.Frame();
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  EXPECT_EQ(bits(f.camera->i_objCameraContainer->transform().position().z), 0u);
  EXPECT_EQ(bits(f.camera->vVelocity.z), 0u);
  const engine::Vec3 local = f.camera->i_objCameraHorizontal->transform().localPosition();
  EXPECT_EQ(bits(local.x), 0u);
  EXPECT_EQ(bits(local.y), 0u);
  EXPECT_EQ(bits(f.camera->vVelocityCamera.x), 0u);
  EXPECT_EQ(bits(f.camera->vVelocityCamera.y), 0u);
  EXPECT_EQ(f.camera->fCurrentFOV, f.camera->fDefaultFOV);
  EXPECT_EQ(bits(f.camera->fVelocityFOV), 0u);
}

}  // namespace
