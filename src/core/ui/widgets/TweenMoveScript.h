// Slides a child steadily along its own x axis from the origin each time the object is
// switched on (drifting clouds and banner lights).
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

class TweenMoveScript : public engine::Component {
  ENGINE_COMPONENT(TweenMoveScript, engine::Component)
 public:
  engine::Ref<engine::GameObject> i_objChild;
  float i_fSpeed = 0.0f;  // units per second

 protected:
  void OnEnable() override;
  void Update() override;
};
