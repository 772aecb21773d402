#include "modes/pvp/awar/AWarSetup.h"

namespace modes {

void InstallAWar() {}

}  // namespace modes
