/*
 * Turns a hero record into running sums and products, and those into label texts and a
 * three-column sheet. Fill and FillCollection reset the accumulators and let each source change
 * them: option cards go through a rule table looked up by id, while potential steps and the weapon
 * share one switch over kinds. The label methods and BuildSheet read the accumulators as they
 * stand, so a fill has to come first. BuildSheet writes its rows through SheetWriter, which keeps
 * the columns level, and ShowSheet copies the result into the widgets.
 */
#include "heroes/card/HeroCardStats.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/CommonExtensionGame.h"

using engine::ui::Format;

namespace heroes {
namespace {

// Colour codes for the label markup. Raised means better for the hero, not a larger number: a
// cool-time multiplier of 0.9 is shown in kRaised and one of 1.1 in kLowered.
constexpr const char* kRaised = "FF00FF";
constexpr const char* kLowered = "FF0000";
constexpr const char* kPlain = "FFFFFF";

std::string Loc(std::string_view key) { return engine::ui::Localization::Get(key); }

// Zero gives white, so a stat whose bonuses cancel out looks the same as one with no bonus.
const char* BySign(int v) { return v > 0 ? kRaised : (v < 0 ? kLowered : kPlain); }
const char* BySign(float v) { return v > 0.0f ? kRaised : (v < 0.0f ? kLowered : kPlain); }

// ---------------------------------------------------------------------------------------------
// Option cards: one line per id range, the first line that holds the card's id applies.

struct OptionValues {
  float main = 0.0f;  // the card's real power
  float sub = 0.0f;   // the card's real sub power
  // The hero's level as a float, for the rules that scale with it: in group 444 a main power of
  // 0.01 at level 30 adds 0.3 to the critical power.
  float level = 0.0f;
  // Lets a rule keep its sub power for a single base hero, as groups 485, 487, 496 and 498 do.
  int baseHeroId = 0;
};

using OptionEffect = std::function<void(HeroCardStats&, const OptionValues&)>;

// One line of the table. The effect runs when the id falls in one of the ranges, and it changes
// nothing but the accumulators it is given.
struct OptionRule {
  std::vector<std::pair<int, int>> ids;  // inclusive id ranges (a group g is g*100 .. g*100+99)
  OptionEffect effect;
};

// Group 102 becomes the range 10200 to 10299, so the last two digits of an id do not change which
// rule applies.
std::vector<std::pair<int, int>> Groups(std::initializer_list<int> groups) {
  std::vector<std::pair<int, int>> ids;
  for (int g : groups) ids.emplace_back(g * 100, g * 100 + 99);
  return ids;
}

// One explicit range: Ids(20700, 20799) covers the same ids as Groups({207}) would.
std::vector<std::pair<int, int>> Ids(int first, int last) { return {{first, last}}; }

// The slot reference groups: ids 47000 to 47299 stand for the option in slot 1, 2 or 3.
constexpr int kFirstSlotReference = 47000;
// The range holds three blocks of one hundred, one per slot. SetOptionBuff divides by 100 to find
// the slot and treats anything past the second as option 3, so a wider range would read option 3
// for the added ids.
constexpr int kLastSlotReference = 47299;

bool IsSlotReference(int id) { return id >= kFirstSlotReference && id <= kLastSlotReference; }

const std::vector<OptionRule>& OptionRules() {
  using S = HeroCardStats;
  using V = OptionValues;
  // Built on the first call and kept for the rest of the program, so the pointers FindOptionRule
  // hands out stay valid. Multiplying effects stack as products: two cards that cut the cool time
  // by 0.1 and 0.2 leave 0.9 x 0.8 = 0.72, not 0.7.
  static const std::vector<OptionRule> rules = {
      {Groups({102}), [](S& s, const V& v) { s.m_fCriticalPower += v.main; }},
      {Groups({103}), [](S& s, const V& v) { s.m_fCriticalFactor += v.main; }},
      {Groups({106}), [](S& s, const V& v) { s.m_fAttackSpeedBonus *= 1.0f - v.main; }},
      {Groups({107}), [](S& s, const V& v) { s.m_fPropertyPowerFactor[0] *= 1.0f + v.main; }},
      {Groups({108}), [](S& s, const V& v) { s.m_fPropertyPowerFactor[1] *= 1.0f + v.main; }},
      {Groups({109}), [](S& s, const V& v) { s.m_fPropertyPowerFactor[2] *= 1.0f + v.main; }},
      {Groups({110}), [](S& s, const V& v) { s.m_fPropertyPowerFactor[3] *= 1.0f + v.main; }},
      {Groups({114}), [](S& s, const V& v) { s.m_fPropertyPowerFactor[4] *= 1.0f + v.main; }},
      {Ids(20700, 20799),
       [](S& s, const V& v) {
         s.m_fAvoidFactor += v.main;
         s.m_fDefenceFactor += v.sub;
       }},
      {Ids(21300, 21399), [](S& s, const V& v) { s.m_fDefenceFactor += v.main; }},
      {Groups({302}),
       [](S& s, const V& v) {
         // A gain in move speed raises its factor while a gain in cool time lowers it: a main
         // power of 0.1 and a sub power of 0.2 give x 1.1 and x 0.8.
         s.m_fMoveSpeedBonus *= 1.0f + v.main;
         s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.sub;
       }},
      {Groups({303}), [](S& s, const V& v) { s.m_fSkillManaCostFactor *= 1.0f - v.sub; }},
      {Groups({306}), [](S& s, const V& v) { s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.main; }},
      {Groups({307}), [](S& s, const V& v) { s.m_fSkillManaCostFactor *= 1.0f - v.main; }},
      {Groups({313}), [](S& s, const V& v) { s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.sub; }},
      {Groups({314}), [](S& s, const V& v) { s.m_fSkillMaxCoolTimeBonus *= 1.0f + v.main; }},
      {Groups({403, 409, 410, 412, 415, 492}), [](S& s, const V& v) { s.m_fCriticalPower += v.main; }},
      {Groups({404, 479}), [](S& s, const V& v) { s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.main; }},
      {Groups({407, 413, 462, 497}), [](S& s, const V& v) { s.m_fAttackSpeedBonus *= 1.0f - v.main; }},
      {Groups({417, 421, 491}), [](S& s, const V& v) { s.m_fCriticalFactor += v.main; }},
      {Groups({424}),
       [](S& s, const V& v) {
         s.m_fCriticalPower += v.main;
         s.m_fAttackSpeedBonus *= 1.0f - v.sub;
       }},
      {Groups({425}), [](S& s, const V& v) { s.m_fMoveSpeedBonus *= 1.0f + v.sub; }},
      {Groups({443, 473}), [](S& s, const V& v) { s.m_fAttackSpeedBonus *= 1.0f - v.sub; }},
      {Groups({444}), [](S& s, const V& v) { s.m_fCriticalPower += v.main * v.level; }},
      {Groups({445}), [](S& s, const V& v) { s.m_fAttackSpeedBonus *= 1.0f - v.main * v.level; }},
      {Groups({446}), [](S& s, const V& v) { s.m_fCriticalFactor += v.main * v.level; }},
      {Groups({448}), [](S& s, const V& v) { s.m_fSkillManaCostFactor *= 1.0f - v.main * v.level; }},
      {Groups({453}), [](S& s, const V& v) { s.m_fAvoidFactor += v.main * v.level; }},
      {Groups({454}), [](S& s, const V& v) { s.m_fDefenceFactor += v.main * v.level; }},
      {Groups({463}),
       [](S& s, const V& v) {
         // The attack speed factor shrinks as the hero gets faster, because BuildSheet shows a
         // reciprocal: a main power of 0.2 gives 0.8, and the shown speed becomes 1.25 times as
         // high.
         s.m_fAttackSpeedBonus *= 1.0f - v.main;
         s.m_fAttackDistanceBonus += v.sub;
       }},
      {Groups({466}), [](S& s, const V& v) { s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.sub; }},
      // Groups 470 to 472 (slot references) are resolved before the table is read.
      {Groups({475, 486}), [](S& s, const V& v) { s.m_fDefenceFactor += v.main; }},
      {Groups({480, 495}), [](S& s, const V& v) { s.m_fCriticalFactor += v.sub; }},
      {Groups({482}),
       [](S& s, const V& v) {
         s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.main;
         s.m_fAttackSpeedBonus *= 1.0f - v.sub;
       }},
      {Groups({485}),
       [](S& s, const V& v) {
         s.m_fCriticalFactor += v.main;
         // The main power above counts for all heroes that carry the card, the sub power just for
         // this base hero.
         if (v.baseHeroId == 688) s.m_fDefenceFactor += v.sub;
       }},
      {Groups({487}),
       [](S& s, const V& v) {
         s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.main;
         if (v.baseHeroId == 691) s.m_fAttackSpeedBonus *= 1.0f - v.sub;
       }},
      {Groups({496}),
       [](S& s, const V& v) {
         if (v.baseHeroId == 480) s.m_fSkillMaxCoolTimeBonus *= 1.0f - v.sub;
       }},
      {Groups({498}),
       [](S& s, const V& v) {
         if (v.baseHeroId == 713) s.m_fCriticalFactor += v.sub;
       }},
  };
  return rules;
}

const OptionRule* FindOptionRule(int id) {
  // The first match in table order wins, so a line that overlaps an earlier one is not reached for
  // the shared ids. Null means that no rule covers the id, which SetOptionBuff accepts without a
  // warning.
  for (const OptionRule& rule : OptionRules())
    for (const auto& [first, last] : rule.ids)
      if (id >= first && id <= last) return &rule;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Sub-stats: the kinds a potential step or a weapon raises.

void ApplySubStat(HeroCardStats& s, int kind, float v) {
  // Kinds 4 to 8 carry percentages, hence the 0.01: a value of 5 for kind 5 adds 0.05. Kinds 9 and
  // 12 are plain amounts of mana and seconds. The results go to the Trans fields, apart from the
  // option cards' fields, which lets the sheet colour a number by the option share alone. Other
  // kinds change nothing.
  switch (kind) {
    // This kind multiplies where its neighbours add: 10 gives a factor of 0.9, and a second 10
    // brings it to 0.81.
    case 4: s.m_fTransAttackSpeed *= 1.0f - v * 0.01f; break;
    case 5: s.m_fTransCriticalPower += v * 0.01f; break;
    case 6: s.m_fTransCriticalFactor += v * 0.01f; break;
    case 7: s.m_fTransAvoidFactor += v * 0.01f; break;
    case 8: s.m_fTransDefenseFactor += v * 0.01f; break;
    // The cast drops any fraction, so a value of 3.7 takes 3 mana off.
    case 9: s.m_nTransSkillManaCost += static_cast<int>(v); break;
    case 12: s.m_fTransSkillMaxCoolTimeBonus += v; break;
    default: break;
  }
}

const HeroPotentialInfo* PotentialStep(int nBaseHeroId, int nStep) {
  // Rows are keyed by text, base hero and step joined by an underscore: step 3 of base hero 12 is
  // "12_3". A missing row and an empty pointer both come back as null, so callers have one thing
  // to test.
  const auto* row = CGameManager::Instance().GameData().dicHeroPotentialData.Find(std::to_string(nBaseHeroId) + "_" +
                                                                                  std::to_string(nStep));
  return row && *row ? row->get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The sheet's columns: each row adds as many lines to every column as its longest cell has.

class SheetWriter {
 public:
  void Row(const std::string& centre, const std::string& left, const std::string& right) {
    // An empty cell still splits into one empty line, so a row takes at least one line in each
    // column. A two-line centre text beside two empty cells leaves two blank lines left and right,
    // and the next row starts level again.
    const std::vector<std::string> c = Lines(centre), l = Lines(left), r = Lines(right);
    const std::size_t n = std::max({c.size(), l.size(), r.size()});
    for (std::size_t i = 0; i < n; ++i) {
      centre_.push_back(i < c.size() ? c[i] : std::string());
      left_.push_back(i < l.size() ? l[i] : std::string());
      right_.push_back(i < r.size() ? r[i] : std::string());
    }
  }

  HeroStatSheet Finish() const {
    HeroStatSheet sheet;
    sheet.centre = Join(centre_);
    sheet.left = Join(left_);
    sheet.right = Join(right_);
    // Row grows the three vectors together, so the size of one stands for all. The height follows
    // from it: 12 lines give 480.
    sheet.lines = static_cast<int>(centre_.size());
    return sheet;
  }

 private:
  // Keeps empty pieces, so two newlines in a row yield a blank line and a text ending in a newline
  // yields a last empty one.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
      const std::size_t at = text.find('\n', from);
      if (at == std::string::npos) {
        lines.push_back(text.substr(from));
        return lines;
      }
      lines.push_back(text.substr(from, at - from));
      from = at + 1;
    }
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i) out += '\n';
      out += lines[i];
    }
    return out;
  }

