// The inventory's multi-sales of the TEAM menu's sell mode, the weapon sale and the weapon
// equip, unequip and seen marks. Every price is the sandbox's own, whatever the client sends:
// coins by the price rows of tables/itemPriceData.tsv ("ITEM_PRICE_<id>", "ITEM_PRICE_J" for
// hero pieces, "ITEM_PRICE_OP" for option cards) and the heroes' design rows, weapons by their
// grade, and the mileage (item "P25") of heroes and option cards by the game's mileage rows,
// a hero sale's multiplied by the account's running "SELL_HERO_ADD_ITEM" events for "P25".
// A sale names only what the account holds and may sell: one id it lacks, or a hero kept off
// the sell list (locked, the representative hero, training, rented, or standing in one of the
// 13 teams of the story, PvP, arena, defence-war and sky-arena modes), refuses the whole sale
// and nothing is sold. Equipping moves a weapon from the weapon list onto a hero of its own
// kind (the hero's "HERO_ETC_2" text); a weapon the hero carried before comes back to the list.
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::size_t kMaxHeroes = 30;
constexpr std::size_t kMaxItemEntries = 10;
constexpr std::size_t kMaxCards = 100;
constexpr std::size_t kMaxWeapons = 30;
constexpr const char* kMileageItem = "P25";
constexpr const char* kMileageEvent = "SELL_HERO_ADD_ITEM";

// The teams that keep a hero off the sell list: story 1-5, arena 6, 12, 13, PvP 9-11, sky
// arena 19-21 and the defence war 201-203. Guild war, infinity, Sanc, maze, lost and friend
// match teams do not.
constexpr std::int64_t kKeepingTeams[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 19, 20, 21, 201, 202, 203};

// Hero mileage by rarity (row) and highest evolution rarity (column), and the bonus of a
// fully fused or maximum-level hero, for normal and blessing (type 2) heroes.
constexpr int kNormalMileage[6][6] = {{1, 3, 5, 10, 15, 20},    {0, 10, 20, 30, 40, 50}, {0, 0, 40, 50, 75, 100},
                                      {0, 0, 0, 100, 150, 200}, {0, 0, 0, 0, 500, 1000}, {0, 0, 0, 0, 0, 5000}};
constexpr int kBlessingMileage[6][6] = {{1, 3, 5, 10, 15, 20},        {0, 10, 20, 30, 40, 50},
                                        {0, 0, 250, 500, 1000, 2000}, {0, 0, 0, 2000, 2500, 5000},
                                        {0, 0, 0, 0, 5000, 7500},     {0, 0, 0, 0, 0, 20000}};
constexpr int kNormalBonus[6] = {2, 5, 20, 100, 500, 1000};
constexpr int kBlessingBonus[6] = {2, 5, 250, 1000, 2500, 5000};
// Option-card mileage a copy, by card rarity 1-6.
constexpr int kCardMileage[6] = {1, 5, 10, 100, 500, 10000};

// The distinct whole ids of a "|"-joined parameter, 1 to `most` of them; anything else is a
// broken request.
std::vector<std::int64_t> Ids(const CommandContext& c, const char* key, std::size_t most) {
  const std::string& text = c.Require(key);
  if (text.empty()) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " names nothing"};
  std::vector<std::int64_t> ids;
  std::set<std::int64_t> seen;
  for (const std::string& part : SplitText(text, '|')) {
    const auto id = WholeOrNone(part);
    if (!id) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " holds \"" + part + "\""};
    if (!seen.insert(*id).second) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " names an id twice"};
    ids.push_back(*id);
  }
  if (ids.size() > most)
    throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " names more than " + std::to_string(most)};
  return ids;
}

json& InventoryCommandsListOf(Account& a, const char* key) {
  json& list = a.userData[key];
  if (!list.is_array()) list = json::array();
  return list;
}

json* Find(json& list, const char* key, std::int64_t id) {
  for (json& e : list)
    if (e.is_object() && HeldNumber(e, key) == id) return &e;
  return nullptr;
}

// The coins of a price row ("C100" -> 100; the letter is the row's currency), 0 without one.
std::int64_t RowPrice(const State& s, const std::string& row) {
  const auto it = s.prices.find(row);
  if (it == s.prices.end() || it->second.size() < 2) return 0;
  return WholeOrNone(it->second.substr(1)).value_or(0);
}

// The running sale events of the account that multiply a hero sale's mileage: their product.
std::int64_t MileageFactor(const CommandContext& c) {
  std::int64_t factor = 1;
  const auto events = c.account.userData.find("eventList");
  if (events == c.account.userData.end() || !events->is_array()) return factor;
  for (const json& e : *events) {
    if (!e.is_object() || e.value("OPTION_KEY", "") != kMileageEvent || e.value("OPTION_VALUE1", "") != kMileageItem)
      continue;
    if (!EventRunning(e, c.state.clock.Now())) continue;
    const json& value = e.contains("OPTION_VALUE2") ? e["OPTION_VALUE2"] : json();
    const std::int64_t n = value.is_number_integer() ? value.get<std::int64_t>()
                           : value.is_string()       ? WholeOrNone(value.get<std::string>()).value_or(1)
                                                     : 1;
    if (n > 0 && n <= 100) factor *= n;
  }
  return factor;
}

// The hero's level by its experience on the hero level table, held to its design row's.
int HeroLevel(const State& s, const json& hero, int maxLevel) {
  const std::int64_t exp = HeldNumber(hero, "EXP");
  int level = 0;
  for (const std::int64_t need : s.heroLevelExp) {
    if (need > exp) break;
    ++level;
  }
  return std::clamp(level, 1, std::max(1, maxLevel));
}

