// Switches its object off a set time after it was last switched on (short-lived marks and
// effects that are shown again later).
#pragma once

#include "engine/objects/Component.h"

class SelfActiveFalse : public engine::Component {
  ENGINE_COMPONENT(SelfActiveFalse, engine::Component)
 public:
  float fTime = 2.0f;      // seconds left
  float fPrevTime = 0.0f;  // the full time, restored each time it runs out

 protected:
  void Start() override { fPrevTime = fTime; }
  void Update() override;
};
