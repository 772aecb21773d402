#include "modes/versus/VersusSetup.h"

#include "battle/hud/BattleHooks.h"
#include "engine/objects/GameObject.h"
#include "modes/versus/ArenaReadyDetail.h"

namespace modes {

void InstallVersusScreens() {
  BattleHooks::Current().makeVersusScreen = [](BattleHooks::VersusMode mode,
                                               engine::GameObject& panel) -> ReadyPanelDetail* {
    // The sky-arena, Sanc and defence-war screens are installed by their own modes.
    if (mode == BattleHooks::VersusMode::ARENA) return panel.AddComponent<ArenaReadyDetail>();
    return nullptr;
  };
}

}  // namespace modes