  std::vector<std::string> centre_, left_, right_;
};

// The element rows: key number, factor entry and the element the row is the advantage of.
struct ElementRow {
  int key;
  // Index into m_fPropertyPowerFactor.
  int entry;
  // A hero whose nProperty equals this gets the row even when the factor is neutral.
  Properties advantage;
};
constexpr ElementRow kElementRows[] = {
    {102, 0, Properties::W}, {103, 1, Properties::T}, {104, 2, Properties::F},
    {105, 3, Properties::L}, {106, 4, Properties::K},
};

// The class rows of the basic section: unit type and key number; all show +50 % in white.
struct ClassRow {
  UnitType type;
  int key;
};
constexpr ClassRow kClassRows[] = {{UnitType::A, 112}, {UnitType::B, 113}, {UnitType::P, 111}};

// The mode named by a hero's buff type (1 to 9) in the special-ability row.
const char* BuffModeKey(int nBuffType) {
  static constexpr const char* keys[] = {"NORMAL_MODE",    "PVP_MODE",  "INFINITY_MODE",  "ARENA_MODE", "MAZE_MODE",
                                         "GUILD_WAR_MODE", "AWAR_MODE", "SKY_ARENA_MODE", "SANC_MODE"};
  // The range test has to come before the lookup, as other numbers would index outside the nine
  // names. BuildSheet writes a blank row for null.
  return nBuffType >= 1 && nBuffType <= 9 ? keys[nBuffType - 1] : nullptr;
}

