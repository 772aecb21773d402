// Remaining-time texts for every lobby screen, and the client side of the stamina clock:
// between server answers it counts down to the next stamina point on real time, credits
// whole points as they fall due and says how long until stamina is full. Every answer with
// the stamina block arms it again from the server's clock.
#pragma once

#include <string>

#include "core/base/CSingleton.h"
#include "data/rules/TimerData.h"

class CTimerManager : public CSingleton<CTimerManager> {
 public:
  // Every unit from the largest non-zero one down to seconds ("1DAY 0HOUR 0MINUTE 5SECOND").
  static std::string GetLongTimeString(int seconds);
  // The largest non-zero unit and the next one when it is non-zero.
  static std::string GetShortTimeString(int seconds);
  // "m:ss" below an hour, else "h:mm:ss" with total hours.
  static std::string GetTimeString(int seconds);
  // One unit, to the nearest whole number (halves to even).
  static std::string GetVeryShortTimeString(int seconds);
  static bool CheckRemainTime(TimerData data);

  // Arms the timer from a server answer: now and dest are the server's time and the time of
  // the next point (Unix seconds); a cool time of 0 keeps the previous one.
  void SetupStaminaChargeTimer(int now, int dest, int nMaxStamina, int nStaminaCoolTime);
  // Advances the countdown, credits due points and returns the seconds to the next point
  // (rounded up), 0 when stopped.
  int UpdateStaminaChargeTimer();
  // Seconds until stamina is full, 0 when it is.
  int GetStaminaFullTime();

  int nStaminaCoolTime = 60;
  int nChangeStaminaCoolTime = 60;
  TimerData staminaChargeData;
  int nMaxStaminaCount = 0;
};
