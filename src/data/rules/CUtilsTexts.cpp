// Description texts of active skills, leader skills and option cards, filled from the static
// tables at the right level and scaled per family, and the colour palettes of player names
// and guild honours.
#include <algorithm>
#include <array>

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace {

template <class A>
float At(const A& values, int level) {
  // Levels count from 1, so level 1 reads index 0. A level of 0 or below reads the first entry and
  // one past the end the last: with 20 entries, level 25 gives index 19. The container must not be
  // empty, because the upper bound would then be -1, below the lower one, which std::clamp does
  // not allow.
  const int i = std::clamp(level - 1, 0, static_cast<int>(values.size()) - 1);
  return values[static_cast<std::size_t>(i)];
}

bool IsOneOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

int Whole(float v) { return static_cast<int>(v); }  // cut toward zero

}  // namespace

std::string CUtils::GetHeroSkillDesc(const ActiveSkillInfo& skill, int nSkillLevel) {
  const std::string text = Localization::Get("HERO_SKILL_DESC_" + std::to_string(skill.nSkillId));
  const float power = At(skill.fSkillPowers, nSkillLevel);
  const float sub = At(skill.fSkillSubPowers, nSkillLevel);
  // The text of this skill takes a third number, the power scaled by the first sub value: a power
  // of 2 with a sub value of 0.5 passes 1.
  if (skill.nSkillId == 298) return Format(text, power, sub, power * skill.fSkillSubValues[0]);
  // The last level's sub power decides whether the skill has a second number, so a sub power that
  // is still 0 at a low level is passed all the same and its placeholder gets filled.
  if (skill.fSkillSubPowers.back() > 0.0f) return Format(text, power, sub);
  return Format(text, power);
}

std::string CUtils::GetHeroSkillDesc(const ActiveSkillInfo& skill, int nSkillLevel, float fSkillCoolTime,
                                     float fManaCost) {
  const int id = skill.nSkillId;
  // The one number in these texts is the mana cost handed in by the caller; the skill level plays
  // no part. The next list does the same with the cool time, and other ids go to the overload that
  // reads the power by level.
  if (IsOneOf(id, {131, 173, 174, 175, 183, 184}))
    return Format(Localization::Get("HERO_SKILL_DESC_" + std::to_string(id)), fManaCost);
  if (IsOneOf(id, {127, 139, 179, 187, 269}))
    return Format(Localization::Get("HERO_SKILL_DESC_" + std::to_string(id)), fSkillCoolTime);
  return GetHeroSkillDesc(skill, nSkillLevel);
}

std::string CUtils::GetHeroLBuffDesc(const LeaderSkillInfo* skill, int nLeaderSkillLV) {
  if (!skill) return {};
  const std::string text = Localization::Get("HERO_LBUFF_DESC_" + std::to_string(skill->nSkillId));
  const float p = At(skill->fSkillPowers, nLeaderSkillLV);
  const float r1 = skill->fSubSkillRate, r2 = skill->fSubSkillRate2;
  auto g3 = [](float v) { return Format("{0:G3}", v); };
  if (r1 == 0.0f && r2 == 0.0f) return Format(text, g3(p));
  // The sub rates are factors of the main power, not values of their own: p = 0.2 with r1 = 0.5
  // shows 0.1. When r1 is 0 but r2 is not, the last return still passes r1 * p as 0, which keeps
  // r2 in its own placeholder.
  if (r2 == 0.0f) return Format(text, p, g3(r1 * p));
  return Format(text, p, g3(r1 * p), g3(r2 * p));
}

