// The arena reward cell: each kind of code by its rule, the codes no rule knows, the pair form
// and the clearing of a cell.
#include "modes/ArenaPopupsFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/thumbs/ArenaRewardItem.h"

namespace modestest {
namespace {

using gameui::ArenaRewardItem;

// Drives one reward cell with code strings and reads back its sprite names and label texts.
// SetReward fills the main box from one code, SetGuildSeasonReward splits a pair over the main and
// sub boxes, and ClearReward blanks part of the main box. Each test reuses a single cell across
// its calls, so what an earlier code left behind is part of what is checked.
class ArenaRewardItemTest : public ArenaPopupsTest {
 protected:
  gameui::ArenaRewardItem& Cell() {
    // Built on first use and then kept, so later calls in the same test see the same cell; gtest
    // makes a new fixture object per test, which starts again from null.
    if (!cell_) cell_ = gameui::ArenaRewardItem::Make(*engine::GameObject::Create("Holder"), "Cell", {0, 0, 0});
    return *cell_;
  }
  gameui::ArenaRewardItem* cell_ = nullptr;
};

TEST_F(ArenaRewardItemTest, EachKindDrawsItsIconCountAndName) {
  // In GACHA_5_10 the 5 selects icon and name and the 10 is the count, giving "x10"; JGACHA_3
  // carries a count alone.
  const struct {
    const char* code;
    const char* icon;
    const char* count;
    const char* name;
  } cases[] = {
      {"P17_30", "item_thumbnail_17", "x30", ""},
      {"G_300", "gem", "x300", ""},
      {"C_1500", "coin", "x1500", ""},
      {"F_5", "heart", "x5", ""},
      {"GACHA_5_10", "item_thumbnail_96", "x10", "Hero summon"},
      {"GACHA_4_1", "item_thumbnail_99", "x1", "REWARD_GACHA_NAME_4"},
      {"GACHA_7_2", "00_hero_icon", "x2", "REWARD_GACHA_NAME_7"},
      {"OP_15_2", "item_cardpack15", "x2", "Card pack"},
      {"OP_1_1", "item_cardpack_p", "x1", "REWARD_OPTION_NAME_1"},
      {"OP_2_1", "item_cardpack46", "x1", "REWARD_OPTION_NAME_2"},
      {"OP_9_3", "item_cardpack", "x3", "REWARD_OPTION_NAME_9"},
      {"JGACHA_3", "item_piece", "x3", ""},
      {"J105_30", "105", "x30", ""},
  };
  for (const auto& c : cases) {
    // No clearing between rows: JGACHA_3 follows the named OP_9_3, so its empty name proves that
    // SetReward overwrites the old one.
    Cell().SetReward(c.code);
    EXPECT_EQ(Cell().i_spriteThumbnail->spriteName(), c.icon) << c.code;
    EXPECT_EQ(Cell().i_labelCount->text(), c.count) << c.code;
    EXPECT_EQ(Cell().i_labelName->text(), c.name) << c.code;
    EXPECT_LE(Cell().i_spriteThumbnail->width(), 56) << c.code;
  }
}

TEST_F(ArenaRewardItemTest, UnknownCodeKeepsTheIconAndEmptiesTheTexts) {
  // A known code goes first, so that a kept icon can be told from one never set.
  Cell().SetReward("GACHA_5_10");
  for (const char* code : {"EXP_50", "Q_1", ""}) {
    Cell().SetReward(code);
    EXPECT_EQ(Cell().i_spriteThumbnail->spriteName(), "item_thumbnail_96") << code;
    EXPECT_EQ(Cell().i_labelCount->text(), "") << code;
    EXPECT_EQ(Cell().i_labelName->text(), "") << code;
  }
}

TEST_F(ArenaRewardItemTest, PairFillsBothBoxesAndASingleCodeHidesTheSubBox) {
  Cell().SetGuildSeasonReward("G_300|OP_15_2");
  EXPECT_EQ(Cell().i_spriteThumbnail->spriteName(), "gem");
  EXPECT_EQ(Cell().i_labelCount->text(), "x300");
  EXPECT_EQ(Cell().i_spriteSubThumnail->spriteName(), "item_cardpack15");
  EXPECT_EQ(Cell().i_labelSubCount->text(), "x2");
  EXPECT_EQ(Cell().i_labelSubName->text(), "Card pack");
  // Fatal on null, because the following lines dereference the sub box.
  ASSERT_NE(Cell().subBox(), nullptr);
  EXPECT_TRUE(Cell().subBox()->activeSelf());
  EXPECT_EQ(Cell().subBox()->name(), "Sub");

  Cell().SetGuildSeasonReward("P17_30");
  EXPECT_EQ(Cell().i_spriteThumbnail->spriteName(), "item_thumbnail_17");
  EXPECT_FALSE(Cell().subBox()->activeSelf());
  // The cell never shows the sub box again by itself.
  Cell().SetGuildSeasonReward("G_1|G_2");
  EXPECT_FALSE(Cell().subBox()->activeSelf());
}

TEST_F(ArenaRewardItemTest, ClearEmptiesIconAndCountButNotTheName) {
  Cell().SetReward("GACHA_5_10");
  Cell().ClearReward();
  EXPECT_EQ(Cell().i_spriteThumbnail->spriteName(), "");
  EXPECT_EQ(Cell().i_labelCount->text(), "");
  // The old name stays until another SetReward replaces it.
  EXPECT_EQ(Cell().i_labelName->text(), "Hero summon");
}

}  // namespace
}  // namespace modestest
