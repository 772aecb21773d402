// The hero card's side panels, the piece popup, the temple and the opponent cards: what they
// register at start-up (the piece popup's page, the card's hooks and routes, the temple
// route). Called by InstallHeroes.
#pragma once

namespace heroes {

void InstallHeroPanels();

}  // namespace heroes
