#include "teams/team/TeamSetup.h"

#include <memory>
#include <utility>

#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/team/TeamInfoDetail.h"
#include "teams/team/TeamPanel.h"

namespace teams {

namespace {
constexpr std::int64_t kSamplePlayer = 1201;

// The TEAM panel as other screens reach it: the live panel, when there is one.
struct TeamPanelFace : lobby::ITeamPanel {
  void RefreshInventory() override {
    if (auto* team = engine::GameObject::FindObjectOfType<TeamPanel>()) team->ShowInven(false);
  }
};
}  // namespace

void InstallTeam() {
  LobbyHooks::Current().neighbours.teamPanel = std::make_shared<TeamPanelFace>();
  LobbyHooks::Current().panels[LobbyMenu::TEAM] = [](engine::GameObject& parent) { return TeamPanel::Make(parent); };
  TeamInfoDetail::Register();
  // The TEAM menu on another mode's strip, for `tessar --open`.
  for (const auto& [route, mode] : {std::pair{"team:pvp", "PVP_MODE"}, std::pair{"team:infinity", "INFINITY_MODE"},
                                    std::pair{"team:sanc", "SANC_MODE"}}) {
    const std::string name = mode;
    LobbyRoutes::Register(route, [name](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::TEAM, "ShowTeamMode", engine::Value(name));
    });
  }
  // Another player's profile over the lobby: the sandbox's sample player 1201 in the normal
  // and in the defence-war view.
  LobbyRoutes::Register("profile", [](engine::GameObject&) {
    LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile({.userId = kSamplePlayer});
  });
  LobbyRoutes::Register("profile:defense", [](engine::GameObject&) {
    LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile(
        {.userId = kSamplePlayer, .awar = true, .awarGrade = 3, .awarPoints = 1520});
  });
}

}  // namespace teams
