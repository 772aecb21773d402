// The prologue: pictures, music and funnel step on its first frame, the pictures in turn, the
// held fast-forward, skipping, and the end in "JoinScene".
#include <vector>

#include "engine/audio/Audio.h"
#include "net/services/CSDKManager.h"
#include "startup/CIntroManager.h"
#include "startup/SceneFixture.h"

namespace {

class IntroSceneTest : public scenetest::SceneTest {
 protected:
  IntroSceneTest() {
    RegisterIntroScene(engine().scenes());
    engine().scenes().Register("JoinScene", [] { engine::GameObject::Create("join"); });
    engine().scenes().LoadScene("IntroScene");
    intro = engine::GameObject::FindObjectOfType<CIntroManager>();
  }

  bool InJoinScene() const { return engine::GameObject::Find("join") != nullptr; }
  // Real seconds until "JoinScene" is in.
  float SecondsToJoin() {
    const float began = engine::Time::realtimeSinceStartup();
    EXPECT_TRUE(FramesUntil([this] { return InJoinScene(); }, 5000));
    return engine::Time::realtimeSinceStartup() - began;
  }
  engine::Vec2 PositionOf(engine::GameObject* o) const {
    const engine::Vec3 p = o->transform().position();
    return {p.x, p.y};
  }

  CIntroManager* intro = nullptr;
};

TEST_F(IntroSceneTest, FirstFramePutsThePicturesStartsTheMusicAndAdvancesTheFunnel) {
  ASSERT_NE(intro, nullptr);
  Frames(1);
  const char* names[] = {"prologue_01", "prologue_02", "prologue_03", "prologue_up"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(intro->texture(i)->textureName(), names[i]);
  EXPECT_EQ(CSoundManager::Instance().CurrentBGMName(), "PVP_Bgm");
  ASSERT_NE(CSoundManager::Instance().MusicSource(), nullptr);
  EXPECT_TRUE(CSoundManager::Instance().MusicSource()->loop);
  EXPECT_EQ(audio().currentMusic(), "PVP_Bgm");
  EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::SECOND), 5);
}

TEST_F(IntroSceneTest, PicturesComeInTurnAndTheEndOpensJoinScene) {
  Frames(1);
  EXPECT_TRUE(intro->texture(0)->gameObject().activeSelf());
  EXPECT_FALSE(intro->texture(1)->gameObject().activeSelf());
  engine().RunFor(CIntroManager::kPictureSeconds + 0.1);
  EXPECT_FALSE(intro->texture(0)->gameObject().activeSelf());
  EXPECT_TRUE(intro->texture(1)->gameObject().activeSelf());
  const float seconds = SecondsToJoin();
  EXPECT_NEAR(seconds, 3 * CIntroManager::kPictureSeconds - 0.1f, 0.2f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "JoinScene");
}

TEST_F(IntroSceneTest, HoldingFastForwardPlaysFiveTimesFasterAndReleasingReturnsToNormal) {
  Frames(1);
  const engine::Vec2 fast = PositionOf(intro->fastButton());
  driver().Press(fast);
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), CIntroManager::kFastTimeScale);
  engine().RunFor(1.0);  // five seconds of prologue: the second picture is on
  EXPECT_TRUE(intro->texture(1)->gameObject().activeSelf());
  driver().Release(fast);
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Held to the end: the whole prologue in a fifth of its time, and the next scene at speed 1.
  driver().Press(fast);
  const float seconds = SecondsToJoin();
  EXPECT_LT(seconds, (4 * CIntroManager::kPictureSeconds - 5.0f) / CIntroManager::kFastTimeScale + 0.2f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(IntroSceneTest, SkippingOpensJoinSceneAtOnceWithTheMusicStillPlaying) {
  Frames(2);
  driver().Click(PositionOf(intro->skipButton()));
  Frames(1);  // the click is handled and the scene changes at the end of this frame
  EXPECT_TRUE(InJoinScene());
  EXPECT_EQ(engine().scenes().activeSceneName(), "JoinScene");
  ASSERT_NE(CSoundManager::Instance().MusicSource(), nullptr);
  EXPECT_TRUE(CSoundManager::Instance().MusicSource()->isPlaying());
  EXPECT_EQ(audio().currentMusic(), "PVP_Bgm");
}

}  // namespace
