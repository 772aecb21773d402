// Scene tweens (completion by name, time scale, real time, paths, stop by name) and UI tweens
// (finish callbacks, reverse, groups).
#include "UiFixture.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/tween/SceneTween.h"
#include "engine/tween/Smoothing.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

namespace engine::tween {
namespace {

// Stands in for game code that tweens reach by name: a test adds it to an object, names one of its
// methods in TweenArgs, then reads what was recorded. The two time fields hold -1 until the first
// completion, a value neither clock is expected to give, and a later completion overwrites them.
class CompletionCounter : public Component {
  ENGINE_COMPONENT(CompletionCounter, Component)
 public:
  // These strings are what the tests write in onComplete and onUpdate, so a renamed method has to
  // change here and there together.
  static void Bind(ClassBinder<CompletionCounter>& b) {
    b.Method("CompleteTween", &CompletionCounter::CompleteTween);
    b.Method("OnValue", &CompletionCounter::OnValue);
  }
  void CompleteTween() {
    // Both clocks are kept because they part as soon as the time scale is not 1: a one-second
    // tween at scale 0.5 ends at 1 on the scaled clock and 2 on the real one.
    ++calls;
    at = Time::time();
    realAt = Time::realtimeSinceStartup();
  }
  void OnValue(float v) { values.push_back(v); }
  int calls = 0;
  float at = -1, realAt = -1;
  std::vector<float> values;
};

using ui::testing::UiTest;

// The last field is the real time a one-second tween needs: 1 / timeScale when it follows the
// scale (0.5 gives 2.0), and 1.0 at whatever scale when realTime is set.
struct TimeCase {
  float timeScale;
  bool realTime;
  float realSecondsToEnd;
};

// Googletest builds a new fixture for each parameter, and UiTest makes its engine in the
// constructor, so each TimeCase runs in an engine of its own.
class SceneTweenTimeTest : public UiTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SceneTweenTimeTest, CompletionMethodCalledOnceOnTime) {
  const TimeCase c = GetParam();
  GameObject* potion = GameObject::Create("Potion");
  auto* counter = potion->AddComponent<CompletionCounter>();
  Time::SetTimeScale(c.timeScale);
  TweenArgs args;
  args.time = 1.0f;
  args.ease = Ease::EaseInSine;
  args.ignoreTimeScale = c.realTime;
  args.onComplete = "CompleteTween";
  Tweens::MoveTo(potion, {4, 2, 0}, args);
  // Frames of 0.05 s of real time.
  const int framesToEnd = static_cast<int>(std::lround(c.realSecondsToEnd / 0.05f));
  // Stops one frame short of the end, so that the single frame after it proves the call comes
  // neither early nor late.
  Frames(framesToEnd - 1, 0.05);
  EXPECT_EQ(counter->calls, 0);
  EXPECT_LT(potion->transform().position().x, 4.0f);
  Frames(1, 0.05);
  EXPECT_EQ(counter->calls, 1);
  EXPECT_NEAR(counter->realAt, c.realSecondsToEnd, 1e-4);
  EXPECT_EQ(potion->transform().position(), Vec3(4, 2, 0));
  // Another full second shows that the finished tween is gone from the object and does not call
  // its method again.
  Frames(20, 0.05);
  EXPECT_EQ(counter->calls, 1);
  EXPECT_EQ(Tweens::Count(potion), 0);
  // A failed EXPECT does not leave the test, so the scale is put back even when a check above
  // fails.
  Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SceneTweenTimeTest,
                         ::testing::Values(TimeCase{1.0f, false, 1.0f}, TimeCase{0.5f, false, 2.0f},
                                           TimeCase{0.0f, true, 1.0f}, TimeCase{0.5f, true, 1.0f}));

TEST_F(UiTest, ScaledTweenStandsStillAtTimeScaleZero) {
  GameObject* o = GameObject::Create("Still");
  auto* counter = o->AddComponent<CompletionCounter>();
  Time::SetTimeScale(0.0f);
  TweenArgs args;
  args.time = 0.5f;
  args.onComplete = "CompleteTween";
  Tweens::MoveTo(o, {1, 0, 0}, args);
  // Three real seconds, six times the tween's length, so a tween that ran on real time by mistake
  // would have ended long before.
  Frames(60, 0.05);
  EXPECT_EQ(counter->calls, 0);
  EXPECT_EQ(o->transform().position(), Vec3());
  Time::SetTimeScale(1.0f);
}

TEST_F(UiTest, DelayCompletionTargetAndParameters) {
  GameObject* o = GameObject::Create("Mover");
  GameObject* target = GameObject::Create("Controller");
  auto* counter = target->AddComponent<CompletionCounter>();
  TweenArgs args;
  args.time = 0.5f;
  args.delay = 0.5f;
  args.onComplete = "CompleteTween";
  // The moved object has no CompletionCounter, so the count can rise only if the method is looked
  // up on this target.
  args.onCompleteTarget = target;
  Tweens::MoveTo(o, {0, 3, 0}, args);
  // Ten frames use up the 0.5 s delay, nine more reach 0.95 s, and the twentieth ends the tween at
  // 0.5 + 0.5 = 1.0 s.
  Frames(10, 0.05);
  EXPECT_NEAR(o->transform().position().y, 0.0f, 1e-4f);  // waited out the delay only
  Frames(9, 0.05);
  EXPECT_EQ(counter->calls, 0);
  Frames(1, 0.05);
  EXPECT_EQ(counter->calls, 1);
  EXPECT_NEAR(counter->at, 1.0f, 1e-4f);
}

TEST_F(UiTest, PathGoesThroughItsPointsFromWhereTheObjectIs) {
  GameObject* o = GameObject::Create("Potion");
  o->transform().SetPosition({-1, 0, 0});
  std::vector<Vec3> seen;
  TweenArgs args;
  args.time = 1.0f;
  args.moveToPath = false;
  // Reads the position at the moment of the call, which checks that the end position is set before
  // the completion function runs.
  args.onCompleteFn = [&] { seen.push_back(o->transform().position()); };
  Tweens::MoveAlongPath(o, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, args);
  Frames(2, 0.25);
  EXPECT_NEAR(o->transform().position().x, 1.0f, 1e-4f);  // the middle point at half time
  EXPECT_NEAR(o->transform().position().y, 2.0f, 1e-4f);
  Frames(2, 0.25);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], Vec3(2, 0, 0));

  // With "move to start first" the current position is the path's first point.
  o->transform().SetPosition({-2, 0, 0});
  args.moveToPath = true;
  args.onCompleteFn = nullptr;
  Tweens::MoveAlongPath(o, {{0, 0, 0}, {2, 0, 0}}, args);
  // The path is now -2, 0, 2, so a quarter of the time is about half of the first leg, x = -1. The
  // wide tolerance leaves room for the shape of the curve.
  Frames(1, 0.25);
  EXPECT_NEAR(o->transform().position().x, -1.0f, 0.2f);
}

