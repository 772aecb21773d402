// Installs the sky arena's lobby screens, versus screen and routes.
#pragma once

namespace modes {
void InstallSkyArena();
}
