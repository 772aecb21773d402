#include "modes/arena/sky/SkyArenaSetup.h"

namespace modes {

void InstallSkyArena() {}

}  // namespace modes
