#include "modes/ModesSetup.h"

#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/popups/ArenaMasterRankPopup.h"
#include "modes/popups/ArenaPopupUI.h"

namespace modes {

namespace {
// The arena popups' routes: the reward page in its host, and the gold league's master ranking
// in a popup over the current panel.
void InstallArenaPopupRoutes() {
  LobbyRoutes::Register("arena:rewards", [](engine::GameObject&) { ArenaPopupUI::Instance().ShowRewardInfoPopup(1); });
  LobbyRoutes::Register("arena:ranking", [](engine::GameObject& uiManager) {
    CLobbyUIManager* lobby = CLobbyUIManager::Find();
    engine::GameObject* panel = lobby ? lobby->Panel(lobby->CurrentManu()) : nullptr;
    ArenaMasterRankPopup::Make(panel ? *panel : uiManager)->GetUserRankList(1);
  });
}
}  // namespace

void InstallModes() { InstallArenaPopupRoutes(); }

}  // namespace modes
