// The outside services the player model calls while it applies a "user_data" answer or a
// push switch: push and offer-wall tags, attribution events, notices, the restriction popup,
// alert banners, world notices and local reminders. Each hook may be left empty (no call);
// the request layer and the popup layer install the real ones, tests a recording stand-in.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct UserDataServices {
  // Push service: started once per login; tags are sent only while it runs.
  std::function<void()> startPush;
  std::function<bool()> isPushStarted;
  std::function<void(const std::string& key, const std::string& value)> setPushTag;

  // Offer-wall service: user id, level, friend count, cohort variables and user tags.
  std::function<void(const std::string& userId)> setOfferwallUserId;
  std::function<void(int level)> setOfferwallUserLevel;
  std::function<void(int count)> setOfferwallFriendCount;
  std::function<void(int index, const std::string& value)> setOfferwallCohort;
  std::function<void(const std::string& tag, bool add)> setOfferwallTag;

  // Attribution events ("LEVEL_UP").
  std::function<void(const std::string& event, const std::string& text)> sendAttributionEvent;

  // Server notices: queued behind any open error popup and shown one after another.
  std::function<void(const std::string& text)> queueNotice;
  // The account-restriction popup: shown forced (it replaces any open error popup); its OK
  // logs the player out.
  std::function<void(const std::string& text)> showRestriction;

  // Alert banners and the refresh calls that follow some of them.
  std::function<void(const std::string& text, bool important)> addAlert;
  std::function<void()> setAlertStatRefresh;
  std::function<void()> setAlertRefresh;

  // A world notice posted through the world server's notice command (type 15 = a super choice).
  std::function<void(const std::string& text, int type)> sendWorldMessage;

  // Local reminders by notification name ("TRAINING_ROOM_1"): delay in whole seconds.
  std::function<void(const std::string& type, int delaySeconds, const std::string& text)> addLocalNotification;
  std::function<void(const std::string& type)> delLocalNotification;

  // Localised text of a key; the key itself when no table is given.
  std::function<std::string(const std::string& key)> localize;

  // Every hook set to append one line per call to *log (lines such as "pushTag uid=42");
  // the push service counts as started after startPush. For tests and until the request
  // layer installs the real services.
  static UserDataServices Recording(std::vector<std::string>* log);
};
