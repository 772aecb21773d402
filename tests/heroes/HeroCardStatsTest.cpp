// The hero card's stat accumulators and stat sheet: the option-card rules (slot references one
// level deep, level-scaled groups, base-hero conditions), unique abilities, potential and
// weapon sub-stats, the skill labels, and the sheet's rows, colours, bounds and height.
#include "heroes/card/HeroCardStats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScreenCheck.h"
#include "engine/ui/Sprite.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

namespace herotest {
namespace {

using heroes::HeroCardStats;
using heroes::HeroStatSheet;

// Splits on '\n' and keeps empty pieces, since the sheet's three columns are matched by line
// index. An empty text gives one empty line and a trailing '\n' gives a last empty one ("a\n" is
// "a", ""), so the result has at least one entry and front() is valid on it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find('\n', from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// The right column's text on the line whose left column is that stat name; "" when absent.
std::string ValueOf(const HeroStatSheet& sheet, const std::string& left) {
  // The left text must match exactly, so a name that wears a colour mark is not found, and the
  // first of several equal names wins. A row that is there with an empty value also gives "", so
  // the result can't tell it from a missing row.
  const auto l = Lines(sheet.left), r = Lines(sheet.right);
  for (std::size_t i = 0; i < l.size() && i < r.size(); ++i)
    if (l[i] == left) return r[i];
  return "";
}

// Base id 100 is none of the ids that the conditional cards ask for (480, 688, 691, 713), so a
// plain hero meets no base-hero condition unless a test changes the id.
class HeroCardStatsTest : public ::testing::Test {
 protected:
  HeroCardStatsTest() : client_(testsupport::ClientOptions{.frameLength = 0.25, .seed = 7, .silentClips = true}) {
    hero_.nBaseHeroId = 100;
    hero_.nLevel = 1;
    hero_.nProperty = Properties::F;
    hero_.nUnitType = UnitType::C;
    hero_.nUnitSType = UnitSType::NONE;
    // The sheet shows the reciprocal, 1 / 0.8 = 1.25, so a lower number here is a faster hero
    // there.
    hero_.fAttackSpeed = 0.8f;
    hero_.fCriticalFactor = 0.05f;
    hero_.fMoveSpeed = 1.5f;
    hero_.fAttackDistance = 2.0f;
  }
  // Puts a card into the game's option table. It has no effect on the hero until its id stands in
  // one of the nOption slots and Fill runs.
  void Option(int id, float main, float sub = 0.0f) {
    auto row = std::make_shared<OptionInfo>();
    row->nId = id;
    row->fRealPowers = main;
    row->fRealSubPowers = sub;
    CGameManager::Instance().GameData().dicOptionData.Set(id, row);
  }
  void Potential(int baseId, int step, int key, int value) {
    auto row = std::make_shared<HeroPotentialInfo>();
    row->nHeroId = baseId;
    row->nStep = step;
    row->nPotentialKey = key;
    row->nPotentialValue = value;
    // The table is keyed by text, base id and step joined by "_", as in "100_3". Fill finds the
    // row only if the key is built the same way.
    CGameManager::Instance().GameData().dicHeroPotentialData.Set(std::to_string(baseId) + "_" + std::to_string(step),
                                                                 row);
  }
  // Fill works out the accumulators from the hero and BuildSheet turns them into text. Tests that
  // set an accumulator by hand call BuildSheet directly, as a Fill in between would work the
  // values out again and lose theirs.
  HeroStatSheet Sheet() {
    stats_.Fill(hero_);
    return stats_.BuildSheet(hero_);
  }

