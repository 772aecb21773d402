// Keeps an effect's particles moving while the game is paused (time scale near 0), on real
// time: effects on pause and result screens.
#pragma once

#include "engine/objects/Component.h"

class UnscaledTimeParticle : public engine::Component {
  ENGINE_COMPONENT(UnscaledTimeParticle, engine::Component)
 protected:
  void Update() override;
};
