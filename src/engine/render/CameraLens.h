// The lens of a world camera: its vertical field of view and whether it clears the screen to
// its colour or only the depth (a skill's backdrop shows through). The battle camera drives the
// world view from the lens and the camera's place.
#pragma once

#include "engine/objects/Component.h"

namespace engine::render {

class CameraLens : public Component {
  ENGINE_COMPONENT(CameraLens, Component)
 public:
  float fieldOfView = 60.0f;  // degrees, vertical
  bool clearDepthOnly = false;
};

}  // namespace engine::render