  // Declared first, so the client is up before the hero and the stats are built and outlives them
  // both.
  testsupport::HeadlessClient client_;
  HeroInfo hero_;
  HeroCardStats stats_;
};

TEST_F(HeroCardStatsTest, AHeroWithNoExtrasShowsItsOwnStats) {
  const HeroStatSheet sheet = Sheet();
  // The hero's own 0.05 as a percentage. The critical power below starts at a factor of 2.0 and is
  // shown as what it adds to a normal hit, hence +100%.
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_107"), "[FFFFFF]5%[-]");
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_108"), "[FFFFFF]+100%[-]");
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_109"), "[FFFFFF]1.25[-]");
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_209"), "[FFFFFF]0%[-]");
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_301"), "[FFFFFF]1.5[-]");
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_201"), "[FFFFFF]0[-]");
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_202"), "[FFFFFF]0[-]");
  // Only the hero's own advantage row (F: "HERO_STAT_104") shows, at +50 % in white.
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_104"), "[FFFFFF]+50%[-]");
  for (const char* other : {"HERO_STAT_102", "HERO_STAT_103", "HERO_STAT_105", "HERO_STAT_106"})
    EXPECT_EQ(ValueOf(sheet, other), "") << other;
}

// With the sample texts loaded, the sheet of every class and tribe reads in words: the rows
// built from the hero's kind ("HERO_STAT_CAT_" and the class letter, the tribe's two rows, the
// tribe's "HERO_TYPE" row) all have their English texts, as do the ability and buff rows.
TEST_F(HeroCardStatsTest, EveryKindOfHeroReadsItsSheetInWords) {
  // Without the texts each lookup would give back its key and the check below would fail on nearly
  // every row, so the test stops here.
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  struct Case {
    UnitType type;
    UnitSType tribe;
    int buffType;
  };
  const Case cases[] = {{UnitType::B, UnitSType::BEASTKIN, 0},
                        {UnitType::P, UnitSType::DEMONOID, 4},
                        {UnitType::A, UnitSType::NONE, 9},
                        {UnitType::C, UnitSType::BEASTKIN, 1}};
  for (const Case& c : cases) {
    hero_.nUnitType = c.type;
    hero_.nUnitSType = c.tribe;
    hero_.nBuffType = c.buffType;
    const HeroStatSheet sheet = Sheet();
    // The marks are stripped first, because a key wrapped in "[FFFFFF]...[-]" might not be
    // recognised as one.
    for (const std::string* column : {&sheet.centre, &sheet.left, &sheet.right})
      for (const std::string& line : Lines(engine::ui::ColorMarks::Strip(*column)))
        EXPECT_FALSE(engine::ui::ScreenCheck::LooksLikeKey(line))
            << line << " (class " << static_cast<int>(c.type) << ", tribe " << static_cast<int>(c.tribe) << ")";
    if (c.tribe != UnitSType::NONE) {
      EXPECT_NE(sheet.left.find("Tribe"), std::string::npos);
    }
  }
  // The texts are shared by the whole process, and other tests here compare raw keys such as
  // "HERO_STAT_107", so they are dropped again.
  engine::ui::Localization::Clear();
}

// The two cards raise different accumulators, so the pair of results tells which slot was applied
// and how often.
TEST_F(HeroCardStatsTest, SlotReferencesResolveOneLevelOnly) {
  Option(10250, 0.3f);   // crit power +0.3
  Option(10310, 0.04f);  // crit chance +0.04
  struct Case {
    const char* what;
    int slot1, slot2, slot4;
    float power, chance;
  };
  // A card counts once for its own slot and once more for a reference to it. 47050 in slot 4 gives
  // 2.0 + 0.3 + 0.3 = 2.6, and 47150 gives 0.04 + 0.04 = 0.08. In the fourth case a second level
  // would have made the chance 0.12. The hero's own 0.05 is not part of m_fCriticalFactor.
  const Case cases[] = {
      {"47050 applies slot 1", 10250, 0, 47050, 2.6f, 0.0f},
      {"47150 applies slot 2", 10250, 10310, 47150, 2.3f, 0.08f},
      {"an empty slot adds nothing", 0, 10310, 47050, 2.0f, 0.04f},
      // Slot 1's own reference applies slot 2; slot 4's reference to slot 1 stops there.
      {"a slot holding a reference adds nothing", 47150, 10310, 47050, 2.0f, 0.08f},
      {"a slot referring to itself adds nothing", 47000, 0, 0, 2.0f, 0.0f},
  };
  for (const Case& c : cases) {
    hero_.nOption1 = c.slot1;
    hero_.nOption2 = c.slot2;
    hero_.nOption4 = c.slot4;
    // The same stats object serves all cases. Fill starts from the base values each time,
    // otherwise the sums would grow from case to case.
    stats_.Fill(hero_);
    EXPECT_FLOAT_EQ(stats_.m_fCriticalPower, c.power) << c.what;
    EXPECT_FLOAT_EQ(stats_.m_fCriticalFactor, c.chance) << c.what;
  }
  // Each slot's first reference number: 47000 slot 1, 47100 slot 2 (empty), 47200 slot 3 (the
  // slots' own cards count too).
  hero_.nOption1 = 10250;
  hero_.nOption2 = 0;
  hero_.nOption3 = 10310;
  // Slots 1 and 3 count by themselves, giving 2.3 and 0.04 as the floor. 47000 adds the 0.3 again,
  // 47100 finds slot 2 empty and adds nothing, 47200 adds the 0.04 again.
  for (const auto& [reference, power, chance] :
       {std::tuple(47000, 2.6f, 0.04f), std::tuple(47100, 2.3f, 0.04f), std::tuple(47200, 2.3f, 0.08f)}) {
    hero_.nOption4 = reference;
    stats_.Fill(hero_);
    EXPECT_FLOAT_EQ(stats_.m_fCriticalPower, power) << reference;
    EXPECT_FLOAT_EQ(stats_.m_fCriticalFactor, chance) << reference;
  }
  // Empty slots look nothing up: no line about a missing card.
  testsupport::LogCapture log;
  // A fresh HeroInfo empties the slots filled above. The capture has to exist before this Fill to
  // see its log lines.
  hero_ = HeroInfo{};
  stats_.Fill(hero_);
  EXPECT_EQ(log.Count("not in the option table"), 0);
}

// Critical power starts at 2.0, and critical chance, avoid and reduction at 0. The bonuses are
// multipliers that start at 1: cool time and attack speed cards lower them (1 - 0.1 = 0.9), move
// speed cards raise them (1 + 0.2 = 1.2).
TEST_F(HeroCardStatsTest, OptionRulesByGroupLevelAndBaseHero) {
  Option(44401, 0.01f);        // crit power + main x level
  Option(48501, 0.1f, 0.2f);   // crit chance; reduction only for base hero 688
  Option(48701, 0.1f, 0.5f);   // cool time; attack speed only for base hero 691
  // The large main value is there to be ignored: for base hero 480 the sub value gives 1 - 0.5 =
  // 0.5, where the main one would give 0.1.
  Option(49601, 0.9f, 0.5f);   // cool time only for base hero 480
  Option(49801, 0.9f, 0.25f);  // crit chance only for base hero 713
  Option(20750, 0.1f, 0.05f);  // avoid and reduction
  Option(30201, 0.2f, 0.1f);   // move speed and cool time
  Option(12345, 0.5f);         // no rule
  for (int id : {40301, 40901, 41001, 41201, 41501, 49201, 41301}) Option(id, 0.5f);
  struct Case {
    int option, baseId, level;
    // A pointer to member, so one table can check a different accumulator in each row, and one
    // card can be checked for both of its effects.
    float HeroCardStats::*field;
    float expected;
  };
  // Level-scaled cards multiply before adding: 0.01 x 5 gives 2.05 and 0.01 x 50 gives 2.5.
  const Case cases[] = {
      {44401, 100, 5, &HeroCardStats::m_fCriticalPower, 2.05f},
      {44401, 100, 50, &HeroCardStats::m_fCriticalPower, 2.5f},
      {48501, 100, 1, &HeroCardStats::m_fDefenceFactor, 0.0f},
      {48501, 688, 1, &HeroCardStats::m_fDefenceFactor, 0.2f},
      {48501, 100, 1, &HeroCardStats::m_fCriticalFactor, 0.1f},
      {48701, 100, 1, &HeroCardStats::m_fAttackSpeedBonus, 1.0f},
      {48701, 691, 1, &HeroCardStats::m_fAttackSpeedBonus, 0.5f},
      {48701, 100, 1, &HeroCardStats::m_fSkillMaxCoolTimeBonus, 0.9f},
      {49601, 100, 1, &HeroCardStats::m_fSkillMaxCoolTimeBonus, 1.0f},
      {49601, 480, 1, &HeroCardStats::m_fSkillMaxCoolTimeBonus, 0.5f},
      {49801, 100, 1, &HeroCardStats::m_fCriticalFactor, 0.0f},
      {49801, 713, 1, &HeroCardStats::m_fCriticalFactor, 0.25f},
      {20750, 100, 1, &HeroCardStats::m_fAvoidFactor, 0.1f},
      {20750, 100, 1, &HeroCardStats::m_fDefenceFactor, 0.05f},
      {30201, 100, 1, &HeroCardStats::m_fMoveSpeedBonus, 1.2f},
      {30201, 100, 1, &HeroCardStats::m_fSkillMaxCoolTimeBonus, 0.9f},
      // Each card group of the critical power rule, and the attack speed group beside it.
      {40301, 100, 1, &HeroCardStats::m_fCriticalPower, 2.5f},
      {40901, 100, 1, &HeroCardStats::m_fCriticalPower, 2.5f},
      {41001, 100, 1, &HeroCardStats::m_fCriticalPower, 2.5f},
      {41201, 100, 1, &HeroCardStats::m_fCriticalPower, 2.5f},
      {41501, 100, 1, &HeroCardStats::m_fCriticalPower, 2.5f},
      {49201, 100, 1, &HeroCardStats::m_fCriticalPower, 2.5f},
      {41301, 100, 1, &HeroCardStats::m_fCriticalPower, 2.0f},
      {41301, 100, 1, &HeroCardStats::m_fAttackSpeedBonus, 0.5f},
      {12345, 100, 1, &HeroCardStats::m_fCriticalPower, 2.0f},
      {99999, 100, 1, &HeroCardStats::m_fCriticalPower, 2.0f},  // not in the option table
  };
  for (const Case& c : cases) {
    // The other slots stay empty, so the card in slot 1 is the sole source of a change. Level and
    // base id must be set before Fill, which reads them for the scaled and conditional cards.
    hero_.nOption1 = c.option;
    hero_.nBaseHeroId = c.baseId;
    hero_.nLevel = c.level;
    stats_.Fill(hero_);
    EXPECT_FLOAT_EQ(stats_.*c.field, c.expected) << "option " << c.option << " base " << c.baseId;
  }
}

TEST_F(HeroCardStatsTest, UniqueAbilitiesRaiseOneElementEntry) {
  for (int id = 444; id <= 453; ++id) {
    // Puts the entries back to 1.0, so the raise made by the previous id doesn't show up in this
    // round.
    stats_.InitStat();
    stats_.SetHeroUniqueBuff(id);
    // Two runs of five ids cover the same five entries: 444 to 448 raise to 1.5, 449 to 453 to
    // 2.0. For example, 451 gives (451 - 444) % 5 = 2, so entry 2 becomes 2.0.
    const int entry = (id - 444) % 5;
    for (int i = 0; i < 5; ++i)
      EXPECT_FLOAT_EQ(stats_.m_fPropertyPowerFactor[static_cast<std::size_t>(i)],
                      i == entry ? (id < 449 ? 1.5f : 2.0f) : 1.0f)
          << "ability " << id << " entry " << i;
  }
  stats_.InitStat();
  // The ids just outside the range on both sides must leave the entries alone.
  stats_.SetHeroUniqueBuff(443);
  stats_.SetHeroUniqueBuff(454);
  for (float f : stats_.m_fPropertyPowerFactor) EXPECT_FLOAT_EQ(f, 1.0f);
}

TEST_F(HeroCardStatsTest, ElementRowsByAdvantageAndEntry) {
  struct Case {
    Properties element;
    float entry0;  // the W-advantage entry of "HERO_STAT_102"
    std::string shown;
  };
  // The hero's own advantage row is 50 plus 150 times the part above 1: for 1.5 that is 50 + 75 =
  // 125. Another element's row is 100 times that part, so 1.5 gives 50, and it is left out when
  // the entry is 1.
  const Case cases[] = {
      {Properties::W, 1.0f, "[FFFFFF]+50%[-]"},
      {Properties::W, 1.5f, "[FF00FF]+125%[-]"},
      {Properties::F, 1.5f, "[FF00FF]+50%[-]"},
      {Properties::F, 1.0f, ""},
      // Halves go to the even neighbour: 0.125 x 100 = 12.5.
      {Properties::F, 1.125f, "[FF00FF]+12%[-]"},
  };
  for (const Case& c : cases) {
    hero_.nProperty = c.element;
    stats_.InitStat();
    stats_.m_fPropertyPowerFactor[0] = c.entry0;
    EXPECT_EQ(ValueOf(stats_.BuildSheet(hero_), "HERO_STAT_102"), c.shown) << c.entry0;
  }
  // These inputs are exact in binary, so the halves are true ties. 37.5 going up and 112.5 going
  // down together rule out a rounding that takes halves one way.
  EXPECT_EQ(HeroCardStats::ElementValue(1.375f, false), 38);  // 37.5 to the even 38
  EXPECT_EQ(HeroCardStats::ElementValue(0.5f, true), 50);     // at most 1: the plain 50
  EXPECT_EQ(HeroCardStats::ElementValue(1.25f, true), 88);    // 50 + 37.5 to the even 38
  EXPECT_EQ(HeroCardStats::ElementValue(1.75f, true), 162);   // 50 + 112.5 to the even 112
}

TEST_F(HeroCardStatsTest, DamageReductionStaysWithinZeroAndSeventyPercent) {
  Option(21301, 0.5f);
  Option(45401, 0.1f);  // + main x level
  hero_.nOption1 = 21301;
  hero_.nOption2 = 45401;
  hero_.nLevel = 10;
  // The cards add up to 0.5 + 0.1 x 10 = 1.5, which would read 150% without the upper limit.
  EXPECT_EQ(ValueOf(Sheet(), "HERO_STAT_209"), "[FF00FF]70%[-]");
  stats_.InitStat();
  // The potential's share feeds the same row. The hero still carries both cards, but InitStat has
  // cleared their sum and BuildSheet doesn't read the slots again, so -0.3 stands alone and is
  // held at 0.
  stats_.m_fTransDefenseFactor = -0.3f;
  EXPECT_EQ(ValueOf(stats_.BuildSheet(hero_), "HERO_STAT_209"), "[FFFFFF]0%[-]");
}

TEST_F(HeroCardStatsTest, PotentialStepsColourByStepReached) {
  for (int step = 1; step <= 5; ++step) Potential(100, step, 6, step);  // crit chance + step %
  hero_.nSubStat1 = 3;
  const HeroStatSheet sheet = Sheet();
  // The reached steps add up, 1 + 2 + 3 = 6%, while steps 4 and 5 are listed but not counted. With
  // the hero's own 5% this makes the 11% checked at the end.
  EXPECT_FLOAT_EQ(stats_.m_fTransCriticalFactor, 0.06f);
  const auto left = Lines(sheet.left), right = Lines(sheet.right), centre = Lines(sheet.centre);
  std::vector<std::string> steps, values;
  for (std::size_t i = 0; i < left.size(); ++i)
    if (left[i].find("HERO_STAT_STEP") != std::string::npos) {
      steps.push_back(left[i]);
      values.push_back(right[i]);
    }
  // Stops here on a wrong count, as the loop below indexes both lists up to 4.
  ASSERT_EQ(steps.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string c = i < 3 ? "[FFFF00]" : "[BBB4B3]";
    EXPECT_EQ(steps[i], c + "HERO_STAT_STEP[-]") << i;
    EXPECT_EQ(values[i], c + "POTENTIAL_STAT_6[-]") << i;
  }
  EXPECT_EQ(centre.front(), "[FFFF00]POTENTIAL_LABEL[-]");
  // Potential crit chance reaches the sheet's crit row without its colour.
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_107"), "[FFFFFF]11%[-]");
}

TEST_F(HeroCardStatsTest, PotentialNeedsTheReachedStepsRow) {
  Potential(100, 1, 12, 2);
  // Step 1 has a row, but it isn't used in place of the missing one.
  hero_.nSubStat1 = 2;  // no row "100_2": the potential adds nothing
  stats_.Fill(hero_);
  EXPECT_FLOAT_EQ(stats_.m_fTransSkillMaxCoolTimeBonus, 0.0f);
  hero_.nSubStat1 = 1;
  stats_.Fill(hero_);
  // This potential's value is taken as it stands, not as a percentage: it is a flat amount that
  // the cool time label subtracts.
  EXPECT_FLOAT_EQ(stats_.m_fTransSkillMaxCoolTimeBonus, 2.0f);
}

TEST_F(HeroCardStatsTest, WeaponSubStatAndSkillLabels) {
  struct Case {
    const char* weapon;
    int mana;
  };
  // Only the whole part of 2.7 counts, so 10 - 2 = 8. An empty text, one without '@' and one with
  // too few fields leave the cost at 10.
  const Case cases[] = {{"1@1@10@9@2.7", 8}, {"", 10}, {"9 2.7", 10}, {"1@1@10", 10}};
  for (const Case& c : cases) {
    hero_.strSubStat2 = c.weapon;
    stats_.Fill(hero_);
    EXPECT_EQ(stats_.SkillMana(10), c.mana) << c.weapon;
  }
  hero_.strSubStat2 = "1@1@10@9@2.7";
  stats_.Fill(hero_);
  EXPECT_EQ(stats_.SkillManaLabel(10), "[FFFFFF]8[-]");
  // Set after Fill, so the weapon's flat 2 is still in force: it comes off first, 8 - 2 = 6, and
  // the factor applies to the rest. The flat part alone left the label white, the factor below 1
  // colours it.
  stats_.m_fSkillManaCostFactor = 0.75f;  // 0.75 x 6 = 4.5 goes to the even 4
  EXPECT_EQ(stats_.SkillManaLabel(8), "[FF00FF]4[-]");

  stats_.InitStat();
  EXPECT_EQ(stats_.SkillCoolTimeLabel(12.0f), "[FFFFFF]12[-]");
  stats_.m_fSkillMaxCoolTimeBonus = 0.9f;
  stats_.m_fTransSkillMaxCoolTimeBonus = 1.0f;
  // The factor comes before the flat part: 12.5 x 0.9 = 11.25, less 1 is 10.25. The other order
  // would give 10.35.
  EXPECT_EQ(stats_.SkillCoolTimeLabel(12.5f), "[FF00FF]10.2[-]");  // 10.25 to the even 10.2
  stats_.m_fSkillMaxCoolTimeBonus = 1.1f;
  stats_.m_fTransSkillMaxCoolTimeBonus = 0.0f;
  // A factor above 1 makes the wait longer, 10 x 1.1 = 11, and turns the label red.
  EXPECT_EQ(stats_.SkillCoolTimeLabel(10.0f), "[FF0000]11[-]");
}

TEST_F(HeroCardStatsTest, SpecialAbilitiesAndBuffModeRows) {
  engine::ui::Localization::SetLocale("EN");
  // "HERO_STAT_CAT_4" has no row here, so the heading is expected as its key.
  engine::ui::Localization::LoadCsv("EN", "HERO_STAT_402,{0} +{1}%\nARENA_MODE,Arena\nHERO_STAT_445,Fire x1.5\n");
  hero_.nUniqueAbility = 445;
  hero_.nBuffType = 4;
  const auto centre = Lines(Sheet().centre);
  ASSERT_GE(centre.size(), 3u);
  EXPECT_EQ(centre[0], "HERO_STAT_CAT_4");
  EXPECT_EQ(centre[1], "Fire x1.5");
  EXPECT_EQ(centre[2], "Arena +30%");
  hero_.nBuffType = 12;  // no mode: an empty row
  EXPECT_EQ(Lines(Sheet().centre)[2], "");
  // Any one of the three abilities alone brings the block.
  hero_.nBuffType = 0;
  for (int HeroInfo::*ability :
       {&HeroInfo::nUniqueAbility, &HeroInfo::nSubUniqueAbility, &HeroInfo::nSkinUniqueAbility}) {
    // Clears all three first, so the ability of the previous round can't bring the block in place
    // of the one under test.
    hero_.nUniqueAbility = hero_.nSubUniqueAbility = hero_.nSkinUniqueAbility = 0;
    hero_.*ability = 445;
    const auto lines = Lines(Sheet().centre);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "HERO_STAT_CAT_4");
    EXPECT_EQ(lines[1], "Fire x1.5");
  }
}

TEST_F(HeroCardStatsTest, MultiLineDescriptionsKeepTheColumnsEven) {
  engine::ui::Localization::SetLocale("EN");
  // The quoted field holds real line breaks, so one description takes three lines of the centre
  // column. The other two columns need blank lines beside it, or the tribe's names and values
  // further down would stand at different heights.
  engine::ui::Localization::LoadCsv("EN", "HERO_STAT_B,\"One\nTwo\nThree\"\n");
  hero_.nUnitType = UnitType::B;
  hero_.nUnitSType = UnitSType::BEASTKIN;
  const HeroStatSheet sheet = Sheet();
  const auto centre = Lines(sheet.centre), left = Lines(sheet.left), right = Lines(sheet.right);
  EXPECT_EQ(centre.size(), left.size());
  EXPECT_EQ(centre.size(), right.size());
  EXPECT_EQ(static_cast<int>(centre.size()), sheet.lines);
  EXPECT_EQ(centre[1], "One");
  EXPECT_EQ(centre[3], "Three");
  EXPECT_EQ(left[3], "");
  EXPECT_EQ(ValueOf(sheet, "HERO_STAT_113"), "[FFFFFF]+50%[-]");
  EXPECT_EQ(ValueOf(sheet, "HERO_TYPE"), "[FFFFFF]HERO_TYPE_BEASTKIN[-]");
}

// Records the scroll view's reset.
class ScrollProbe : public engine::Component {
  ENGINE_COMPONENT(ScrollProbe, engine::Component)
 public:
  // The sheet's widgets hold no pointer to this component, and Reset is private, so the call can
  // arrive only through the bound name, which must stay "ResetPosition".
  static void Bind(engine::ClassBinder<ScrollProbe>& b) { b.Method("ResetPosition", &ScrollProbe::Reset); }
  int resets = 0;

