/*
 * Runs the inventory's set-up functions one after another, from the item pages to the collection,
 * so that start-up needs a single call.
 */
#include "inventory/InventorySetup.h"

#include "inventory/collection/CollectionSetup.h"
#include "inventory/items/ItemsSetup.h"
#include "inventory/items/PieceSetup.h"
#include "inventory/optioncards/CombineSetup.h"
#include "inventory/optioncards/SlotsSetup.h"
#include "inventory/sell/SellSetup.h"
#include "inventory/weapons/WeaponsSetup.h"

namespace inventory {

void InstallInventory() {
  InstallItemPages();
  InstallSell();
  InstallWeapons();
  InstallOptionCardSlots();
  InstallCardCombine();
  InstallPieceChanger();
  InstallCollection();
}

}  // namespace inventory
