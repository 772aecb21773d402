#include "heroes/HeroPanels.h"

#include "heroes/pieces/HeroPieceInfoPopup.h"
#include "heroes/temple/TempleGachaPage.h"
#include "lobby/LobbyHooks.h"

namespace heroes {

void InstallHeroPanels() {
  HeroPieceInfoPopup::Register();
  LobbyRoutes::Register("temple", [](engine::GameObject&) { TempleGachaPage::Open(); });
}

}  // namespace heroes
