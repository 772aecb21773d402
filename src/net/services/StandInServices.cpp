/*
 * Supplies the Linux substitutes for the device services and the holder that hands them out.
 * Requests are turned into text arguments and written to the ServiceLog, while plain state queries
 * such as IsLoaded leave no entry. Web and store addresses go on to OpenExternal, which makes its
 * own entry. Some substitutes keep state that later answers depend on, such as the games
 * connection and the loaded video slots. The holder creates a substitute only when its slot is
 * found empty, so a service put there earlier stays in place.
 */
#include "net/services/StandInServices.h"

#include "data/rules/CUtils.h"
#include "net/services/ServiceLog.h"
#include "net/services/SystemOpener.h"

namespace services {

namespace {
std::string Text(std::int64_t n) { return std::to_string(n); }
// The address reached the player (opened) or the record of a headless run.
bool Handled(OpenResult r) { return r == OpenResult::Opened || r == OpenResult::Recorded; }
// Flattens the pairs in list order into one argument: (level, 5) and (mode, hard) become "level=5
// mode=hard". An empty list gives an empty text.
std::string Joined(const IAnalytics::Params& params) {
  std::string out;
  for (const auto& [k, v] : params) out += (out.empty() ? "" : " ") + k + "=" + v;
  return out;
}
}  // namespace

// --- push ---
void StandInPush::Start(const std::string& appId) { Record("push", "Start", {appId}); }
void StandInPush::SetTag(const std::string& key, const std::string& value) { Record("push", "SetTag", {key, value}); }

// --- local notifications ---
void StandInLocalNotifications::Schedule(const LocalNotification& n) {
  Record("notifications", "Schedule", {Text(n.id), n.title, n.body, Text(n.dueUtc)});
  // Dropping the entry with the same id first keeps at most one pending notification per id, so
  // scheduling a kind again replaces its text and due time.
  std::erase_if(scheduled, [&](const LocalNotification& s) { return s.id == n.id; });
  scheduled.push_back(n);
}
void StandInLocalNotifications::CancelAll() {
  Record("notifications", "CancelAll");
  scheduled.clear();
}

// --- native bridge ---
void StandInNativeBridge::WatchLocale(std::function<void(const std::string&, const std::string&)> onLocale) {
  const std::string locale = CUtils::GetDeviceLocale();
  // "EN_US" is split at index 2, which gives the country "US". A locale without an underscore
  // gives an empty country, and the callback still runs.
  const std::size_t sep = locale.find('_');
  const std::string country = sep == std::string::npos ? "" : locale.substr(sep + 1);
  Record("native", "WatchLocale", {locale});
  // The callback runs once, before WatchLocale returns, and is not stored. The caller must be
  // ready for it during the call, and later locale changes are not reported.
  if (onLocale) onLocale(locale, country);
}
// The web view's own panel shows an accepted page even where the desktop browser did not start.
bool StandInNativeBridge::OpenWebView(const std::string& address) {
  return OpenExternal(address, "webview") != OpenResult::Refused;
}
bool StandInNativeBridge::OpenStore(const std::string& address, const std::string& appId) {
  // A call with an address leaves two entries: this one with the app id, then one under "store"
  // with the outcome. Unlike OpenWebView, a failed start of the opener also returns false here.
  Record("native", "OpenStore", {appId});
  if (address.empty()) return false;  // no store address known: only recorded
  return Handled(OpenExternal(address, "store"));
}

// --- games service ---
void StandInGamesService::Connect() {
  Record("games", "Connect");
  // With the switch off, a connection that already exists is kept; nothing here disconnects.
  if (connectSucceeds) connected = true;
}
void StandInGamesService::SubmitScore(const std::string& leaderboardId, std::int64_t score) {
  Record("games", "SubmitScore", {leaderboardId, Text(score)});
}
void StandInGamesService::ShowLeaderboard() { Record("games", "ShowLeaderboard"); }
void StandInGamesService::ShowAchievements() { Record("games", "ShowAchievements"); }
void StandInGamesService::UnlockAchievement(int id) { Record("games", "UnlockAchievement", {Text(id)}); }

// --- offer wall ---
void StandInOfferwall::RequestPlacement(const std::string& name) { Record("offerwall", "RequestPlacement", {name}); }
void StandInOfferwall::ShowContent(const std::string& name) { Record("offerwall", "ShowContent", {name}); }
void StandInOfferwall::Funnel(int funnel, int step, const std::string& eventName) {
  Record("offerwall", "Funnel", {Text(funnel), Text(step), eventName});
}
void StandInOfferwall::TrackEvent(const std::string& category, const std::string& name, const std::string& p1,
                                  const std::string& p2, std::int64_t value) {
  Record("offerwall", "TrackEvent", {category, name, p1, p2, Text(value)});
}
void StandInOfferwall::SetUserId(const std::string& id) { Record("offerwall", "SetUserId", {id}); }
void StandInOfferwall::SetUserLevel(int level) { Record("offerwall", "SetUserLevel", {Text(level)}); }
void StandInOfferwall::SetFriendCount(int count) { Record("offerwall", "SetFriendCount", {Text(count)}); }
void StandInOfferwall::SetCohort(int index, const std::string& value) {
  Record("offerwall", "SetCohort", {Text(index), value});
}
void StandInOfferwall::SetUserTag(const std::string& tag, bool add) {
  // The flag is recorded in the call name and not as an argument, so a reader of the log has to
  // look for two different calls.
  Record("offerwall", add ? "AddUserTag" : "RemoveUserTag", {tag});
}

// --- attribution and analytics ---
void StandInAnalytics::Attribution(const std::string& event, const Params& params) {
  Record("analytics", "Attribution", {event, Joined(params)});
}
void StandInAnalytics::Event(const std::string& name, const Params& params) {
  Record("analytics", "Event", {name, Joined(params)});
}

// --- rewarded video ---
bool StandInRewardedVideo::IsLoaded(int slot) const {
  // The range test comes first because the array is indexed without a check of its own; a negative
  // slot would become a huge index after the cast.
  return slot >= 0 && slot < static_cast<int>(m_loaded.size()) && m_loaded[static_cast<std::size_t>(slot)];
}
void StandInRewardedVideo::Load(int slot) {
  // An out-of-range slot is ignored without an entry, whereas Show records such a slot and reports
  // no reward.
  if (slot < 0 || slot >= static_cast<int>(m_loaded.size())) return;
  Record("video", "Load", {Text(slot)});
  if (ready) m_loaded[static_cast<std::size_t>(slot)] = true;
}
void StandInRewardedVideo::Show(int slot, std::function<void(bool)> done) {
  Record("video", "Show", {Text(slot)});
  const bool had = IsLoaded(slot);
  // The slot is emptied before the callback runs, so a callback that loads the same slot again
  // keeps its new video. After Load(0), the first Show(0) can grant the reward; a second one
  // without another Load passes false.
  if (had) m_loaded[static_cast<std::size_t>(slot)] = false;
  if (done) done(had && grantsReward);
}

// --- community and haptics ---
bool StandInCommunity::OpenHome() {
  Record("community", "OpenHome");
  return false;
}
void StandInCommunity::OpenArticle(const std::string& article, const std::string& language) {
  Record("community", "OpenArticle", {article, language});
}
void StandInHaptics::Pulse(const std::string& kind) { Record("haptics", "Pulse", {kind}); }

// --- the holder ---
PlatformServices& PlatformServices::Current() {
  static PlatformServices* services = new PlatformServices();  // lives to the end of the process
  return *services;
}

namespace {
// Each accessor names Stand, which must implement the interface the slot holds; Slot is deduced.
// The returned reference is to the interface and stays valid only until the slot is replaced or
// reset.
template <class Stand, class Slot>
auto& Fill(Slot& slot) {
  if (!slot) slot = std::make_unique<Stand>();
  return *slot;
}
}  // namespace

IPushService& PlatformServices::push() { return Fill<StandInPush>(m_push); }
ILocalNotifications& PlatformServices::notifications() { return Fill<StandInLocalNotifications>(m_notifications); }
INativeBridge& PlatformServices::native() { return Fill<StandInNativeBridge>(m_native); }
IGamesService& PlatformServices::games() { return Fill<StandInGamesService>(m_games); }
IOfferwall& PlatformServices::offerwall() { return Fill<StandInOfferwall>(m_offerwall); }
IAnalytics& PlatformServices::analytics() { return Fill<StandInAnalytics>(m_analytics); }
IRewardedVideo& PlatformServices::video() { return Fill<StandInRewardedVideo>(m_video); }
ICommunity& PlatformServices::community() { return Fill<StandInCommunity>(m_community); }
IHaptics& PlatformServices::haptics() { return Fill<StandInHaptics>(m_haptics); }

void PlatformServices::Reset() { *this = PlatformServices(); }

}  // namespace services