// A rotation turns the short way round: the camera's turn back from a yaw of -10 (read back as
// 350) to 0 passes 355, not 175.
TEST_F(UiTest, RotationTurnsTheShortWayRound) {
  // The third number is the yaw expected at half time, written in the 0 to 360 range: 350 to 10
  // turns by +20, so it passes 360, which is 0.
  struct Case {
    float from, to, half;
  };
  for (const Case& c : {Case{-10.0f, 0.0f, 355.0f}, Case{0.0f, -10.0f, 355.0f}, Case{350.0f, 10.0f, 0.0f},
                        Case{10.0f, 350.0f, 0.0f}, Case{0.0f, 90.0f, 45.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
    GameObject* o = GameObject::Create("CameraContainer");
    o->transform().SetLocalEulerAngles({0.0f, c.from, 0.0f});
    TweenArgs args;
    args.time = 1.0f;
    args.isLocal = true;
    Tweens::RotateTo(o, {0.0f, c.to, 0.0f}, args);
    Frames(2, 0.25);
    const float yaw = o->transform().localEulerAngles().y;
    // Compares angles around the circle, as 359.99 and 0 are neighbours: 359.99 - 0 + 540 =
    // 899.99, the remainder by 360 is 179.99, and less 180 that is -0.01. A plain difference would
    // fail here.
    EXPECT_NEAR(std::fmod(yaw - c.half + 540.0f, 360.0f) - 180.0f, 0.0f, 0.05f) << "at half time " << yaw;
    Frames(2, 0.25);
    EXPECT_NEAR(std::fmod(o->transform().localEulerAngles().y - c.to + 540.0f, 360.0f) - 180.0f, 0.0f, 0.05f);
    GameObject::Destroy(o);
  }
}

// The short turn between two angles is the remainder after whole turns brought within half a
// turn, to the bit: a difference under a turn (a zero keeping its sign), one of a turn or more
// either way, and ones that are not finite.
TEST(DeltaAngle, IsTheShortTurnOfTheRemainderToTheBit) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float current, target;
  } cases[] = {
      {0.0f, 0.0f},       {0.0f, -0.0f},     {-0.0f, 0.0f},         {350.0f, 0.0f},  {0.0f, 350.0f}, {10.0f, 190.0f},
      {190.0f, 10.0f},    {0.0f, 180.0f},    {0.0f, -180.0f},       {0.1f, 359.99f}, {0.0f, 360.0f}, {360.0f, 0.0f},
      {0.0f, 359.99997f}, {-400.0f, 400.0f}, {0.0f, 720.5f},        {1e6f, -3.25f},  {12.5f, 12.5f}, {-0.0f, -0.0f},
      {0.0f, inf},        {inf, 0.0f},       {0.0f, std::nanf("")},
  };
  // The remainder lies strictly between -360 and 360 with the sign of the difference, so one
  // correction is enough: 0 to 350 gives 350, then -10. Exactly 180 or -180 stays as it is because
  // both comparisons are strict, and an infinite difference gives NaN, which passes both
  // untouched.
  auto reference = [](float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
  };
  for (const auto& [current, target] : cases) {
    const float got = DeltaAngle(current, target), want = reference(current, target);
    // Bits are compared because == holds 0 and -0 equal. NaN is let through separately, since its
    // bits may differ between two correct results.
    EXPECT_TRUE(std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(want) ||
                (std::isnan(got) && std::isnan(want)))
        << current << " to " << target << ": " << got << ", not " << want;
    EXPECT_TRUE(std::isnan(want) || (want >= -180.0f && want <= 180.0f)) << current << " to " << target;
  }
}

