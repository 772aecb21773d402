// The Linux stand-ins of the device services: each records every call in the ServiceLog and
// answers neutrally. A few carry switches tests and demos set: whether the games service and
// the offer wall are connected, which placements have content, whether rewarded videos load
// and grant their reward. No remote push and no in-app web content exist on Linux.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "net/services/PlatformServices.h"

namespace services {

class StandInPush : public IPushService {
 public:
  void Start(const std::string& appId) override;
  void SetTag(const std::string& key, const std::string& value) override;
};

class StandInLocalNotifications : public ILocalNotifications {
 public:
  void Schedule(const LocalNotification& n) override;
  void CancelAll() override;
  // What the device holds now: scheduled and not cancelled.
  std::vector<LocalNotification> scheduled;
};

class StandInNativeBridge : public INativeBridge {
 public:
  // The device locale is the process locale ("EN_US", country "US").
  void WatchLocale(std::function<void(const std::string& language, const std::string& country)> onLocale) override;
  // Through the system opener (https only; recorded headless); false only for a refused
  // address.
  bool OpenWebView(const std::string& address) override;
  bool OpenStore(const std::string& address, const std::string& appId) override;
};

class StandInGamesService : public IGamesService {
 public:
  bool IsConnected() const override { return connected; }
  void Connect() override;
  void SubmitScore(const std::string& leaderboardId, std::int64_t score) override;
  void ShowLeaderboard() override;
  void ShowAchievements() override;
  void UnlockAchievement(int id) override;
  bool connected = false;
  bool connectSucceeds = true;  // Connect makes it connected
};

class StandInOfferwall : public IOfferwall {
 public:
  bool IsConnected() const override { return connected; }
  void RequestPlacement(const std::string& name) override;
  bool IsContentReady(const std::string& name) const override { return ready.count(name) > 0; }
  void ShowContent(const std::string& name) override;
  void Funnel(int funnel, int step, const std::string& eventName) override;
  void TrackEvent(const std::string& category, const std::string& name, const std::string& param1,
                  const std::string& param2, std::int64_t value) override;
  void SetUserId(const std::string& id) override;
  void SetUserLevel(int level) override;
  void SetFriendCount(int count) override;
  void SetCohort(int index, const std::string& value) override;
  void SetUserTag(const std::string& tag, bool add) override;
  bool connected = true;
  std::set<std::string> ready;  // placements with content
};

class StandInAnalytics : public IAnalytics {
 public:
  void Attribution(const std::string& event, const Params& params) override;
  void Event(const std::string& name, const Params& params) override;
};

// Two slots; a load completes at once while `ready` is set, and a shown video closes at once,
// granting its reward while `grantsReward` is set.
class StandInRewardedVideo : public IRewardedVideo {
 public:
  bool IsLoaded(int slot) const override;
  void Load(int slot) override;
  void Show(int slot, std::function<void(bool rewarded)> done) override;
  bool ready = true;
  bool grantsReward = true;

 private:
  std::array<bool, 2> m_loaded{};
};

class StandInCommunity : public ICommunity {
 public:
  // Recorded; there is no community app on Linux (false).
  bool OpenHome() override;
  void OpenArticle(const std::string& article, const std::string& language) override;
};

class StandInHaptics : public IHaptics {
 public:
  void Pulse(const std::string& kind) override;
};

}  // namespace services
