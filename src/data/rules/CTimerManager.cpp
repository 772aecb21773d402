/*
 * Formats second counts as text and runs a local stamina countdown. SetupStaminaChargeTimer arms
 * staminaChargeData, and UpdateStaminaChargeTimer then measures the real time since the last call,
 * credits the points due through CUserData and restarts the countdown. GetStaminaFullTime runs
 * that update itself, so asking for the time can also change the stamina.
 */
#include "data/rules/CTimerManager.h"

#include <algorithm>
#include <cmath>

#include "data/player/CUserData.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace {
struct Units {
  int days, hours, minutes, seconds;
};

// 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds.
Units Split(int t) { return {t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60}; }

// A countdown that has run past its end shows as zero, never as a negative time.
int NotBelowZero(int t) { return t < 0 ? 0 : t; }

std::string Unit(int value, const char* key) { return std::to_string(value) + engine::ui::Localization::Get(key); }

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

std::string CTimerManager::GetLongTimeString(int t) {
  t = NotBelowZero(t);
  if (t == 0) return {};
  const Units u = Split(t);
  if (u.days != 0)
    return Unit(u.days, "DAY") + " " + Unit(u.hours, "HOUR") + " " + Unit(u.minutes, "MINUTE") + " " +
           Unit(u.seconds, "SECOND");
  if (u.hours != 0) return Unit(u.hours, "HOUR") + " " + Unit(u.minutes, "MINUTE") + " " + Unit(u.seconds, "SECOND");
  if (u.minutes != 0) return Unit(u.minutes, "MINUTE") + " " + Unit(u.seconds, "SECOND");
  return Unit(u.seconds, "SECOND");
}

std::string CTimerManager::GetShortTimeString(int t) {
  t = NotBelowZero(t);
  if (t == 0) return {};
  const Units u = Split(t);
  // Both parts end in a space, so these texts carry a trailing one; only the plain seconds text
  // below does not.
  auto pair = [](int first, const char* firstKey, int next, const char* nextKey) {
    std::string s = Unit(first, firstKey) + " ";
    if (next != 0) s += Unit(next, nextKey) + " ";
    return s;
  };
  if (u.days != 0) return pair(u.days, "DAY", u.hours, "HOUR");
  if (u.hours != 0) return pair(u.hours, "HOUR", u.minutes, "MINUTE");
  if (u.minutes != 0) return pair(u.minutes, "MINUTE", u.seconds, "SECOND");
  return Unit(u.seconds, "SECOND");
}

std::string CTimerManager::GetTimeString(int t) {
  t = NotBelowZero(t);
  if (t < 3600) return engine::ui::Format("{0}:{1:00}", t / 60, t % 60);
  return engine::ui::Format("{0}:{1:00}:{2:00}", t / 3600, t % 3600 / 60, t % 60);
}

// Rounding to the next smaller unit comes before each division, so a time just short of a unit is
// shown as that unit: 84600 seconds (23.5 hours) rounds to 24 hours and reads as 1 day, and 3570
// seconds rounds to 60 minutes and reads as 1 hour. A time further off is cut down: 5400 seconds
// is 90 minutes and shows 1 hour.
std::string CTimerManager::GetVeryShortTimeString(int t) {
  t = NotBelowZero(t);
  if (t == 0) return {};
  const int a = Nearest(t / 3600.0);
  const int days = a / 24;
  // The days may have been rounded up past t, as with 84600 - 86400, so the rest is held at 0.
  const int b = std::max(0, t - days * 86400);
  const int c = Nearest(b / 60.0);
  const int hours = c / 60;
  const int d = std::max(0, b - hours * 3600);
  const int minutes = Nearest(d / 60.0);
  const int seconds = std::max(0, d - minutes * 60);
  if (days != 0) return Unit(days, "DAY");
  if (hours != 0) return Unit(hours, "HOUR2");
  if (minutes != 0) return Unit(minutes, "MINUTE");
  return Unit(seconds, "SECOND");
}

bool CTimerManager::CheckRemainTime(TimerData data) {
  // remainTime is what was left at the moment timeStamp was taken, so it is compared with the time
  // passed since then.
  return data.remainTime <= 0.0f || data.remainTime <= engine::Time::realtimeSinceStartup() - data.timeStamp;
}

void CTimerManager::SetupStaminaChargeTimer(int now, int dest, int nMaxStamina, int coolTime) {
  if (coolTime != 0) nChangeStaminaCoolTime = coolTime;
  if (dest != 0 && now >= dest && nChangeStaminaCoolTime > 0) {
    // The announced point has passed: move to the first point strictly after now. The
    // answer's stamina already counts the skipped periods.
    const std::int64_t periods = (static_cast<std::int64_t>(now) - dest) / nChangeStaminaCoolTime + 1;
    // With now 1000, dest 900 and a cool time of 60, periods is 100 / 60 + 1 = 2 and dest becomes
    // 1020. When now equals dest the + 1 still moves it one full period on.
    dest = static_cast<int>(dest + periods * nChangeStaminaCoolTime);
  }
  staminaChargeData.Setup(now, dest);
  nMaxStaminaCount = nMaxStamina;
}

int CTimerManager::UpdateStaminaChargeTimer() {
  // Copied before the early return, so GetStaminaFullTime has the current cool time even when the
  // countdown is stopped.
  nStaminaCoolTime = nChangeStaminaCoolTime;
  TimerData& t = staminaChargeData;
  if (t.remainTime <= 0.0f) return 0;
  const float now = engine::Time::realtimeSinceStartup();
  const float elapsed = now - t.timeStamp;
  if (elapsed < t.remainTime) {
    t.remainTime -= elapsed;
    // The stamp must move together with remainTime, or the next call would subtract the same
    // seconds again.
    t.timeStamp = now;
    return static_cast<int>(std::ceil(t.remainTime));
  }
  // The fallback of 60 keeps the loop below from running forever on a cool time of 0.
  const float cool = static_cast<float>(nStaminaCoolTime > 0 ? nStaminaCoolTime : 60);
  float overflow = elapsed - t.remainTime;
  int points = 1;
  // Several points can fall due between two calls. With 10 seconds left, 75 passed and a cool time
  // of 60, the overflow of 65 gives 2 points and leaves 5, so the next point is 55 seconds away.
  while (overflow >= cool) {
    overflow -= cool;
    ++points;
  }
  t.remainTime = cool - overflow;
  t.timeStamp = now;

  UserInfo& user = CUserData::Instance().userInfoData;
  if (user.nCurrentStamina < nMaxStaminaCount) {
    if (user.nCurrentStamina + points >= nMaxStaminaCount) {
      // Only the missing points are credited, so the local timer never lifts stamina above the
      // maximum.
      points = nMaxStaminaCount - user.nCurrentStamina;
      t.remainTime = 0.0f;  // stopped at full stamina until the next set-up
    }
    CUserData::Instance().SetUserStaminaByLocalTimer(points);
  }
  return static_cast<int>(std::ceil(t.remainTime));
}

int CTimerManager::GetStaminaFullTime() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  if (user.nCurrentStamina >= user.nMaxStamina) return 0;
  // The update runs first because it may credit points, and user is a reference to the same
  // record. With 3 points missing, 20 seconds to the next and a cool time of 60, the result is 20
  // + 60 * 2 = 140.
  const int next = UpdateStaminaChargeTimer();
  // The update may have filled the bar: never report a time below zero.
  return std::max(0, next + nStaminaCoolTime * (user.nMaxStamina - user.nCurrentStamina - 1));
}
