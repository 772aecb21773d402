// The names of the lobby menus as the panel paths and `tessar --open` spell them ("MAIN",
// "STAGE_INFO"), and the way back from a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/game/GameEnums.h"

namespace lobby {

const char* MenuName(LobbyMenu menu);
std::optional<LobbyMenu> MenuByName(std::string_view name);
// "UI/ScenePanel/" and the menu's name: the object name of a loaded panel.
std::string PanelPath(LobbyMenu menu);

}  // namespace lobby
