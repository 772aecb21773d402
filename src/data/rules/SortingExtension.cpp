/*
 * Keeps a screen's sort key and order in the stored settings and decides whether a row passes a
 * filter. Each TestMatchSortFilter overload tests the flag groups that apply to its row type and
 * rejects at the first one that fails. A null filter admits every row, and a group whose flags are
 * 0 is skipped instead of matching nothing. The IsMatch functions do not apply that rule
 * themselves: given flags of 0 they reject every value that has a flag.
 */
#include "data/rules/SortingExtension.h"

#include "data/game/HeroInfo.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/settings/StoredSettings.h"

namespace {

engine::StoredSettings& Settings() { return engine::StoredSettings::Current(); }

// The fallback stands in only for an absent key; a stored empty text is returned as it is.
std::string StoredText(std::string_view key, std::string_view fallback) {
  return Settings().HasKey(key) ? Settings().GetString(key) : std::string(fallback);
}

tavrik::SortingOrderTypes StoredOrder(std::string_view key, tavrik::SortingOrderTypes fallback) {
  return Settings().HasKey(key) ? static_cast<tavrik::SortingOrderTypes>(Settings().GetInt(key)) : fallback;
}

bool Bit(int flags, int bit) { return (flags & bit) != 0; }

// Shared by hero records and design rows, so both types must keep the fields nUnitType, nProperty
// and nRarity.
template <class Row>
bool MatchHeroGroups(const SortingFilter* f, const Row& r) {
  if (!f) return true;
  if (f->classFlag != 0 && !SortingExtension::IsMatchHeroUnitType(f->classFlag, r.nUnitType)) return false;
  if (f->propFlag != 0 && !SortingExtension::IsMatchHeroPropertyType(f->propFlag, r.nProperty)) return false;
  if (f->starFlag != 0 && !SortingExtension::IsMatchStar(f->starFlag, r.nRarity)) return false;
  return true;
}

}  // namespace

const std::vector<std::string>& SortingExtension::HeroSortKeys() {
  static const std::vector<std::string> keys = {"RARITY",   "POWER",    "ATTACK", "DEFENSE", "HP",   "COST",   "LEVEL",
                                                "PROPERTY", "UNITTYPE", "GET",    "FUSION",  "LOCK", "GENDER", "GPA"};
  return keys;
}

std::string SortingExtension::GetSortValueDefaultRarity(std::string_view key) { return StoredText(key, "RARITY"); }
std::string SortingExtension::GetSortValueDefaultLevel(std::string_view key) { return StoredText(key, "LEVEL"); }
std::string SortingExtension::GetSortValueDefault(std::string_view key) { return StoredText(key, "DEFAULT"); }
tavrik::SortingOrderTypes SortingExtension::GetSortOrderDefaultDescending(std::string_view key) {
  return StoredOrder(key, tavrik::SortingOrderTypes::DESCENDING);
}
tavrik::SortingOrderTypes SortingExtension::GetSortOrderDefaultAscending(std::string_view key) {
  return StoredOrder(key, tavrik::SortingOrderTypes::ASCENDING);
}

// An empty orderKey leaves the stored order untouched and writes the sort key alone.
void SortingExtension::StoreSort(std::string_view key, std::string_view orderKey, const std::string& sortKey,
                                 tavrik::SortingOrderTypes order) {
  Settings().SetString(key, sortKey);
  if (!orderKey.empty()) Settings().SetInt(orderKey, static_cast<int>(order));
  Settings().Save();
}

bool SortingExtension::IsAscendingSort(const SortingFilter* filter) {
  return filter && filter->orderType == tavrik::SortingOrderTypes::ASCENDING;
}

// A unit type without a flag of its own passes whatever the flags are, so narrowing the classes
// never hides it.
bool SortingExtension::IsMatchHeroUnitType(int f, UnitType type) {
  switch (type) {
    case UnitType::A: return Bit(f, A_WARRIOR);
    case UnitType::B: return Bit(f, B_LANCER);
    case UnitType::C: return Bit(f, C_ARCHER);
    case UnitType::D: return Bit(f, D_PRIEST);
    case UnitType::E: return Bit(f, E_MAGE);
    case UnitType::P: return Bit(f, P_MONK);
    default: return true;
  }
}

bool SortingExtension::IsMatchHeroPropertyType(int f, Properties p) {
  switch (p) {
    case Properties::F: return Bit(f, F_FLAME);
    case Properties::W: return Bit(f, W_WATER);
    case Properties::T: return Bit(f, T_NATURE);
    case Properties::K: return Bit(f, K_DARK);
    case Properties::L: return Bit(f, L_LIGHT);
    case Properties::Z: return Bit(f, Z_NULL);
    default: return true;
  }
}

// Four stars test 1 << 3 = 8, which is STAR_4. Counts outside 1 to 6 pass before the shift is
// reached, which also keeps the shift from being negative.
bool SortingExtension::IsMatchStar(int f, int stars) { return stars < 1 || stars > 6 || Bit(f, 1 << (stars - 1)); }

// The colour comes from the id's range: 23456 lies below 30000 and needs YELLOW. Ids under 10000
// belong to no colour and pass, while everything from 40000 up counts as PRIZM.
bool SortingExtension::IsMatchOptionCardType(int f, const OptionInfo& card) {
  if (card.nId < 10000) return true;
  if (card.nId < 20000) return Bit(f, RED);
  if (card.nId < 30000) return Bit(f, YELLOW);
  if (card.nId < 40000) return Bit(f, BLUE);
  return Bit(f, PRIZM);
}

// Grade numbers are bit positions, so UNIQUE (2) tests 1 << 2 = 4, GRADE_UNIQUE; both enums must
// keep the same order. Unlike the hero and star tests, a value out of range fails here.
bool SortingExtension::IsMatchWeaponGrade(int f, tavrik::WeaponGrades grade) {
  const int g = static_cast<int>(grade);
  return g >= 0 && g <= 3 && Bit(f, 1 << g);
}

bool SortingExtension::TestMatchSortFilter(const SortingFilter* filter, const HeroInfo& hero) {
  return MatchHeroGroups(filter, hero);
}

bool SortingExtension::TestMatchSortFilter(const SortingFilter* filter, const HeroBaseInfo& row) {
  return MatchHeroGroups(filter, row);
}

bool SortingExtension::TestMatchSortFilter(const SortingFilter* filter, const OptionInfo& card) {
  if (!filter) return true;
  if (filter->optionCardFlag != 0 && !IsMatchOptionCardType(filter->optionCardFlag, card)) return false;
  if (filter->starFlag != 0 && !IsMatchStar(filter->starFlag, card.nRarity)) return false;
  return true;
}

bool SortingExtension::TestMatchSortFilter(const SortingFilter* filter, tavrik::WeaponGrades grade) {
  if (!filter || filter->weaponGradeFlag == 0) return true;
  return IsMatchWeaponGrade(filter->weaponGradeFlag, grade);
}
