// Display functions: sprite names, localised names and colour marks from ids, the ladder
// grades, Roman numerals, the tolerant number parsers, the camera input switch and two small
// geometry helpers. Pure functions of their arguments and the static tables, except the two
// that change a camera or an object.
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableCells.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace {
constexpr float kGravity = 9.81f;  // length of the world's gravity vector
}

// D3 pads with zeros to at least three digits, so 7 gives "007" and 1234 stays "1234".
std::string CUtils::GetHeroSpriteName(int heroId) { return Format("{0:D3}", heroId); }

// Find gives a pointer to a stored pointer, so both levels are tested: an unknown id and an empty
// entry alike give 0.
int CUtils::GetHeroRealSpriteName(int heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? (*row)->nDesignId : 0;
}

std::string CUtils::GetItemSpriteName(int itemId) { return Format("item_thumbnail_{0:D2}", itemId); }

// The icon numbers do not follow the order of the letters (B is 03, E is 02), so the pairs are
// spelled out. A type without its own case gets 06.
std::string CUtils::GetUnitIconName(UnitType type) {
  switch (type) {
    case UnitType::A: return "team_thumb_icon_01";
    case UnitType::B: return "team_thumb_icon_03";
    case UnitType::C: return "team_thumb_icon_04";
    case UnitType::D: return "team_thumb_icon_05";
    case UnitType::E: return "team_thumb_icon_02";
    case UnitType::P: return "team_thumb_icon_07";
    default: return "team_thumb_icon_06";
  }
}

// An element without a case gives an empty name, so the caller has to cope with having no sprite.
std::string CUtils::GetPropertyGuideName(Properties element) {
  switch (element) {
    case Properties::F: return "team_thumb_red";
    case Properties::W: return "team_thumb_blue";
    case Properties::T: return "team_thumb_green";
    case Properties::K: return "team_thumb_dark";
    case Properties::L: return "team_thumb_light";
    case Properties::Z: return "team_thumb_grey";
    default: return {};
  }
}

// With isInverse the icon is that of the next element in the ring F, W, T and back to F: F shows
// water, W nature, T fire. Other elements show the rainbow icon either way.
std::string CUtils::GetPropertyIconName(Properties element, bool isInverse) {
  switch (element) {
    case Properties::F: return isInverse ? "02_icon_attribute_water" : "02_icon_attribute_fire";
    case Properties::W: return isInverse ? "02_icon_attribute_nature" : "02_icon_attribute_water";
    case Properties::T: return isInverse ? "02_icon_attribute_fire" : "02_icon_attribute_nature";
    default: return "02_icon_attribute_rainbow";
  }
}

// Rarity 1 shares the "d" icon with every value outside 2 to 5.
std::string CUtils::GetRarityIconName(int rarity) {
  switch (rarity) {
    case 2: return "02_info_class_c";
    case 3: return "02_info_class_b";
    case 4: return "02_info_class_a";
    case 5: return "02_info_class_s";
    default: return "02_info_class_d";
  }
}

std::string CUtils::GetOptionIconCover(int optionId) {
  switch (optionId) {
    // These five ids must be tested before the division below: 49120 / 10000 is 4, which would
    // give the prizm cover.
    case 49120:
    case 49220:
    case 49320:
    case 49420:
    case 49520: return "option_cover_ancient";
    default: break;
  }
  // The ten-thousands pick the colour: 23105 / 10000 is 2, yellow. Ids below 10000 or from 50000
  // up give an empty name.
  switch (optionId / 10000) {
    case 1: return "opcard_cover_red02";
    case 2: return "opcard_cover_yellow02";
    case 3: return "opcard_cover_blue02";
    case 4: return "opcard_cover_prizm02";
    default: return {};
  }
}

// Uses the same ten-thousands rule as GetOptionIconCover but has no exception for the ancient ids,
// so 49120 gets the prizm background under its ancient cover.
std::string CUtils::GetOptionIconCoverBg(int optionId) {
  switch (optionId / 10000) {
    case 1: return "opcard_cover_red01";
    case 2: return "opcard_cover_yellow01";
    case 3: return "opcard_cover_blue01";
    case 4: return "opcard_cover_prizm01";
    default: return {};
  }
}

// The last two digits of the id are dropped, so ids that differ only there share one title: 12305
// and 12310 both read HERO_OPTION_TITLE_123.
std::string CUtils::GetOptionNameWithoutLevel(int optionId) {
  return Localization::Get(Format("HERO_OPTION_TITLE_{0:D3}", optionId / 100));
}

