// The rules every weapon screen shares: a weapon's grade by its level and what the grade
// gives (sell price, grade text key, icon frame, grade tag frame), and a weapon's name, icon
// and stat lines. The team screen's weapon cells, the reward tokens, the battle's drop cells
// and the inventory's weapon pieces all read the grade here.
#pragma once

#include <cstdint>
#include <string>

#include "data/player/AccountRecords.h"
#include "data/rules/SortingExtension.h"
#include "engine/crypto/Result.h"
#include "engine/ui/Format.h"

namespace tavrik {

class WeaponExtension {
 public:
  // Level 1 NORMAL, 2 RARE, 3 to 5 UNIQUE, 6 to 10 LEGENDARY; an error for any other level.
  static engine::Result<WeaponGrades> ToWeaponGrade(int level);
  // The grade of a level, or NORMAL, with a logged warning naming `where`, for a level
  // outside 1 to 10: for the screens that draw whatever record they are handed.
  static WeaponGrades GradeOrNormal(int level, const char* where);

  // Coins a weapon of the grade sells for: 500, 2500, 10000, 50000; an error outside the four.
  static engine::Result<std::int64_t> ToSellPrice(WeaponGrades grade);
  // "WEAPON_NORMAL", "WEAPON_RARE", "WEAPON_UNIQUE", "WEAPON_LEGENDARY"; an error outside the four.
  static engine::Result<std::string> GetWeaponGradeLocaleKey(WeaponGrades grade);
  // The weapon icon's frame, "weapon_edge_01" to "weapon_edge_04"; empty outside the four.
  static std::string IconFrameName(WeaponGrades grade);
  // The grade tag's frame, "weapon_nametag_01" to "weapon_nametag_04"; empty outside the four.
  static std::string GradeTagFrameName(WeaponGrades grade);

  // The localised "WEAPON_{hero}_99": one name for every weapon of a hero kind.
  static std::string LocaleName(const UniqueWeapon& weapon);
  // The icon sprite "wp_{hero}_{main type}" of the misc-icon atlases.
  static std::string IconName(const UniqueWeapon& weapon);
  // The localised "POTENTIAL_STAT_{type}" filled with the value, line breaks removed.
  static std::string StatLine(int type, const engine::ui::FormatArg& value);
  static std::string MainStatLine(const UniqueWeapon& weapon) { return StatLine(weapon.nMainType, weapon.nMainStat); }
  // Empty for a weapon without a sub stat (sub type 0).
  static std::string SubStatLine(const UniqueWeapon& weapon) {
    return weapon.nSubType == 0 ? std::string() : StatLine(weapon.nSubType, weapon.fSubStat);
  }
};

}  // namespace tavrik
