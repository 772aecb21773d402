// Rewarded videos: two slots, kept loading. ShowAd plays a loaded video (slot 1 first) and,
// once the player has earned the reward, calls the receiver's method by name on the next
// frame (a receiver without it, or one destroyed meanwhile, hears nothing); a video closed
// without the reward calls nothing. Scene-object singleton.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/CSingletonGameObj.h"

class CVideoAdsManager : public CSingletonGameObj<CVideoAdsManager> {
  ENGINE_COMPONENT(CVideoAdsManager, CSingletonGameObj<CVideoAdsManager>)
 public:
  static constexpr int kSlots = 2;
  // The analytics event of every video shown.
  static constexpr const char* kAdViewEvent = "ad_view";

  // True when a slot holds a loaded video; empty slots start loading.
  bool IsAdsReady();
  // Shows a loaded video; nothing when none is loaded.
  void ShowAd(engine::GameObject* objReceiver, const std::string& strMethod);

  std::size_t PendingRewards() const { return m_rewards.size(); }

 protected:
  // At its creation the manager starts loading both slots, so the first video a screen offers
  // (a free summon, a retry) is there when asked for.
  void Awake() override;
  void Update() override;

 private:
  struct Reward {
    engine::Ref<engine::GameObject> receiver;
    std::string method;
    std::uint64_t frame;  // the frame it was earned in
  };
  std::vector<Reward> m_rewards;  // earned, waiting for the next frame
};
