// Turns its object steadily, in degrees per second on each axis (spinning icons and effects).
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

enum class RotationSpace { Self, World };

class AutoRotate : public engine::Component {
  ENGINE_COMPONENT(AutoRotate, engine::Component)
 public:
  engine::Vec3 rotation;  // degrees per second per axis
  RotationSpace space = RotationSpace::Self;

  // Rotates a transform by Euler degrees about its own axes or the world's.
  static void Rotate(engine::Transform& t, engine::Vec3 degrees, RotationSpace space);

 protected:
  void Update() override;
};
