// Weapon records: the equipped-weapon text and the record made from it, the weapon reward
// code, the grade tag and the where-to-get-it row tapped on screen.
#include <gtest/gtest.h>

#include <vector>

#include "data/rules/RewardCode.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/UICamera.h"
#include "gameui/CommonExtensionGame.h"
#include "inventory/weapons/WeaponGetLocation.h"
#include "inventory/weapons/WeaponGradeTagUI.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

namespace inventorytest {
namespace {

using engine::GameObject;
using tavrik::WeaponEquippedModel;
using tavrik::WeaponGrades;

// A text with "@" but too few fields, such as "5@1", is reported in the log, while "" and "0" are
// ordinary ways to say no weapon and stay silent.
TEST(WeaponText, FiveFieldsMakeAWeaponAndAnythingElseNone) {
  const struct {
    const char* text;
    bool weapon;
    int level, mainType, mainValue, subType;
    float subValue;
    bool logged;  // a malformed text is reported
  } cases[] = {
      {"7@3@120@2@1.5@9", true, 7, 3, 120, 2, 1.5f, false},  // a sixth field is ignored
      {"5@@@@", true, 5, 0, 0, 0, 0.0f, false},              // empty fields read 0
      {"", false, 0, 0, 0, 0, 0, false},
      {"0", false, 0, 0, 0, 0, 0, false},  // no "@": no weapon equipped
      {"5@1", false, 0, 0, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new capture for each case, so a line logged for one text cannot satisfy the next.
    testsupport::LogCapture log;
    // Comparing with a std::string compares the characters; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(WeaponEquippedModel::IsEmptyOrNull(c.text), c.text[0] == '\0' || c.text == std::string("0"));
    const auto m = WeaponEquippedModel::Parse(c.text);
    EXPECT_EQ(log.Has("malformed weapon text"), c.logged);
    ASSERT_EQ(m.has_value(), c.weapon);
    if (!m) continue;
    EXPECT_EQ(m->level, c.level);
    EXPECT_EQ(m->mainType, c.mainType);
    EXPECT_EQ(m->mainValue, c.mainValue);
    EXPECT_EQ(m->subType, c.subType);
    EXPECT_EQ(m->subValue, c.subValue);
  }
}

// The text holds no hero and no inventory id: the hero kind is passed in, here 1203, and the id
// becomes -1. The record counts as seen, since a carried weapon has no bag entry to mark.
TEST(WeaponText, TheRecordFromAnEquippedTextIsSeenAndHasNoInventoryId) {
  const auto m = WeaponEquippedModel::Parse("7@3@120@2@1.5");
  ASSERT_TRUE(m.has_value());
  const UniqueWeapon w = m->ToUniqueWeapon(1203);
  EXPECT_EQ(w.nId, -1);
  EXPECT_EQ(w.nHeroId, 1203);
  EXPECT_EQ(w.nLevel, 7);
  EXPECT_EQ(w.nMainType, 3);
  EXPECT_EQ(w.nMainStat, 120);
  EXPECT_EQ(w.nSubType, 2);
  EXPECT_EQ(w.fSubStat, 1.5f);
  EXPECT_TRUE(w.isView);
}

TEST(WeaponRewardCodeTest, HeroLevelAndTheOptionalOwnedWeapon) {
  // A code is "W", the hero kind, "@", the level, and optionally "@" and the owned weapon's id,
  // which is -1 when left out. Each part must be a plain number that fits: a trailing "@", a
  // fourth field, a sign, an underscore or another first letter fails the whole code, as does
  // 99999999999, which is above the int limit of 2147483647.
  const struct {
    const char* code;
    bool ok;
    int hero, level, weapon;
  } cases[] = {
      {"W12@7@345", true, 12, 7, 345}, {"W12@7", true, 12, 7, -1},
      {"W12@x", false, 0, 0, 0},       {"W12", false, 0, 0, 0},
      {"W@7", false, 0, 0, 0},         {"W12@7@", false, 0, 0, 0},
      {"W12@7@3@4", false, 0, 0, 0},   {"P12@7", false, 0, 0, 0},
      {"W12@7_1", false, 0, 0, 0},     {"", false, 0, 0, 0},
      {"W-1@7", false, 0, 0, 0},       {"W99999999999@1", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const auto r = WeaponRewardCode::Parse(c.code);
    ASSERT_EQ(r.ok(), c.ok) << r.error();
    if (!r) {
      // The message must quote the rejected code. For the empty code this holds for any message,
      // as an empty text is found in every string.
      EXPECT_NE(r.error().find(c.code), std::string::npos);
      continue;
    }
    EXPECT_EQ(r->nHeroId, c.hero);
    EXPECT_EQ(r->nLevel, c.level);
    EXPECT_EQ(r->nWeaponId, c.weapon);
    const UniqueWeapon w = r->ToDisplayWeapon();
    EXPECT_EQ(w.nId, c.weapon);
    EXPECT_EQ(w.nHeroId, c.hero);
    EXPECT_EQ(w.nLevel, c.level);
    // The code carries no main type, so each display record gets the same 99.
    EXPECT_EQ(w.nMainType, 99);
  }
}

// Members are built before the constructor's body, so the client exists by the time the camera
// object is created. The widgets are made under the camera's object.
class WeaponWidgetTest : public ::testing::Test {
 protected:
  WeaponWidgetTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    camera = GameObject::Create("UI")->AddComponent<engine::ui::UICamera>();
  }
  testsupport::HeadlessClient client;
  engine::ui::UICamera* camera = nullptr;
};

TEST_F(WeaponWidgetTest, TheGradeTagShowsTheGradesFrameAndText) {
  auto* tag = tavrik::WeaponGradeTagUI::Make(camera->gameObject());
  const struct {
    WeaponGrades grade;
    const char* frame;
    const char* text;
  } cases[] = {
      {WeaponGrades::NORMAL, "weapon_nametag_01", "Normal"},
      {WeaponGrades::RARE, "weapon_nametag_02", "Rare"},
      {WeaponGrades::UNIQUE, "weapon_nametag_03", "Unique"},
      {WeaponGrades::LEGENDARY, "weapon_nametag_04", "Legendary"},
  };
  // One tag takes the grades in turn, so each must replace the last one's frame and text.
  // Legendary comes last and is the text then looked for on screen.
  for (const auto& c : cases) {
    tag->SetGrade(c.grade);
    EXPECT_EQ(tag->gradeFrameSprite->spriteName(), c.frame);
    EXPECT_EQ(tag->gradeNameLabel->text(), c.text);
  }
  client.Frames(1);
  EXPECT_TRUE(engine::ui::FindOnScreen("Legendary").has_value());
  testsupport::LogCapture log;
  // A value past the four grades clears the frame and the text instead of leaving Legendary
  // standing, and is logged.
  tag->SetGrade(static_cast<WeaponGrades>(4));
  EXPECT_EQ(tag->gradeFrameSprite->spriteName(), "");
  EXPECT_EQ(tag->gradeNameLabel->text(), "");
  EXPECT_TRUE(log.Has("no weapon grade 4"));
}

TEST_F(WeaponWidgetTest, TheGoButtonRaisesDidClickWithItsRow) {
  // The rows sit 200 units apart in height, so a tap on one button does not land on the other.
  auto* first = tavrik::WeaponGetLocation::Make(camera->gameObject(), {0, 100, 0});
  auto* second = tavrik::WeaponGetLocation::Make(camera->gameObject(), {0, -100, 0});
  first->Index = 0;
  second->Index = 1;
  first->locationLabel->SetText("Weapon dungeon");
  second->locationLabel->SetText("Weapon shop");
  client.Frames(1);

  // No handler yet: a tap does nothing.
  ASSERT_TRUE(client.Tap(second->goButton->gameObject()));
  std::vector<int> chosen;
  // One handler serves both rows and tells them apart by the row passed to it.
  const auto record = [&chosen](tavrik::WeaponGetLocation& row) { chosen.push_back(row.Index); };
  first->AddDidClick(record);
  const int token = second->AddDidClick(record);
  ASSERT_TRUE(client.Tap(second->goButton->gameObject()));
  ASSERT_TRUE(client.Tap(first->goButton->gameObject()));
  // The second row is tapped first, so the order 1, 0 shows that each tap reports its own row.
  EXPECT_EQ(chosen, (std::vector<int>{1, 0}));

  second->RemoveDidClick(token);
  // The button can still be tapped after its handler is gone; the list just stays as it was.
  ASSERT_TRUE(client.Tap(second->goButton->gameObject()));
  EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
  EXPECT_TRUE(engine::ui::FindOnScreen("Weapon shop").has_value());
}

}  // namespace
}  // namespace inventorytest