std::string StatKey(int n) { return "HERO_STAT_" + std::to_string(n); }

}  // namespace

// Assigns a freshly built object, so a new accumulator that has an initialiser in the class is
// reset with no change here.
void HeroCardStats::InitStat() { *this = HeroCardStats(); }

void HeroCardStats::SetOptionBuff(const HeroInfo& hero, int nOptionId) {
  int id = nOptionId;
  if (IsSlotReference(id)) {
    // 47150 gives (47150 - 47000) / 100 = 1 and so reads nOption2. The fourth slot has no
    // reference number.
    const int slot = (id - kFirstSlotReference) / 100;
    id = slot == 0 ? hero.nOption1 : (slot == 1 ? hero.nOption2 : hero.nOption3);
    // References resolve one level only: a slot that holds another reference adds nothing
    // (a card referring to its own slot, or two slots referring to each other, would never end).
    if (IsSlotReference(id)) return;
  }
  // Tested after the reference is resolved, so an empty slot and a reference to an empty slot both
  // end here without a warning.
  if (id == 0) return;
  const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(id);
  if (!row || !*row) {
    engine::log::Warning("heroes", "the hero card's option " + std::to_string(id) + " is not in the option table");
    return;
  }
  const OptionRule* rule = FindOptionRule(id);
  if (!rule) return;
  OptionValues v;
  v.main = (*row)->fRealPowers;
  v.sub = (*row)->fRealSubPowers;
  v.level = static_cast<float>(hero.nLevel);
  v.baseHeroId = hero.nBaseHeroId;
  rule->effect(*this, v);
}

