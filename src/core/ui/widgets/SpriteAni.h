// A frame-by-frame sprite animation: shows the listed sprite names in turn, one every interval
// of game time, while enabled; the position in the list survives a switch off and on.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

class SpriteAni : public engine::Component {
  ENGINE_COMPONENT(SpriteAni, engine::Component)
 public:
  std::vector<std::string> spriteNames;
  float interval = 0.2f;  // seconds of game time per frame
  int index = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CO_Ani();
  engine::Ref<engine::ui::Sprite> cachedSprite;
  engine::RoutineHandle routineAni;
};

}  // namespace tavrik