std::int64_t HeroMileage(const State& s, const json& hero) {
  const int id = static_cast<int>(HeldNumber(hero, "ITEM_ID"));
  if (id == 506) return 100;
  if (id >= 201 && id <= 203) return 5;
  if (id >= 204 && id <= 206) return 10;
  if (id >= 207 && id <= 209) return 20;
  const auto rule = s.heroRules.find(id);
  const auto top = s.heroTopRarities.find(id);
  if (rule == s.heroRules.end() || top == s.heroTopRarities.end()) return 0;
  const int rarity = rule->second.rarity, most = top->second;
  if (rarity < 1 || rarity > 6 || most < 1 || most > 6) return 0;
  const bool blessing = hero.contains("IMAGE") && HeldNumber(hero, "IMAGE") == 2;
  const int* bonus = blessing ? kBlessingBonus : kNormalBonus;
  std::int64_t mileage = (blessing ? kBlessingMileage : kNormalMileage)[rarity - 1][most - 1];
  if (HeldNumber(hero, "FUSION_COUNT") >= rarity) mileage += bonus[rarity - 1];
  if (HeroLevel(s, hero, rule->second.maxLevel) >= rule->second.maxLevel) mileage += bonus[rarity - 1];
  return mileage;
}

// The coins a hero sells for, as its card and sale page price it: its design row's base price
// and per-level part times the level its experience reaches on the hero level table.
std::int64_t HeroCoins(const State& s, const json& hero) {
  const int id = static_cast<int>(HeldNumber(hero, "ITEM_ID"));
  const auto price = s.heroSellPrices.find(id);
  if (price == s.heroSellPrices.end()) return 0;
  const auto rule = s.heroRules.find(id);
  const int level = HeroLevel(s, hero, rule == s.heroRules.end() ? 1 : rule->second.maxLevel);
  return price->second.first + static_cast<std::int64_t>(price->second.second) * level;
}

// Why a hero may not be sold, or null when it may.
const char* KeptOff(const CommandContext& c, const json& hero) {
  const std::int64_t id = HeldNumber(hero, "INVEN_ID");
  const json& data = c.account.userData;
  if (HeldNumber(hero, "ITEM_LOCK") != 0) return "SERVERERROR_HERO_LOCK";
  if (HeldNumber(hero, "HERO_ETC_3") != 0) return "SERVERERROR_HERO_RENTED";
  if (HeldNumber(data, "LEADER") == id) return "SERVERERROR_HERO_REPRESENTATIVE";
  for (const char* key : {"trainingList", "trainingSeed"})
    if (const auto rooms = data.find(key); rooms != data.end() && rooms->is_array())
      for (const json& r : *rooms)
        if (r.is_object() && HeldNumber(r, "INVEN_ID") == id && HeldNumber(r, "TRAINING_STATUS") != 0)
          return "SERVERERROR_HERO_TRAINING";
  if (const auto teams = data.find("teamList"); teams != data.end() && teams->is_array())
    for (const json& t : *teams) {
      if (!t.is_object()) continue;
      const std::int64_t team = HeldNumber(t, "TEAM_ID");
      if (std::find(std::begin(kKeepingTeams), std::end(kKeepingTeams), team) == std::end(kKeepingTeams)) continue;
      for (const auto& [key, value] : t.items())
        if (key.rfind("INDEX_", 0) == 0 && value.is_number_integer() && value.get<std::int64_t>() == id)
          return "SERVERERROR_HERO_IN_TEAM";
    }
  return nullptr;
}

// The answer of a sale: coins and mileage paid, listed in "sell_items".
json SaleAnswer(CommandContext& c, std::int64_t coins, std::int64_t mileage, json& changed) {
  json items = json::array();
  changed["COINS"] = AddCoins(c.account, coins);
  items.push_back({{"itemKey", kSaleCoinsCode}, {"itemVal", coins}});
  if (mileage > 0) {
    GiveReward(c.account, kMileageItem, static_cast<int>(mileage), changed);
    items.push_back({{"itemKey", kMileageItem}, {"itemVal", mileage}});
  }
  return {{"result", 1}, {"sell_coins", coins}, {"sell_items", items}, {"user_data", changed}};
}

json SellHeroes(CommandContext& c) {
  const std::vector<std::int64_t> ids = Ids(c, "sell_item_ids", kMaxHeroes);
  json& heroes = InventoryCommandsListOf(c.account, "invenList");
  std::int64_t coins = 0, mileage = 0;
  for (const std::int64_t id : ids) {
    const json* hero = Find(heroes, "INVEN_ID", id);
    if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND", "hero " + std::to_string(id));
    if (const char* why = KeptOff(c, *hero)) Refuse(why, "hero " + std::to_string(id));
    coins += HeroCoins(c.state, *hero);
    mileage += HeroMileage(c.state, *hero);
  }
  mileage *= MileageFactor(c);
  const std::set<std::int64_t> sold(ids.begin(), ids.end());
  heroes.erase(std::remove_if(heroes.begin(), heroes.end(),
                              [&](const json& e) { return e.is_object() && sold.contains(HeldNumber(e, "INVEN_ID")); }),
               heroes.end());
  // A sold hero leaves the teams of the other modes it stood in.
  json teamsChanged = json::array();
  for (json& t : InventoryCommandsListOf(c.account, "teamList")) {
    if (!t.is_object()) continue;
    bool changedTeam = false;
    for (auto& [key, value] : t.items())
      if (key.rfind("INDEX_", 0) == 0 && value.is_number_integer() && sold.contains(value.get<std::int64_t>())) {
        value = 0;
        changedTeam = true;
      }
    if (changedTeam) teamsChanged.push_back(t);
  }
  json changed = {{"deleteList", ids}};
  if (!teamsChanged.empty()) changed["teamList"] = teamsChanged;
  return SaleAnswer(c, coins, mileage, changed);
}

