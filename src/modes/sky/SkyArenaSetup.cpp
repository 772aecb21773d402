#include "modes/sky/SkyArenaSetup.h"

namespace modes {

void InstallSkyArena() {}

}  // namespace modes
