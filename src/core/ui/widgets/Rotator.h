// Spins its object about its own flagged axes with a speed that ramps up from almost nothing
// to a top speed and later winds down to a stop, step by physics step (lobby wheels, portals).
#pragma once

#include "engine/objects/Component.h"

class Rotator : public engine::Component {
  ENGINE_COMPONENT(Rotator, engine::Component)
 public:
  float rotatePerSec = 0.0f;        // top speed (degrees per frame at 60 frames a second)
  float increasePercent = 0.0f;     // growth per physics step while ramping up; 0: start at top speed
  float decreasePercent = 0.0f;     // loss per physics step while winding down; 0: never stop
  float delayInitial = 0.0f;        // seconds before the ramp up
  float delayAfterIncrease = 0.0f;  // seconds between ramping up and winding down
  bool turnX = false, turnY = false, turnZ = false;
  float currentRotatePerSec = 0.0f;

  static constexpr float kStartSpeed = 0.01f;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine Ramp();
};