json SellItems(CommandContext& c) {
  const std::string& text = c.Require("sell_item_ids");
  if (text.empty()) throw CommandError{"SERVERERROR_PARAMS", "sell_item_ids names nothing"};
  std::vector<std::pair<std::string, int>> entries;
  for (const std::string& entry : SplitText(text, '/')) {
    const std::size_t under = entry.rfind('_');
    const auto n = under == std::string::npos ? std::nullopt : WholeOrNone(entry.substr(under + 1));
    if (!n || *n < 1 || *n > 1000000 || under < 2)
      throw CommandError{"SERVERERROR_PARAMS", "sell_item_ids holds \"" + entry + "\""};
    const std::string code = entry.substr(0, under);
    if (std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == code; }))
      throw CommandError{"SERVERERROR_PARAMS", "sell_item_ids names " + code + " twice"};
    entries.emplace_back(code, static_cast<int>(*n));
  }
  if (entries.size() > kMaxItemEntries) throw CommandError{"SERVERERROR_PARAMS", "more than 10 items at once"};
  std::int64_t coins = 0;
  for (const auto& [code, n] : entries) {
    // Hero pieces share one price row; an item sells only when its own row prices it.
    const std::int64_t price = ItemSalePrice(c.state, code);
    if (price < 1) Refuse("SERVERERROR_ITEM_NOT_SELLABLE", code);
    const json* held = ItemEntry(c.account, code);
    if (!held || HeldNumber(*held, "ITEM_CNT") < n) Refuse("SERVERERROR_ITEM_COUNT", code);
    coins += price * n;
  }
  json changed = {{"itemList", json::array()}};
  for (const auto& [code, n] : entries) TakeItem(c.account, code, n, changed);
  return SaleAnswer(c, coins, 0, changed);
}

json SellCards(CommandContext& c) {
  const std::vector<std::int64_t> ids = Ids(c, "sell_item_ids", kMaxCards);
  json& cards = InventoryCommandsListOf(c.account, "optionList");
  const std::int64_t price = RowPrice(c.state, "ITEM_PRICE_OP");
  std::int64_t coins = 0, mileage = 0;
  for (const std::int64_t id : ids) {
    const json* card = Find(cards, "OPTION_ID", id);
    const std::int64_t n = card ? HeldNumber(*card, "OPTION_CNT") : 0;
    if (n < 1) Refuse("SERVERERROR_OPTION_NOT_FOUND", "card " + std::to_string(id));
    const auto rarity = c.state.optionRarities.find(static_cast<int>(id));
    const int r = rarity == c.state.optionRarities.end() ? 0 : rarity->second;
    coins += price * n;
    if (r >= 1 && r <= 6) mileage += static_cast<std::int64_t>(kCardMileage[r - 1]) * n;
  }
  // Every copy of a named card is sold.
  const std::set<std::int64_t> sold(ids.begin(), ids.end());
  cards.erase(std::remove_if(cards.begin(), cards.end(),
                             [&](const json& e) { return e.is_object() && sold.contains(HeldNumber(e, "OPTION_ID")); }),
              cards.end());
  json changed = {{"deleteOptionList", ids}};
  return SaleAnswer(c, coins, mileage, changed);
}

// A weapon's sale price by its grade: NORMAL (level 1), RARE (2), UNIQUE (3-5), LEGENDARY (6-10).
std::int64_t WeaponPrice(std::int64_t level) {
  if (level == 1) return 500;
  if (level == 2) return 2500;
  if (level >= 3 && level <= 5) return 10000;
  if (level >= 6 && level <= 10) return 50000;
  return 0;
}

json SellWeapons(CommandContext& c) {
  const std::vector<std::int64_t> ids = Ids(c, "sell_weapon_ids", kMaxWeapons);
  json& weapons = InventoryCommandsListOf(c.account, "weaponList");
  std::int64_t coins = 0;
  for (const std::int64_t id : ids) {
    const json* weapon = Find(weapons, "WEAPON_ID", id);
    if (!weapon) Refuse("SERVERERROR_WEAPON_NOT_FOUND", "weapon " + std::to_string(id));
    const std::int64_t level = HeldNumber(*weapon, "LEVEL");
    // A legendary weapon sells only on its own (the detail popup's sale), never in a batch.
    if (level >= 6 && ids.size() > 1) Refuse("SERVERERROR_WEAPON_LEGENDARY", "weapon " + std::to_string(id));
    coins += WeaponPrice(level);
  }
  const std::set<std::int64_t> sold(ids.begin(), ids.end());
  weapons.erase(std::remove_if(weapons.begin(), weapons.end(),
                               [&](const json& e) {
                                 return e.is_object() && sold.contains(HeldNumber(e, "WEAPON_ID"));
                               }),
                weapons.end());
  json changed = json::object();
  json answer = SaleAnswer(c, coins, 0, changed);
  answer["del_weapons"] = ids;
  return answer;
}

// The hero's equipped-weapon text: level, main type, main value, sub type, sub value by "@".
std::string EquippedText(const json& weapon) {
  std::ostringstream sub;
  const auto value = weapon.find("SUB_VALUE");
  sub << (value != weapon.end() && value->is_number() ? value->get<double>() : 0.0);
  return std::to_string(HeldNumber(weapon, "LEVEL")) + "@" + std::to_string(HeldNumber(weapon, "MAIN_TYPE")) + "@" +
         std::to_string(HeldNumber(weapon, "MAIN_VALUE")) + "@" + std::to_string(HeldNumber(weapon, "SUB_TYPE")) + "@" +
         sub.str();
}

// The weapon record of an equipped text on the hero's kind, back in the weapon list as seen.
json WeaponFromText(Account& a, const std::string& text, std::int64_t heroKind) {
  const std::vector<std::string> f = SplitText(text, '@');
  auto field = [&](std::size_t k) { return k < f.size() ? WholeOrNone(f[k]).value_or(0) : 0; };
  double sub = 0;
  if (f.size() > 4) {
    try {
      sub = std::stod(f[4]);
    } catch (const std::logic_error&) {
      sub = 0;
    }
  }
  return {{"WEAPON_ID", NextWeaponId(a)}, {"HERO", heroKind},     {"LEVEL", field(0)}, {"MAIN_TYPE", field(1)},
          {"MAIN_VALUE", field(2)},       {"SUB_TYPE", field(3)}, {"SUB_VALUE", sub},  {"IS_VIEW", 1}};
}

