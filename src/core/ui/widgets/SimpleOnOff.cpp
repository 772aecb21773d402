#include "core/ui/widgets/SimpleOnOff.h"

#include "engine/application/Log.h"

namespace tavrik {

void SimpleOnOff::SetValue(bool value) {
  on = value;
  // A mark whose sprite is being torn down must not break the popup that sets it.
  try {
    if (engine::ui::Sprite* s = sprite.Get()) s->SetEnabled(on);
  } catch (const std::exception& e) {
    engine::log::Warning(std::string("SimpleOnOff: ") + e.what());
  }
}

}  // namespace tavrik