// The level is written as a plain number here, so 26 stays "26"; only GetOptionLevel turns it into
// "MAX" and adds colour.
std::string CUtils::GetOptionName(const OptionInfo& info) {
  return Format("{0} {1}.{2}", GetOptionNameWithoutLevel(info.nId), Localization::Get("BASIC_LV"), info.nLevel);
}

std::string CUtils::GetOptionLevel(const OptionInfo& info) {
  const std::string lv = Localization::Get("BASIC_LV");
  // Level 26 is tested first because the last return would also take it and print the number.
  // Levels up to 20 are plain; 21 to 25, and those above 26, are coloured with their number.
  if (info.nLevel == 26) return Format("[72f6fd]{0}.{1}[-]", lv, "MAX");
  if (info.nLevel < 21) return Format("{0}.{1}", lv, info.nLevel);
  return Format("[72f6fd]{0}.{1}[-]", lv, info.nLevel);
}

// The BASIC key is optional: when the texts lack it, the ordinary hero name stands in, so a new
// hero needs only its HERO_NAME entry.
std::string CUtils::GetBasicHeroName(int baseHeroId) {
  const std::string key = "BASIC_HERO_NAME_" + std::to_string(baseHeroId);
  if (Localization::Exists(key)) return Localization::Get(key);
  return Localization::Get("HERO_NAME_" + std::to_string(baseHeroId));
}

// Only counts 2 to 6 have a colour, given as red, green, blue and alpha from 0 to 1; others stay
// white.
engine::Color CUtils::GetNameColor(int fusionCount) {
  switch (fusionCount) {
    case 2: return {0.365f, 0.898f, 0.07f, 1.0f};
    case 3: return {0.094f, 0.431f, 0.996f, 1.0f};
    case 4: return {0.969f, 0.576f, 0.039f, 1.0f};
    case 5: return {0.949f, 0.302f, 0.035f, 1.0f};
    case 6: return {0.624f, 0.0f, 0.996f, 1.0f};
    default: return engine::Color::White();
  }
}

// The mark rates other against base: a lower other is green, a higher one red, an equal one white.
// Only the opening mark is returned, so the caller appends the text to be coloured.
std::string CUtils::GetVSTextColor(float base, float other) {
  if (other < base) return "[4EFF0A]";
  if (other > base) return "[FF0000]";
  return "[FFFFFF]";
}

// Grades count downwards, 1 being the highest band here. Grade 0 has no stars and falls to the
// default, although the icon functions below give it an icon of its own.
int CUtils::GetArenaLevelStarCount(int grade) {
  switch (grade) {
    case 1:
    case 2:
    case 3:
    case 4: return 5;
    case 5:
    case 6: return 4;
    case 7:
    case 8: return 3;
    case 9:
    case 10: return 2;
    default: return 0;
  }
}

// The bands match GetArenaLevelStarCount and must change with it: the index is 5 minus the star
// count, so grade 6 has 4 stars and index 1. The -1 for other grades must be checked before it is
// used as an index.
int CUtils::GetStarSetIdx(int grade) {
  switch (grade) {
    case 1:
    case 2:
    case 3:
    case 4: return 0;
    case 5:
    case 6: return 1;
    case 7:
    case 8: return 2;
    case 9:
    case 10: return 3;
    default: return -1;
  }
}

// The default covers 9 and 10 and also any grade outside the ladder, negative ones included.
std::string CUtils::GetAreanaGradeIcon(int grade) {
  switch (grade) {
    case 0: return "arena_rank_master";
    case 1:
    case 2: return "arena_rank_12";
    case 3:
    case 4: return "arena_rank_34";
    case 5:
    case 6: return "arena_rank_56";
    case 7:
    case 8: return "arena_rank_78";
    default: return "arena_rank_910";
  }
}

// The bands are those of GetAreanaGradeIcon, but the image numbers do not rise with the grade:
// grades 1 and 2 use 04, grades 3 and 4 use 03, and the default uses 02.
std::string CUtils::GetSkyAreanaGradeIcon(int grade) {
  switch (grade) {
    case 0: return "img_rank_01";
    case 1:
    case 2: return "img_rank_04";
    case 3:
    case 4: return "img_rank_03";
    case 5:
    case 6: return "img_rank_05";
    case 7:
    case 8: return "img_rank_06";
    default: return "img_rank_02";
  }
}