json* OwnedHero(CommandContext& c, const char* key) {
  const auto id = WholeOrNone(c.Require(key));
  if (!id) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a number"};
  json* hero = Find(InventoryCommandsListOf(c.account, "invenList"), "INVEN_ID", *id);
  if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND", "hero " + std::to_string(*id));
  return hero;
}

// The hero entry as the client reads it back: its weapon text travels with the other two
// extra values.
void KeepExtras(json& hero) {
  if (!hero.contains("HERO_ETC_1")) hero["HERO_ETC_1"] = 0;
  if (!hero.contains("HERO_ETC_2") || !hero["HERO_ETC_2"].is_string()) hero["HERO_ETC_2"] = "";
  if (!hero.contains("HERO_ETC_3")) hero["HERO_ETC_3"] = 0;
}

json EquipWeapon(CommandContext& c) {
  const auto weaponId = WholeOrNone(c.Require("weapon_id"));
  if (!weaponId) throw CommandError{"SERVERERROR_PARAMS", "weapon_id is not a number"};
  json* hero = OwnedHero(c, "hero_id");
  json& weapons = InventoryCommandsListOf(c.account, "weaponList");
  json* weapon = Find(weapons, "WEAPON_ID", *weaponId);
  if (!weapon) Refuse("SERVERERROR_WEAPON_NOT_FOUND", "weapon " + std::to_string(*weaponId));
  const std::int64_t kind = HeldNumber(*hero, "ITEM_ID");
  if (HeldNumber(*weapon, "HERO") != kind) Refuse("SERVERERROR_WEAPON_KIND");
  KeepExtras(*hero);
  const std::string before = (*hero)["HERO_ETC_2"].get<std::string>();
  (*hero)["HERO_ETC_2"] = EquippedText(*weapon);
  weapons.erase(weapons.begin() + (weapon - &weapons[0]));
  json changed = {{"invenList", json::array({*hero})}};
  if (before.find('@') != std::string::npos) {
    json back = WeaponFromText(c.account, before, kind);
    weapons.push_back(back);
    changed["weaponList"] = json::array({back});
  }
  return {{"result", 1}, {"del_weapons", json::array({*weaponId})}, {"user_data", changed}};
}

json UnequipWeapon(CommandContext& c) {
  json* hero = OwnedHero(c, "hero_id");
  KeepExtras(*hero);
  const std::string text = (*hero)["HERO_ETC_2"].get<std::string>();
  if (text.find('@') == std::string::npos) Refuse("SERVERERROR_WEAPON_NOT_EQUIPPED");
  json& weapons = InventoryCommandsListOf(c.account, "weaponList");
  const std::int64_t cap = HeldNumber(c.account.userData, "MAX_WEAPON");
  if (cap > 0 && static_cast<std::int64_t>(weapons.size()) >= cap) Refuse("SERVERERROR_WEAPON_FULL");
  json back = WeaponFromText(c.account, text, HeldNumber(*hero, "ITEM_ID"));
  weapons.push_back(back);
  (*hero)["HERO_ETC_2"] = "";
  return {{"result", 1}, {"user_data", {{"invenList", json::array({*hero})}, {"weaponList", json::array({back})}}}};
}

json ViewWeapons(CommandContext& c) {
  const std::vector<std::int64_t> ids = Ids(c, "view_weapon_ids", 1000);
  json& weapons = InventoryCommandsListOf(c.account, "weaponList");
  for (const std::int64_t id : ids)
    if (!Find(weapons, "WEAPON_ID", id)) Refuse("SERVERERROR_WEAPON_NOT_FOUND", "weapon " + std::to_string(id));
  json seen = json::array();
  for (const std::int64_t id : ids) {
    json* weapon = Find(weapons, "WEAPON_ID", id);
    (*weapon)["IS_VIEW"] = 1;
    seen.push_back(*weapon);
  }
  return {{"result", 1}, {"user_data", {{"weaponList", seen}}}};
}

}  // namespace

json PayHeroSale(CommandContext& c, const json& hero, json& changed) {
  return SaleAnswer(c, HeroCoins(c.state, hero), HeroMileage(c.state, hero) * MileageFactor(c), changed);
}

bool ClaimWeaponBroadcast(Account& account, const std::string& message) {
  const std::size_t at = message.find("@@");
  if (at == std::string::npos || message.find("@@", at + 2) != std::string::npos) return false;
  if (PlainNoticeText(message.substr(0, at)) != PlainNoticeText(account.userData.value("NAME", ""))) return false;
  const std::string name = message.substr(at + 2);
  constexpr std::string_view head = "WEAPON_", tail = "_99";
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const auto hero = WholeOrNone(name.substr(head.size(), name.size() - head.size() - tail.size()));
  if (!hero || *hero < 0) return false;
  json& given = account.userData[kWeaponsGiven];
  if (!given.is_array()) return false;
  for (auto it = given.begin(); it != given.end(); ++it)
    if (HeldNumber(*it, "HERO") == *hero) {
      given.erase(it);
      return true;
    }
  return false;
}

