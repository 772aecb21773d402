// The small behaviours that artists attach to effects, banners and decorations: speed ramps,
// scaling, timers, sprite frames, light fades, material colours and the critically damped
// smoothing that the animated screens use.
#include <cmath>
#include <memory>

#include "WidgetFixture.h"
#include "core/ui/widgets/AnimatedUVs.h"
#include "core/ui/widgets/AutoRotate.h"
#include "core/ui/widgets/AutoSpinePlay.h"
#include "core/ui/widgets/ClockMatPropCopier.h"
#include "core/ui/widgets/ColorChanger.h"
#include "core/ui/widgets/FillChecker.h"
#include "core/ui/widgets/HideUI.h"
#include "core/ui/widgets/LightIntensityFade.h"
#include "core/ui/widgets/ParticleSize.h"
#include "core/ui/widgets/Rotator.h"
#include "core/ui/widgets/Scaler.h"
#include "core/ui/widgets/SelfActiveFalse.h"
#include "core/ui/widgets/SelfDestroyScript.h"
#include "core/ui/widgets/SpriteAni.h"
#include "core/ui/widgets/TweenMoveScript.h"
#include "core/ui/widgets/UnscaledTimeParticle.h"
#include "engine/figure/Figure.h"
#include "engine/figure/SkeletonData.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/VirtualScreen.h"
#include "engine/settings/StoredSettings.h"
#include "engine/tween/Smoothing.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace widgettest {
namespace {

using engine::GameObject;
using engine::Vec3;
using engine::render::Material;
using engine::render::Renderer;

// Frames of exactly one physics step, so a step-driven ramp moves once per frame.
constexpr double kStep = 0.02;

// Speed after frame n is 0.01 x 1.5^n, so the first two samples are 0.015 and 0.0225. Once it
// reaches the top it turns round and halves each step down to a full stop.
TEST_F(WidgetTest, RotatorRampsUpByPercentThenWindsDownToAStop) {
  GameObject* o = Make("Wheel");
  auto* r = o->AddComponent<Rotator>();
  r->rotatePerSec = 10.0f;
  r->increasePercent = 50.0f;
  r->decreasePercent = 50.0f;
  r->turnZ = true;
  std::vector<float> speeds;
  for (int i = 0; i < 40; ++i) {
    Frames(1, kStep);
    speeds.push_back(r->currentRotatePerSec);
  }
  EXPECT_FLOAT_EQ(speeds[0], 0.015f);
  EXPECT_FLOAT_EQ(speeds[1], 0.0225f);
  // The exact search for 10.0f works because the last rise, 0.01 x 1.5^18 = 14.8, is cut to the
  // top speed itself. Index 16 still holds about 9.85, and sample i has been raised i + 1 times.
  const auto top = std::find(speeds.begin(), speeds.end(), 10.0f);
  ASSERT_NE(top, speeds.end()) << "capped at the top speed";
  EXPECT_EQ(top - speeds.begin(), 17);  // 0.01 x 1.5^18 first passes 10
  for (auto it = speeds.begin(); it != top; ++it) EXPECT_LT(*it, 10.0f);
  // Then halving each step until 0.01 or less, which becomes 0.
  float expected = 10.0f;
  // The top speed is held for one sample; the next is already 5. The loop ends on the first 0,
  // after 9 halvings have left 0.0195.
  auto it = top + 1;
  for (; it != speeds.end() && *it > 0.0f; ++it) {
    expected *= 0.5f;
    EXPECT_FLOAT_EQ(*it, expected);
  }
  // Needs the 40 samples: 18 to climb, 9 to wind down and the rest at 0. Running off the end here
  // would mean the wheel never came to rest.
  ASSERT_NE(it, speeds.end());
  // The next halving would give 0.0098, which is under the 0.01 floor, so that step stores 0
  // instead of creeping on for ever smaller speeds.
  EXPECT_LE(expected * 0.5f, 0.01f);
  for (; it != speeds.end(); ++it) EXPECT_EQ(*it, 0.0f);
  // Stopped: no more turning.
  const engine::Quat before = o->transform().localRotation();
  Frames(3, kStep);
  EXPECT_EQ(o->transform().localRotation(), before);
}

// No increasePercent is set here, so there is no ramp and the first frame already turns at
// rotatePerSec.
TEST_F(WidgetTest, RotatorWithoutIncreaseTurnsAtTopSpeedOnFlaggedAxesOnly) {
  GameObject* o = Make("Wheel");
  auto* r = o->AddComponent<Rotator>();
  r->rotatePerSec = 1.5f;  // 1.5 x 60 = 90 degrees a second
  r->turnY = true;
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(r->currentRotatePerSec, 1.5f);
  const Vec3 e = o->transform().localEulerAngles();
  EXPECT_NEAR(e.x, 0.0f, 1e-3f);
  // 90 degrees a second over the whole 0.25 s frame. Turning by whole 0.02 s physics steps would
  // give 12 steps and 21.6 degrees, so the angle has to come from the frame time.
  EXPECT_NEAR(e.y, 22.5f, 1e-3f);
  EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

// The frames are 0.125 s because that is exact in binary: sums such as 0.5 and 0.625 carry no
// rounding, and each change can be pinned to one frame.
TEST_F(WidgetTest, ScalerWaitsItsDelayThenScalesFlaggedAxesAndZeroesTheRest) {
  GameObject* o = Make("Pop");
  auto* s = o->AddComponent<Scaler>();
  s->delay = 0.5f;
  s->scaleFrom = 1.0f;
  s->scaleTo = 3.0f;
  s->duration = 1.0f;
  s->scaleX = s->scaleY = true;
  Frames(4, 0.125);  // the delay counts from the first frame's start call, at 0.125 s
  EXPECT_FALSE(s->beginScale);
  // During the delay even the unflagged z axis keeps its scale; it drops to 0 with the first
  // scaled frame and not before.
  EXPECT_EQ(o->transform().localScale(), Vec3::One());
  // The delay began at 0.125 s, so it is over at 0.625 s, which is this fifth frame.
  Frames(1, 0.125);
  EXPECT_TRUE(s->beginScale);
  EXPECT_EQ(o->transform().localScale(), Vec3(1.0f, 1.0f, 0.0f));  // first scaled frame: the start
  Frames(4, 0.125);
  // Four frames are 0.5 s of the 1 s duration, halfway from 1 to 3. The next eight run well past
  // the end to show that the scale does not overshoot.
  EXPECT_NEAR(o->transform().localScale().x, 2.0f, 1e-5f);
  EXPECT_EQ(o->transform().localScale().z, 0.0f);
  Frames(8, 0.125);
  EXPECT_EQ(o->transform().localScale(), Vec3(3.0f, 3.0f, 0.0f));  // holds the end
}

// A duration of 0 leaves no fraction to compute, so the end must come at once and not from a
// division by the duration. The delay and scaleTo stay at their defaults, so this also pins the
// default end scale of 3 and that nothing holds back the first frame.
TEST_F(WidgetTest, ScalerWithZeroDurationJumpsToItsEnd) {
  GameObject* o = Make("Pop");
  auto* s = o->AddComponent<Scaler>();
  s->duration = 0.0f;
  s->scaleX = s->scaleY = s->scaleZ = true;
  Frames(1);
  EXPECT_EQ(o->transform().localScale(), Vec3(3.0f, 3.0f, 3.0f));
}

TEST_F(WidgetTest, SelfActiveFalseCountsItsFullTimeAgainWhenShownAgain) {
  GameObject* o = Make("Mark");
  auto* c = o->AddComponent<SelfActiveFalse>();
  c->fTime = 0.5f;
  Frames(5, 0.125);  // 0.625 s: ran out
  EXPECT_FALSE(o->activeSelf());
  // fTime must read as the full setting once the object is hidden. If the used-up time stayed in
  // it, the second showing would end at once.
  EXPECT_FLOAT_EQ(c->fTime, 0.5f);
  o->SetActive(true);
  Frames(4, 0.125);  // 0.5 s: not yet below 0
  EXPECT_TRUE(o->activeSelf());
  Frames(1, 0.125);
  EXPECT_FALSE(o->activeSelf());
}

// The countdown has to live outside the object's own updates, since an object that is switched off
// gets none. At 0.375 s it is still there, at 0.625 s it is gone.
TEST_F(WidgetTest, SelfDestroyRunsOnGameTimeEvenWhileSwitchedOff) {
  GameObject* o = Make("Effect");
  o->AddComponent<SelfDestroyScript>()->fTime = 0.5f;
  // The Ref turns false when the object is destroyed, which is how the test can ask about it; the
  // raw pointer o must not be used after that.
  engine::Ref<GameObject> ref(o);
  Frames(1, 0.125);
  o->SetActive(false);
  Frames(2, 0.125);
  EXPECT_TRUE(ref);
  Frames(2, 0.125);
  EXPECT_FALSE(ref);
  Frames(2);  // the timer is gone with its object
}

// Width over height decides: 1080 / 2160 = 0.5 shrinks the size from 2.0 to 1.7, while 1080 / 2138
// = 0.505 leaves it alone. The two cases close in on the limit from both sides.
TEST_F(WidgetTest, ParticleSizeShrinksParticlesOnlyBelowTheNarrowAspect) {
  struct Case {
    int w, h;
    float size;
  } cases[] = {{1080, 2160, 1.7f}, {1080, 2138, 2.0f}, {720, 1280, 2.0f}, {1080, 2400, 1.7f}};
  // The current screen is shared state, so it is kept here and put back after the cases for
  // whatever runs next.
  const engine::render::VirtualScreen saved = engine::render::CurrentScreen();
  for (const Case& c : cases) {
    engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(c.w, c.h));
    GameObject* o = Make("Sparks");
    auto* p = o->AddComponent<engine::render::ParticleSystem>();
    p->startSize = 2.0f;
    // No frame runs before the check, so the size changes as the component is added. The screen
    // and startSize must therefore be set first.
    o->AddComponent<ParticleSize>();
    EXPECT_FLOAT_EQ(p->startSize, c.size) << c.w << " x " << c.h;
  }
  engine::render::SetCurrentScreen(saved);
}

TEST_F(WidgetTest, SpriteAniShowsItsFramesInTurnOnGameTime) {
  GameObject* o = Make("Ani");
  // The object is off while it is put together so that the frame names are in place when the
  // animation wakes; switching it on shows f0 before any frame has run.
  o->SetActive(false);
  auto* sprite = o->AddComponent<engine::ui::Sprite>();
  auto* ani = o->AddComponent<tavrik::SpriteAni>();
  ani->spriteNames = {"f0", "f1", "f2"};
  o->SetActive(true);
  std::vector<std::string> shown{sprite->spriteName()};
  for (int i = 0; i < 16; ++i) {
    Frames(1, 0.05);
    // Records changes only, not every frame. The 16 frames make 0.8 s, in which the picture
    // changes four times and wraps from f2 to f0.
    if (sprite->spriteName() != shown.back()) shown.push_back(sprite->spriteName());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"f0", "f1", "f2", "f0", "f1"}));

  // The game's time scale at 0 holds the frame.
  engine::Time::SetTimeScale(0.0f);
  const std::string held = sprite->spriteName();
  // One second of real time, enough for several changes had the animation not been on game time.
  Frames(20, 0.05);
  EXPECT_EQ(sprite->spriteName(), held);
  engine::Time::SetTimeScale(1.0f);

  // Switched off and on, it goes on from where it was.
  const int index = ani->index;
  o->SetActive(false);
  Frames(10, 0.05);
  o->SetActive(true);
  EXPECT_EQ(ani->index, index);
  // The index is taken modulo the three names, so the check holds whether or not the counter
  // itself wraps.
  EXPECT_EQ(sprite->spriteName(), ani->spriteNames[static_cast<std::size_t>(index % 3)]);
}

