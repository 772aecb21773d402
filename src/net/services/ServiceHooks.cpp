/*
 * Fills callback slots of the player model with lambdas that forward to the push, offer-wall,
 * message and notification wrappers. The lambdas capture nothing and fetch their singleton only
 * when called, so installing them touches no wrapper. Reminders and attribution events arrive as
 * text and are matched to an enum here; a name without a match is logged and dropped.
 */
#include "net/services/ServiceHooks.h"

#include "data/player/UserDataServices.h"
#include "engine/application/Log.h"
#include "net/CMessageManager.h"
#include "net/services/CNativeManager.h"
#include "net/services/CNotification.h"
#include "net/services/CSDKManager.h"

namespace {
// A reminder named by the player model ("TRAINING_ROOM_3"); unknown names are logged.
template <class Fn>
void WithType(const std::string& name, Fn fn) {
  if (const auto type = CNotification::TypeFromName(name)) {
    fn(*type);
  } else {
    engine::log::Warning("notifications", "unknown kind " + name);
  }
}
}  // namespace

void InstallServiceHooks(UserDataServices& s) {
  s.startPush = [] { CNativeManager::Instance().StartPush(); };
  s.isPushStarted = [] { return CNativeManager::Instance().IsPushStarted(); };
  s.setPushTag = [](const std::string& key, const std::string& value) {
    CNativeManager::Instance().SendPushTag(key, value);
  };
  s.setOfferwallUserId = [](const std::string& id) { CSDKManager::Instance().SetTJUserId(id); };
  s.setOfferwallUserLevel = [](int level) { CSDKManager::Instance().SetTJUserLevel(level); };
  s.setOfferwallFriendCount = [](int count) { CSDKManager::Instance().SetTJFriendCount(count); };
  s.setOfferwallCohort = [](int index, const std::string& value) { CSDKManager::Instance().SetTJCohort(index, value); };
  s.setOfferwallTag = [](const std::string& tag, bool add) { CSDKManager::Instance().SetTJUserTag(tag, add); };
  s.sendAttributionEvent = [](const std::string& event, const std::string& text) {
    // An event is found by comparing its text with the name of each value listed here. A new
    // SDKEvent value therefore stays unknown to this hook until it is added to the list as well.
    static constexpr SDKEvent kNamed[] = {SDKEvent::LEVEL_UP, SDKEvent::TUTORIAL_START, SDKEvent::TUTORIAL_COMPLETE,
                                          SDKEvent::FIRST_REGION_STAGE_CLEAR, SDKEvent::BONUS_CLAIMED};
    for (const SDKEvent e : kNamed)
      if (SDKEventName(e) == event) return CSDKManager::Instance().SetEvent(e, text);
    engine::log::Warning("attribution", "unknown event " + event);
  };
  s.sendWorldMessage = [](const std::string& text, int type) {
    // The number is cast without a check, so callers must pass a value of ALARM_MESSAGE_TYPE.
    CMessageManager::SendMessageToServer(text, static_cast<ALARM_MESSAGE_TYPE>(type));
  };
  s.addLocalNotification = [](const std::string& name, int delaySeconds, const std::string& text) {
    // Capturing by reference is fine because WithType runs the lambda before it returns and does
    // not keep it.
    WithType(name, [&](NotificationType t) { CNotification::Instance().AddLocalNotification(t, delaySeconds, text); });
  };
  s.delLocalNotification = [](const std::string& name) {
    WithType(name, [](NotificationType t) { CNotification::Instance().DelLocalNotification(t); });
  };
}
