// Copies the clock-hand shader settings ("_MultiplierAxisX", "_MultiplierAxisY", "_Frequency")
// from the parent's material to its own before the first frame, so that the parts of a timer
// effect turn together.
#pragma once

#include "engine/objects/Component.h"

class ClockMatPropCopier : public engine::Component {
  ENGINE_COMPONENT(ClockMatPropCopier, engine::Component)
 protected:
  void Start() override;
};
