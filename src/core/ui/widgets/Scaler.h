// Grows (or shrinks) its object from one scale to another over a duration after a delay, on
// the flagged axes only; an unflagged axis is held at scale 0 (pop-in effects).
#pragma once

#include "engine/objects/Component.h"

class Scaler : public engine::Component {
  ENGINE_COMPONENT(Scaler, engine::Component)
 public:
  float delay = 0.0f;  // seconds before scaling starts
  float scaleFrom = 1.0f;
  float scaleTo = 3.0f;
  float duration = 1.0f;
  bool scaleX = false, scaleY = false, scaleZ = false;
  bool beginScale = false;
  float timer = 0.0f;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine Begin();
};
