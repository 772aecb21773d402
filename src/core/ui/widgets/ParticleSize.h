// Shrinks an effect's particles on screens narrower than about 1:2, where they would crowd
// the picture.
#pragma once

#include "engine/objects/Component.h"

class ParticleSize : public engine::Component {
  ENGINE_COMPONENT(ParticleSize, engine::Component)
 public:
  static constexpr float kNarrowAspect = 0.505f;
  static constexpr float kNarrowScale = 0.85f;

 protected:
  void Awake() override;
};
