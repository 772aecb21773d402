// The plain loading step: kept across the change, it loads the scene remembered in the game
// manager without tips or hero, then puts the time scale back to 1, takes its share off the
// busy layer and goes away. Placed in a scene object of a scene that only passes through.
#pragma once

#include "engine/objects/Component.h"

class CSimpleLoadingManager : public engine::Component {
  ENGINE_COMPONENT(CSimpleLoadingManager, engine::Component)

 protected:
  void Awake() override;

 private:
  engine::Routine CO_Loading();
};
