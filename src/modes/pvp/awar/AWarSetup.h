// Installs the defence war's lobby panel, its popups and routes.
#pragma once

namespace modes {
void InstallAWar();
}
