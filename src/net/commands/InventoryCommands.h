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
// Weapons by weapon id: "inven.sell.weapon.php?sell_weapon_ids=a|b" (the detail popup sells
// one).
std::string SellWeaponsText(const std::vector<int>& weaponIds);

// What a multi-sale's answer took out of the player model: the heroes of "user_data"'s
// "deleteList", the option cards of its "deleteOptionList" and the weapons of "del_weapons";
// an answer that cannot be read, a missing list or an element that is no number names none.
struct SoldIds {
  std::vector<int> heroes;
  std::vector<int> cards;
  std::vector<int> weapons;
};
SoldIds ReadSoldIds(const std::string& answer);

// --- Weapons ---
// The weapon commands' answers carry only "user_data", which the request layer puts in the
// player model before the success method runs; the popups read nothing else from them.

// "inven.set.weapon.php": the hero of that inventory id carries the weapon.
std::string SetWeaponText(int weaponId, int heroInvenId);
// "inven.unset.weapon.php": the hero of that inventory id puts its weapon back in the bag.
std::string UnsetWeaponText(int heroInvenId);
// "inven.view.weapon.php": the weapons have been seen; the ids joined by "|".
std::string ViewWeaponsText(const std::vector<int>& weaponIds);

// --- Option-card slots ---
// (equip, release and the recommendation of the slot popup)



// --- Combine and upgrade ---
// (the combine count, the combine and the upgrade of option cards)



// --- Piece changer ---
// (the hero-piece changer's list and purchase)



}  // namespace net::inventory
