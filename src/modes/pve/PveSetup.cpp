#include "modes/pve/PveSetup.h"

namespace modes {

void InstallPve() {}

}  // namespace modes
