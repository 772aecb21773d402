// Installs the result popup as the lobby's gacha neighbour and the hero screens' hooks that
// drop it.
#pragma once

namespace gacha {
void InstallResults();
}
