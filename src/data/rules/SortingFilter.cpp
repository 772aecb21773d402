/*
 * Turns a filter's flags into text and back, and compares filters in full or by chosen groups. The
 * text leaves out the sort key and order, so reading one keeps those the filter already has.
 * Equals and GetHashCode cover the same eight fields; a new field must go into both, or equal
 * filters could hash differently.
 */
#include "data/rules/SortingFilter.h"

#include <functional>
#include <vector>

#include "data/rules/CUtils.h"
#include "engine/application/Log.h"

std::string SortingFilter::GetFilterSting() const {
  std::string text = std::to_string(classFlag) + "&" + std::to_string(propFlag) + "&" + std::to_string(starFlag) + "&" +
                     std::to_string(optionCardFlag) + "&" + std::to_string(filterGroup) + "&" +
                     std::to_string(weaponGradeFlag);
  engine::log::Trace("sort", "[SORT] FILTER GET:" + text);
  return text;
}

void SortingFilter::SetFilterString(const std::optional<std::string>& text) {
  engine::log::Trace("sort", "[SORT] FILTER SET:" + text.value_or(""));
  if (!text) return;
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Empty fields are kept, so the field count is the number of separators plus one: "1&2&&4&0"
  // gives five fields, the third empty.
  for (;;) {
    const std::size_t at = text->find('&', start);
    fields.push_back(text->substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (fields.size() < 5) return;
  classFlag = CUtils::ParseInt(fields[0]);
  propFlag = CUtils::ParseInt(fields[1]);
  starFlag = CUtils::ParseInt(fields[2]);
  optionCardFlag = CUtils::ParseInt(fields[3]);
  filterGroup = CUtils::ParseInt(fields[4]);
  if (fields.size() == 6) weaponGradeFlag = CUtils::ParseInt(fields[5]);
}

bool SortingFilter::Equals(const SortingFilter* other) const {
  if (!other) return false;
  if (other == this) return true;
  return orderType == other->orderType && sortingKey == other->sortingKey && classFlag == other->classFlag &&
         propFlag == other->propFlag && starFlag == other->starFlag && optionCardFlag == other->optionCardFlag &&
         weaponGradeFlag == other->weaponGradeFlag && filterGroup == other->filterGroup;
}

// Fields are mixed in a fixed order, and a missing key counts as 0. The key's std::hash value may
// differ between library implementations, so the result suits use within a run, not storage.
std::int32_t SortingFilter::GetHashCode() const {
  // 32-bit wrapping arithmetic, done unsigned to stay defined.
  const auto keyHash = sortingKey ? static_cast<std::uint32_t>(std::hash<std::string>{}(*sortingKey))
                                  : std::uint32_t{0};
  std::uint32_t h = (static_cast<std::uint32_t>(orderType) * 397u) ^ keyHash;
  for (int field : {classFlag, propFlag, starFlag, optionCardFlag, weaponGradeFlag, filterGroup})
    h = (h * 397u) ^ static_cast<std::uint32_t>(field);
  return static_cast<std::int32_t>(h);
}

bool SortingFilter::IsFilterChanged(const SortingFilter& other, int valid) const {
  if ((valid & GROUP_CLASS) && classFlag != other.classFlag) return true;
  // Either property bit asks for the same comparison. With GROUP_HERO_COMMON (7 = 1 + 2 + 4), a
  // change in card colour or weapon grade alone returns false.
  if ((valid & (GROUP_PROP | GROUP_PROP_NO_NULL)) && propFlag != other.propFlag) return true;
  if ((valid & GROUP_STAR) && starFlag != other.starFlag) return true;
  if ((valid & GROUP_OPTION_CARD) && optionCardFlag != other.optionCardFlag) return true;
  if ((valid & GROUP_WEAPON_GRADE) && weaponGradeFlag != other.weaponGradeFlag) return true;
  return false;
}