 private:
  void Reset() { ++resets; }
};

TEST_F(HeroCardStatsTest, ShowSheetFlipsThePageAndSizesTheBackground) {
  engine::GameObject* root = engine::GameObject::Create("Page");
  engine::GameObject* back = engine::GameObject::Create("Back", root);
  engine::GameObject* front = engine::GameObject::Create("Front", root);
  // Starts from the front page, so that both active flags have to change for the checks below to
  // pass.
  back->SetActive(false);
  auto* probe = engine::GameObject::Create("ScrollView", back)->AddComponent<ScrollProbe>();
  heroes::HeroStatSheetWidgets w;
  w.back = back;
  w.front = front;
  // The starting height of 10 is far from the expected one: 20 lines at 40 each make 800.
  w.background = layerui::MakeSprite("Bg", back, {0, 0, 0}, 600, 10, "", engine::Color::White(), 1);
  w.centre = layerui::MakeLabel("C", back, {0, 0, 0}, 600, 10, 20, 2, engine::Color::White());
  w.left = layerui::MakeLabel("L", back, {0, 0, 0}, 600, 10, 20, 2, engine::Color::White());
  w.right = layerui::MakeLabel("R", back, {0, 0, 0}, 600, 10, 20, 2, engine::Color::White());
  HeroStatSheet sheet;
  sheet.centre = "c";
  sheet.left = "l";
  sheet.right = "r";
  sheet.lines = 20;
  HeroCardStats::ShowSheet(sheet, w);
  EXPECT_TRUE(back->activeSelf());
  EXPECT_FALSE(front->activeSelf());
  EXPECT_EQ(probe->resets, 1);
  EXPECT_EQ(w.background->height(), 800);
  EXPECT_EQ(w.right->text(), "r");
  // A built sheet's height follows its lines.
  const HeroStatSheet built = Sheet();
  EXPECT_EQ(built.Height(), 40 * built.lines);
}

}  // namespace
}  // namespace herotest