namespace {

// --- Option-card slots ---
// A hero wears up to four cards ("OP_1" to "OP_4"): slots 1 to 3 take a card of their own colour
// (id / 10000), slot 4 any. Equipping takes one held copy and the card it replaces is gone;
// releasing puts the worn card back among the held ones, paid with one release item "P48" when
// the client names it, otherwise with gems at the sandbox's own price: the row
// OPTIONCARD_RELEASE, or the value of the account's last running OPTION_UNSET event.

constexpr const char* kReleaseItem = "P48";
constexpr std::size_t kRecommended = 5;

int WholeParam(const CommandContext& c, const char* key) {
  const auto n = WholeOrNone(c.Require(key));
  if (!n || *n < 0 || *n > INT32_MAX) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a number"};
  return static_cast<int>(*n);
}

int SlotParam(const CommandContext& c, const char* key) {
  const int slot = WholeParam(c, key);
  if (slot < 1 || slot > 4) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is no slot"};
  return slot;
}

// The owned hero of the inventory id, which must be of the design the client names.
json* SlotHero(CommandContext& c, const char* invenKey) {
  json* hero = OwnedHero(c, invenKey);
  if (HeldNumber(*hero, "ITEM_ID") != WholeParam(c, "hero_id")) Refuse("SERVERERROR_PARAMS", "hero_id is another hero");
  return hero;
}

// The held copies of a card after a change of n, noted for the answer.
void ChangeCards(Account& a, std::int64_t id, std::int64_t n, json& changed) {
  json& cards = InventoryCommandsListOf(a, "optionList");
  json* card = Find(cards, "OPTION_ID", id);
  const std::int64_t count = (card ? HeldNumber(*card, "OPTION_CNT") : 0) + n;
  if (count <= 0) {
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [&](const json& e) { return e.is_object() && HeldNumber(e, "OPTION_ID") == id; }),
                cards.end());
    changed["deleteOptionList"].push_back(id);
    return;
  }
  if (card) (*card)["OPTION_CNT"] = count;
  else cards.push_back({{"OPTION_ID", id}, {"OPTION_CNT", count}});
  changed["optionList"].push_back({{"OPTION_ID", id}, {"OPTION_CNT", count}});
}

json UseOption(CommandContext& c) {
  const int id = WholeParam(c, "optoin_id");
  const int slot = SlotParam(c, "position");
  json* hero = SlotHero(c, "inven_id");
  json* held = Find(InventoryCommandsListOf(c.account, "optionList"), "OPTION_ID", id);
  if (!held || HeldNumber(*held, "OPTION_CNT") < 1)
    Refuse("SERVERERROR_OPTION_NOT_FOUND", "card " + std::to_string(id));
  if (slot <= 3 && id / 10000 != slot) Refuse("SERVERERROR_OPTION_SLOT", "card " + std::to_string(id));
  json changed = json::object();
  ChangeCards(c.account, id, -1, changed);
  KeepExtras(*hero);
  (*hero)["OP_" + std::to_string(slot)] = id;
  changed["invenList"] = json::array({*hero});
  return {{"result", 1}, {"user_data", changed}};
}

// The gems a release costs now.
std::int64_t ReleaseGems(const CommandContext& c) {
  std::int64_t gems = RowPrice(c.state, "OPTIONCARD_RELEASE");
  const auto events = c.account.userData.find("eventList");
  if (events == c.account.userData.end() || !events->is_array()) return gems;
  for (const json& e : *events) {
    if (!e.is_object() || e.value("OPTION_KEY", "") != "OPTION_UNSET" || !EventRunning(e, c.state.clock.Now()))
      continue;
    const json& value = e.contains("OPTION_VALUE2") ? e["OPTION_VALUE2"] : json();
    const std::optional<std::int64_t> n = value.is_number_integer() ? std::optional(value.get<std::int64_t>())
                                          : value.is_string()       ? WholeOrNone(value.get<std::string>())
                                                                    : std::nullopt;
    if (n && *n >= 0) gems = *n;
  }
  return gems;
}

json UnsetOption(CommandContext& c) {
  const int slot = SlotParam(c, "op_type");
  const int id = WholeParam(c, "option_id");
  json* hero = SlotHero(c, "item_id");
  const std::string key = "OP_" + std::to_string(slot);
  if (HeldNumber(*hero, key.c_str()) == 0 || HeldNumber(*hero, key.c_str()) != id)
    Refuse("SERVERERROR_OPTION_NOT_EQUIPPED", "slot " + std::to_string(slot));
  json changed = json::object();
  // Whatever price the client writes, only "P48" chooses the item; the gems are the sandbox's.
  if (c.Require("price") == kReleaseItem) {
    if (!TakeItem(c.account, kReleaseItem, 1, changed)) Refuse("SERVERERROR_ITEM_COUNT", kReleaseItem);
  } else {
    const std::int64_t gems = ReleaseGems(c);
    if (HeldNumber(c.account.userData, "GEMS") < gems) Refuse("SERVERERROR_NOT_ENOUGH_GEMS");
    c.account.userData["GEMS"] = HeldNumber(c.account.userData, "GEMS") - gems;
    changed["GEMS"] = c.account.userData["GEMS"];
  }
  (*hero)[key] = 0;
  KeepExtras(*hero);
  ChangeCards(c.account, id, 1, changed);
  changed["invenList"] = json::array({*hero});
  return {{"result", 1}, {"user_data", changed}};
}

