#include "modes/event/EventArenaSetup.h"

namespace modes {

void InstallEventArena() {}

}  // namespace modes