// With a delay of 0.25 s and a duration of 1 s, the light is dark for one whole frame, comes on at
// full strength on the second, then falls in a straight line from 2 to 0.
TEST_F(WidgetTest, LightFadeWaitsDarkThenFadesAndDestroysItself) {
  GameObject* o = Make("Flash");
  o->SetActive(false);
  auto* light = o->AddComponent<engine::render::Light>();
  light->intensity = 2.0f;
  auto* fade = o->AddComponent<LightIntensityFade>();
  fade->delay = 0.25f;
  fade->duration = 1.0f;
  fade->finalIntensity = 0.0f;
  fade->autodestruct = true;
  o->SetActive(true);
  engine::Ref<GameObject> ref(o);
  // Dark as soon as it is switched on, without waiting for a frame; otherwise the flash would show
  // at full strength before its delay.
  EXPECT_FALSE(light->enabled());
  Frames(1, 0.125);
  EXPECT_FALSE(light->enabled());
  Frames(1, 0.125);  // the delay runs out: on again, no fading on that frame
  EXPECT_TRUE(light->enabled());
  EXPECT_FLOAT_EQ(light->intensity, 2.0f);
  Frames(5, 0.125);  // faded at 0, 0.125, ... 0.5 of the duration
  EXPECT_FLOAT_EQ(light->intensity, 1.0f);
  Frames(3, 0.125);
  // Faded at 0.875 of the duration: 2 x (1 - 0.875) = 0.25. The following frame reaches 1.0, and
  // the object goes with it.
  EXPECT_FLOAT_EQ(light->intensity, 0.25f);
  EXPECT_TRUE(ref);
  Frames(1, 0.125);
  EXPECT_FALSE(ref);
}

