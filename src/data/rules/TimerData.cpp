/*
 * Stores seconds left beside a real-time stamp, and subtracts what has passed since then at each
 * Elapse call.
 */
#include "data/rules/TimerData.h"

#include "data/rules/CTimerManager.h"
#include "engine/time/Time.h"

void TimerData::Setup(std::int64_t now, std::int64_t dest) {
  remainTime = (dest != 0 && now != 0 && dest >= now) ? static_cast<float>(dest - now) : 0.0f;
  timeStamp = engine::Time::realtimeSinceStartup();
}

bool TimerData::CheckRemainTime() const { return CTimerManager::CheckRemainTime(*this); }

void TimerData::Elapse() {
  if (remainTime <= 0.0f) return;
  const float now = engine::Time::realtimeSinceStartup();
  remainTime -= now - timeStamp;
  // Without a new stamp the next call would subtract the same seconds again.
  timeStamp = now;
  if (remainTime < 0.0f) remainTime = 0.0f;
}
