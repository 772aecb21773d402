// Companion of the sort filter: a screen's stored sort key and order read with the screen's
// default, and the filter tests that decide which heroes, design heroes, option cards and
// weapon grades a list shows before it is sorted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rules/SortingFilter.h"
#include "data/tables/TableEnums.h"

class HeroInfo;
class HeroBaseInfo;
class OptionInfo;

namespace tavrik {
enum class WeaponGrades : int { NORMAL = 0, RARE = 1, UNIQUE = 2, LEGENDARY = 3 };
}

class SortingExtension {
 public:
  // The sort popup's keys for a hero list, in the order the team screen offers them.
  static const std::vector<std::string>& HeroSortKeys();
  static std::string GetSortValueDefaultRarity(std::string_view key);
  static std::string GetSortValueDefaultLevel(std::string_view key);
  static std::string GetSortValueDefault(std::string_view key);
  static tavrik::SortingOrderTypes GetSortOrderDefaultDescending(std::string_view key);
  static tavrik::SortingOrderTypes GetSortOrderDefaultAscending(std::string_view key);
  // Writes a screen's key and order, as the sort popup does when the player applies it.
  static void StoreSort(std::string_view key, std::string_view orderKey, const std::string& sortKey,
                        tavrik::SortingOrderTypes order);
  static bool IsAscendingSort(const SortingFilter* filter);

  static bool TestMatchSortFilter(const SortingFilter* filter, const HeroInfo& hero);
  static bool TestMatchSortFilter(const SortingFilter* filter, const OptionInfo& card);
  static bool TestMatchSortFilter(const SortingFilter* filter, const HeroBaseInfo& row);
  static bool TestMatchSortFilter(const SortingFilter* filter, tavrik::WeaponGrades grade);

  static bool IsMatchHeroUnitType(int flags, UnitType type);
  static bool IsMatchHeroPropertyType(int flags, Properties property);
  static bool IsMatchStar(int flags, int stars);
  static bool IsMatchOptionCardType(int flags, const OptionInfo& card);
  static bool IsMatchWeaponGrade(int flags, tavrik::WeaponGrades grade);
};
