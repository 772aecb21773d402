/*
 * Keeps two rewarded-video slots loading, shows the first loaded one and passes an earned reward
 * to its receiver from Update in a later frame.
 */
#include "net/services/CVideoAdsManager.h"

#include "engine/time/Time.h"
#include "net/services/PlatformServices.h"

namespace {
services::IRewardedVideo& Video() { return services::PlatformServices::Current().video(); }
}  // namespace

void CVideoAdsManager::Awake() {
  CSingletonGameObj::Awake();
  IsAdsReady();
}

bool CVideoAdsManager::IsAdsReady() {
  bool ready = false;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (Video().IsLoaded(slot)) {
      ready = true;
    } else {
      // A slot that starts loading here does not count as ready in this call.
      Video().Load(slot);
    }
  }
  return ready;
}

void CVideoAdsManager::ShowAd(engine::GameObject* objReceiver, const std::string& strMethod) {
  int slot = 0;
  while (slot < kSlots && !Video().IsLoaded(slot)) ++slot;
  if (slot == kSlots) return;
  services::PlatformServices::Current().analytics().Event(kAdViewEvent, {{"slot", std::to_string(slot + 1)}});
  // References rather than raw pointers, since either object may be destroyed while the video
  // plays.
  engine::Ref<engine::GameObject> receiver(objReceiver);
  engine::Ref<CVideoAdsManager> self(this);
  Video().Show(slot, [self, receiver, strMethod](bool rewarded) {
    if (!rewarded || !self) return;
    self->m_rewards.push_back({receiver, strMethod, engine::Time::frameCount()});
  });
  // The used slot loads its next video.
  Video().Load(slot);
}

void CVideoAdsManager::Update() {
  const std::uint64_t frame = engine::Time::frameCount();
  std::vector<Reward> due;
  std::erase_if(m_rewards, [&](Reward& r) {
    // A reward earned in this frame waits for the next one.
    if (r.frame >= frame) return false;
    due.push_back(std::move(r));
    return true;
  });
  // Due rewards have already left m_rewards, so a called method can show another video without
  // disturbing this loop.
  for (const Reward& r : due)
    if (engine::GameObject* target = r.receiver.Get(); target && !r.method.empty()) target->SendMessage(r.method);
}