TEST_F(WidgetTest, AnimatedUVsScrollsTheChosenMaterialWhileTheRendererIsOn) {
  GameObject* o = Make("Water");
  auto* r = o->AddComponent<Renderer>();
  r->materials = {std::make_shared<Material>(), std::make_shared<Material>()};
  auto* uv = o->AddComponent<AnimatedUVs>();
  uv->materialIndex = 1;
  uv->uvAnimationRate = {1.0f, 0.5f};
  Frames(2, 0.25);
  EXPECT_EQ(r->materials[1]->GetTextureOffset("_MainTex"), engine::Vec2(0.5f, 0.25f));
  EXPECT_EQ(r->materials[0]->GetTextureOffset("_MainTex"), engine::Vec2());
  r->SetEnabled(false);
  Frames(2, 0.25);
  EXPECT_EQ(r->materials[1]->GetTextureOffset("_MainTex"), engine::Vec2(0.5f, 0.25f));
  r->SetEnabled(true);
  Frames(1, 0.25);
  // The scroll goes on counting while the renderer is off and just is not written to the material.
  // The offset jumps from 0.5 to 1.25: 0.5 s unseen plus this 0.25 s frame, at a rate of 1.
  EXPECT_EQ(r->materials[1]->GetTextureOffset("_MainTex"), engine::Vec2(1.25f, 0.625f));
  uv->materialIndex = 5;  // no such material: skipped
  Frames(1, 0.25);
}

