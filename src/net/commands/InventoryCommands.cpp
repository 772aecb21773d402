/*
 * Builds the request texts for sales, weapons, option cards and hero pieces, and reads the answers
 * that carry more than the player's data. The readers follow two policies: ReadSoldIds skips what
 * it cannot read and reports no failure, while those returning engine::Result refuse the whole
 * answer at the first value they cannot use. The unnamed namespaces hold the shared steps: Joined
 * writes id lists, IdList and HeroIds read number lists leniently and strictly, and ReadNewCard
 * serves both the combine and the upgrade.
 */
#include "net/commands/InventoryCommands.h"

#include <climits>
#include <cstdint>
#include <optional>

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::inventory {

// --- Multi-sales ---

namespace {
// Puts '|' between the ids and none at the ends: {4, 9} gives "4|9", {4} gives "4" and an empty
// list gives an empty text.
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

// Entries are parted by '/' and a code from its count by '_', so a code must contain neither for
// the list to split back clearly. Counts are written as given, and repeated codes are not merged.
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
  // ReadSoldIds passes "user_data" on without testing its kind, so the object test here has to
  // come before the key lookup.
  const nlohmann::json* list = o.is_object() ? answer::Field(o, key) : nullptr;
  if (!list || !list->is_array()) return out;
  for (const nlohmann::json& e : *list) {
    // answer::Int reads a field by key, so each element is wrapped as {"id": element} to be read
    // the same way. The doubled braces matter: a single pair would build the array ["id",
    // element].
    const nlohmann::json wrapped = {{"id", e}};
    const auto id = answer::Int(wrapped, "id");
    // The range is tested before the cast because narrowing a wider number would turn it into a
    // different id. Such an element is dropped and the others are kept.
    if (id && *id >= INT32_MIN && *id <= INT32_MAX) out.push_back(static_cast<int>(*id));
  }
  return out;
}
}  // namespace

// The caller cannot tell an unreadable answer from a sale that removed nothing, since both give
// three empty lists.
SoldIds ReadSoldIds(const std::string& text) {
  SoldIds out;
  auto root = answer::ParseObject(text);
  if (!root) return out;
  out.weapons = IdList(*root, "del_weapons");
  // "del_weapons" sits at the root, so the weapons are read even when "user_data" is missing.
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
    // A written number is at least one character long, so the text is empty only before the first
    // id and no leading '|' appears.
    if (!ids.empty()) ids += '|';
    ids += std::to_string(id);
  }
  return CommandText("inven.view.weapon.php").AddRaw("view_weapon_ids", ids);
}

// --- Option-card slots ---

std::string UseOptionText(int optionId, int heroInvenId, int position, int heroId) {
  return CommandText("inven.use.option.php")
      .Add("optoin_id", optionId)
      .Add("inven_id", heroInvenId)
      .Add("position", position)
      .Add("hero_id", heroId);
}

// The hero's inventory id goes out as "item_id" and the slot as "op_type" here, while
// UseOptionText sends the same two as "inven_id" and "position".
std::string UnsetOptionText(int heroInvenId, int position, const std::string& price, int heroId, int optionId) {
  return CommandText("inven.unset.op.php")
      .Add("item_id", heroInvenId)
      .Add("op_type", position)
      .Add("price", price)
      .Add("hero_id", heroId)
      .Add("option_id", optionId);
}

std::string OptionRankText(int baseHeroId, int slot) {
  return CommandText("option.rank.php").Add("hero", baseHeroId).Add("slot", slot);
}

engine::Result<OptionRankAnswer> ReadOptionRank(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*doc, "olist", error);
  if (!list) return engine::Error{error};
  OptionRankAnswer out;
  for (const auto& e : *list) {
    // Each entry is read as a whole number the way a key would be (a number or a text of digits).
    const auto kind = answer::Whole(e, 0, INT32_MAX / 100);
    if (!kind) return engine::Error{"key \"olist\" holds an entry that is no card kind"};
    out.kinds.push_back(static_cast<int>(*kind));
  }
  return out;
}

// --- Combine and upgrade ---

using namespace net::answer;

std::string GetCombineCountText() { return CommandText("inven.get.combine.php"); }

engine::Result<CombineCountAnswer> ReadCombineCount(const std::string& answer) {
  auto o = ParseObject(answer);
  if (!o) return engine::Error{o.error()};
  const auto count = NeedAs<int>(*o, "combine_cnt");
  if (!count) return engine::Error{count.error()};
  // Only "combine_cnt" is required. "max_count" has 0 to fall back on, but reading it can fail as
  // well, so its result is tested too.
  const auto most = MayAs<int>(*o, "max_count", 0);
  if (!most) return engine::Error{most.error()};
  return CombineCountAnswer{*count, *most};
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
// Both card answers have the same shape and differ only in the key, which also goes into the error
// message.
engine::Result<NewOptionCardAnswer> ReadNewCard(const std::string& answer, const char* key) {
  auto o = ParseObject(answer);
  if (!o) return engine::Error{o.error()};
  const auto id = NeedInt(*o, key);
  if (!id) return engine::Error{id.error()};
  // Ids 1 to 99999 pass, while 0, -3 and 100000 are refused. The test runs on the wide number, so
  // the cast below cannot change the id.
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

namespace {
// A list of hero ids that may be absent (then empty); an entry that is no whole number in range
// makes the answer unreadable.
engine::Result<std::vector<int>> HeroIds(const nlohmann::json& doc, const char* key, bool needed) {
  std::vector<int> out;
  const nlohmann::json* list = answer::Field(doc, key);
  // A JSON null counts as absent, like a missing key. The needed flag decides only this case: a
  // value of another kind is an error for optional lists too.
  if (!list || list->is_null()) {
    if (needed) return engine::Error{std::string("no \"") + key + "\" list"};
    return out;
  }
  if (!list->is_array()) return engine::Error{std::string("\"") + key + "\" is not a list"};
  for (const nlohmann::json& e : *list) {
    const auto id = answer::Whole(e, 0, INT32_MAX);
    if (!id) return engine::Error{std::string("an entry of \"") + key + "\" is not a hero id"};
    out.push_back(static_cast<int>(*id));
  }
  return out;
}
}  // namespace

std::string GetPieceListText() { return CommandText("itemshop.get.piece.php"); }

std::string BuyPieceText(int baseHeroId) {
  return CommandText("itemshop.buy.piece.php").Add("base_no", baseHeroId).Add("item_code", "P49");
}

engine::Result<PieceListAnswer> ReadPieceList(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  // Both lists must be readable before an answer is built, so a bad entry in "user_piece" also
  // discards an offer that was read correctly.
  auto offered = HeroIds(*doc, "piece_list", true);
  if (!offered) return engine::Error{offered.error()};
  auto bought = HeroIds(*doc, "user_piece", false);
  if (!bought) return engine::Error{bought.error()};
  return PieceListAnswer{std::move(*offered), std::move(*bought)};
}

engine::Result<std::vector<int>> ReadPieceBuy(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  // The result is returned as it is, so an absent "user_piece" is a success with an empty list and
  // callers must not take empty for a failure.
  return HeroIds(*doc, "user_piece", false);
}

}  // namespace net::inventory
