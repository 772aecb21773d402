/*
 * Works out from the account and the game tables what each sell tab lists, what a choice is worth
 * in mileage and which sort settings apply. TeamSellMode fills its rows from the List functions,
 * prices the choice with the totals, and uses ItemEntries and CardIdOf to turn its selection keys
 * back into codes and ids for the sale command. The row texts and keys are therefore a format
 * shared by the functions that write and read them. The functions keep no state between calls;
 * WriteStoredDefaults alone writes settings and changes the shared filter.
 */
#include "inventory/sell/SellLists.h"

#include <algorithm>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingFilter.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "gameui/weapons/WeaponExtension.h"

namespace inventory::sell {

namespace {
constexpr const char* kArea = "sell";
bool Has(const std::vector<int>& team, int id) { return std::find(team.begin(), team.end(), id) != team.end(); }
}  // namespace

const char* const kSORTING_ORDER_HERO_KEY = "inven_sell_sort_order";
const char* const kSORTING_ORDER_OPTIONCARD_KEY = "inven_sell_optioncard_sort_order";
const char* const kSORTING_WEAPON_KEY = "inven.sell.weapon.sort.key";
const char* const kSORTING_WEAPON_ORDER = "inven.sell.weapon.sort.order";

// The match is exact and case counts. An unknown name gives NONE, which has a limit of 0 and no
// list.
Tab TabOf(const std::string& name) {
  if (name == "HEROES") return Tab::HEROES;
  if (name == "POTENTIAL") return Tab::POTENTIAL;
  if (name == "ITEMS") return Tab::ITEMS;
  if (name == "OPTION_CARDS") return Tab::OPTION_CARDS;
  if (name == "WEAPON") return Tab::WEAPON;
  return Tab::NONE;
}

int MaxOf(Tab tab) {
  switch (tab) {
    case Tab::ITEMS: return 10;
    case Tab::OPTION_CARDS: return 100;
    case Tab::NONE: return 0;
    // HEROES, POTENTIAL and WEAPON.
    default: return 30;
  }
}

// --- Listing ---

bool InKeptTeam(const UserInfo& u, int id) {
  // Pointers, so that no list is copied. A further team that should protect its heroes has to be
  // added here, or they turn up for sale.
  for (const std::vector<int>* t :
       {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4, &u.nHeroTeamList_5,
        &u.nHeroPVPTeamList, &u.nHeroPVPTeamList_2, &u.nHeroPVPTeamList_3, &u.nHeroArenaTeamList,
        &u.nHeroArenaTeamList_2, &u.nHeroArenaTeamList_3, &u.nHeroAWarTeamList, &u.nHeroSkyArenaTeamList})
    if (Has(*t, id)) return true;
  return false;
}

// The first test that applies names the reason: a locked hero who also stands in a team is
// reported as "locked". An empty text is the only answer that lets a hero be listed.
std::string RefusalOf(const UserInfo& u, int id) {
  const MyHeroInfo* mine = u.heroList.Find(id);
  if (!mine) return "not owned";
  if (mine->nSubStat3 != 0) return "rented";
  if (id == u.nRepresentativeHeroId) return "representative";
  if (mine->isTraining) return "training";
  if (mine->isLock) return "locked";
  if (InKeptTeam(u, id)) return "team";
  return "";
}

std::vector<HeroInfo> ListHeroes(const UserInfo& u, const SortingFilter& filter, bool potential) {
  std::vector<HeroInfo> out;
  out.reserve(u.heroList.size());
  const auto& potentials = CGameManager::Instance().GameData().dicHeroPotentialData;
  for (const auto& [id, mine] : u.heroList) {
    // Tested on the owned hero before the fuller record is generated, which only the filter and
    // the potential lookup need.
    if (!RefusalOf(u, id).empty()) continue;
    HeroInfo h = CGameManager::Instance().GenerateHeroInfoData(mine);
    if (!SortingExtension::TestMatchSortFilter(&filter, h)) continue;
    // Base hero 12 is looked up as "12_1"; without that entry the hero is left out of the
    // potential list.
    if (potential && !potentials.Find(std::to_string(h.nBaseHeroId) + "_1")) continue;
    out.push_back(std::move(h));
  }
  return out;
}

std::vector<ItemRow> ListItems(const UserInfo& u) {
  std::vector<ItemRow> out;
  int index = 0;
  for (const auto& [code, count] : u.itemList) {
    // A code needs a letter and at least one more character, since the price key is built from
    // what follows the letter.
    if (count < 1 || code.size() < 2) continue;
    // "P44" is looked up as "ITEM_PRICE_44" and dropped when the result is below 1. Codes starting
    // with J skip the price test.
    if (code[0] != 'J' && CUtils::GetPriceBuyCode("ITEM_PRICE_" + code.substr(1)) < 1) continue;
    // Three units of P21 make three rows of count 1, so each can be chosen by itself. The running
    // index keeps their keys apart: "P21&0", "P21&1", "P21&2".
    if (code == "P21" || code == "P22" || code == "P23") {
      for (int k = 0; k < count; ++k) out.push_back({code, 1, index++});
    } else {
      out.push_back({code, count, index++});
    }
  }
  return out;
}

std::vector<std::string> ListOptionCards(const UserInfo& u, const SortingFilter& filter) {
  std::vector<std::string> out;
  const auto& cards = CGameManager::Instance().GameData().dicOptionData;
  for (const auto& [id, count] : u.optionList) {
    if (count < 1) continue;
    const auto* card = cards.Find(id);
    // Two null tests: the id may be missing from the table, and the entry found may itself be
    // empty.
    if (!card || !*card || !SortingExtension::TestMatchSortFilter(&filter, **card)) continue;
    // Card 7 owned three times becomes "7_3". The count is part of the text, so a changed count
    // makes a different row for any comparison.
    out.push_back(std::to_string(id) + "_" + std::to_string(count));
  }
  return out;
}

std::vector<int> ListWeapons(const UserInfo& u, const SortingFilter& filter) {
  std::vector<int> out;
  for (const auto& [id, weapon] : u.weaponList) {
    const auto grade = tavrik::WeaponExtension::ToWeaponGrade(weapon.nLevel);
    // A level that maps to no grade costs only its own weapon the place in the list.
    if (!grade) {
      engine::log::Warning(kArea, "a weapon of level " + std::to_string(weapon.nLevel) + " is not offered for sale");
      continue;
    }
    // LEGENDARY is left out whatever the filter says.
    if (*grade == tavrik::WeaponGrades::LEGENDARY || !SortingExtension::TestMatchSortFilter(&filter, *grade)) continue;
    out.push_back(id);
  }
  return out;
}

// --- Totals ---

int SaleEventFactor(const std::vector<EventInfo>& events) {
  // Starts at 1, so without an active event the mileage stays as it is. Events multiply: values 2
  // and 3 give 6.
  int factor = 1;
  for (const EventInfo& e : events)
    if (e.nEventType == GameEventType::SELL_HERO_ADD_ITEM && e.strValue1 == "P25" &&
        CUtils::IsEventActiveByEventInfo(e))
      factor *= CUtils::ParseInt(e.strValue2);
  return factor;
}

int HeroMileage(const HeroInfo& hero, const std::vector<EventInfo>& events) {
  return CUtils::GetHeroSellMileage(hero) * SaleEventFactor(events);
}

// The factor is applied once to the sum: heroes of 10 and 20 with a factor of 2 give 60, as
// pricing them singly would, with one pass over the events.
int HeroMileageTotal(const std::vector<HeroInfo>& heroes, const std::vector<EventInfo>& events) {
  int total = 0;
  for (const HeroInfo& h : heroes) total += CUtils::GetHeroSellMileage(h);
  return total * SaleEventFactor(events);
}

int CardIdOf(const std::string& row) { return CUtils::ParseInt(row.substr(0, row.find('_'))); }
// Without a "_" the row counts as 0 copies, while CardIdOf then reads the whole text as the id.
int CardCountOf(const std::string& row) {
  const auto cut = row.find('_');
  return cut == std::string::npos ? 0 : CUtils::ParseInt(row.substr(cut + 1));
}

CardTotals OptionCardTotals(const std::vector<std::string>& rows) {
  CardTotals t;
  const auto& cards = CGameManager::Instance().GameData().dicOptionData;
  for (const std::string& row : rows) {
    const int count = CardCountOf(row);
    // Copies are counted even for a card the table lacks; only its mileage is left out.
    t.copies += count;
    const auto* card = cards.Find(CardIdOf(row));
    if (card && *card) t.mileage += CUtils::GetOptionCardMileage((*card)->nRarity) * count;
  }
  return t;
}

// --- Sale ---

bool IsNotable(const HeroInfo& h) {
  // Tested first, so it overrules the rest: even a hero of rarity 6 raises no warning with this
  // property.
  if (h.nProperty == Properties::Z) return false;
  return h.nRarity >= 5 || h.nLevel >= 2 || h.nFusionCount >= 2 || h.nSkinCount >= 2;
}

// Joins the single-unit rows again: "P21&0" and "P21&1" with count 1 each become one entry P21
// with 2.
std::vector<std::pair<std::string, int>> ItemEntries(const std::vector<std::pair<std::string, int>>& chosen) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [key, count] : chosen) {
    const std::string code = key.substr(0, key.find('&'));
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == code; });
    if (it == out.end()) out.emplace_back(code, count);
    else it->second += count;
  }
  return out;
}

