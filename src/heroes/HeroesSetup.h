// Installs the hero library in the lobby: the representative-hero popup of the lobby header,
// the hero panels, the hero card for every caller of the neighbours' card and its tutorial
// controls, the result screens' hero thumbnails, the evolution line's page of the common
// popup, the stage information panel's owned-hero cells, and the routes of this library
// ("cells", "leader-hero", "hero-image", "evolution", "hero-tokens").
#pragma once

namespace heroes {
void InstallHeroes();
// The profile popup as the neighbours' profile face (InstallHeroes installs it too).
void InstallProfilePopup();
}  // namespace heroes