// The recommended card kinds of a slot: the level-20 cards of the slot's colour (any colour for
// slot 4) of the option table, rarest first, then by id.
json OptionRank(CommandContext& c) {
  if (WholeParam(c, "hero") < 1) throw CommandError{"SERVERERROR_PARAMS", "hero is no base hero"};
  const int slot = SlotParam(c, "slot");
  std::vector<std::pair<int, int>> cards;  // (rarity, id)
  for (const auto& [id, rarity] : c.state.optionRarities)
    if (id % 100 == 20 && (slot == 4 || id / 10000 == slot)) cards.emplace_back(rarity, id);
  std::sort(cards.begin(), cards.end(),
            [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  json kinds = json::array();
  for (std::size_t k = 0; k < cards.size() && k < kRecommended; ++k) kinds.push_back(cards[k].second / 100);
  return {{"result", 1}, {"olist", kinds}};
}

void AddOptionSlotCommands(CommandTable& table) {
  table["inven.use.option.php"] = UseOption;
  table["inven.unset.op.php"] = UnsetOption;
  table["option.rank.php"] = OptionRank;
}

// --- Combine and upgrade ---
// The combine count starts again at 08:00 and 20:00 UTC; a combine takes five held cards of
// one level up to 20, charges the row's own coins (whatever "combine_cost" says) and gives one
// card of a drawn family at a level drawn from the row's range; an upgrade takes materials of
// the main card's family and level (two at 20, one at 21-25; never an x9025 card) and gives the
// card one level up. A card of the hero named by "inven_id" is upgraded in that hero's slot.

constexpr std::int64_t kCombinesADay = 10;
constexpr const char* kCombineLeft = "combineLeft";
constexpr const char* kCombinePeriod = "combinePeriod";
constexpr const char* kCombineDraws = "OPTION_COMBINES_DRAWN";

// The start of the combine period `now` lies in: the last 08:00 or 20:00 UTC.
std::int64_t CombinePeriod(std::int64_t now) {
  constexpr std::int64_t kHalfDay = 12 * 3600, kOffset = 8 * 3600;
  const std::int64_t shifted = now - kOffset;
  const std::int64_t floor = shifted >= 0 ? shifted / kHalfDay : (shifted - kHalfDay + 1) / kHalfDay;
  return floor * kHalfDay + kOffset;
}

// The combines left in the current period, filled again when a new period began.
std::int64_t& CombinesLeft(CommandContext& c) {
  json& data = c.account.userData;
  const std::int64_t period = CombinePeriod(c.state.clock.Now());
  if (HeldNumber(data, kCombinePeriod) != period || !data.contains(kCombineLeft)) {
    data[kCombinePeriod] = period;
    data[kCombineLeft] = kCombinesADay;
  }
  return data[kCombineLeft].get_ref<json::number_integer_t&>();
}

json CountAnswer(CommandContext& c) {
  return {{"result", 1}, {"combine_cnt", CombinesLeft(c)}, {"max_count", kCombinesADay}};
}

json GetCombine(CommandContext& c) { return CountAnswer(c); }

int CardLevel(const State& s, std::int64_t id) {
  const auto it = s.optionLevels.find(static_cast<int>(id));
  return it == s.optionLevels.end() ? 0 : it->second;
}

// A card list parameter whose ids may repeat (copies of one card).
std::vector<std::int64_t> CardList(const CommandContext& c, const char* key, std::size_t least, std::size_t most) {
  std::vector<std::int64_t> ids;
  for (const std::string& part : SplitText(c.Require(key), '|')) {
    const auto id = WholeOrNone(part);
    if (!id || *id <= 0) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " holds \"" + part + "\""};
    ids.push_back(*id);
  }
  if (ids.size() < least || ids.size() > most)
    throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " names " + std::to_string(ids.size()) + " cards"};
  return ids;
}

// Refuses unless the account holds every listed copy (`extra` more of `extraId`).
void NeedCards(CommandContext& c, const std::vector<std::int64_t>& ids, std::int64_t extraId = 0, int extra = 0) {
  std::map<std::int64_t, std::int64_t> need;
  for (const std::int64_t id : ids) ++need[id];
  if (extra > 0) need[extraId] += extra;
  json& cards = InventoryCommandsListOf(c.account, "optionList");
  for (const auto& [id, n] : need) {
    const json* card = Find(cards, "OPTION_ID", id);
    if (!card || HeldNumber(*card, "OPTION_CNT") < n)
      Refuse("SERVERERROR_OPTION_NOT_FOUND", "card " + std::to_string(id));
  }
}

// Adds `n` (negative: takes) copies of a card; the changed entry or the deleted id is noted.
void ChangeCards(CommandContext& c, std::int64_t id, std::int64_t n, json& changed) {
  json& cards = InventoryCommandsListOf(c.account, "optionList");
  json* card = Find(cards, "OPTION_ID", id);
  const std::int64_t now = (card ? HeldNumber(*card, "OPTION_CNT") : 0) + n;
  if (now <= 0) {
    if (card) cards.erase(cards.begin() + (card - &cards[0]));
    changed["deleteOptionList"].push_back(id);
    return;
  }
  if (card) (*card)["OPTION_CNT"] = now;
  else cards.push_back({{"OPTION_ID", id}, {"OPTION_CNT", now}});
  changed["optionList"].push_back({{"OPTION_ID", id}, {"OPTION_CNT", now}});
}

void TakeCoins(CommandContext& c, std::int64_t coins, json& changed) {
  if (HeldNumber(c.account.userData, "COINS") < coins) Refuse("SERVERERROR_USERCOIN");
  changed["COINS"] = AddCoins(c.account, -coins);
}

// The cards' changes as one "user_data": "optionList" entries first, then the deleted ids.
json CardChanges(json changed) {
  if (changed.contains("optionList") && changed.contains("deleteOptionList")) {
    // An id both taken to zero and given back is held.
    json& deleted = changed["deleteOptionList"];
    for (const json& e : changed["optionList"])
      deleted.erase(std::remove(deleted.begin(), deleted.end(), e["OPTION_ID"]), deleted.end());
    if (deleted.empty()) changed.erase("deleteOptionList");
  }
  return changed;
}

json Combine(CommandContext& c) {
  (void)c.Require("combine_cost");  // read for its presence only: the row's own cost is charged
  const std::vector<std::int64_t> ids = CardList(c, "option_list", 5, 5);
  const int level = CardLevel(c.state, ids[0]);
  std::array<int, 4> placed{};
  for (const std::int64_t id : ids) {
    if (CardLevel(c.state, id) != level) Refuse("SERVERERROR_OPTION_COMBINE_LEVEL", "card " + std::to_string(id));
    const std::int64_t family = id / 10000;
    if (family < 1 || family > 4) Refuse("SERVERERROR_OPTION_COMBINE_LEVEL", "card " + std::to_string(id));
    ++placed[static_cast<std::size_t>(family - 1)];
  }
  const auto row = c.state.combineRows.find(level);
  if (level < 1 || level > 20 || row == c.state.combineRows.end())
    Refuse("SERVERERROR_OPTION_COMBINE_LEVEL", "level " + std::to_string(level));
  NeedCards(c, ids);
  std::int64_t& left = CombinesLeft(c);
  if (left < 1) Refuse("SERVERERROR_OPTION_COMBINE_COUNT");
  const auto prism = c.state.combinePrismChances.find(placed[3]);
  const int chance = row->second.prismChance + (prism == c.state.combinePrismChances.end() ? 0 : prism->second);
  const double u = static_cast<double>(NextDraw(c.account, kCombineDraws) % 1000000) / 10000.0;
  const int family = CombineFamily(placed, chance, u);
  const int low = row->second.lowLevel, high = std::max(low, row->second.highLevel);
  const int newLevel = low + static_cast<int>(NextDraw(c.account, kCombineDraws) %
                                              static_cast<std::uint64_t>(high - low + 1));
  std::vector<int> offered;
  for (const auto& [id, l] : c.state.optionLevels)
    if (id / 10000 == family && l == newLevel) offered.push_back(id);
  if (offered.empty()) Refuse("SERVERERROR_OPTION_NOT_FOUND", "no card of family " + std::to_string(family));
  const int made = offered[NextDraw(c.account, kCombineDraws) % offered.size()];
  json changed = json::object();
  TakeCoins(c, row->second.coins, changed);
  std::map<std::int64_t, int> copies;
  for (const std::int64_t id : ids) ++copies[id];
  for (const auto& [id, n] : copies) ChangeCards(c, id, -n, changed);
  ChangeCards(c, made, 1, changed);
  --left;
  return {{"result", 1}, {"combine_option", made}, {"combine_cnt", left}, {"user_data", CardChanges(changed)}};
}

