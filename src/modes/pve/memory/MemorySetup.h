// Installs the memory stage lobby and the trial and lost lobbies with their routes.
#pragma once

namespace modes {
void InstallMemory();
}
