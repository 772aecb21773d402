/*
 * Turns the numbers of a weapon record into grades, prices, sprite names and texts, without
 * keeping any state. A level becomes a grade first, and the grade becomes a row number that the
 * price table, the key table and the frame names share. Failures come back in different forms: the
 * grade, price and key lookups return an error, the frame names come back empty, and GradeOrNormal
 * logs and falls back so that a screen can still draw.
 */
#include "gameui/weapons/WeaponExtension.h"

#include <algorithm>

#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace tavrik {

namespace {

// The grade's row of the tables below; -1 outside the four grades.
int Row(WeaponGrades grade) {
  // An enum can hold a number outside its named values, so the range is checked before it is used
  // as an index.
  const int g = static_cast<int>(grade);
  return g >= 0 && g <= 3 ? g : -1;
}

engine::Error NoGrade(WeaponGrades grade) {
  return engine::Error{"no weapon grade " + std::to_string(static_cast<int>(grade))};
}

// Both tables are indexed by Row and need an entry for each of rows 0 to 3, in the enum's numeric
// order: row 2 gives 10000 and "WEAPON_UNIQUE".
constexpr std::int64_t kSellPrice[] = {500, 2500, 10000, 50000};
constexpr const char* kGradeKey[] = {"WEAPON_NORMAL", "WEAPON_RARE", "WEAPON_UNIQUE", "WEAPON_LEGENDARY"};

}  // namespace

engine::Result<WeaponGrades> WeaponExtension::ToWeaponGrade(int level) {
  if (level == 1) return WeaponGrades::NORMAL;
  if (level == 2) return WeaponGrades::RARE;
  if (level >= 3 && level <= 5) return WeaponGrades::UNIQUE;
  if (level >= 6 && level <= 10) return WeaponGrades::LEGENDARY;
  return engine::Error{"no weapon level " + std::to_string(level)};
}

WeaponGrades WeaponExtension::GradeOrNormal(int level, const char* where) {
  auto grade = ToWeaponGrade(level);
  if (grade) return *grade;
  // For level 0 the log reads "no weapon level 0, drawn as a normal weapon", under the caller's
  // tag.
  engine::log::Warning(where, grade.error() + ", drawn as a normal weapon");
  return WeaponGrades::NORMAL;
}

engine::Result<std::int64_t> WeaponExtension::ToSellPrice(WeaponGrades grade) {
  const int r = Row(grade);
  if (r < 0) return NoGrade(grade);
  return kSellPrice[r];
}

engine::Result<std::string> WeaponExtension::GetWeaponGradeLocaleKey(WeaponGrades grade) {
  const int r = Row(grade);
  if (r < 0) return NoGrade(grade);
  return std::string(kGradeKey[r]);
}

std::string WeaponExtension::IconFrameName(WeaponGrades grade) {
  const int r = Row(grade);
  // Rows count from 0 but sprite names from 1, so row 3 gives "weapon_edge_04".
  return r < 0 ? std::string() : engine::ui::Format("weapon_edge_0{0}", r + 1);
}

std::string WeaponExtension::GradeTagFrameName(WeaponGrades grade) {
  const int r = Row(grade);
  return r < 0 ? std::string() : engine::ui::Format("weapon_nametag_0{0}", r + 1);
}

std::string WeaponExtension::LocaleName(const UniqueWeapon& weapon) {
  return engine::ui::Localization::Get(engine::ui::Format("WEAPON_{0}_99", weapon.nHeroId));
}

std::string WeaponExtension::IconName(const UniqueWeapon& weapon) {
  return engine::ui::Format("wp_{0}_{1}", weapon.nHeroId, weapon.nMainType);
}

std::string WeaponExtension::StatLine(int type, const engine::ui::FormatArg& value) {
  // The inner Format builds the text key, such as "POTENTIAL_STAT_3" for type 3; the localised
  // text found there is itself a pattern, which the value then fills.
  std::string line = engine::ui::FormatList(engine::ui::Localization::Get(engine::ui::Format("POTENTIAL_STAT_{0}",
                                                                                             type)),
                                            {value});
  // Done after filling, so breaks from the value go too. Nothing replaces them: "A\nB" becomes
  // "AB".
  line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }), line.end());
  return line;
}

}  // namespace tavrik
