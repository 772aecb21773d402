#include "teams/team/TeamSetup.h"

#include <utility>

#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/team/TeamPanel.h"

namespace teams {

void InstallTeam() {
  LobbyHooks::Current().panels[LobbyMenu::TEAM] = [](engine::GameObject& parent) { return TeamPanel::Make(parent); };
  // The TEAM menu on another mode's strip, for `tessar --open`.
  for (const auto& [route, mode] : {std::pair{"team:pvp", "PVP_MODE"}, std::pair{"team:infinity", "INFINITY_MODE"},
                                    std::pair{"team:sanc", "SANC_MODE"}}) {
    const std::string name = mode;
    LobbyRoutes::Register(route, [name](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::TEAM, "ShowTeamMode", engine::Value(name));
    });
  }
}

}  // namespace teams