TEST_F(WidgetTest, ColorChangerFollowsTheGradientOnThePhysicsClock) {
  GameObject* o = Make("Frame");
  o->SetActive(false);
  auto* a = Make("A", o)->AddComponent<Renderer>();
  auto* b = Make("B", o)->AddComponent<Renderer>();
  b->materials = {std::make_shared<Material>(), std::make_shared<Material>()};
  auto* c = o->AddComponent<ColorChanger>();
  c->lifetime = 1.0f;
  c->gradient.SetKeys({{0.0f, {0, 1, 0, 1}}, {1.0f, {0, 0, 1, 1}}});
  o->SetActive(true);
  Frames(5, 0.1);
  // One material from A's renderer, though the test assigns it none, and two from B's.
  ASSERT_EQ(c->collected().size(), 3u);
  for (const auto& m : c->collected()) {
    // Half of the 1 s lifetime, so an even mix of green and blue. The tolerance covers one 0.02 s
    // physics step more or less, which shifts the mix by 0.02.
    EXPECT_NEAR(m->color().g, 0.5f, 0.03f);
    EXPECT_NEAR(m->color().b, 0.5f, 0.03f);
  }
  Frames(10, 0.1);  // past its lifetime: holds the last colour
  const engine::Color held = a->material().color();
  EXPECT_NEAR(held.b, 1.0f, 0.03f);
  Frames(5, 0.1);
  EXPECT_EQ(a->material().color(), held);

  // Turning loop on after the run has ended must start it again; 0.2 s in, green is back to about
  // 0.8.
  c->loop = true;
  Frames(2, 0.1);  // restarts from the beginning
  EXPECT_GT(a->material().color().g, 0.7f);
}

TEST_F(WidgetTest, ColorChangerMakesItsMaterialsRedBeforeTheFirstFrame) {
  GameObject* o = Make("Frame");
  auto* r = Make("A", o)->AddComponent<Renderer>();
  auto* c = o->AddComponent<ColorChanger>();
  c->lifetime = 1.0f;
  engine::Ref<ColorChanger> keep(c);
  o->SetActive(false);
  o->SetActive(true);
  // Start has not run yet; the first frame sets red, then the empty gradient's white.
  Frames(1);
  // Being switched off and on before Start must not collect the one material twice.
  EXPECT_EQ(c->collected().size(), 1u);
  EXPECT_EQ(r->material().color(), engine::Color::White());
}

