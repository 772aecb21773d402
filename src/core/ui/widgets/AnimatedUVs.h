// Scrolls a texture of the object's renderer at a steady rate (flowing water, moving light
// strips on effects and banners).
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

class AnimatedUVs : public engine::Component {
  ENGINE_COMPONENT(AnimatedUVs, engine::Component)
 public:
  int materialIndex = 0;
  engine::Vec2 uvAnimationRate{1.0f, 0.0f};  // offset per second
  std::string textureName = "_MainTex";
  engine::Vec2 uvOffset;

 protected:
  void LateUpdate() override;
};
