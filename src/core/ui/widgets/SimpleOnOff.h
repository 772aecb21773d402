// An on/off mark that shows its sprite only while on; the filter buttons of the sort popup use
// it for their check marks.
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

class SimpleOnOff : public engine::Component {
  ENGINE_COMPONENT(SimpleOnOff, engine::Component)
 public:
  engine::Ref<engine::ui::Sprite> sprite;  // shown when on

  bool Value() const { return on; }
  // Stores the state and shows the sprite exactly when on.
  void SetValue(bool value);

 private:
  bool on = false;
};

}  // namespace tavrik
