// The weapon grade rules: grade by level, the grade's sell price, text key and frames, and a
// weapon's name, icon and stat lines.
#include "gameui/weapons/WeaponExtension.h"

#include <gtest/gtest.h>

#include "engine/ui/Localization.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"

namespace {

using tavrik::WeaponExtension;
using tavrik::WeaponGrades;

// The rows sit on the edges of the grade bands: 3 and 5 are both UNIQUE, 6 and 10 both LEGENDARY,
// so a boundary moved by one level fails a row.
TEST(WeaponExtension, LevelsMakeGradesAndGradesTheirPriceKeyAndFrames) {
  const struct {
    int level;
    WeaponGrades grade;
    std::int64_t price;
    const char *key, *edge, *tag;
  } cases[] = {
      {1, WeaponGrades::NORMAL, 500, "WEAPON_NORMAL", "weapon_edge_01", "weapon_nametag_01"},
      {2, WeaponGrades::RARE, 2500, "WEAPON_RARE", "weapon_edge_02", "weapon_nametag_02"},
      {3, WeaponGrades::UNIQUE, 10000, "WEAPON_UNIQUE", "weapon_edge_03", "weapon_nametag_03"},
      {5, WeaponGrades::UNIQUE, 10000, "WEAPON_UNIQUE", "weapon_edge_03", "weapon_nametag_03"},
      {6, WeaponGrades::LEGENDARY, 50000, "WEAPON_LEGENDARY", "weapon_edge_04", "weapon_nametag_04"},
      {10, WeaponGrades::LEGENDARY, 50000, "WEAPON_LEGENDARY", "weapon_edge_04", "weapon_nametag_04"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const auto grade = WeaponExtension::ToWeaponGrade(c.level);
    // The grade is dereferenced below, so a failed lookup has to stop the test here; the levels
    // after it in the table are then not checked.
    ASSERT_TRUE(grade.ok());
    EXPECT_EQ(*grade, c.grade);
    // Price and text key come back as results that can fail and are dereferenced, while the two
    // frame names are plain strings.
    EXPECT_EQ(*WeaponExtension::ToSellPrice(*grade), c.price);
    EXPECT_EQ(*WeaponExtension::GetWeaponGradeLocaleKey(*grade), c.key);
    EXPECT_EQ(WeaponExtension::IconFrameName(*grade), c.edge);
    EXPECT_EQ(WeaponExtension::GradeTagFrameName(*grade), c.tag);
  }
}

TEST(WeaponExtension, ValuesOutsideTheTableAreErrors) {
  // 0 and 11 lie just past the ends of the valid range 1 to 10.
  for (const int level : {0, 11, -1}) {
    const auto grade = WeaponExtension::ToWeaponGrade(level);
    EXPECT_FALSE(grade.ok()) << level;
    EXPECT_EQ(grade.error(), "no weapon level " + std::to_string(level));
  }
  // The casts build grades that no level yields, one below and one above the four known ones.
  // Price and key report an error for them; the frame names have no error to give and come back
  // empty.
  for (const int g : {-1, 4}) {
    const auto grade = static_cast<WeaponGrades>(g);
    EXPECT_FALSE(WeaponExtension::ToSellPrice(grade).ok()) << g;
    EXPECT_FALSE(WeaponExtension::GetWeaponGradeLocaleKey(grade).ok()) << g;
    EXPECT_EQ(WeaponExtension::IconFrameName(grade), "") << g;
    EXPECT_EQ(WeaponExtension::GradeTagFrameName(grade), "") << g;
  }
  // The screens that draw whatever record they hold draw it as normal and say so.
  testsupport::LogCapture log;
  // The second argument names the caller and becomes the prefix of the log line, so the capture
  // has to exist before this call.
  EXPECT_EQ(WeaponExtension::GradeOrNormal(11, "weapon cell"), WeaponGrades::NORMAL);
  EXPECT_TRUE(log.Has("weapon cell: no weapon level 11"));
}

TEST(WeaponExtension, OneNamePerHeroKindAndAnIconPerMainType) {
  testsupport::HeadlessClient client;
  // The name key joins the hero id with a fixed 99, so the main type plays no part in it. The stat
  // keys end in the stat's type number: main type 0 reads POTENTIAL_STAT_0, sub type 3 reads
  // POTENTIAL_STAT_3.
  engine::ui::Localization::LoadCsv("EN_US",
                                    "KEY,EN_US\nWEAPON_12_99,Storm Blade\nPOTENTIAL_STAT_0,Attack +{0}%\n"
                                    "POTENTIAL_STAT_3,\"Critical\nchance +{0}%\"\n");
  engine::ui::Localization::SetLocale("EN_US");
  UniqueWeapon a, b;
  a.nHeroId = b.nHeroId = 12;
  a.nMainType = 0;
  a.nMainStat = 15;
  a.nSubType = 3;
  a.fSubStat = 2.5f;
  // The sub type of b is left unset, and the last check of this test depends on its default being
  // 0.
  b.nMainType = 3;
  EXPECT_EQ(WeaponExtension::LocaleName(a), "Storm Blade");
  EXPECT_EQ(WeaponExtension::LocaleName(b), "Storm Blade");
  EXPECT_EQ(WeaponExtension::IconName(a), "wp_12_0");
  EXPECT_EQ(WeaponExtension::IconName(b), "wp_12_3");
  EXPECT_EQ(WeaponExtension::MainStatLine(a), "Attack +15%");
  // The quoted CSV field holds a real line break, which is dropped without putting a space in its
  // place.
  EXPECT_EQ(WeaponExtension::SubStatLine(a), "Criticalchance +2.5%");  // line breaks removed
  EXPECT_EQ(WeaponExtension::SubStatLine(b), "");                      // sub type 0: no line
}

}  // namespace
