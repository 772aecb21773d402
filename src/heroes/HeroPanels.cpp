#include "heroes/HeroPanels.h"

#include "heroes/card/HeroCardParts.h"
#include "heroes/pieces/HeroPieceInfoPopup.h"
#include "heroes/temple/TempleGachaPage.h"
#include "lobby/LobbyHooks.h"

namespace heroes {

void InstallHeroPanels() {
  HeroPieceInfoPopup::Register();
  InstallHeroCardParts();
  LobbyRoutes::Register("temple", [](engine::GameObject&) { TempleGachaPage::Open(); });
}

}  // namespace heroes
