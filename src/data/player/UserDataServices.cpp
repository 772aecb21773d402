/*
 * Builds a set of hooks that write a line of text per call instead of reaching a real service. The
 * hooks share one line writer and one push flag, so the lines stand in the log in call order and
 * isPushStarted answers from what startPush did.
 */
#include "data/player/UserDataServices.h"

#include <memory>

UserDataServices UserDataServices::Recording(std::vector<std::string>* log) {
  UserDataServices s;
  // The flag lives on the heap because two hooks capture it and outlive this call. Copies of the
  // returned struct share it too, so starting push on one copy starts it on all.
  auto started = std::make_shared<bool>(false);
  auto add = [log](std::string line) {
    // With a null log the lines are dropped but the hooks still work. Otherwise the vector is held
    // by bare pointer and must outlive every copy of the hooks.
    if (log) log->push_back(std::move(line));
  };
  s.startPush = [add, started] {
    *started = true;
    add("startPush");
  };
  s.isPushStarted = [started] { return *started; };
  s.setPushTag = [add](const std::string& k, const std::string& v) { add("pushTag " + k + "=" + v); };
  s.setOfferwallUserId = [add](const std::string& id) { add("offerwallUserId " + id); };
  s.setOfferwallUserLevel = [add](int level) { add("offerwallLevel " + std::to_string(level)); };
  s.setOfferwallFriendCount = [add](int n) { add("offerwallFriends " + std::to_string(n)); };
  s.setOfferwallCohort = [add](int i, const std::string& v) { add("offerwallCohort " + std::to_string(i) + "=" + v); };
  s.setOfferwallTag = [add](const std::string& tag, bool on) {
    add(std::string(on ? "offerwallTag +" : "offerwallTag -") + tag);
  };
  s.sendAttributionEvent = [add](const std::string& e, const std::string& t) {
    // An empty text adds no trailing space, so the line is just "event LEVEL_UP".
    add("event " + e + (t.empty() ? "" : " " + t));
  };
  s.queueNotice = [add](const std::string& text) { add("notice " + text); };
  s.showRestriction = [add](const std::string& text) { add("restriction " + text); };
  s.addAlert = [add](const std::string& text, bool important) {
    add(std::string(important ? "alert! " : "alert ") + text);
  };
  s.setAlertStatRefresh = [add] { add("alertStatRefresh"); };
  s.setAlertRefresh = [add] { add("alertRefresh"); };
  s.sendWorldMessage = [add](const std::string& text, int type) { add("world " + std::to_string(type) + " " + text); };
  s.addLocalNotification = [add](const std::string& type, int delay, const std::string& text) {
    add("notify " + type + " " + std::to_string(delay) + " " + text);
  };
  s.delLocalNotification = [add](const std::string& type) { add("unnotify " + type); };
  return s;
}