// The setting is read when the message arrives, so it has to be stored first. A value of 1 hides
// the panel by scaling it to zero, and 2 counts as shown.
TEST_F(WidgetTest, HideUIFollowsTheStoredSetting) {
  GameObject* o = Make("Panel");
  o->AddComponent<HideUI>();
  engine::StoredSettings::Current().SetInt("HIDE_UI", 1);
  o->SendMessage("RefreshHideUI");
  EXPECT_EQ(o->transform().localScale(), Vec3::Zero());
  engine::StoredSettings::Current().SetInt("HIDE_UI", 2);
  o->SendMessage("RefreshHideUI");
  EXPECT_EQ(o->transform().localScale(), Vec3::One());
  Frames(1);  // being on does nothing by itself
  EXPECT_EQ(o->transform().localScale(), Vec3::One());
}

TEST_F(WidgetTest, FillCheckerDimsThePlaceholderAndEmptyText) {
  GameObject* field = Make("Input");
  auto* label = Make("Label", field)->AddComponent<engine::ui::Label>();
  label->SetText("Enter a name");
  GameObject* o = Make("Checker");
  o->SetActive(false);
  o->AddComponent<FillChecker>()->inputField = field;
  o->SetActive(true);
  // Dimmed on being switched on, before any frame. Later changes of the text are picked up by the
  // next frame.
  EXPECT_FLOAT_EQ(label->alpha(), 0.7f);
  label->SetText("Mirae");
  Frames(1);
  EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
  label->SetText("");
  Frames(1);
  EXPECT_FLOAT_EQ(label->alpha(), 0.7f);
  label->SetText("Enter a name");
  Frames(1);
  // The placeholder's own text dims the label again although it is not empty.
  EXPECT_FLOAT_EQ(label->alpha(), 0.7f);
}

TEST_F(WidgetTest, TweenMoveScriptRestartsTheChildAtTheOriginAndSlidesItAlongX) {
  GameObject* o = Make("Clouds");
  GameObject* child = Make("Cloud", o);
  child->transform().SetLocalPosition({40, 5, 0});
  o->SetActive(false);
  auto* m = o->AddComponent<TweenMoveScript>();
  m->i_objChild = child;
  m->i_fSpeed = 100.0f;
  o->SetActive(true);
  EXPECT_EQ(child->transform().localPosition(), Vec3::Zero());
  Frames(3, 0.125);
  // 100 units a second for 0.375 s, counted from the origin and not from the 40 the child was
  // placed at.
  EXPECT_NEAR(child->transform().localPosition().x, 37.5f, 1e-4f);
  child->transform().SetLocalEulerAngles({0, 0, 90});  // its own x axis now points up
  Frames(1, 0.125);
  // The movement follows the child's own axis: after the turn, 100 x 0.125 = 12.5 goes into y and
  // x stays put.
  EXPECT_NEAR(child->transform().localPosition().x, 37.5f, 1e-3f);
  EXPECT_NEAR(child->transform().localPosition().y, 12.5f, 1e-3f);
}

TEST_F(WidgetTest, ClockCopierTakesTheParentsShaderSettings) {
  GameObject* parent = Make("Clock");
  auto* from = parent->AddComponent<Renderer>();
  from->material().SetFloat("_MultiplierAxisX", 2.0f);
  from->material().SetFloat("_MultiplierAxisY", 3.0f);
  from->material().SetFloat("_Frequency", 0.5f);
  from->material().SetFloat("_Other", 9.0f);
  GameObject* hand = Make("Hand", parent);
  auto* to = hand->AddComponent<Renderer>();
  hand->AddComponent<ClockMatPropCopier>();
  Frames(1);
  EXPECT_FLOAT_EQ(to->material().GetFloat("_MultiplierAxisX"), 2.0f);
  EXPECT_FLOAT_EQ(to->material().GetFloat("_MultiplierAxisY"), 3.0f);
  EXPECT_FLOAT_EQ(to->material().GetFloat("_Frequency"), 0.5f);
  // Settings are copied by name, so one that is not on the list stays behind.
  EXPECT_FALSE(to->material().HasFloat("_Other"));

  // A parent material without a shader gives nothing.
  GameObject* bare = Make("Bare");
  bare->AddComponent<Renderer>()->material().SetShader("");
  bare->GetComponent<Renderer>()->material().SetFloat("_Frequency", 4.0f);
  GameObject* other = Make("Hand", bare);
  auto* to2 = other->AddComponent<Renderer>();
  other->AddComponent<ClockMatPropCopier>();
  Frames(1);
  // HasFloat tells a setting that was never written from one that was copied as 0.
  EXPECT_FALSE(to2->material().HasFloat("_Frequency"));
}