// With 1 to 5 listed, 5 chosen and a max of 3, the result is 4 and 3. The chosen set is not
// changed; the caller adds the picked ids.
std::vector<int> BatchPick(const std::vector<int>& listed, const std::set<int>& chosen, int max) {
  std::vector<int> out;
  // Earlier choices use up room too, so a full choice picks nothing.
  int held = static_cast<int>(chosen.size());
  for (auto it = listed.rbegin(); it != listed.rend() && held < max; ++it) {
    if (chosen.count(*it) || std::find(out.begin(), out.end(), *it) != out.end()) continue;
    out.push_back(*it);
    ++held;
  }
  return out;
}

// --- Stored sort keys ---

const std::vector<std::string>& HeroSortKeys() {
  static const std::vector<std::string> keys = {"RARITY",   "POWER",    "ATTACK", "DEFENSE", "HP",     "COST", "LEVEL",
                                                "PROPERTY", "UNITTYPE", "GET",    "FUSION",  "GENDER", "GPA"};
  return keys;
}
const std::vector<std::string>& OptionCardSortKeys() {
  static const std::vector<std::string> keys = {"LEVEL", "RARITY", "SORT_COUNT"};
  return keys;
}
const std::vector<std::string>& WeaponSortKeys() {
  static const std::vector<std::string> keys = {"RARITY", "GET", "POWER"};
  return keys;
}