void HeroCardStats::SetHeroUniqueBuff(int nAbilityId) {
  // Each band of five ids maps onto the five entries: 446 multiplies entry 2 by 1.5, and 451
  // multiplies the same entry by 2. A hero with both ends at 3.0 for that element.
  if (nAbilityId >= 444 && nAbilityId <= 448) m_fPropertyPowerFactor[nAbilityId - 444] *= 1.5f;
  else if (nAbilityId >= 449 && nAbilityId <= 453) m_fPropertyPowerFactor[nAbilityId - 449] *= 2.0f;
}

void HeroCardStats::SetHeroSubStatBuff(const HeroInfo& hero) {
  const int n = hero.nSubStat1;
  // The highest step reached must be in the table or nothing is added; a gap below it costs just
  // that step. The steps are summed, so with nSubStat1 at 3 rows 1, 2 and 3 all count, and each
  // row has to hold its own gain, not a running total.
  if (n < 1 || !PotentialStep(hero.nBaseHeroId, n)) return;
  for (int i = 1; i <= n; ++i) {
    const HeroPotentialInfo* step = PotentialStep(hero.nBaseHeroId, i);
    if (!step) {
      engine::log::Warning("heroes", Format("the potential table has no step {1} of hero {0}", hero.nBaseHeroId, i));
      continue;
    }
    ApplySubStat(*this, step->nPotentialKey, static_cast<float>(step->nPotentialValue));
  }
}