// At normal speed the component must leave the particles alone, or they would be moved twice. With
// the time scale at 0 it moves them by real time, 2 x 0.25 = 0.5 s, and takes the children along.
TEST_F(WidgetTest, UnscaledParticlesMoveOnRealTimeOnlyWhileTheGameIsPaused) {
  GameObject* o = Make("Sparks");
  auto* p = o->AddComponent<engine::render::ParticleSystem>();
  auto* child = Make("More", o)->AddComponent<engine::render::ParticleSystem>();
  o->AddComponent<UnscaledTimeParticle>();
  Frames(2, 0.25);
  EXPECT_EQ(p->time(), 0.0f);
  engine::Time::SetTimeScale(0.0f);
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(p->time(), 0.5f);
  EXPECT_FLOAT_EQ(child->time(), 0.5f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(WidgetTest, AutoSpinePlayPlaysItsAnimationOnceEachTimeItIsShown) {
  std::string error;
  auto data = engine::figure::SkeletonData::Parse(R"({"skins": ["default"], "animations": {"idle": {"duration": 1.0},
      "open": {"duration": 0.5}}})",
                                                  &error);
  ASSERT_TRUE(data) << error;
  GameObject* o = Make("Chest");
  o->SetActive(false);
  auto* figure = Make("Figure", o)->AddComponent<engine::figure::Figure>();
  figure->SetSkeleton(data);
  auto* play = o->AddComponent<AutoSpinePlay>();
  play->m_strAnimation = "open";
  // Another animation already loops on track 1, so the check on track 0 finds what being shown has
  // started.
  figure->SetAnimation(1, "idle", true);
  o->SetActive(true);
  EXPECT_EQ(play->figure(), figure);
  ASSERT_NE(figure->GetCurrent(0), nullptr);
  EXPECT_EQ(figure->GetCurrent(0)->animation, "open");
  EXPECT_FALSE(figure->GetCurrent(0)->loop);
  // 0.8 s runs past the 0.5 s animation, so a time of 0 after the next showing can only come from
  // a fresh start.
  Frames(40, kStep);
  o->SetActive(false);
  o->SetActive(true);
  ASSERT_NE(figure->GetCurrent(0), nullptr);
  EXPECT_EQ(figure->GetCurrent(0)->time, 0.0);
}

TEST_F(WidgetTest, AutoRotateTurnsByItsRatePerSecond) {
  GameObject* o = Make("Gear");
  o->AddComponent<AutoRotate>()->rotation = {0, 0, 90};
  Frames(2, 0.25);
  // 90 degrees a second for 0.5 s.
  EXPECT_NEAR(o->transform().localEulerAngles().z, 45.0f, 1e-3f);
}

TEST(SmoothingTest, ApproachesWithoutOvershootAndStandsStillOnAnEmptyFrame) {
  float v = 0.0f;
  float x = 0.0f;
  float last = 0.0f;
  for (int i = 0; i < 120; ++i) {
    // The velocity v is passed by reference and carries over from call to call, so the same
    // variable must be used for the whole movement. 120 frames make 2 s, five times the 0.4 s
    // smoothing time.
    x = engine::tween::SmoothDamp(x, 1.0f, v, 0.4f, 1.0f / 60.0f);
    EXPECT_LE(x, 1.0f);
    EXPECT_GE(x, last);
    last = x;
  }
  EXPECT_GT(x, 0.99f);
  float v2 = 0.3f;
  // A frame of zero length must give back the value and leave the velocity as it was, so that
  // movement resumes smoothly; dividing by the frame time here would spoil both.
  EXPECT_EQ(engine::tween::SmoothDamp(0.5f, 1.0f, v2, 0.4f, 0.0f), 0.5f);
  EXPECT_EQ(v2, 0.3f);
  float v3 = 0.0f;
  // Resting on the goal with no velocity is compared exactly: no drift may creep in.
  EXPECT_EQ(engine::tween::SmoothDamp(1.0f, 1.0f, v3, 0.4f, 0.02f), 1.0f);
  EXPECT_EQ(v3, 0.0f);
}

}  // namespace
}  // namespace widgettest
