#include "modes/pvp/PvpSetup.h"

namespace modes {

void InstallPvp() {}

}  // namespace modes
