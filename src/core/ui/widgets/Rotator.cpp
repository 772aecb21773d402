/*
 * A routine started in Start changes the current speed in fixed steps, and LateUpdate turns the
 * object by whatever that speed is at the moment.
 */
#include "core/ui/widgets/Rotator.h"

#include <algorithm>

#include "core/ui/widgets/AutoRotate.h"
#include "engine/time/Time.h"

void Rotator::Start() {
  // The ramp multiplies the speed, so it must start above zero or it would never grow.
  currentRotatePerSec = increasePercent <= 0.0f ? rotatePerSec : kStartSpeed;
  StartRoutine(Ramp());
}

engine::Routine Rotator::Ramp() {
  co_await engine::WaitSeconds(delayInitial);
  if (increasePercent > 0.0f) {
    while (currentRotatePerSec < rotatePerSec) {
      co_await engine::WaitFixedStep();
      // At 10 percent, 0.01 becomes 0.011, then 0.0121; the minimum stops it exactly at top speed,
      // which ends the loop.
      currentRotatePerSec = std::min(currentRotatePerSec * (1.0f + increasePercent / 100.0f), rotatePerSec);
    }
  }
  co_await engine::WaitSeconds(delayAfterIncrease);
  if (decreasePercent > 0.0f) {
    while (currentRotatePerSec > 0.0f) {
      co_await engine::WaitFixedStep();
      currentRotatePerSec *= 1.0f - decreasePercent / 100.0f;
      // Shrinking by a percentage only approaches zero, so a speed this small is cut to 0 to end
      // the loop.
      if (currentRotatePerSec <= kStartSpeed) currentRotatePerSec = 0.0f;
    }
  }
}

void Rotator::LateUpdate() {
  const float d = currentRotatePerSec * engine::Time::deltaTime() * 60.0f;
  AutoRotate::Rotate(transform(), {turnX ? d : 0.0f, turnY ? d : 0.0f, turnZ ? d : 0.0f}, RotationSpace::Self);
}
