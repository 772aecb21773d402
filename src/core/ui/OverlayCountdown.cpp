/*
 * Runs a once-a-second countdown against real time, with a slot that owns the fields the routine
 * reads by reference.
 */
#include "core/ui/OverlayCountdown.h"

#include "engine/time/Time.h"

engine::Routine OverlayCountdown(const int& remain, const float& start, int& process,
                                 std::function<void(int)> progress) {
  process = 0;
  while (remain >= 1) {
    // Measured from the start, so late ticks do not add up: 10 with 3.7 s passed gives 7.
    const int t = remain - static_cast<int>(engine::Time::realtimeSinceStartup() - start);
    process = t;
    if (progress) progress(t);
    co_await engine::WaitRealSeconds{1.0f};
  }
}

void CountdownSlot::Start(engine::Component& owner, int remain, std::function<void(int)> progress) {
  // The old routine reads these same fields, so it ends before they change.
  Stop(owner);
  remain_ = remain;
  start_ = engine::Time::realtimeSinceStartup();
  handle_ = owner.StartRoutine(OverlayCountdown(remain_, start_, process_, std::move(progress)));
}

void CountdownSlot::Stop(engine::Component& owner) {
  if (handle_) owner.StopRoutine(handle_);
  handle_ = {};
}
