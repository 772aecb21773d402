// A countdown on the application's real time since start-up (unaffected by the time scale
// and pauses): seconds left at a stamp. The stamina timer and the ticket timers of the PvP
// and defence-war screens are built on it.
#pragma once

#include <cstdint>

struct TimerData {
  float remainTime = 0.0f;  // seconds left at timeStamp; 0 = stopped or expired
  float timeStamp = 0.0f;   // real time since start-up when remainTime was written

  // Counts down from now to dest (both Unix seconds); stopped when either is 0 or dest is past.
  void Setup(std::int64_t now, std::int64_t dest);
  // Whether the countdown has run out.
  bool CheckRemainTime() const;
  // Takes the real time passed since the stamp off the countdown (never below 0).
  void Elapse();
};
