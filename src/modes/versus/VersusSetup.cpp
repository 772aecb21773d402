#include "modes/versus/VersusSetup.h"

#include "battle/hud/BattleHooks.h"
#include "engine/objects/GameObject.h"
#include "modes/versus/ArenaReadyDetail.h"

namespace modes {

void InstallVersusScreens() {
  BattleHooks::Current().makeVersusScreen = [](BattleHooks::VersusMode mode,
                                               engine::GameObject& panel) -> ReadyPanelDetail* {
    // The sky-arena, Sanc and defence-war screens are still the stand-in's.
    if (mode == BattleHooks::VersusMode::ARENA) return panel.AddComponent<ArenaReadyDetail>();
    return nullptr;
  };
}

}  // namespace modes
