// The inventory's commands (answered by the sandbox's InventoryCommands.cpp): the multi-sales
// of the TEAM menu's tabs and the weapon commands of the equip and detail popups.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::inventory {

// --- Multi-sales ---

// --- Weapons ---
// The weapon commands' answers carry only "user_data", which the request layer puts in the
// player model before the success method runs; the popups read nothing else from them.

// "inven.set.weapon.php": the hero of that inventory id carries the weapon.
std::string SetWeaponText(int weaponId, int heroInvenId);
// "inven.unset.weapon.php": the hero of that inventory id puts its weapon back in the bag.
std::string UnsetWeaponText(int heroInvenId);
// "inven.view.weapon.php": the weapons have been seen; the ids joined by "|".
std::string ViewWeaponsText(const std::vector<int>& weaponIds);
// "inven.sell.weapon.php": sells one weapon of the bag.
std::string SellWeaponText(int weaponId);

}  // namespace net::inventory
