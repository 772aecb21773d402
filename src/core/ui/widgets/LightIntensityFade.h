// Fades a light from its own intensity to a final one over a duration, after an optional delay
// during which the light is off; it can destroy its object when done (flash effects).
#pragma once

#include "engine/objects/Component.h"

class LightIntensityFade : public engine::Component {
  ENGINE_COMPONENT(LightIntensityFade, engine::Component)
 public:
  float duration = 1.0f;
  float delay = 0.0f;
  float finalIntensity = 0.0f;
  float baseIntensity = 0.0f;
  bool autodestruct = false;
  float p_lifetime = 0.0f;  // seconds of fading done
  float p_delay = 0.0f;     // seconds of delay left

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
};
