// The physics step, time scale and frame times.
#include <gtest/gtest.h>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class StepCounter : public Component {
  ENGINE_COMPONENT(StepCounter, Component)
 public:
  int steps = 0;
  // Adding a float step 500 times gathers rounding error, which is why the total is compared with
  // a tolerance.
  float gameTime = 0.0f;  // counted the way the battle counts it
  float seenDelta = 0.0f;

 protected:
  void FixedUpdate() override {
    ++steps;
    gameTime += Time::fixedDeltaTime();
    seenDelta = Time::deltaTime();
  }
};

TEST(TimeTest, ThirtyFramesASecondWithTheDefaultStepGiveFiftyStepsPerSecond) {
  Engine engine{EngineOptions{.frameLength = 1.0 / 30.0}};
  auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
  for (int second = 1; second <= 10; ++second) {
    for (int f = 0; f < 30; ++f) engine.Frame();
    // A frame of 1/30 s holds about 1.67 steps of 0.02 s, so the remainder has to carry over
    // between frames; checking after each second shows any drift early.
    EXPECT_EQ(c->steps, 50 * second) << "after " << second << " s";
  }
  EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);  // deltaTime reads the step length inside a step
  EXPECT_NEAR(c->gameTime, 10.0f, 1e-4f);
}

TEST(TimeTest, SlowMotionScalesStepsByTimeScaleAndStepLength) {
  // At time scale 0.2 with a 0.004 s step there are still 50 steps per real second.
  Engine engine{EngineOptions{.frameLength = 1.0 / 30.0}};
  auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetTimeScale(0.2f);
  Time::SetFixedDeltaTime(0.2f * 0.02f);
  for (int f = 0; f < 300; ++f) engine.Frame();
  // 300 frames are 10 real seconds, or 2 s of game time at scale 0.2, and 2 / 0.004 = 500 steps;
  // one step either way is allowed for rounding at the last frame.
  EXPECT_NEAR(c->steps, 500, 1);
  EXPECT_NEAR(Time::time(), 2.0f, 1e-3f);
  EXPECT_NEAR(Time::unscaledTime(), 10.0f, 1e-3f);
}

TEST(TimeTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  Engine engine{EngineOptions{.frameLength = 0.05}};
  auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetTimeScale(0.0f);
  // One second passes in frames of 0.05 s, but scaled by zero they add no game time, so no step
  // ever falls due.
  engine.RunFor(1.0);
  EXPECT_EQ(c->steps, 0);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
  EXPECT_EQ(Time::time(), 0.0f);
}

TEST(TimeTest, LongFrameIsClampedForGameTimeOnly) {
  Engine engine;
  // The 2 s are passed in directly: deltaTime is cut to the maximum while the unscaled delta keeps
  // the full length.
  engine.Step(2.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST(TimeTest, HeadlessFrameLengthFollowsTheTargetFrameRate) {
  Engine engine;
  EXPECT_DOUBLE_EQ(engine.frameLength(), 1.0 / 60.0);
  Time::SetTargetFrameRate(30);
  // The new rate shows in the frame length at once, with no frame run in between.
  EXPECT_DOUBLE_EQ(engine.frameLength(), 1.0 / 30.0);
}

}  // namespace
