// Destroys its object a set time of game time after its first frame (one-shot effects). The
// countdown goes on while the object is switched off.
#pragma once

#include "engine/objects/Component.h"

class SelfDestroyScript : public engine::Component {
  ENGINE_COMPONENT(SelfDestroyScript, engine::Component)
 public:
  float fTime = 1.0f;

 protected:
  void Start() override;
};