int CUtils::GetSancGrade(int points) {
  const CGameManager& gm = CGameManager::Instance();
  // Runs from the highest grade down, so the first threshold reached is the best one. With
  // thresholds 100, 200, 300 and 400, a score of 250 fails 4 and 3 and returns 2; counting upwards
  // would stop at 1.
  for (int g = 4; g >= 1; --g) {
    // A threshold missing from the settings lets no score through.
    const int threshold = gm.Setting("SANC_GRADE_POINT_" + std::to_string(g), -1);
    if (threshold >= 0 && points >= threshold) return g;
  }
  return 0;
}

// A score below every threshold still gives a name, "sanc_rankicon_0".
std::string CUtils::GetSancGradeIcon(int points) { return Format("sanc_rankicon_{0}", GetSancGrade(points)); }

std::string CUtils::GetAWarGradeIcon(int grade) { return Format("annihilation_tessar_{0}", grade); }

// Takes the largest step that still fits, again and again: 1994 gives M, CM, XC, IV, so "MCMXCIV".
// Zero passes the check and gives an empty text; a negative number or one above 3999 throws.
std::string CUtils::ToRoman(int number) {
  if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
  // The steps must stay in falling order with the two-letter forms among them: were 900 placed
  // after 500, 900 would come out as "DCCCC".
  static constexpr std::pair<int, const char*> kSteps[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string out;
  for (const auto& [value, text] : kSteps)
    while (number >= value) {
      out += text;
      number -= value;
    }
  return out;
}

std::uint32_t CUtils::ParseUInt(std::string_view text) {
  const auto v = tables::ParseInt64(text);
  // The number is read in 64 bits so the range can be tested before narrowing: 4294967295 passes,
  // while 4294967296 and -1 give 0 instead of wrapping. Unreadable text also gives 0, so a caller
  // cannot tell it from a real zero.
  return v && *v >= 0 && *v <= 0xFFFFFFFFll ? static_cast<std::uint32_t>(*v) : 0u;
}

double CUtils::ParseDouble(std::string_view text) {
  double value = 0.0;
  std::string_view t = text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
    t.remove_suffix(1);
  // from_chars does not accept a leading plus sign, so "+1.5" has to lose it first.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return 0.0;
  // from_chars reads "." as the decimal point whatever the process locale says.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // The whole text must be a number, so "1.5x" gives 0 rather than 1.5. from_chars also reads
  // "inf" and "nan", which the finite test turns into 0.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return 0.0;
  return value;
}

// An exact match is needed: "y", "true" and " 1" are all false.
bool CUtils::ParseBool(std::string_view text) { return text == "Y" || text == "1"; }

// Reads the position, changes one coordinate and writes it all back, so y and z are kept. A null
// object is ignored.
void CUtils::SetLocalPositionX(engine::GameObject* object, float x) {
  if (!object) return;
  engine::Vec3 p = object->transform().localPosition();
  p.x = x;
  object->transform().SetLocalPosition(p);
}

void CUtils::SetLocalPositionY(engine::GameObject* object, float y) {
  if (!object) return;
  engine::Vec3 p = object->transform().localPosition();
  p.y = y;
  object->transform().SetLocalPosition(p);
}

// Finds the starting velocity that carries a body from origin to target in the given time. Height
// follows d.y = v.y * t - g * t * t / 2, solved for v.y. For an offset of (3, 0, 4) and 2 seconds,
// the ground distance is 5, the ground speed 2.5, and the result (1.5, 9.81, 2). A time of zero or
// less gives a default vector, as it would be a divisor.
engine::Vec3 CUtils::CalculateBestThrowSpeed(engine::Vec3 origin, engine::Vec3 target, float time) {
  if (time <= 0.0f) return {};
  const engine::Vec3 d{target.x - origin.x, target.y - origin.y, target.z - origin.z};
  const float hLen = std::sqrt(d.x * d.x + d.z * d.z);
  const float speed = hLen / time;
  engine::Vec3 v{0.0f, d.y / time + 0.5f * kGravity * time, 0.0f};
  // A target straight above or below has no ground distance; dividing by it would make x and z
  // NaN, so they stay 0.
  if (hLen > 0.0f) {
    v.x = d.x / hLen * speed;
    v.z = d.z / hLen * speed;
  }
  return v;
}
