#include "inventory/InventorySetup.h"

#include "inventory/items/ItemsSetup.h"

namespace inventory {

void InstallInventory() { InstallItemPages(); }

}  // namespace inventory
