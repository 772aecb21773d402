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

using namespace net::answer;

std::string GetCombineCountText() { return CommandText("inven.get.combine.php"); }

engine::Result<CombineCountAnswer> ReadCombineCount(const std::string& answer) {
  auto o = ParseObject(answer);
  if (!o) return engine::Error{o.error()};
  const auto count = NeedInt(*o, "combine_cnt");
  if (!count) return engine::Error{count.error()};
  const auto most = MayInt(*o, "max_count", 0);
  if (!most) return engine::Error{most.error()};
  return CombineCountAnswer{static_cast<int>(*count), static_cast<int>(*most)};
}

std::string CombineOptionText(const std::vector<int>& cardIds, int cost) {
  return CommandText("inven.combine.op.php").AddRaw("option_list", Joined(cardIds)).Add("combine_cost", cost);
}

std::string EnchantOptionText(const std::vector<int>& materialIds, int mainId, int heroInvenId, int slot) {
  return CommandText("inven.enchant.op.php")
      .AddRaw("option_list", Joined(materialIds))
      .Add("option_id", mainId)
      .Add("inven_id", heroInvenId)
      .Add("slot", slot);
}

namespace {
engine::Result<NewOptionCardAnswer> ReadNewCard(const std::string& answer, const char* key) {
  auto o = ParseObject(answer);
  if (!o) return engine::Error{o.error()};
  const auto id = NeedInt(*o, key);
  if (!id) return engine::Error{id.error()};
  if (*id <= 0 || *id > 99999) return engine::Error{std::string("key \"") + key + "\" names no card"};
  return NewOptionCardAnswer{static_cast<int>(*id)};
}
}  // namespace

engine::Result<NewOptionCardAnswer> ReadCombineOption(const std::string& answer) {
  return ReadNewCard(answer, "combine_option");
}
engine::Result<NewOptionCardAnswer> ReadEnchantOption(const std::string& answer) {
  return ReadNewCard(answer, "enchant_option");
}


// --- Piece changer ---



}  // namespace net::inventory
