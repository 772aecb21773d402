#include "inventory/optioncards/SlotsSetup.h"

namespace inventory {

void InstallOptionCardSlots() {}

}  // namespace inventory