TEST_F(UiTest, StopByNameAndRunningName) {
  GameObject* o = GameObject::Create("Camera");
  auto* counter = o->AddComponent<CompletionCounter>();
  TweenArgs shake;
  shake.name = "shake";
  shake.time = 1.0f;
  shake.ignoreTimeScale = true;
  shake.onComplete = "CompleteTween";
  Tweens::ShakePosition(o, {0.3f, 0.3f, 0}, shake);
  EXPECT_EQ(Tweens::RunningName(o), "shake");
  Frames(5, 0.05);
  // A name that does not match must leave the running tween alone.
  Tweens::StopByName(o, "other");
  EXPECT_EQ(Tweens::Count(o), 1);
  Tweens::StopByName(o, "shake");
  // Two seconds, well past the shake's one, so a tween that was still alive would have completed
  // by now.
  Frames(40, 0.05);
  EXPECT_EQ(counter->calls, 0);  // stopped tweens do not complete
  EXPECT_EQ(Tweens::RunningName(o), "");
}

TEST_F(UiTest, ValueTweenCallsItsUpdateMethodEachStep) {
  GameObject* o = GameObject::Create("Gauge");
  auto* counter = o->AddComponent<CompletionCounter>();
  TweenArgs args;
  args.time = 0.4f;
  args.onUpdate = "OnValue";
  Tweens::ValueTo(o, 0.0f, 100.0f, args);
  // Four frames of 0.1 s fill the 0.4 s and give exactly four calls: none for the start value, and
  // the last one carries the end value.
  Frames(4, 0.1);
  ASSERT_EQ(counter->values.size(), 4u);
  EXPECT_NEAR(counter->values[1], 50.0f, 1e-3f);
  EXPECT_FLOAT_EQ(counter->values.back(), 100.0f);
}

TEST(Easing, CurvesHaveFixedEndsAndShapes) {
  for (Ease e : {Ease::Linear, Ease::EaseInSine, Ease::EaseOutSine, Ease::EaseInOutSine, Ease::EaseInCubic,
                 Ease::EaseOutCubic, Ease::EaseInOutCubic, Ease::EaseInQuad, Ease::EaseOutQuad}) {
    // The ends are compared exactly, not nearly: a tween has to start and land on its given values
    // without a leftover error.
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
  }
  // Worked values: 0.5 cubed is 0.125 and the ease-out mirrors it as 1 - 0.125 = 0.875; the in-out
  // cubic at a quarter is 4 * 0.25 cubed = 0.0625; the sine is 1 - cos(45 degrees) = 0.29289.
  EXPECT_FLOAT_EQ(Evaluate(Ease::EaseInCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::EaseInQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::EaseOutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::EaseOutCubic, 0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::EaseInOutCubic, 0.25f), 0.0625f);
  EXPECT_NEAR(Evaluate(Ease::EaseInSine, 0.5f), 0.29289f, 1e-4f);
}

