// Installs the pillage PvP and friend-match panels, the revenge page and their routes.
#pragma once

namespace modes {
void InstallPvp();
}