// The hero of "inven_id" wearing `mainId` in slot "slot" (1-4), or null for a held card (0).
json* Wearer(CommandContext& c, std::int64_t mainId) {
  const std::int64_t heroId = WholeNumber(c.Require("inven_id"), "inven_id");
  if (heroId == 0) return nullptr;
  const std::int64_t slot = WholeNumber(c.Require("slot"), "slot");
  json* hero = Find(InventoryCommandsListOf(c.account, "invenList"), "INVEN_ID", heroId);
  if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND", "hero " + std::to_string(heroId));
  if (slot < 1 || slot > 4 || HeldNumber(*hero, ("OP_" + std::to_string(slot)).c_str()) != mainId)
    Refuse("SERVERERROR_OPTION_NOT_FOUND", "hero " + std::to_string(heroId) + " slot " + std::to_string(slot));
  return hero;
}

json Enchant(CommandContext& c) {
  const std::int64_t mainId = WholeNumber(c.Require("option_id"), "option_id");
  const std::vector<std::int64_t> materials = CardList(c, "option_list", 1, 2);
  const int level = CardLevel(c.state, mainId);
  if (level < 20 || level > 25 || mainId % 10000 / 100 == 90)
    Refuse("SERVERERROR_OPTION_UPGRADE", "card " + std::to_string(mainId));
  if (materials.size() != (level == 20 ? 2u : 1u)) Refuse("SERVERERROR_OPTION_UPGRADE", "material count");
  for (const std::int64_t id : materials)
    if (id / 10000 != mainId / 10000 || CardLevel(c.state, id) != level)
      Refuse("SERVERERROR_OPTION_UPGRADE", "material " + std::to_string(id));
  json* hero = Wearer(c, mainId);
  NeedCards(c, materials, mainId, hero ? 0 : 1);
  const auto cost = c.state.prices.find("OPTION_UPGRADE_COST_" + std::to_string(level));
  json changed = json::object();
  TakeCoins(c, RowPrice(c.state, cost == c.state.prices.end() ? std::string() : cost->first), changed);
  std::map<std::int64_t, int> copies;
  for (const std::int64_t id : materials) ++copies[id];
  if (!hero) ++copies[mainId];
  for (const auto& [id, n] : copies) ChangeCards(c, id, -n, changed);
  const std::int64_t made = mainId + 1;
  if (hero) {
    (*hero)["OP_" + c.Require("slot")] = made;
    changed["invenList"] = json::array({*hero});
  } else {
    ChangeCards(c, made, 1, changed);
  }
  return {{"result", 1}, {"enchant_option", made}, {"user_data", CardChanges(changed)}};
}

void AddCombineCommands(CommandTable& table) {
  table["inven.get.combine.php"] = GetCombine;
  table["inven.combine.op.php"] = Combine;
  table["inven.enchant.op.php"] = Enchant;
}

// --- Piece changer ---
// The changer offers every base hero of the hero table (a hero whose base hero is itself), in
// id order; a purchase spends one piece-select ticket (P49), whatever "item_code" the client
// sends, for ten pieces of an offered hero not bought before. The bought heroes are kept in
// the account's "pieceBought".

constexpr const char* kPieceTicket = "P49";
constexpr const char* kPieceBought = "pieceBought";
constexpr int kPiecesPerTicket = 10;

json PieceOffer(const State& s) {
  json list = json::array();
  for (const auto& [id, hero] : s.trainingHeroes)
    if (hero.baseHero == id) list.push_back(id);
  return list;
}

json& PieceBought(Account& a) {
  json& bought = a.userData[kPieceBought];
  if (!bought.is_array()) bought = json::array();
  return bought;
}

json PieceList(CommandContext& c) {
  return {{"result", 1}, {"piece_list", PieceOffer(c.state)}, {"user_piece", PieceBought(c.account)}};
}

json PieceBuy(CommandContext& c) {
  const auto hero = WholeOrNone(c.Require("base_no"));
  if (!hero) throw CommandError{"SERVERERROR_PARAMS", "base_no is no hero id"};
  const json offer = PieceOffer(c.state);
  if (std::find(offer.begin(), offer.end(), json(*hero)) == offer.end())
    Refuse("PIECE_SELECT_NOT_OFFERED", "hero " + std::to_string(*hero) + " is not offered");
  json& bought = PieceBought(c.account);
  if (std::find(bought.begin(), bought.end(), json(*hero)) != bought.end())
    Refuse("PIECE_SELECT_ALREADY_BOUGHT", "hero " + std::to_string(*hero) + " was bought before");
  json changed = json::object();
  if (!TakeItem(c.account, kPieceTicket, 1, changed)) Refuse("PIECE_DETAIL_COUNT_ERROR", "no piece-select ticket");
  GiveReward(c.account, "J" + std::to_string(*hero), kPiecesPerTicket, changed);
  bought.push_back(*hero);
  return {{"result", 1}, {"user_data", changed}, {"user_piece", bought}};
}

