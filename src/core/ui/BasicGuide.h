// A guide sprite that stays off: it switches its sprite off every frame.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

class BasicGuide : public engine::Component {
  ENGINE_COMPONENT(BasicGuide, engine::Component)
 public:
  std::vector<int> i_nMainMissionId;  // main missions of the guide (not read)
  engine::ui::Sprite* i_spriteGuide = nullptr;

 protected:
  void Update() override {
    if (i_spriteGuide) i_spriteGuide->gameObject().SetActive(false);
  }
};