std::string CUtils::GetOptionDesc(const OptionInfo& info) {
  // The last two digits of the id are dropped: 21705 belongs to family 217. The key pads the
  // family to three digits, so family 7 looks up 007.
  const int family = info.nId / 100;
  const std::string text = Localization::Get(Format("HERO_OPTION_DESC_{0:D3}", family));
  auto f1 = [](float v) { return Format("{0:F1}", v); };
  std::string desc;
  // The branches differ by the unit each power is stored in. Plain amounts are cut to whole
  // numbers, while shares are multiplied by 100 and shown with one decimal, 0.125 as 12.5. A new
  // family with a plain amount needs an entry here, or the last branch shows it as a percentage.
  if (IsOneOf(family, {217, 418})) {
    desc = Format(text, Whole(info.fPowers), Whole(info.fSubPowers));
  } else if (IsOneOf(family, {307, 315, 447, 463, 474, 477, 479, 494})) {
    desc = Format(text, f1(info.fPowers * 100.0f), Whole(info.fSubPowers));
  } else if (IsOneOf(family, {116, 216, 309, 312, 457, 459, 466})) {
    desc = Format(text, Whole(info.fPowers), f1(info.fSubPowers * 100.0f));
  } else if (family == 455) {
    // Scaled by 1000 instead of 100, and cut to a whole number: 0.5 shows as 500.
    desc = Format(text, Whole(info.fPowers * 1000.0f));
  } else if (family == 493) {
    desc = Format(text, f1(info.fPowers * 100.0f), Whole(info.fSubPowers * 1000.0f));
  } else {
    desc = Format(text, f1(info.fPowers * 100.0f), f1(info.fSubPowers * 100.0f));
  }

  // What the upgrades give, for cards past level 20 of an upgradable kind: the family's entry of
  // the price row of the level below (flat attack, flat defence, cost reduction or a share of
  // all three stats, as the option bonus adds it).
  const int id = info.nId;
  if (info.nLevel <= 20) return desc;
  // Ids in these four blocks of a hundred, such as 19000 to 19099, get no upgrade line whatever
  // their level.
  for (int base : {19000, 29000, 39000, 49000})
    if (id >= base && id <= base + 99) return desc;
  // The leading digit of a five-digit id is the group: 31505 gives 3. It picks both the part of
  // the price row and the label, so the two must keep the same numbering.
  const int group = id / 10000;
  if (group < 1 || group > 4) return desc;
  int bonus = 0;
  // A card at level 21 reads the row of level 20.
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find("OPTION_UPGRADE_COST_" +
                                                                              std::to_string(info.nLevel - 1));
  if (row && *row) {
    const auto parts = tavrik::CommonExtension::Split((*row)->strServerCode, '|');
    // Parts count from group 1, so "5|8|3|2" gives 8 for group 2. An absent row or one with too
    // few parts leaves the bonus at 0, and the line is still added.
    if (static_cast<int>(parts.size()) >= group) bonus = ParseInt(parts[static_cast<std::size_t>(group - 1)]);
  }
  return desc + "\n" + Format(Localization::Get("HERO_OPTION_UP_" + std::to_string(group)), bonus);
}

std::string CUtils::GetHexColorByColorId(int nColorId) {
  // The colour id is the index, so the order is part of the data: inserting an entry would
  // recolour the ids after it.
  static constexpr std::array<const char*, 28> kPalette = {
      "FFFFFF", "FFAAAA", "E59866", "F9E79F", "AAFFAA", "AAAAFF", "D7BDE2", "AAAAAA", "FF5555", "F38C06",
      "F1C44F", "55EE55", "5555FF", "905090", "555555", "AA0000", "BA5A00", "ECBA15", "00AA00", "0000AA",
      "8E44AD", "000000", "550000", "5E1C00", "503000", "005500", "000055", "432050"};
  // Ids outside 0 to 27 get the same white as id 0. The bound has to follow the palette's size.
  return nColorId >= 0 && nColorId < 28 ? kPalette[static_cast<std::size_t>(nColorId)] : "FFFFFF";
}

std::string CUtils::GetColoredName(const std::string& name, int nColorId) {
  return GetColoredName(name, GetHexColorByColorId(nColorId));
}

std::string CUtils::GetColoredName(const std::string& name, const std::string& hexColor) {
  // A name is a player's own text: marks typed into it show as typed, inside the name's colour.
  return Format("[{0}]{1}[-]", hexColor, engine::ui::ColorMarks::Escape(name));
}

engine::Color CUtils::GetGuildHonorColor(int nHonorId) {
  switch (nHonorId) {
    case 1: return {0.741f, 0.741f, 0.741f, 1.0f};
    case 2: return {0.851f, 0.522f, 0.224f, 1.0f};
    case 3: return {0.112f, 0.808f, 0.902f, 1.0f};
    case 4: return {0.941f, 0.941f, 0.196f, 1.0f};
    case 5: return {0.765f, 0.478f, 0.961f, 1.0f};
    case 6: return {0.467f, 0.933f, 0.475f, 1.0f};
    default: return engine::Color::White();
  }
}

// An exclusion list: an index not named here, even an unknown one, counts as a percentage.
bool CUtils::IsPercentageData(int nTransBuffIdx) { return !IsOneOf(nTransBuffIdx, {7, 15, 17, 18, 20}); }
