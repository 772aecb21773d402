// The time-left arithmetic of a training room, shared by the "trainingList" reader and the
// finished-room recount: seconds to the room's finish, less what boosters already took off,
// less the credit of the running booster for the part of the room's time it covered.
#pragma once

#include <algorithm>
#include <cmath>

#include "data/player/AccountRecords.h"
#include "engine/time/DateTime.h"

namespace training_clock {

// A booster of type k adds k - 1 seconds of training to every second it runs. The credit is
// worked in double so that no server number can overflow it; it is exact while it stays
// below 2^53 seconds, far beyond any real room.
inline double Credit(long long wholeSeconds, int k) {
  return static_cast<double>(wholeSeconds) * (static_cast<double>(k) - 1.0);
}

// Whether the booster ran during the room's training at all.
inline bool Overlaps(const TrainingRoom& room, const TrainingBooster* booster) {
  return booster && booster->nEndTime > room.nStartTime && booster->nStartTime < room.nFinishTime;
}

// Seconds left, before clamping at 0.
inline float TimeLeft(const TrainingRoom& room, const TrainingBooster* booster, engine::DateTime now) {
  float left = static_cast<float>(room.nFinishTime.SecondsSince(now)) - static_cast<float>(room.nBoosterEnd);
  if (Overlaps(room, booster)) {
    const engine::DateTime begin = std::max(room.nStartTime, booster->nStartTime);
    const engine::DateTime end = std::min({room.nFinishTime, booster->nEndTime, now});
    // A booster that only starts after now has credited nothing yet.
    const long long whole = end > begin ? static_cast<long long>(end.SecondsSince(begin)) : 0;
    left -= static_cast<float>(Credit(whole, booster->nBoosterType));
  }
  return left;
}

// The delay of the room's completion reminder, in seconds (before truncation).
inline float ReminderDelay(const TrainingRoom& room, const TrainingBooster* booster, engine::DateTime now) {
  float delay = room.fRemindTime;
  if (Overlaps(room, booster)) {
    const int k = booster->nBoosterType;
    const double boosterLeft = booster->nEndTime.SecondsSince(now);
    if (k != 0 && boosterLeft * k > room.fRemindTime) {
      const long long whole = static_cast<long long>(room.fRemindTime);
      delay = room.fRemindTime - static_cast<float>(std::trunc(Credit(whole, k) / k));
    } else {
      const engine::DateTime until = std::min(room.nFinishTime, booster->nEndTime);
      const long long whole = static_cast<long long>(until.SecondsSince(now));
      delay = room.fRemindTime - static_cast<float>(Credit(whole, k));
    }
  }
  return delay;
}

}  // namespace training_clock
