// The device services the game's wrappers call, each behind a small interface so a real
// service can replace the Linux stand-in: push, local notifications, the native bridge (locale,
// web view, store page), the games service (leaderboard, achievements), offer wall,
// attribution and analytics, rewarded video, the game community and haptics.
// PlatformServices holds one of each; an empty slot is filled with its stand-in on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services {

class IPushService {
 public:
  virtual ~IPushService() = default;
  virtual void Start(const std::string& appId) = 0;
  virtual void SetTag(const std::string& key, const std::string& value) = 0;
};

// One local notification handed to the device.
struct LocalNotification {
  int id = 0;  // the notification kind's number; one per kind
  std::string title;
  std::string body;
  std::int64_t dueUtc = 0;  // Unix seconds
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void Schedule(const LocalNotification& n) = 0;
  virtual void CancelAll() = 0;
};

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;
  // Calls back with the device language ("EN_US") and country ("US") now and whenever the
  // device locale changes.
  virtual void WatchLocale(std::function<void(const std::string& language, const std::string& country)> onLocale) = 0;
  // Opens a web address for the player; false when it was refused or could not be opened.
  virtual bool OpenWebView(const std::string& address) = 0;
  // Opens the store page (the address of the server list, else the app id's page).
  virtual bool OpenStore(const std::string& address, const std::string& appId) = 0;
};

class IGamesService {
 public:
  virtual ~IGamesService() = default;
  virtual bool IsConnected() const = 0;
  virtual void Connect() = 0;
  virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ShowAchievements() = 0;
  virtual void UnlockAchievement(int id) = 0;
};

class IOfferwall {
 public:
  virtual ~IOfferwall() = default;
  virtual bool IsConnected() const = 0;
  virtual void RequestPlacement(const std::string& name) = 0;
  virtual bool IsContentReady(const std::string& name) const = 0;
  virtual void ShowContent(const std::string& name) = 0;
  // A funnel step reached (funnel 1, 2 or 4); eventName is the step's name where it has one.
  virtual void Funnel(int funnel, int step, const std::string& eventName) = 0;
  virtual void TrackEvent(const std::string& category, const std::string& name, const std::string& param1,
                          const std::string& param2, std::int64_t value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserLevel(int level) = 0;
  virtual void SetFriendCount(int count) = 0;
  virtual void SetCohort(int index, const std::string& value) = 0;
  virtual void SetUserTag(const std::string& tag, bool add) = 0;
};

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  using Params = std::vector<std::pair<std::string, std::string>>;
  // An install-attribution event ("level_achieved", "tutorial_start", ...).
  virtual void Attribution(const std::string& event, const Params& params) = 0;
  // An analytics event.
  virtual void Event(const std::string& name, const Params& params) = 0;
};

class IRewardedVideo {
 public:
  virtual ~IRewardedVideo() = default;
  virtual bool IsLoaded(int slot) const = 0;
  virtual void Load(int slot) = 0;
  // Plays the slot's video; done(rewarded) follows once it closes (at once or later).
  virtual void Show(int slot, std::function<void(bool rewarded)> done) = 0;
};

class ICommunity {
 public:
  virtual ~ICommunity() = default;
  // Shows the community's notice page; false when this device has no community app to show
  // it, and the caller opens the notice page's address in the web view.
  virtual bool OpenHome() = 0;
  virtual void OpenArticle(const std::string& article, const std::string& language) = 0;
};

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Pulse(const std::string& kind) = 0;  // "click", "warn"
};

class PlatformServices {
 public:
  static PlatformServices& Current();

  IPushService& push();
  ILocalNotifications& notifications();
  INativeBridge& native();
  IGamesService& games();
  IOfferwall& offerwall();
  IAnalytics& analytics();
  IRewardedVideo& video();
  ICommunity& community();
  IHaptics& haptics();

  // Replacing a service (a real one, or a test's own stand-in).
  std::unique_ptr<IPushService> m_push;
  std::unique_ptr<ILocalNotifications> m_notifications;
  std::unique_ptr<INativeBridge> m_native;
  std::unique_ptr<IGamesService> m_games;
  std::unique_ptr<IOfferwall> m_offerwall;
  std::unique_ptr<IAnalytics> m_analytics;
  std::unique_ptr<IRewardedVideo> m_video;
  std::unique_ptr<ICommunity> m_community;
  std::unique_ptr<IHaptics> m_haptics;

  // Back to fresh stand-ins everywhere (tests).
  void Reset();
};

}  // namespace services
