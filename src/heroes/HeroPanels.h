// The hero card's side panels and the piece popup: what they register at start-up (the piece
// popup's page, the card's hooks and routes). Called by InstallHeroes.
#pragma once

namespace heroes {

void InstallHeroPanels();

}  // namespace heroes
