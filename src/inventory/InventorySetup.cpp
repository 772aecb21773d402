#include "inventory/InventorySetup.h"

#include "inventory/items/ItemsSetup.h"
#include "inventory/sell/SellSetup.h"
#include "inventory/weapons/WeaponsSetup.h"

namespace inventory {

void InstallInventory() {
  InstallItemPages();
  InstallSell();
  InstallWeapons();
}

}  // namespace inventory
