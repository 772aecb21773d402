// The bonus-ticket mark: the one decoder's table per screen, and the mark as the detail page
// and the tiles show it from the player's bonus-ticket records.
#include <gtest/gtest.h>

#include <optional>

#include "TileFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gacha/summon/BonusTicketMark.h"
#include "support/LogCapture.h"

namespace tiletest {
namespace {

using gacha::BonusTicketLook;
using gacha::BonusTicketScreen;
using Icon = gacha::BonusTicketLook::Icon;

// Checks the bonus-ticket mark in two layers. DecodeBonusTicket alone maps a bonus text and a
// screen to a look, or to nothing; ShowBonusTicketMark goes from a gacha id and the player's event
// records to a mark that is shown or hidden, with its sprite and label written. The fixture builds
// bare mark parts, and the tests swap the records through Events before each Show.
TEST(BonusTicketDecoder, EachScreenReadsTheBonusByItsTable) {
  // The screen matters for OP_101: the detail page gives the plain card pack, the tile and the
  // result give item_cardpack46. P54_3 splits into item 54 and the label +3, so P54 without a
  // count and P_3 without an item are no bonus. GACHA_77 still gives a look, with neither item nor
  // sprite name.
  const struct {
    const char* bonus;
    BonusTicketScreen screen;
    std::optional<BonusTicketLook> look;
  } cases[] = {
      {"GACHA_32", BonusTicketScreen::Detail, BonusTicketLook{Icon::Item, 100, {}, "+1"}},
      {"GACHA_5", BonusTicketScreen::Tile, BonusTicketLook{Icon::Item, 95, {}, "+1"}},
      {"GACHA_34", BonusTicketScreen::Result, BonusTicketLook{Icon::Item, 501, {}, "+1"}},
      {"GACHA_40", BonusTicketScreen::Tile, BonusTicketLook{Icon::Named, 0, "gacha_demonoid", "+1"}},
      {"GACHA_77", BonusTicketScreen::Tile, BonusTicketLook{Icon::Keep, 0, {}, "+1"}},
      {"OP_101", BonusTicketScreen::Detail, BonusTicketLook{Icon::Named, 0, "item_cardpack", ""}},
      {"OP_101", BonusTicketScreen::Tile, BonusTicketLook{Icon::Named, 0, "item_cardpack46", ""}},
      {"OP_101", BonusTicketScreen::Result, BonusTicketLook{Icon::Named, 0, "item_cardpack46", ""}},
      {"OP_13", BonusTicketScreen::Detail, BonusTicketLook{Icon::Named, 0, "item_cardpack46", ""}},
      {"OP_103", BonusTicketScreen::Detail, BonusTicketLook{Icon::Named, 0, "item_cardpack_p56", ""}},
      {"OP_8", BonusTicketScreen::Result, BonusTicketLook{Icon::Named, 0, "item_cardpack", ""}},
      {"P54_3", BonusTicketScreen::Detail, BonusTicketLook{Icon::Item, 54, {}, "+3"}},
      {"P54_3", BonusTicketScreen::Tile, BonusTicketLook{Icon::Item, 54, {}, "+3"}},
      // Texts of no bonus form: the mark stays hidden.
      {"X_1", BonusTicketScreen::Detail, std::nullopt},
      {"", BonusTicketScreen::Tile, std::nullopt},
      {"P54", BonusTicketScreen::Tile, std::nullopt},
      {"P_3", BonusTicketScreen::Tile, std::nullopt},
      {"WGACHA", BonusTicketScreen::Tile, std::nullopt},
      {"G300", BonusTicketScreen::Tile, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gacha::DecodeBonusTicket(c.bonus, c.screen), c.look)
        << c.bonus << " on screen " << static_cast<int>(c.screen);
}

class BonusTicketMarkTest : public TileTest {
 protected:
  BonusTicketMarkTest() {
    mark_ = engine::GameObject::Create("EventMark", list_);
    icon_ = engine::GameObject::Create("Icon", mark_)->AddComponent<engine::ui::Sprite>();
    // A name that no row expects, so a sprite left unwritten fails the check.
    icon_->SetSpriteName("before");
    label_ = engine::GameObject::Create("Label", mark_)->AddComponent<engine::ui::Label>();
  }
  // Uses the detail screen, which is why OP_101 is expected as item_cardpack below and not as
  // item_cardpack46.
  void Show(int gachaId) { gacha::ShowBonusTicketMark(gachaId, BonusTicketScreen::Detail, mark_, icon_, label_); }
  engine::GameObject* mark_ = nullptr;
  engine::ui::Sprite* icon_ = nullptr;
  engine::ui::Label* label_ = nullptr;
};

// The detail page of gacha 2 with one active bonus-ticket record naming it.
TEST_F(BonusTicketMarkTest, DetailPageShowsTheFirstActiveRecordOfTheGacha) {
  const struct {
    const char* bonus;
    bool shown;
    const char* sprite;
    const char* label;
  } cases[] = {
      {"GACHA_32", true, "item_thumbnail_100", "+1"},
      {"P54_3", true, "item_thumbnail_54", "+3"},
      {"OP_101", true, "item_cardpack", ""},
  };
  for (const auto& c : cases) {
    // Four decoys surround the record under test. Each carries its own item number and a count of
    // 9, so a wrong pick shows up as, for example, item_thumbnail_99 and +9.
    Events({Event(GameEventType::GACHA_BONUS_TICKET, "P99_9", "2", false),  // ended
            Event(GameEventType::GACHA_BONUS_TICKET, "P98_9", "4"),         // another gacha's
            Event(GameEventType::EVENT_GACHA, "P97_9", "2"),                // another kind
            Event(GameEventType::GACHA_BONUS_TICKET, c.bonus, "2"),
            Event(GameEventType::GACHA_BONUS_TICKET, "P96_9", "2")});  // a later one
    Show(2);
    EXPECT_EQ(mark_->activeSelf(), c.shown) << c.bonus;
    EXPECT_EQ(icon_->spriteName(), c.sprite) << c.bonus;
    // The parts are reused from row to row, so the empty label of OP_101 must overwrite the +3 of
    // the row before.
    EXPECT_EQ(label_->text(), c.label) << c.bonus;
  }
}

TEST_F(BonusTicketMarkTest, UnknownBonusOrNoRecordHidesTheMark) {
  testsupport::LogCapture log;
  Events({Event(GameEventType::GACHA_BONUS_TICKET, "GACHA_32", "2")});
  Show(2);
  // The mark must be seen shown first, or the hiding below would prove nothing.
  ASSERT_TRUE(mark_->activeSelf());
  Events({Event(GameEventType::GACHA_BONUS_TICKET, "X_1", "2")});
  Show(2);
  EXPECT_FALSE(mark_->activeSelf());
  EXPECT_TRUE(log.Has("the bonus ticket of gacha 2 has no bonus form: 'X_1'")) << log.Text();
  Events({});
  // The mark is already hidden by the step before; showing it by hand makes the empty record list
  // do the hiding.
  mark_->SetActive(true);
  Show(2);
  EXPECT_FALSE(mark_->activeSelf());
  gacha::ShowBonusTicketMark(2, BonusTicketScreen::Tile, nullptr, nullptr, nullptr);  // no parts: nothing to do
}

}  // namespace
}  // namespace tiletest
