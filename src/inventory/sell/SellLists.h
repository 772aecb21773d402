// The multi-sell mode's rules as plain functions over the player model: which entries each
// tab lists, the tab's limits, the mileage totals with the sale events, the notable heroes the
// warning shows, the batch pick and the stored sort keys each tab reads.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/EventInfo.h"

class SortingFilter;
struct UserInfo;
class UniqueWeapon;

namespace inventory::sell {

enum class Tab { HEROES, POTENTIAL, ITEMS, OPTION_CARDS, WEAPON, NONE };
Tab TabOf(const std::string& name);
// The most entries a tab's choice holds: 30 heroes, 10 item rows, 100 card rows, 30 weapons.
int MaxOf(Tab tab);
constexpr int kBatchCount = 30;

// --- Listing ---

// The hero stands in one of the 13 teams that keep a hero off the sale list (normal 1-5, the
// three PvP, the three arena, the defence-war and the sky-arena teams).
bool InKeptTeam(const UserInfo& u, int inventoryId);
// Why an owned hero may not be sold: "" when it may, else the reason ("rented",
// "representative", "training", "locked", "team").
std::string RefusalOf(const UserInfo& u, int inventoryId);
// The battle records of every sellable hero that passes the filter, in the account's order;
// with potential only those whose base hero has a first potential step.
std::vector<HeroInfo> ListHeroes(const UserInfo& u, const SortingFilter& filter, bool potential);
// An item or piece row: its code, count and running row index.
struct ItemRow {
  std::string code;
  int count = 0;
  int index = 0;
  // The selection key "code&index".
  std::string Key() const { return code + "&" + std::to_string(index); }
};
// Hero pieces always, other items with a buy code of at least 1; "P21", "P22" and "P23" one
// row per unit.
std::vector<ItemRow> ListItems(const UserInfo& u);
// Option-card rows "id_count" of every owned card that passes the filter.
std::vector<std::string> ListOptionCards(const UserInfo& u, const SortingFilter& filter);
// Weapon ids below LEGENDARY that pass the filter's grade flags.
std::vector<int> ListWeapons(const UserInfo& u, const SortingFilter& filter);

// --- Totals ---

// The product of the integer second values of every active "P25" hero-sale event.
int SaleEventFactor(const std::vector<EventInfo>& events);
// A hero's sale mileage with the event factor.
int HeroMileage(const HeroInfo& hero, const std::vector<EventInfo>& events);
int HeroMileageTotal(const std::vector<HeroInfo>& heroes, const std::vector<EventInfo>& events);
// Mileage of option-card rows "id_count": the rarity's mileage times the count; the copies.
struct CardTotals {
  int copies = 0;
  int mileage = 0;
};
CardTotals OptionCardTotals(const std::vector<std::string>& rows);
// The card id before "_" of a row, or 0.
int CardIdOf(const std::string& row);
int CardCountOf(const std::string& row);

// --- Sale ---

// A hero the warning lists: not of property Z, and of rarity 5 or more, level 2 or more,
// fusion 2 or more or skin count 2 or more.
bool IsNotable(const HeroInfo& hero);
// The item entries of the chosen selection keys (in choice order) and counts: one per code,
// in the order the codes first appear, counts of equal codes added.
std::vector<std::pair<std::string, int>> ItemEntries(const std::vector<std::pair<std::string, int>>& chosen);
// The batch pick: walking the listed ids from the last one upward, the ids not chosen yet
// until the choice holds `max` entries.
std::vector<int> BatchPick(const std::vector<int>& listed, const std::set<int>& chosen, int max);

// --- Stored sort keys ---

extern const char* const kSORTING_ORDER_HERO_KEY;        // "inven_sell_sort_order"
extern const char* const kSORTING_ORDER_OPTIONCARD_KEY;  // "inven_sell_optioncard_sort_order"
extern const char* const kSORTING_WEAPON_KEY;            // "inven.sell.weapon.sort.key"
extern const char* const kSORTING_WEAPON_ORDER;          // "inven.sell.weapon.sort.order"
const std::vector<std::string>& HeroSortKeys();
const std::vector<std::string>& OptionCardSortKeys();
const std::vector<std::string>& WeaponSortKeys();
// The key a tab sorts by: the stored one when the tab knows it, else "RARITY" (logged).
std::string StoredSortKey(Tab tab);
// 0 descending, 1 ascending: the stored order, else the tab's default.
int StoredSortOrder(Tab tab);
// Writes the defaults of missing keys.
void WriteStoredDefaults();

}  // namespace inventory::sell
