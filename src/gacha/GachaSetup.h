// Installs the gacha library in the lobby: the summon screen as the panel GACHA, the result
// popup as the lobby's gacha neighbour, the hero screens' hook that drops it, and the routes.
#pragma once

namespace gacha {
void InstallGacha();
}
