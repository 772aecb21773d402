#include "net/commands/InventoryCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::inventory {

// --- Multi-sales ---

namespace {
std::string Joined(const std::vector<int>& ids) {
  std::string out;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    if (k) out += '|';
    out += std::to_string(ids[k]);
  }
  return out;
}
}  // namespace

std::string SellHeroMultiText(const std::vector<int>& inventoryIds) {
  return CommandText("inven.sell.multi.php").Add("sell_item_ids", Joined(inventoryIds));
}

std::string SellItemMultiText(const std::vector<std::pair<std::string, int>>& entries) {
  std::string list;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (k) list += '/';
    list += entries[k].first + "_" + std::to_string(entries[k].second);
  }
  return CommandText("inven.sell.item.multi.php").Add("sell_item_ids", list);
}

std::string SellOptionCardMultiText(const std::vector<int>& cardIds) {
  return CommandText("inven.sell.op.multi.php").Add("sell_item_ids", Joined(cardIds));
}

std::string SellWeaponsText(const std::vector<int>& weaponIds) {
  return CommandText("inven.sell.weapon.php").Add("sell_weapon_ids", Joined(weaponIds));
}

namespace {
// The numbers of an array field; an element given as its text reads as well.
std::vector<int> IdList(const nlohmann::json& o, const char* key) {
  std::vector<int> out;
  const nlohmann::json* list = o.is_object() ? answer::Field(o, key) : nullptr;
  if (!list || !list->is_array()) return out;
  for (const nlohmann::json& e : *list) {
    const nlohmann::json wrapped = {{"id", e}};
    const auto id = answer::Int(wrapped, "id");
    if (id && *id >= INT32_MIN && *id <= INT32_MAX) out.push_back(static_cast<int>(*id));
  }
  return out;
}
}  // namespace

SoldIds ReadSoldIds(const std::string& text) {
  SoldIds out;
  auto root = answer::ParseObject(text);
  if (!root) return out;
  out.weapons = IdList(*root, "del_weapons");
  if (const nlohmann::json* user = answer::Field(*root, "user_data")) {
    out.heroes = IdList(*user, "deleteList");
    out.cards = IdList(*user, "deleteOptionList");
  }
  return out;
}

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

// --- Option-card slots ---



// --- Combine and upgrade ---



// --- Piece changer ---



}  // namespace net::inventory
