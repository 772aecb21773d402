// The countdown of panels, doors and popups (season ends, cool times, refresh times, offers):
// it keeps the start value and the real time since start-up at the start, and once a second
// takes the whole seconds passed off the start value, so a paused or slowed frame clock does
// not stop it. The doors of the main screen and the shop pages use it.
#pragma once

#include <functional>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

// The routine: while remain (the start value, which the owner may set to 0 to end the count)
// is 1 or more, each second the seconds left, remain - whole seconds since start, go to
// process and to progress. It reads its owner's fields, which outlive it (a routine ends with
// its component).
engine::Routine OverlayCountdown(const int& remain, const float& start, int& process,
                                 std::function<void(int)> progress);

// One named countdown of a component: Start stops the countdown it started before, takes the
// start value and the real time now, and starts it again.
class CountdownSlot {
 public:
  void Start(engine::Component& owner, int remain, std::function<void(int)> progress);
  void Stop(engine::Component& owner);
  int remain() const { return remain_; }
  // The seconds left as the last tick counted them.
  int process() const { return process_; }

 private:
  int remain_ = 0;
  float start_ = 0.0f;
  int process_ = 0;
  engine::RoutineHandle handle_;
};