// The collection book's set rewards: each set of the sandbox's own table pays its reward once,
// only to an account that owns every hero of the set ("ITEM_ID" of its hero list).
struct CollectionSet {
  std::int64_t id;
  std::vector<std::int64_t> heroes;
  const char* item;  // the reward item code
  int count;
};
const std::vector<CollectionSet>& CollectionSets() {
  static const std::vector<CollectionSet> sets = {
      {1, {429, 664, 531}, "P7", 3},
      {2, {429, 664, 728}, "P7", 5},
  };
  return sets;
}
constexpr const char* kSetsTaken = "collectionSetsTaken";

json SetReward(CommandContext& c) {
  const std::int64_t id = WholeParam(c, "set_number");
  const auto it = std::find_if(CollectionSets().begin(), CollectionSets().end(),
                               [id](const CollectionSet& s) { return s.id == id; });
  if (it == CollectionSets().end()) Refuse("SERVERERROR_COLLECTION_STATE", "no set " + std::to_string(id));
  json& taken = c.account.userData[kSetsTaken];
  if (!taken.is_array()) taken = json::array();
  for (const json& t : taken)
    if (t.is_number_integer() && t.get<std::int64_t>() == id) Refuse("SERVERERROR_COLLECTION_STATE", "set taken");
  const json& heroes = c.account.userData.value("invenList", json::array());
  for (std::int64_t hero : it->heroes) {
    const bool owned = heroes.is_array() && std::any_of(heroes.begin(), heroes.end(), [hero](const json& h) {
                         return h.is_object() && HeldNumber(h, "ITEM_ID") == hero;
                       });
    if (!owned) Refuse("HERO_SET_NOT_COLLECT_ALL", "hero " + std::to_string(hero));
  }
  taken.push_back(id);
  json changed = json::object();
  GiveReward(c.account, it->item, it->count, changed);
  return {{"result", 1}, {"user_data", changed}};
}

void AddPieceCommands(CommandTable& table) {
  table["itemshop.get.piece.php"] = PieceList;
  table["itemshop.buy.piece.php"] = PieceBuy;
}

}  // namespace

void AddInventoryCommands(CommandTable& table) {
  table["inven.sell.multi.php"] = SellHeroes;
  table["inven.sell.item.multi.php"] = SellItems;
  table["inven.sell.op.multi.php"] = SellCards;
  table["inven.sell.weapon.php"] = SellWeapons;
  table["inven.set.weapon.php"] = EquipWeapon;
  table["inven.unset.weapon.php"] = UnequipWeapon;
  table["inven.view.weapon.php"] = ViewWeapons;
  AddOptionSlotCommands(table);
  AddCombineCommands(table);
  AddPieceCommands(table);
  table["collection.set.reward.php"] = SetReward;
}

void ReadInventoryTables(const std::filesystem::path& dataDir, State& state) {
  if (std::ifstream in(dataDir / "tables" / "heroData.tsv"); in)
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < 36) continue;
      const auto id = WholeOrNone(cells[0]), top = WholeOrNone(cells[35]);
      if (id && top) state.heroTopRarities[static_cast<int>(*id)] = static_cast<int>(*top);
    }
  if (std::ifstream in(dataDir / "tables" / "optionData.tsv"); in)
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < 3) continue;
      const auto id = WholeOrNone(cells[0]), rarity = WholeOrNone(cells[1]), level = WholeOrNone(cells[2]);
      if (!id || !rarity || !level) continue;
      state.optionRarities[static_cast<int>(*id)] = static_cast<int>(*rarity);
      state.optionLevels[static_cast<int>(*id)] = static_cast<int>(*level);
      if (*level == 20)
        for (int k = 1; k <= 6; ++k) {
          state.optionRarities.emplace(static_cast<int>(*id) + k, 6);
          state.optionLevels.emplace(static_cast<int>(*id) + k, 20 + k);
        }
    }
  if (std::ifstream in(dataDir / "tables" / "itemPriceData.tsv"); in)
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < 5) continue;
      constexpr std::string_view cost = "OPTION_COMBINE_COST_", prism = "OPTION_COMBINE_PRIZM_";
      const std::string& key = cells[0];
      if (key.rfind(cost, 0) == 0) {
        const auto level = WholeOrNone(key.substr(cost.size()));
        if (!level || cells[1].size() < 2) continue;
        State::CombineRow row;
        row.coins = WholeOrNone(cells[1].substr(1)).value_or(0);
        row.lowLevel = static_cast<int>(WholeOrNone(cells[2]).value_or(0));
        row.highLevel = static_cast<int>(WholeOrNone(cells[3]).value_or(0));
        row.prismChance = static_cast<int>(WholeOrNone(cells[4]).value_or(0));
        state.combineRows[static_cast<int>(*level)] = row;
      } else if (key.rfind(prism, 0) == 0) {
        const auto n = WholeOrNone(key.substr(prism.size()));
        if (n) state.combinePrismChances[static_cast<int>(*n)] = static_cast<int>(WholeOrNone(cells[1]).value_or(0));
      }
    }
}

int CombineFamily(const std::array<int, 4>& placed, int prismChance, double u) {
  const double p = std::clamp(prismChance, 0, 100);
  if (u < p) return 4;
  const int n = placed[0] + placed[1] + placed[2];
  const double rest = 100.0 - p;
  double edge = p;
  for (int f = 0; f < 3; ++f) {
    edge += n > 0 ? rest * placed[static_cast<std::size_t>(f)] / n : rest / 3.0;
    if (u < edge) return f + 1;
  }
  // Rounding left `u` past the last edge: the last family with a share.
  for (int f = 2; f >= 0; --f)
    if (n == 0 || placed[static_cast<std::size_t>(f)] > 0) return f + 1;
  return 4;
}

}  // namespace sandbox