TEST_F(UiTest, UiTweenFinishesOnceForwardAndBack) {
  GameObject* root = GameObject::Create("Banner");
  root->AddComponent<ui::UICamera>();
  GameObject* o = GameObject::Create("Sprite", root);
  auto* sprite = o->AddComponent<ui::Sprite>();
  auto* tw = o->AddComponent<ui::TweenAlpha>();
  tw->from = 0.0f;
  tw->to = 1.0f;
  tw->duration = 0.5f;
  int finished = 0;
  tw->AddOnFinished([&] { ++finished; });
  Time::SetTimeScale(0.0f);  // UI tweens run on real time by default
  Frames(5, 0.05);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-4f);
  Frames(5, 0.05);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
  // The tween switches itself off at its end, so the five frames that follow must not count a
  // second finish.
  EXPECT_FALSE(tw->enabled());
  Frames(5, 0.05);
  EXPECT_EQ(finished, 1);
  // The callback added once stays registered: the same one counts the end of the way back, where
  // alpha is again the from value.
  tw->PlayReverse();
  Frames(10, 0.05);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
  Time::SetTimeScale(1.0f);
}

TEST_F(UiTest, PlayAllUnderAnObjectByGroup) {
  GameObject* root = GameObject::Create("Popup");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  auto* ta = a->AddComponent<ui::TweenScale>();
  auto* tb = b->AddComponent<ui::TweenPosition>();
  ta->to = {2, 2, 2};
  ta->tweenGroup = 1;
  tb->to = {0, 100, 0};
  tb->tweenGroup = 2;
  // Both are switched off first, so that only PlayAll can be what starts them.
  ta->SetEnabled(false);
  tb->SetEnabled(false);
  // Group 2 belongs to B alone, which sits two levels below the root, so this also checks that the
  // search goes deeper than direct children.
  ui::UITweener::PlayAll(root, true, 2);
  EXPECT_FALSE(ta->enabled());
  EXPECT_TRUE(tb->enabled());
  // Without a group the call takes in both tweens, whatever their group numbers.
  ui::UITweener::PlayAll(root, true);
  Frames(1, 1.0);
  EXPECT_EQ(a->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(b->transform().localPosition(), Vec3(0, 100, 0));
}

TEST_F(UiTest, TweenWidthAndColor) {
  GameObject* o = GameObject::Create("Bar");
  auto* s = o->AddComponent<ui::Sprite>();
  s->SetWidth(100);
  // Begin is given only the end value and starts from what the sprite has: halfway from 100 to 300
  // is 200, and green halfway from 1 to 0 is 0.5.
  ui::TweenWidth::Begin(o, 1.0f, 300);
  ui::TweenColor::Begin(o, 1.0f, Color(1, 0, 0, 1));
  Frames(1, 0.5);
  EXPECT_EQ(s->width(), 200);
  EXPECT_FLOAT_EQ(s->color().g, 0.5f);
}

}  // namespace
}  // namespace engine::tween

namespace engine::tween {
namespace {

// The tweens' frame hook is added once per engine: a tween made after the hook's marker object
// went (a test clearing every object) still moves at its own pace, not twice as fast.
TEST_F(UiTest, TweensAdvanceOncePerFrameAfterTheirMarkerIsGone) {
  GameObject* first = GameObject::Create("First");
  // A linear ease makes x equal to the share of time passed, so the pace can be read straight from
  // the position.
  Tweens::MoveTo(first, {1, 0, 0}, TweenArgs{.time = 1.0f, .ease = Ease::Linear});
  Frames(2, 0.1);
  if (GameObject* marker = GameObject::Find("TweenDriver")) GameObject::Destroy(marker);
  GameObject* second = GameObject::Create("Second");
  Tweens::MoveTo(second, {1, 0, 0}, TweenArgs{.time = 1.0f, .ease = Ease::Linear});
  // Five frames of 0.1 s should give x = 0.5; with the hook added twice each frame would count
  // double and x would reach 1.
  Frames(5, 0.1);
  EXPECT_NEAR(second->transform().position().x, 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine::tween
