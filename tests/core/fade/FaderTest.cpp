// The scene fade: cover up on real time, the target loads behind it, the cover goes away and
// the fader is destroyed.
#include <gtest/gtest.h>

#include "core/fade/Fader.h"
#include "core/fade/Initiate.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace {

struct FaderTest : ::testing::Test {
  void SetUp() override {
    engine.scenes().Register("SplashScene", [] { engine::GameObject::Create("splash"); });
    engine.scenes().Register("LobbyScene", [] { engine::GameObject::Create("lobby"); });
    engine.scenes().LoadScene("SplashScene");
  }
  engine::Engine engine{engine::EngineOptions{.frameLength = 0.02}};
};

TEST_F(FaderTest, FadesOutLoadsTheSceneFadesInAndGoesAway) {
  engine::Ref<Fader> fader(Initiate::Fade("LobbyScene", engine::Color::Black(), 2.0f, 2.0f));
  ASSERT_TRUE(fader);
  EXPECT_EQ(fader->gameObject().name(), "Fader");
  EXPECT_TRUE(fader->start);
  engine.Frame();  // Start: kept across the change, the load begins
  EXPECT_TRUE(fader->gameObject().IsPersistent());
  const float afterOne = fader->alpha;
  EXPECT_GT(afterOne, 0.0f);
  EXPECT_LT(afterOne, 1.0f);  // damping 2 rises visibly
  engine.Frame();             // the scene activates at the end of this frame
  EXPECT_NE(engine::GameObject::Find("lobby"), nullptr);
  EXPECT_TRUE(fader->isFadeIn);
  for (int i = 0; i < 400 && fader; ++i) engine.Frame();
  EXPECT_FALSE(fader);  // destroyed once the cover is gone
}

TEST_F(FaderTest, StrongDampingCoversInOneFrameAndRealTimeDrivesItAtTimeScaleZero) {
  engine::Time::SetTimeScale(0.0f);
  engine::Ref<Fader> fader(Initiate::Fade("LobbyScene", engine::Color::Black(), 10.0f, 100.0f));
  engine.Frame();
  EXPECT_GE(fader->alpha, 1.0f);  // 100 x 0.02 s clamps to the target at once
  engine.Frame();
  for (int i = 0; i < 200 && fader; ++i) engine.Frame();
  EXPECT_FALSE(fader);
}

}  // namespace
