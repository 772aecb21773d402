#include "net/commands/InventoryCommands.h"

#include "net/commands/CommandText.h"

namespace net::inventory {

// --- Multi-sales ---

// --- Weapons ---

std::string SetWeaponText(int weaponId, int heroInvenId) {
  return CommandText("inven.set.weapon.php").Add("weapon_id", weaponId).Add("hero_id", heroInvenId);
}

std::string UnsetWeaponText(int heroInvenId) {
  return CommandText("inven.unset.weapon.php").Add("hero_id", heroInvenId);
}

std::string ViewWeaponsText(const std::vector<int>& weaponIds) {
  // Ids are plain numbers: the joined list needs no escaping.
  std::string ids;
  for (int id : weaponIds) {
    if (!ids.empty()) ids += '|';
    ids += std::to_string(id);
  }
  return CommandText("inven.view.weapon.php").AddRaw("view_weapon_ids", ids);
}

std::string SellWeaponText(int weaponId) {
  return CommandText("inven.sell.weapon.php").Add("sell_weapon_ids", weaponId);
}

}  // namespace net::inventory