void HeroCardStats::SetHeroWeaponBuff(const HeroInfo& hero) {
  if (hero.strSubStat2.find('@') == std::string::npos) return;
  const auto weapon = tavrik::WeaponEquippedModel::Parse(hero.strSubStat2);
  if (!weapon) return;
  // Uses the same kinds as the potential steps, so a weapon and a step of one kind build up in the
  // same field.
  ApplySubStat(*this, weapon->subType, weapon->subValue);
}

void HeroCardStats::Fill(const HeroInfo& hero) {
  // Without the reset a second fill would stack on the first. The steps after it could run in
  // another order with the same result, rounding aside, because each field is either only added to
  // or only multiplied.
  InitStat();
  for (int option : {hero.nOption1, hero.nOption2, hero.nOption3, hero.nOption4}) SetOptionBuff(hero, option);
  for (int ability : {hero.nUniqueAbility, hero.nSubUniqueAbility, hero.nSkinUniqueAbility})
    if (ability != 0) SetHeroUniqueBuff(ability);
  SetHeroSubStatBuff(hero);
  SetHeroWeaponBuff(hero);
}

void HeroCardStats::FillCollection(const HeroInfo& hero) {
  // With the option slots left out, the fields that option cards alone change keep their start
  // values.
  InitStat();
  SetHeroSubStatBuff(hero);
  SetHeroWeaponBuff(hero);
  for (int ability : {hero.nUniqueAbility, hero.nSubUniqueAbility, hero.nSkinUniqueAbility})
    if (ability != 0) SetHeroUniqueBuff(ability);
}

float HeroCardStats::SkillCoolTime(float fBase) const {
  // The multiplier works on the base first and the seconds come off afterwards: 0.9 x 12 - 1 =
  // 9.8.
  const float v = m_fSkillMaxCoolTimeBonus * fBase - m_fTransSkillMaxCoolTimeBonus;
  return std::nearbyint(v * 10.0f) / 10.0f;
}

std::string HeroCardStats::SkillCoolTimeLabel(float fBase) const {
  // The colour follows the multiplier alone. Seconds taken off by potential or weapon change the
  // number but leave it white.
  const char* colour = m_fSkillMaxCoolTimeBonus < 1.0f ? kRaised : m_fSkillMaxCoolTimeBonus > 1.0f ? kLowered : kPlain;
  return Format("[{0}]{1}[-]", colour, SkillCoolTime(fBase));
}

int HeroCardStats::SkillMana(int nBase) const {
  // The flat mana comes off before the factor is applied, the reverse of the cool time: (50 - 5) x
  // 0.8 = 36.
  return static_cast<int>(std::nearbyint(m_fSkillManaCostFactor * static_cast<float>(nBase - m_nTransSkillManaCost)));
}

std::string HeroCardStats::SkillManaLabel(int nBase) const {
  return Format("[{0}]{1}[-]", m_fSkillManaCostFactor < 1.0f ? kRaised : kPlain, SkillMana(nBase));
}

int HeroCardStats::ElementValue(float fEntry, bool isAdvantageElement) {
  // The advantage element starts from a factor of 1.5, which the entry multiplies: an entry of 1.5
  // makes 2.25, shown as 50 + 0.5 x 150 = 125. For another element the same entry shows 50.
  if (isAdvantageElement) return fEntry <= 1.0f ? 50 : 50 + static_cast<int>(std::nearbyint((fEntry - 1.0f) * 150.0f));
  return static_cast<int>(std::nearbyint((fEntry - 1.0f) * 100.0f));
}