namespace {
// HEROES and POTENTIAL share one key, so a sort chosen on one tab holds on the other.
const char* KeyName(Tab tab) {
  switch (tab) {
    case Tab::OPTION_CARDS: return "inven_sell_optioncard_sort";
    case Tab::WEAPON: return kSORTING_WEAPON_KEY;
    default: return "inven_sell_sort";
  }
}
}  // namespace

std::string StoredSortKey(Tab tab) {
  const std::vector<std::string>& known = tab == Tab::OPTION_CARDS ? OptionCardSortKeys()
                                          : tab == Tab::WEAPON     ? WeaponSortKeys()
                                                                   : HeroSortKeys();
  // The stored text is checked against the tab's own keys, so a value the tab cannot sort by does
  // not reach the sorting.
  const std::string stored = engine::StoredSettings::Current().GetString(KeyName(tab), "RARITY");
  if (std::find(known.begin(), known.end(), stored) != known.end()) return stored;
  engine::log::Info(kArea, "the stored sort key " + stored + " is not one of the tab's; sorting by RARITY");
  return "RARITY";
}

// Reads strictly: for option cards anything but 0 is 1, for the others anything but 1 is 0. A
// stray number thus gives the same order as a missing one.
int StoredSortOrder(Tab tab) {
  const engine::StoredSettings& s = engine::StoredSettings::Current();
  switch (tab) {
    case Tab::OPTION_CARDS: return s.GetInt(kSORTING_ORDER_OPTIONCARD_KEY, 1) == 0 ? 0 : 1;
    case Tab::WEAPON: return s.GetInt(kSORTING_WEAPON_ORDER, 0) == 1 ? 1 : 0;
    default: return s.GetInt(kSORTING_ORDER_HERO_KEY, 0) == 1 ? 1 : 0;
  }
}

// Keys that exist are left alone, so the player's earlier settings survive.
void WriteStoredDefaults() {
  engine::StoredSettings& s = engine::StoredSettings::Current();
  if (!s.HasKey("inven_sell_sort")) s.SetString("inven_sell_sort", "RARITY");
  if (!s.HasKey(kSORTING_ORDER_HERO_KEY)) {
    s.SetInt(kSORTING_ORDER_HERO_KEY, 0);
    SharedSortFilter::Filter().orderType = tavrik::SortingOrderTypes::DESCENDING;
  }
  if (!s.HasKey("inven_sell_optioncard_sort")) s.SetString("inven_sell_optioncard_sort", "RARITY");
  if (!s.HasKey(kSORTING_ORDER_OPTIONCARD_KEY)) {
    s.SetInt(kSORTING_ORDER_OPTIONCARD_KEY, 1);
    SharedSortFilter::Filter().orderType = tavrik::SortingOrderTypes::ASCENDING;
  }
  if (!s.HasKey(kSORTING_WEAPON_KEY)) {
    s.SetString(kSORTING_WEAPON_KEY, "RARITY");
    s.SetInt(kSORTING_WEAPON_ORDER, 1);
  }
}

}  // namespace inventory::sell
