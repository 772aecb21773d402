/*
 * Registers the piece popup first and then installs the card parts, keeping no state.
 */
#include "heroes/HeroPanels.h"

#include "heroes/card/HeroCardParts.h"
#include "heroes/pieces/HeroPieceInfoPopup.h"
#include "lobby/LobbyHooks.h"

namespace heroes {

void InstallHeroPanels() {
  HeroPieceInfoPopup::Register();
  InstallHeroCardParts();
}

}  // namespace heroes
