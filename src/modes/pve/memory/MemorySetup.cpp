#include "modes/pve/memory/MemorySetup.h"

namespace modes {

void InstallMemory() {}

}  // namespace modes
