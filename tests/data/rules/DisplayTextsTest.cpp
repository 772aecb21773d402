// Display functions, parsers under another locale, and the description texts of skills,
// leader skills and option cards.
#include "RuleFixture.h"

#include <clocale>
#include <stdexcept>

#include "data/rules/AlertWidget.h"
#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Sprite.h"
#include "support/SampleTexts.h"

namespace ruletest {
namespace {

// In a German locale the C library reads the comma as the decimal sign, so strtod would stop at
// the dot of "1.5" and give 1. These checks hold only if the parsers ignore the process locale.
TEST(ParserTest, NumbersReadWithADotWhateverTheLocale) {
  // A null argument asks for the current locale without changing it. The name is copied because a
  // later setlocale call may overwrite the returned buffer.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  // setlocale returns null and changes nothing when the locale is not installed. The checks below
  // still run then, but under the old locale, which the skip at the end reports.
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  EXPECT_FLOAT_EQ(CUtils::ParseFloat("1.5"), 1.5f);
  EXPECT_DOUBLE_EQ(CUtils::ParseDouble("2.25"), 2.25);
  // The whole text has to be a number: "1,5" gives 0, not the 1 in front of the comma, just as
  // "12a" gives 0 and not 12 below.
  EXPECT_DOUBLE_EQ(CUtils::ParseDouble("1,5"), 0.0);
  EXPECT_EQ(CUtils::ParseInt("12a"), 0);
  EXPECT_EQ(CUtils::ParseInt(""), 0);
  // Five thousand million does not fit in 32 bits, so a parser that went through int would fail
  // here.
  EXPECT_EQ(CUtils::ParseLong("5000000000"), 5000000000LL);
  // A negative text gives 0 and does not wrap round to 4294967295. The next check, 4000000000,
  // lies above the signed limit of 2147483647 and must still be read.
  EXPECT_EQ(CUtils::ParseUInt("-1"), 0u);
  EXPECT_EQ(CUtils::ParseUInt("4000000000"), 4000000000u);
  EXPECT_TRUE(CUtils::ParseBool("Y"));
  EXPECT_TRUE(CUtils::ParseBool("1"));
  // The letter is case-sensitive: a capital Y counts as true, a small y does not.
  EXPECT_FALSE(CUtils::ParseBool("y"));
  // The locale belongs to the whole process and GTEST_SKIP returns from the test, so it has to be
  // put back before the skip.
  std::setlocale(LC_ALL, before.c_str());
  if (!german) GTEST_SKIP() << "no German locale on this machine";
}

TEST(DisplayTest, NamesIconsAndGrades) {
  // Hero names are padded to at least three digits and longer ids are not cut: 7 gives "007", 1234
  // stays as it is. Item names below are padded to two.
  EXPECT_EQ(CUtils::GetHeroSpriteName(7), "007");
  EXPECT_EQ(CUtils::GetHeroSpriteName(1234), "1234");
  EXPECT_EQ(CUtils::GetItemSpriteName(5), "item_thumbnail_05");
  EXPECT_EQ(CUtils::GetUnitIconName(UnitType::ITEM), "team_thumb_icon_06");
  // A value outside the enum gives the same icon as ITEM, so a bad unit type still yields a usable
  // sprite name.
  EXPECT_EQ(CUtils::GetUnitIconName(static_cast<UnitType>(-1)), "team_thumb_icon_06");
  EXPECT_EQ(CUtils::GetUnitIconName(UnitType::E), "team_thumb_icon_02");
  EXPECT_EQ(CUtils::GetPropertyIconName(Properties::F, true), "02_icon_attribute_water");
  EXPECT_EQ(CUtils::GetPropertyGuideName(Properties::H), "");
  // The ids 49320 and 49321 are neighbours and mark the exact place where the cover changes; 50000
  // has no cover and gives an empty name.
  EXPECT_EQ(CUtils::GetOptionIconCover(49320), "option_cover_ancient");
  EXPECT_EQ(CUtils::GetOptionIconCover(49321), "opcard_cover_prizm02");
  EXPECT_EQ(CUtils::GetOptionIconCover(50000), "");
  EXPECT_EQ(CUtils::GetArenaLevelStarCount(11), 0);
  EXPECT_EQ(CUtils::GetStarSetIdx(0), -1);
  EXPECT_EQ(CUtils::GetAreanaGradeIcon(0), "arena_rank_master");
  EXPECT_EQ(CUtils::GetSkyAreanaGradeIcon(9), "img_rank_02");
  // 1994 uses three subtractive pairs: M, then CM for 900, XC for 90 and IV for 4.
  EXPECT_EQ(CUtils::ToRoman(1994), "MCMXCIV");
  EXPECT_EQ(CUtils::ToRoman(0), "");
  // The two ends differ: 0 gives an empty text, while 4000 throws, so a caller must keep the
  // number below that.
  EXPECT_THROW(CUtils::ToRoman(4000), std::out_of_range);
  EXPECT_EQ(CUtils::GetVSTextColor(10, 5), "[4EFF0A]");
  EXPECT_EQ(CUtils::GetHexColorByColorId(27), "432050");
  // Id 27 still has a colour of its own; 28 falls back to white.
  EXPECT_EQ(CUtils::GetHexColorByColorId(28), "FFFFFF");
  EXPECT_EQ(CUtils::GetColoredName("Kim", 8), "[FF5555]Kim[-]");
  // Marks a player typed into a name show as typed, in the name's colour.
  const auto runs = engine::ui::ColorMarks::Parse(CUtils::GetColoredName("[00ff00]K[-]im", 8));
  // Were the typed marks live, [00ff00] would open a green run and [-] would close a colour early,
  // giving more than one run. A single run means they were escaped before the name's own colour
  // was put round them.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(engine::ui::ColorMarks::Strip(runs[0].text), engine::ui::ColorMarks::Escape("[00ff00]K[-]im"));
  // These are the bytes of FF5555, the colour that id 8 put round "Kim" above.
  EXPECT_EQ(runs[0].color, engine::Color::FromBytes(0xFF, 0x55, 0x55));
  // Both 0 and 7 fall back to white.
  EXPECT_EQ(CUtils::GetGuildHonorColor(0), engine::Color::White());
  EXPECT_EQ(CUtils::GetGuildHonorColor(7), engine::Color::White());
  EXPECT_FALSE(CUtils::IsPercentageData(17));
  EXPECT_TRUE(CUtils::IsPercentageData(16));
}

TEST_F(RuleTest, SancGradeAndOptionLevelMarks) {
  tables().dicZLSetting.Set("SANC_GRADE_POINT_1", 100);
  tables().dicZLSetting.Set("SANC_GRADE_POINT_2", 300);
  tables().dicZLSetting.Set("SANC_GRADE_POINT_3", 600);
  tables().dicZLSetting.Set("SANC_GRADE_POINT_4", 1000);
  // Each setting is the lowest score of its grade. 999 has passed 600 but not 1000 and gives grade
  // 3, 99 is below the first step and gives 0, and exactly 1000 already earns grade 4.
  EXPECT_EQ(CUtils::GetSancGrade(999), 3);
  EXPECT_EQ(CUtils::GetSancGrade(99), 0);
  EXPECT_EQ(CUtils::GetSancGradeIcon(1000), "sanc_rankicon_4");
  OptionInfo card;
  // Three forms by level: plain text at 20, coloured from 21, and the word MAX at 26 in place of
  // the number.
  card.nLevel = 20;
  EXPECT_EQ(CUtils::GetOptionLevel(card), "Lv.20");
  card.nLevel = 21;
  EXPECT_EQ(CUtils::GetOptionLevel(card), "[72f6fd]Lv.21[-]");
  card.nLevel = 26;
  EXPECT_EQ(CUtils::GetOptionLevel(card), "[72f6fd]Lv.MAX[-]");
}

TEST_F(RuleTest, ActiveAndLeaderSkillDescriptions) {
  // The first text holds a comma, so it needs CSV quotes; without them it would be split into two
  // fields. Each key ends in the skill's number, and the slots show which values the code passes
  // for that skill.
  engine::ui::Localization::LoadCsv("en",
                                    "HERO_SKILL_DESC_298,\"hit {0} and {1}, burst {2}\"\n"
                                    "HERO_SKILL_DESC_12,hit {0} heal {1}\n"
                                    "HERO_SKILL_DESC_13,hit {0}\n"
                                    "HERO_SKILL_DESC_131,costs {0} mana\n"
                                    "HERO_SKILL_DESC_127,every {0} s\n"
                                    "HERO_LBUFF_DESC_5,attack +{0}%\n"
                                    "HERO_LBUFF_DESC_6,attack +{0}% and {1}\n"
                                    "HERO_LBUFF_DESC_7,{0} / {1} / {2}\n");
  ActiveSkillInfo burst;
  burst.nSkillId = 298;
  burst.fSkillPowers[0] = 1.5f;
  // Entry 1 belongs to level 2. Its 2.0 differs from entry 0, so a level that read one entry too
  // far would show "hit 2".
  burst.fSkillPowers[1] = 2.0f;
  burst.fSkillSubPowers[0] = 0.25f;
  burst.fSkillSubValues[0] = 3.0f;
  EXPECT_EQ(CUtils::GetHeroSkillDesc(burst, 0), "hit 1.5 and 0.25, burst 4.5");  // level 0 reads level 1
  EXPECT_EQ(CUtils::GetHeroSkillDesc(burst, 99), "hit 0 and 0, burst 0");        // past the table: last entry
  ActiveSkillInfo heal;
  heal.nSkillId = 12;
  heal.fSkillPowers[2] = 1.2f;
  heal.fSkillSubPowers[2] = 0.3f;
  // The table's last entry is set to 0.1, so the 0.3 in the text proves that level 3 read entry 2
  // and not the end of the table.
  heal.fSkillSubPowers.back() = 0.1f;
  EXPECT_EQ(CUtils::GetHeroSkillDesc(heal, 3), "hit 1.2 heal 0.3");
  ActiveSkillInfo plain;
  plain.nSkillId = 13;
  plain.fSkillPowers[0] = 0.7f;
  // Skill 13 ignores the two extra arguments, 9 and 30, and shows its power. The copies below
  // change nothing but the skill number, which alone makes 131 show the last argument and 127 the
  // one before it.
  EXPECT_EQ(CUtils::GetHeroSkillDesc(plain, 1, 9.0f, 30.0f), "hit 0.7");
  ActiveSkillInfo mana = plain, cool = plain;
  mana.nSkillId = 131;
  cool.nSkillId = 127;
  EXPECT_EQ(CUtils::GetHeroSkillDesc(mana, 1, 9.5f, 30.0f), "costs 30 mana");
  EXPECT_EQ(CUtils::GetHeroSkillDesc(cool, 1, 9.5f, 30.0f), "every 9.5 s");

  // A hero without a leader skill passes null and gets an empty text.
  EXPECT_EQ(CUtils::GetHeroLBuffDesc(nullptr, 1), "");
  LeaderSkillInfo lead;
  lead.nSkillId = 5;
  // Entry 1 is level 2, the level asked for in the calls below.
  lead.fSkillPowers[1] = 12.345f;
  // Skill 5 shows one decimal, so 12.345 becomes 12.3, while skill 6 below shows the same power in
  // full.
  EXPECT_EQ(CUtils::GetHeroLBuffDesc(&lead, 2), "attack +12.3%");
  lead.nSkillId = 6;
  lead.fSubSkillRate = 0.5f;
  // The second value is the power times the sub rate: 12.345 * 0.5 = 6.1725, shown to three
  // significant figures as 6.17.
  EXPECT_EQ(CUtils::GetHeroLBuffDesc(&lead, 2), "attack +12.345% and 6.17");
  lead.nSkillId = 7;
  lead.fSubSkillRate2 = 2.0f;
  // The third value uses the second rate: 12.345 * 2 = 24.69, which becomes 24.7 at three
  // significant figures.
  EXPECT_EQ(CUtils::GetHeroLBuffDesc(&lead, 2), "12.345 / 6.17 / 24.7");
}

// An upgraded card's second line tells, in the sample's words, what its upgrades add for each
// family (the first family's line read "Upgrade cost: 5 coins" and the other three showed their
// keys): the entry of the price row of the level below.
TEST_F(RuleTest, AnUpgradedCardTellsWhatItsUpgradesAdd) {
  // Every expected line below comes from the sample texts, so the test stops here if they cannot
  // be loaded.
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  auto row = std::make_shared<ItemPriceInfo>();
  row->strPrice = "C10000";
  // One field for each family, in order: card 12321 reads the first, 5, and card 42321 the fourth,
  // 2. The four numbers differ, so reading the wrong field shows up in the text.
  row->strServerCode = "5|3|1|2";
  // The key holds the level before the card's own: a card at level 21 reads the row ending in 20.
  tables().dicItemPriceData.Set("OPTION_UPGRADE_COST_20", row);
  const struct {
    int id;
    const char* line;
  } cases[] = {
      {12321, "Upgrade bonus: attack +5"},
      {22321, "Upgrade bonus: defence +3"},
      {32321, "Upgrade bonus: team cost -1"},
      {42321, "Upgrade bonus: attack, defence and HP +2%"},
  };
  for (const auto& c : cases) {
    OptionInfo card;
    card.nId = c.id;
    card.nLevel = 21;
    const std::string desc = CUtils::GetOptionDesc(card);
    const auto br = desc.find('\n');
    // Has to stop the case: with no line break, br + 1 would wrap to 0 and the comparison below
    // would run on the whole text.
    ASSERT_NE(br, std::string::npos) << c.id;
    EXPECT_EQ(desc.substr(br + 1), c.line) << c.id;
  }
}

TEST_F(RuleTest, OptionDescriptionsByFamilyAndUpgradeLine) {
  engine::ui::Localization::LoadCsv("en",
                                    "HERO_OPTION_DESC_217,{0} and {1}\n"
                                    "HERO_OPTION_DESC_116,{0} and {1}%\n"
                                    "HERO_OPTION_DESC_307,{0}% and {1}\n"
                                    "HERO_OPTION_DESC_455,{0} per mille\n"
                                    "HERO_OPTION_DESC_101,{0}% / {1}%\n"
                                    "HERO_OPTION_UP_2,Upgrade bonus: defence +{0}\n");
  struct DescCase {
    int id;
    float powers, subPowers;
    const char* text;
  };
  // The family is the id without its last two digits, 21712 giving 217, and it decides how both
  // numbers are shown. Whole numbers are cut, not rounded (35.7 gives 35), a percentage is
  // multiplied by 100 (0.042 gives 4.2), and family 455 by 1000 (0.0125 is 12.5, shown as 12).
  for (const DescCase& c : std::vector<DescCase>{{21712, 35.7f, 4.2f, "35 and 4"},
                                                 {11601, 35.7f, 0.042f, "35 and 4.2%"},
                                                 {30701, 0.125f, 7.9f, "12.5% and 7"},
                                                 {45501, 0.0125f, 0.0f, "12 per mille"},
                                                 {10101, 0.05f, 0.333f, "5.0% / 33.3%"}}) {
    OptionInfo card;
    card.nId = c.id;
    // At level 20 there is no upgrade line yet, so the whole text can be compared.
    card.nLevel = 20;
    card.fPowers = c.powers;
    card.fSubPowers = c.subPowers;
    EXPECT_EQ(CUtils::GetOptionDesc(card), c.text) << c.id;
  }
  auto bonus = std::make_shared<ItemPriceInfo>();
  // Card 21712 is of the second family and so takes the second field, 250. It stands at level 25,
  // hence the row ending in 24.
  bonus->strServerCode = "100|250|400|800";
  tables().dicItemPriceData.Set("OPTION_UPGRADE_COST_24", bonus);
  OptionInfo gold;
  gold.nId = 21712;
  gold.nLevel = 25;
  gold.fPowers = 1.0f;
  EXPECT_EQ(CUtils::GetOptionDesc(gold), "1 and 0\nUpgrade bonus: defence +250");
  // The level stays at 25, so the missing line break is due to the id alone.
  gold.nId = 29012;  // a card that cannot be upgraded
  EXPECT_EQ(CUtils::GetOptionDesc(gold).find('\n'), std::string::npos);
  // Every family of each form: whole numbers, a percentage then a whole number, a whole number
  // then a percentage (the texts here carry no sign).
  const struct {
    std::vector<int> families;
    const char* text;
  } forms[] = {
      {{217, 418}, "35 and 4"},
      {{307, 315, 447, 463, 474, 477, 479, 494}, "3570.0 and 4"},
      {{116, 216, 309, 312, 457, 459, 466}, "35 and 420.0"},
  };
  // Every family gets the same bare template, so any difference between the results comes from how
  // the code formats the numbers and not from the text.
  std::string rows;
  for (const auto& f : forms)
    for (int family : f.families) rows += "HERO_OPTION_DESC_" + std::to_string(family) + ",{0} and {1}\n";
  engine::ui::Localization::LoadCsv("en", rows);
  for (const auto& f : forms) {
    for (int family : f.families) {
      OptionInfo card;
      // Turns the family back into a card id: 217 becomes 21701.
      card.nId = family * 100 + 1;
      card.nLevel = 20;
      // 35.7 and 4.2 tell the forms apart: as whole numbers they show 35 and 4, as percentages
      // 3570.0 and 420.0.
      card.fPowers = 35.7f;
      card.fSubPowers = 4.2f;
      EXPECT_EQ(CUtils::GetOptionDesc(card), f.text) << family;
    }
  }
}

// A hero's level as shown: "MAX" from its row's highest level on (by level), past it (by exp);
// a hero the tables do not know shows its number by exp.
TEST_F(RuleTest, HeroLevelTextsShowMaxAtTheRowsTopLevel) {
  // Entry i is the experience at which level i + 1 begins: 299 is still level 2, 300 opens level 3
  // and 600 opens level 4.
  tables().heroRankUpdata = {0, 100, 300, 600, 1000};
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = 17;
  row->nMaxLevel = 3;
  tables().dicHeroDesc.Set(17, row);
  // Read through the same key as the code under test, so the checks hold whatever text is loaded.
  const std::string max = engine::ui::Localization::Get("BASIC_SMALL_MAX");
  EXPECT_EQ(CUtils::GetHeroLevelText(17, 2), "2");
  EXPECT_EQ(CUtils::GetHeroLevelText(17, 3), max);
  // By level, an unknown hero shows the maximum even at level 1; by experience the same hero shows
  // a plain number, as the last check has it.
  EXPECT_EQ(CUtils::GetHeroLevelText(99, 1), max);
  EXPECT_EQ(CUtils::GetHeroLevelTextByExp(17, 299), "2");
  // Experience 300 is level 3, the row's top, and still shows the number; the maximum appears at
  // 600, one level later. By level, 3 itself already shows it.
  EXPECT_EQ(CUtils::GetHeroLevelTextByExp(17, 300), "3");
  EXPECT_EQ(CUtils::GetHeroLevelTextByExp(17, 600), max);
  EXPECT_EQ(CUtils::GetHeroLevelTextByExp(99, 600), "4");
}

TEST_F(RuleTest, AlertDotByLevelAndEvent) {
  auto* dot = engine::GameObject::Create("Dot")->AddComponent<engine::ui::Sprite>();
  account().nLevel = 4;
  // The widget sits on the sprite's own object and switches that sprite on and off.
  auto* widget = dot->gameObject().AddComponent<AlertWidget>();
  EXPECT_FALSE(dot->enabled());  // an empty list never lights
  // Step 16 opens between the two levels tried: the dot is dark at level 4 and lit at 5.
  widget->nTutorialList = {16};
  widget->RefreshAlert();
  EXPECT_FALSE(dot->enabled());
  account().nLevel = 5;
  // The method is reached by its name as text, so renaming RefreshAlert would break this path
  // without a compile error.
  dot->gameObject().SendMessage("RefreshAlert");
  EXPECT_TRUE(dot->enabled());
  // The record has one character for each step, counted from 0, so step 16 is at index 15. Once it
  // is '1' the dot goes out although the level still fits.
  account().strTutorialDone[15] = '1';  // step 16 done
  widget->RefreshAlert();
  EXPECT_FALSE(dot->enabled());
  account().nLevel = 20;
  EXPECT_FALSE(AlertWidget::IsActive(40));  // no arena-open event
}

}  // namespace
}  // namespace ruletest
