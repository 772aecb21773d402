// Option-card records and the card face: the upgrade steps a top-level row brings, the
// thumbnail's cover, icon, stars and level text, and the selectable card cell tapped on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "data/tables/TableLoaders.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"
#include "gameui/thumbs/OptionThumbScript.h"
#include "inventory/optioncards/OptionCardButton.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

namespace inventorytest {
namespace {

using engine::GameObject;

// Checks option cards from the table row to the screen: loading rows, drawing them with
// OptionThumbScript and selecting a card cell by tapping it. SetUp loads three rows that the later
// expectations rest on, and the texts from which the level captions are built. The drawing test
// reuses one thumbnail across its cases, so stars and text from the previous card must be cleared.
// The tap test joins a thumbnail and an OptionCardButton on one cell and sends real taps through
// the client.
class OptionCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::LoadSampleTexts());
    // Table rows: a top-level red card (with its six steps), a prism ancient card, a
    // level-12 blue card of four stars.
    ASSERT_TRUE(tables::OptionDataLoad(Tables(),
                                       "12320\t5\t20\t0.12\t0.03\tg1\t\t\t\t2\n"
                                       "49220\t6\t20\t0.3\t0.1\t\t\t\t\t2\n"
                                       "39112\t4\t12\t0.05\t0\t\t\t\t\t1"));
    camera = GameObject::Create("UI")->AddComponent<engine::ui::UICamera>();
  }
  static CGameData& Tables() { return CGameManager::Instance().GameData(); }
  // Reads each star's own active flag, not that of its parents, and writes "-" for a hidden one so
  // that positions are kept.
  std::vector<std::string> Stars(const gameui::OptionThumbScript& t) const {
    std::vector<std::string> out;
    for (auto* s : t.i_spriteOptionRarity) out.push_back(s->gameObject().activeSelf() ? s->spriteName() : "-");
    return out;
  }
  testsupport::HeadlessClient client;
  engine::ui::UICamera* camera = nullptr;
};

// The steps 12321 to 12326 have levels 21 to 26. They keep both powers of the base row but rise
// from its rarity 5 to 6.
TEST_F(OptionCardTest, ATopLevelRowBringsItsSixUpgradeSteps) {
  for (int i = 1; i <= 6; ++i) {
    const auto* step = Tables().dicOptionData.Find(12320 + i);
    // Both the table entry and the row it holds are checked, since the lines below dereference the
    // two in turn.
    ASSERT_TRUE(step && *step) << 12320 + i;
    EXPECT_EQ((*step)->nLevel, 20 + i);
    EXPECT_EQ((*step)->nRarity, 6);
    EXPECT_EQ((*step)->fPowers, 0.12f);
    EXPECT_EQ((*step)->fSubPowers, 0.03f);
    EXPECT_FALSE((*step)->isCollection);
    EXPECT_EQ((*step)->strGetInfos[0], "OPTION_UPGRADE");
  }
  // One past the sixth step, so a loader that made seven would be caught here.
  EXPECT_FALSE(Tables().dicOptionData.Contains(12327));
  EXPECT_FALSE(Tables().dicOptionData.Contains(39113));  // a level-12 row brings none
}

TEST_F(OptionCardTest, TheThumbnailDrawsCoverIconStarsAndLevel) {
  const std::string r = "team_thumb_star_red", g = "team_thumb_star_gold",
                    lv = engine::ui::Localization::Get("BASIC_LV");
  // Red stars count the levels above 20: 12323 has three red and three gold, 12326 six red, and
  // its caption turns to MAX. These upgraded levels are wrapped in a colour code, while plain ones
  // are not. Cards without upgrades show gold stars up to their rarity, so 12320 leaves the sixth
  // hidden.
  const struct {
    int id;
    const char* cover;
    const char* icon;
    std::vector<std::string> stars;
    std::string level;
  } cases[] = {
      {12323, "opcard_cover_red01", "opcard_123", {r, r, r, g, g, g}, "[72f6fd]" + lv + ".23[-]"},
      {12326, "opcard_cover_red01", "opcard_123", {r, r, r, r, r, r}, "[72f6fd]" + lv + ".MAX[-]"},
      {12320, "opcard_cover_red01", "opcard_123", {g, g, g, g, g, "-"}, lv + ".20"},
      {39112, "opcard_cover_blue01", "opcard_391", {g, g, g, g, "-", "-"}, lv + ".12"},
      {49220, "opcard_cover_prizm01", "opcard_492", {g, g, g, g, g, g}, lv + ".20"},
  };
  auto* thumb = gameui::OptionThumbScript::Make(camera->gameObject());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    thumb->SetOption(c.id);
    EXPECT_EQ(thumb->i_spriteOptionBG->spriteName(), c.cover);
    EXPECT_EQ(thumb->i_spriteOptionIcon->spriteName(), c.icon);
    EXPECT_EQ(Stars(*thumb), c.stars);
    EXPECT_EQ(thumb->i_labelOptionLv->text(), c.level);
  }
  // The last row drawn was 49220 at level 20, and that is the caption searched for on screen.
  client.Frames(2);
  EXPECT_TRUE(engine::ui::FindOnScreen("Lv.20").has_value());

  // A card the table lacks: the family's cover, no stars, no level, and a logged line.
  testsupport::LogCapture log;
  // 49220 left six gold stars and a caption behind, so the missing card must clear both. Its cover
  // can still be chosen, from the id alone.
  thumb->SetOption(29999);
  EXPECT_EQ(thumb->i_spriteOptionBG->spriteName(), "opcard_cover_yellow01");
  EXPECT_EQ(Stars(*thumb), std::vector<std::string>(6, "-"));
  EXPECT_EQ(thumb->i_labelOptionLv->text(), "");
  EXPECT_TRUE(log.Has("no option card 29999"));
}

TEST_F(OptionCardTest, ATapOnTheCardCellFlipsItsSelection) {
  GameObject* cell = GameObject::Create("OptionCell", &camera->gameObject());
  auto* card = gameui::OptionThumbScript::Make(*cell);
  card->SetOption(12323);
  // The selection belongs to the cell, while the taps are aimed at the card's background inside
  // it.
  auto* button = inventory::OptionCardButton::Attach(*cell, card->i_spriteOptionBG->gameObject(), 120, 160);
  EXPECT_FALSE(button->IsSelected());
  EXPECT_FALSE(button->i_objSelectBG->activeSelf());
  client.Frames(1);

  ASSERT_TRUE(client.Tap(card->i_spriteOptionBG->gameObject()));
  EXPECT_TRUE(button->IsSelected());
  EXPECT_TRUE(button->i_objSelectBG->activeSelf());
  ASSERT_TRUE(client.Tap(card->i_spriteOptionBG->gameObject()));
  EXPECT_FALSE(button->IsSelected());
  EXPECT_FALSE(button->i_objSelectBG->activeSelf());

  // Writing the state shows the highlight exactly when selected, whatever it was before.
  button->i_objSelectBG->SetActive(true);
  button->IsSelected(false);
  EXPECT_FALSE(button->i_objSelectBG->activeSelf());
  button->IsSelected(true);
  EXPECT_TRUE(button->i_objSelectBG->activeSelf());
}

}  // namespace
}  // namespace inventorytest
