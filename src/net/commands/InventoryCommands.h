// The inventory's commands (answered by the sandbox's InventoryCommands.cpp): the multi-sales
// of the TEAM menu's tabs and the weapon commands of the equip and detail popups.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::inventory {

// --- Multi-sales ---

// The heroes chosen in the multi-sell mode, by inventory id:
// "inven.sell.multi.php?sell_item_ids=a|b".
std::string SellHeroMultiText(const std::vector<int>& inventoryIds);
// Items and hero pieces as (code, count) entries, one per code:
// "inven.sell.item.multi.php?sell_item_ids=P21_2/J1003_12".
std::string SellItemMultiText(const std::vector<std::pair<std::string, int>>& entries);
// Option cards by card id (every copy of each card goes): "inven.sell.op.multi.php?sell_item_ids=X|Y".
std::string SellOptionCardMultiText(const std::vector<int>& cardIds);
// Weapons by weapon id: "inven.sell.weapon.php?sell_weapon_ids=a|b".
std::string SellWeaponsText(const std::vector<int>& weaponIds);

// --- Weapons ---

}  // namespace net::inventory
