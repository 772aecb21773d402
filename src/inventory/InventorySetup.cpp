#include "inventory/InventorySetup.h"

namespace inventory {

void InstallInventory() {}

}  // namespace inventory
