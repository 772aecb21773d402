// A list screen's sort and filter choice: the sort key and order and the flag groups (class,
// property, stars, option-card colour, weapon grade) that decide which rows show. The shared
// sort popup edits one; screens store its filter text under their own settings keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/rules/SortingUtils.h"

enum SortingFilterClassFlags : int {
  CLASS_NONE = 0,
  A_WARRIOR = 1,
  B_LANCER = 2,
  C_ARCHER = 4,
  D_PRIEST = 8,
  E_MAGE = 16,
  P_MONK = 32,
  CLASS_ALL = 63,
};
enum SortingFilterPropFlags : int {
  PROP_NONE = 0,
  F_FLAME = 1,
  W_WATER = 2,
  T_NATURE = 4,
  K_DARK = 8,
  L_LIGHT = 16,
  Z_NULL = 32,
  PROP_ALL = 63,
  PROP_ALL_WITHOUT_NULL = 31,
};
enum SortingFilterStarFlags : int {
  STAR_NONE = 0,
  STAR_1 = 1,
  STAR_2 = 2,
  STAR_3 = 4,
  STAR_4 = 8,
  STAR_5 = 16,
  STAR_6 = 32,
  STAR_ALL = 63,
};
enum SortingFilterOptionCardFlags : int { CARD_NONE = 0, RED = 1, YELLOW = 2, BLUE = 4, PRIZM = 8, CARD_ALL = 15 };
enum SortingFilterWeaponGradeFlags : int {
  GRADE_NONE = 0,
  GRADE_NORMAL = 1,
  GRADE_RARE = 2,
  GRADE_UNIQUE = 4,
  GRADE_LEGENDARY = 8,
  GRADE_ALL = 15,
};
enum SortingFilterGroupFlags : int {
  GROUP_NONE = 0,
  GROUP_CLASS = 1,
  GROUP_PROP = 2,
  GROUP_STAR = 4,
  GROUP_OPTION_CARD = 8,
  GROUP_PROP_NO_NULL = 16,
  GROUP_WEAPON_GRADE = 32,
  GROUP_HERO_COMMON = 7,
};

class SortingFilter {
 public:
  tavrik::SortingOrderTypes orderType = tavrik::SortingOrderTypes::DESCENDING;
  std::optional<std::string> sortingKey;  // none until a screen sets one
  int classFlag = CLASS_ALL;
  int propFlag = PROP_ALL;
  int starFlag = STAR_ALL;
  int optionCardFlag = CARD_ALL;
  int weaponGradeFlag = GRADE_ALL;
  int filterGroup = GROUP_NONE;

  bool useUnitType() const { return classFlag != 0; }
  bool usePropType() const { return propFlag != 0; }
  bool useStar() const { return starFlag != 0; }
  bool useOptionCard() const { return optionCardFlag != 0; }
  bool useWeaponGrade() const { return weaponGradeFlag != 0; }

  // "class&prop&star&card&group&grade", e.g. "63&63&63&15&0&15" for a new filter.
  std::string GetFilterSting() const;
  // Reads a filter text; a missing text or one of fewer than 5 fields changes nothing, the
  // weapon grade is read only from a text of exactly 6 fields.
  void SetFilterString(const std::optional<std::string>& text);

  SortingFilter Clone() const { return *this; }
  void CopyFrom(const SortingFilter& other) { *this = other; }
  bool Equals(const SortingFilter* other) const;
  bool operator==(const SortingFilter& other) const { return Equals(&other); }
  std::int32_t GetHashCode() const;
  // Whether a flag set among the groups of the mask differs (order and key not compared).
  bool IsFilterChanged(const SortingFilter& other, int validGroups) const;
};
