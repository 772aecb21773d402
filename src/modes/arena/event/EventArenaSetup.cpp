#include "modes/arena/event/EventArenaSetup.h"

namespace modes {

void InstallEventArena() {}

}  // namespace modes
