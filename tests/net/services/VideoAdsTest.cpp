// Rewarded videos: the reward arrives by name on the next frame, only for a watched video,
// and never without a loaded one; the slots start loading when the manager is made.
#include "ServicesFixture.h"
#include "net/services/CVideoAdsManager.h"

using namespace servicetest;

namespace {

class Rewarded : public engine::Component {
  ENGINE_COMPONENT(Rewarded, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Rewarded>& b) { b.Method("OnReward", &Rewarded::OnReward); }
  void OnReward() { ++rewards; }
  int rewards = 0;
};

class VideoAdsTest : public ServicesTest {
 protected:
  VideoAdsTest() {
    video_ = Use<services::StandInRewardedVideo>(platform().m_video);
    receiver_ = engine::GameObject::Create("Screen")->AddComponent<Rewarded>();
  }
  void Frame() { engine_->Step(1.0 / 60.0); }
  services::StandInRewardedVideo* video_ = nullptr;
  Rewarded* receiver_ = nullptr;
};

TEST_F(VideoAdsTest, TheRewardComesOnTheNextFrameOnce) {
  // The manager starts loading both slots as it is made: the first screen that offers a
  // video (a free summon) finds one ready.
  CVideoAdsManager& ads = CVideoAdsManager::Instance();
  EXPECT_EQ(Calls("video"), (std::vector<std::string>{"Load(0)", "Load(1)"})) << "loading before any ask";
  ASSERT_TRUE(ads.IsAdsReady());
  ads.ShowAd(&receiver_->gameObject(), "OnReward");
  EXPECT_EQ(receiver_->rewards, 0) << "not inside ShowAd";
  Frame();
  EXPECT_EQ(receiver_->rewards, 1);
  Frame();
  Frame();
  EXPECT_EQ(receiver_->rewards, 1);
  EXPECT_EQ(Calls("video"), (std::vector<std::string>{"Load(0)", "Load(1)", "Show(0)", "Load(0)"}));
  EXPECT_EQ(Calls("analytics"), std::vector<std::string>{"Event(ad_view, slot=1)"});
}

// A screen that asks for the video from its own update.
class Asker : public engine::Component {
  ENGINE_COMPONENT(Asker, engine::Component)
 public:
  Rewarded* target = nullptr;
  bool asked = false;
  void Update() override {
    if (asked) return;
    asked = true;
    CVideoAdsManager::Instance().ShowAd(&target->gameObject(), "OnReward");
  }
};

TEST_F(VideoAdsTest, AnAdShownDuringAFrameRewardsInTheFollowingFrame) {
  // The screen updates before the manager in the frame it asks, so a reward earned there must
  // still wait for the next frame.
  auto* asker = engine::GameObject::Create("Asker")->AddComponent<Asker>();
  asker->target = receiver_;
  CVideoAdsManager::Instance().IsAdsReady();
  Frame();
  EXPECT_TRUE(asker->asked);
  EXPECT_EQ(receiver_->rewards, 0);
  Frame();
  EXPECT_EQ(receiver_->rewards, 1);
}

TEST_F(VideoAdsTest, NoRewardWithoutAWatchedVideo) {
  struct Case {
    const char* name;
    bool ready, grants;
  } cases[] = {{"no video loads", false, true}, {"closed before the reward", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    video_ = Use<services::StandInRewardedVideo>(platform().m_video);
    video_->ready = c.ready;
    video_->grantsReward = c.grants;
    CVideoAdsManager::Instance().IsAdsReady();
    EXPECT_EQ(CVideoAdsManager::Instance().IsAdsReady(), c.ready);
    CVideoAdsManager::Instance().ShowAd(&receiver_->gameObject(), "OnReward");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(receiver_->rewards, 0);
    EXPECT_EQ(CVideoAdsManager::Instance().PendingRewards(), 0u);
  }
}

TEST_F(VideoAdsTest, AReceiverGoneOrWithoutTheMethodHearsNothing) {
  CVideoAdsManager& ads = CVideoAdsManager::Instance();
  ads.IsAdsReady();
  ads.ShowAd(&receiver_->gameObject(), "OnReward");
  engine::GameObject::Destroy(&receiver_->gameObject());
  ads.IsAdsReady();
  ads.ShowAd(nullptr, "OnReward");
  auto* other = engine::GameObject::Create("Other")->AddComponent<Rewarded>();
  ads.IsAdsReady();
  ads.ShowAd(&other->gameObject(), "NoSuchMethod");
  Frame();
  Frame();
  EXPECT_EQ(other->rewards, 0);
  EXPECT_EQ(ads.PendingRewards(), 0u);
}

}  // namespace