HeroStatSheet HeroCardStats::BuildSheet(const HeroInfo& hero) const {
  SheetWriter w;
  auto title = [&w](std::string_view key) { w.Row(Loc(key), "", ""); };
  auto description = [&w](std::string_view key) { w.Row(Loc(key), "", ""); };
  auto value = [&w](int key, const std::string& format, const char* colour, const engine::ui::FormatArg& v) {
    // The value is argument 0 and the colour argument 1, which is why the formats below open with
    // {1}.
    w.Row("", Loc(StatKey(key)), engine::ui::FormatList(format, {v, colour}));
  };

  // Class and tribe.
  if (hero.nUnitType == UnitType::B || hero.nUnitType == UnitType::P) {
    const char* letter = hero.nUnitType == UnitType::B ? "B" : "P";
    title(std::string("HERO_STAT_CAT_") + letter);
    description(std::string("HERO_STAT_") + letter);
  }
  if (hero.nUnitSType == UnitSType::BEASTKIN || hero.nUnitSType == UnitSType::DEMONOID) {
    const std::string tribe = hero.nUnitSType == UnitSType::BEASTKIN ? "BEASTKIN" : "DEMONOID";
    for (const char* n : {"1", "2"}) {
      title("HERO_STAT_CAT_H_" + tribe + n);
      description("HERO_STAT_H_" + tribe + n);
    }
  }

  // Special abilities.
  const int abilities[] = {hero.nUniqueAbility, hero.nSubUniqueAbility, hero.nSkinUniqueAbility};
  if (hero.nUniqueAbility != 0 || hero.nSubUniqueAbility != 0 || hero.nSkinUniqueAbility != 0 || hero.nBuffType != 0) {
    title("HERO_STAT_CAT_4");
    for (int ability : abilities)
      if (ability != 0) description(StatKey(ability));
    if (hero.nBuffType != 0) {
      const char* mode = BuffModeKey(hero.nBuffType);
      w.Row(mode ? Format(Loc("HERO_STAT_402"), Loc(mode), 30) : std::string(), "", "");
    }
  }

  // Potential steps: the right column carries each step's description.
  if (PotentialStep(hero.nBaseHeroId, 1)) {
    w.Row("[FFFF00]" + Loc("POTENTIAL_LABEL") + "[-]", "", "[FFFF00][-]");
    for (int i = 1; i <= 5; ++i) {
      const HeroPotentialInfo* step = PotentialStep(hero.nBaseHeroId, i);
      // All five steps are listed whatever the hero has reached: with nSubStat1 at 2, steps 1 and
      // 2 are yellow and 3 to 5 grey. A step without a table row keeps its line with an empty
      // description.
      const std::string c = hero.nSubStat1 >= i ? "FFFF00" : "BBB4B3";
      const std::string right = step ? Format(Loc("POTENTIAL_STAT_" + std::to_string(step->nPotentialKey)),
                                              step->nPotentialValue)
                                     : std::string();
      w.Row("", "[" + c + "]" + Format(Loc("HERO_STAT_STEP"), i) + "[-]", "[" + c + "]" + right + "[-]");
    }
  }

  // Basic stats.
  title("HERO_STAT_CAT_1");
  // The attack is printed as the hero record holds it, and the bonus picks only the colour; no
  // accumulator feeds it. HP and defence below work the same way.
  value(101, "[{1}]{0}[-]", BySign(hero.nAttackBonus), hero.nAttack);
  for (const ElementRow& row : kElementRows) {
    const float entry = m_fPropertyPowerFactor[static_cast<std::size_t>(row.entry)];
    const bool isAdvantage = hero.nProperty == row.advantage;
    // The exact comparison works because an entry that nothing multiplied still holds its start
    // value. Such elements are left out, except the advantage row, which then shows a white +50%.
    if (!isAdvantage && entry == 1.0f) continue;
    value(row.key, "[{1}]+{0}%[-]", entry == 1.0f ? kPlain : kRaised, ElementValue(entry, isAdvantage));
  }
  for (const ClassRow& row : kClassRows)
    if (hero.nUnitType == row.type) value(row.key, "[{1}]+{0}%[-]", kPlain, 50);
  // The three shares are summed and then turned into percent: 0.05 + 0.1 + 0.03 shows 18. The
  // colour looks at the option share alone, so gains from potential or weapon stay white.
  value(107, "[{1}]{0}%[-]", m_fCriticalFactor > 0.0f ? kRaised : kPlain,
        (hero.fCriticalFactor + m_fCriticalFactor + m_fTransCriticalFactor) * 100.0f);
  // The start value of 2.0 shows as 100 once 100 is taken off, and an option of 0.5 makes it 150.
  // The colour test uses the same 2.0, so it has to change along with the start value.
  value(108, "[{1}]+{0}%[-]", m_fCriticalPower > 2.0f ? kRaised : kPlain,
        (m_fCriticalPower + m_fTransCriticalPower) * 100.0f - 100.0f);
  // A smaller product means a higher number: 2.0 x 0.8 x 1.0 shows 1 / 1.6 = 0.625. That is why a
  // factor below 1 counts as raised.
  value(109, "[{1}]{0:G3}[-]", m_fAttackSpeedBonus < 1.0f ? kRaised : kPlain,
        1.0f / (hero.fAttackSpeed * m_fAttackSpeedBonus * m_fTransAttackSpeed));
  value(110, "[{1}]{0}[-]", BySign(m_fAttackDistanceBonus),
        hero.fAttackDistance + m_fAttackDistanceBonus + m_fTransAttackDistance);
  value(303, "[{1}]{0}[-]", kPlain, Loc(hero.isAOE ? "HERO_STAT_303_A" : "HERO_STAT_303_B"));

  // Defence.
  title("HERO_STAT_CAT_2");
  value(201, "[{1}]{0}[-]", BySign(hero.nHPBonus), hero.nHP);
  value(202, "[{1}]{0}[-]", BySign(hero.nDefenseBonus), hero.nDefense);
  value(208, "[{1}]{0}%[-]", m_fAvoidFactor > 0.0f ? kRaised : kPlain,
        (hero.fAvoidFactor + m_fAvoidFactor + m_fTransAvoidFactor) * 100.0f);
  // The shares are added before the limit is applied: 0.5 + 0.2 + 0.1 ends at 0.7, and the sheet
  // shows 70%.
  const float reduction = std::clamp(CUtils::GetDamageReduceByDefense(hero.nDefense) + m_fDefenceFactor +
                                         m_fTransDefenseFactor,
                                     0.0f, 0.7f);
  value(209, "[{1}]{0:G3}%[-]", m_fDefenceFactor > 0.0f ? kRaised : kPlain, reduction * 100.0f);

  // Other.
  title("HERO_STAT_CAT_3");
  value(301, "[{1}]{0:G2}[-]", m_fMoveSpeedBonus > 1.0f ? kRaised : kPlain,
        hero.fMoveSpeed * m_fMoveSpeedBonus * m_fTransMoveSpeedBonus);
  value(302, "[{1}]{0}[-]", kPlain, Loc(hero.nGender == GENDER::MALE ? "GENDER_MALE" : "GENDER_FEMALE"));
  if (hero.nUnitSType == UnitSType::BEASTKIN || hero.nUnitSType == UnitSType::DEMONOID)
    w.Row("", Loc("HERO_TYPE"),
          Format("[{1}]{0}[-]",
                 Loc(hero.nUnitSType == UnitSType::BEASTKIN ? "HERO_TYPE_BEASTKIN" : "HERO_TYPE_DEMONOID"), kPlain));
  return w.Finish();
}

void HeroCardStats::ShowSheet(const HeroStatSheet& sheet, const HeroStatSheetWidgets& widgets) {
  // Each widget is optional and a null one is passed over. The sheet takes the place of the front
  // side; turning the card back is not done here.
  if (widgets.back) {
    widgets.back->SetActive(true);
    // The child is found by name, so the layout must call it exactly "ScrollView". Without it the
    // texts are still set.
    if (engine::Transform* scroll = widgets.back->transform().Find("ScrollView"))
      scroll->gameObject().SendMessage("ResetPosition");
  }
  if (widgets.front) widgets.front->SetActive(false);
  if (widgets.background) widgets.background->SetHeight(sheet.Height());
  if (widgets.centre) widgets.centre->SetText(sheet.centre);
  if (widgets.left) widgets.left->SetText(sheet.left);
  if (widgets.right) widgets.right->SetText(sheet.right);
}

}  // namespace heroes
