// "LobbyScene": the lobby manager on "UIManager", which builds the lobby camera, background,
// player header and cover and opens the first panel. `tessar --open ROUTE` names a panel or a
// registered route to open once the main screen shows (LobbyHooks::openRoute).
#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace lobby {

constexpr const char* kSceneName = "LobbyScene";

void RegisterLobbyScene(engine::SceneManager& scenes);

// Opens the pending `--open` route once, when the main screen has shown: a menu name through
// ShowPanel, else a route of LobbyRoutes; an unknown one is logged. A pending `--battle` stage
// starts then too (headless after the automatic answers' delay), once, and only with a team:
// a battle without a hero could never end.
void OpenPendingRoute();

// Starts one battle of a `--battle` mode (raid, fmatch, memory, pvp, ...) from the lobby, as
// that option does once the main screen shows.
void StartModeBattle(const std::string& mode);

}  // namespace lobby
