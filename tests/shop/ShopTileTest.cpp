// The product tile: price codes, product codes and their faces, titles, status and limits, and
// what its tap and buy button route where. Tables are filled by hand; no server.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/LayerFixture.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "shop/popup/ShopItem.h"
#include "support/GlobalState.h"
#include "support/Taps.h"

namespace {

using engine::GameObject;
using shop::ShopItem;
using shop::ShopType;

class ShopTileTest : public layertest::LayerTest {
 protected:
  ShopTileTest() {
    // There is a piece text for 10 draws but none for 20, so JGACHA_20 has to fall back on the
    // plain GACHA_PIECE title.
    engine::ui::Localization::LoadCsv("en",
                                      "ALERT,Notice\nRECOMMEND_OPTIONCARD,Recommended card pack\nMAIL_STAMINA,Stamina\n"
                                      "ITEM_TITLE_P7,Gold Key\nITEM_TITLE_P12,Skill Book\nTEXT_COIN,Coins\n"
                                      "GACHA_PIECE_10,10 piece draws\nGACHA_PIECE,Piece draw\n"
                                      "GACHA_PIECE_RARE_50,50 rare piece draws\nGACHA_PIECE_EVENT,Event piece draw\n"
                                      "EVENT_ITEM_GACHA_33,Ticket 33\n");
    engine::ui::Localization::SetLocale("en");
    holder_ = engine::GameObject::Create("Holder", &screen_->gameObject());
    tile_ = ShopItem::Make(*holder_, "Tile");
  }
  // The tests write to singletons that outlive the fixture (nMaxStamina, dicOptionData); without a
  // reset those values would carry over into the next test of the process. This body runs before
  // the LayerTest base is torn down.
  ~ShopTileTest() override { testsupport::ResetGlobalState(); }

  static std::string SpriteOf(engine::ui::Sprite* s) { return s ? s->spriteName() : std::string("-"); }

  engine::GameObject* holder_ = nullptr;
  ShopItem* tile_ = nullptr;
};

TEST_F(ShopTileTest, PriceCodesShowTheirAmountAndCurrency) {
  struct Case {
    const char* code;
    const char* amount;
    const char* icon;  // the currency sprite; null: the hero-piece thumbnail instead
  };
  // P7_20 splits into item 7, padded to two digits in the sprite name, and amount 20. An unknown
  // letter (X5) gives x0 and an empty sprite name, while Gabc keeps the gem and only its amount
  // drops to 0. Gabc follows J105_30 on purpose of order: it needs the piece face switched off and
  // the currency icon switched on again.
  for (const Case& c : {Case{"G300", "x300", "gem"}, Case{"C1500000", "x1,500,000", "coin"},
                        Case{"F10", "x10", "heart"}, Case{"P7_20", "x20", "item_thumbnail_07"}, Case{"X5", "x0", ""},
                        Case{"J105_30", "x30", nullptr}, Case{"Gabc", "x0", "gem"}}) {
    SCOPED_TRACE(c.code);
    tile_->SetPrice(c.code);
    EXPECT_EQ(tile_->i_labelPrice->text(), c.amount);
    // The piece face is shown and hidden by its parent object, so that is the object to check, not
    // the sprite's own.
    GameObject* pieceRoot = &tile_->i_spritePricePiece->gameObject().transform().parent()->gameObject();
    if (c.icon) {
      EXPECT_EQ(tile_->i_spritePriceIcon->spriteName(), c.icon);
      EXPECT_TRUE(tile_->i_spritePriceIcon->gameObject().activeSelf());
      EXPECT_EQ(tile_->i_spritePriceIcon->height(), ShopItem::kPriceIconHeight);
      EXPECT_FALSE(pieceRoot->activeSelf());
    } else {
      EXPECT_FALSE(tile_->i_spritePriceIcon->gameObject().activeSelf());
      EXPECT_TRUE(pieceRoot->activeSelf());
      EXPECT_FALSE(tile_->i_spritePricePiece->spriteName().empty());
    }
  }
  // The loop ended on Gabc, a gem price, hence false here. P17_30 then answers true although it is
  // written with the item letter P.
  EXPECT_TRUE(tile_->IsPricePiece() == false);
  tile_->SetPrice("P17_30");
  EXPECT_TRUE(tile_->IsPricePiece());
}

TEST_F(ShopTileTest, ProductCodesChooseKindTitleAndIcon) {
  // A stamina product is worth its number times the player's maximum: STAMINA_2 with 60 reads
  // "Stamina +120". The value must be set before SetIcon builds the title.
  CUserData::Instance().userInfoData.nMaxStamina = 60;
  struct Case {
    const char* code;
    ShopItem::ItemType kind;
    const char* name;
    const char* icon;  // null: not looked at
  };
  // A count adds a green suffix with grouped digits, as in C50000 to x50,000; P12 has no count and
  // so no suffix. JGACHA_20 falls back on the plain item_piece icon, where JGACHA_10 has one of
  // its own. EGACHA shares the kind RGACHA but has its own title and icon.
  for (const Case& c : {
           Case{"P7_50", ShopItem::ItemType::ITEM, "Gold Key\n[00ff00] x50[-]", "item_thumbnail_07"},
           Case{"P12", ShopItem::ItemType::ITEM, "Skill Book", "item_thumbnail_12"},
           Case{"OP_19", ShopItem::ItemType::OPTION_CARD, "Recommended card pack", "item_cardpack15"},
           Case{"OP", ShopItem::ItemType::OPTION_CARD, "Recommended card pack", "item_cardpack"},
           Case{"C50000", ShopItem::ItemType::COIN, "Coins\n[00ff00] x50,000[-]", "coin_set"},
           Case{"STAMINA_2", ShopItem::ItemType::STAMINA, "Stamina +120", "00_stam_icon"},
           Case{"JGACHA_10", ShopItem::ItemType::JGACHA, "10 piece draws", "item_piece_10"},
           Case{"JGACHA_20", ShopItem::ItemType::JGACHA, "Piece draw", "item_piece"},
           Case{"RGACHA_50", ShopItem::ItemType::RGACHA, "50 rare piece draws", "item_piece_rare_50"},
           Case{"EGACHA", ShopItem::ItemType::RGACHA, "Event piece draw", "item_piece_event"},
       }) {
    SCOPED_TRACE(c.code);
    tile_->SetIcon(c.code);
    EXPECT_EQ(tile_->itemType(), c.kind);
    EXPECT_EQ(tile_->i_labelName->text(), c.name);
    if (c.icon) {
      EXPECT_TRUE(tile_->i_spriteIcon->gameObject().activeSelf());
      EXPECT_EQ(tile_->i_spriteIcon->spriteName(), c.icon);
    }
    EXPECT_FALSE(tile_->IsHero());
  }
  // A ticket without its own icon keeps the icon it had; a code of no kind keeps kind and title.
  tile_->SetIcon("JGACHA_10");
  // JGACHA_10 just left a known sprite, so finding item_piece_10 afterwards proves that this call
  // changed the title alone.
  tile_->SetIcon("GACHA_33");
  EXPECT_EQ(tile_->i_labelName->text(), "Ticket 33");
  EXPECT_EQ(tile_->i_spriteIcon->spriteName(), "item_piece_10");
  // Nothing matches Z99, so the kind GACHA and the title seen below are still those of GACHA_33.
  tile_->SetIcon("Z99");
  EXPECT_EQ(tile_->itemType(), ShopItem::ItemType::GACHA);
  EXPECT_EQ(tile_->i_labelName->text(), "Ticket 33");
}

TEST_F(ShopTileTest, AnUpgradedCardShowsItsUpgradeStepsRed) {
  auto card = std::make_shared<OptionInfo>();
  card->nId = 110101;
  card->nRarity = 5;
  card->nLevel = 23;
  // The number in the code O110101 is this key, so the card has to be in the table before SetIcon
  // is called.
  CGameManager::Instance().GameData().dicOptionData.Set(card->nId, card);
  tile_->SetIcon("O110101");
  EXPECT_EQ(tile_->itemType(), ShopItem::ItemType::OPTION_CARD);
  // O and OP codes share the kind OPTION_CARD; isCardPack tells a single card from a pack.
  EXPECT_FALSE(tile_->isCardPack());
  EXPECT_TRUE(tile_->i_objOptionCard->activeSelf());
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    engine::ui::Sprite* star = tile_->i_spriteOptionCardRarity[i];
    // Rarity 5 lights five of the six stars, and at level 23 the first three of them are red. The
    // sixth is inactive, so its sprite is not looked at.
    EXPECT_EQ(star->gameObject().activeSelf(), i < 5);
    if (i < 5) {
      EXPECT_EQ(star->spriteName(), i < 3 ? "team_thumb_star_red" : "team_thumb_star_gold");
    }
  }
}

TEST_F(ShopTileTest, LimitsAndStatus) {
  struct Case {
    const char* name;
    int max, cur;
    const char* label;
    bool onSale;
  };
  // The label reads current over maximum, and the current count is what has been used: 3 of 3 is
  // sold out, 1 of 3 still sells. A maximum of 0 means no limit, so even a count of 5 leaves the
  // label empty and the tile on sale.
  for (const Case& c :
       {Case{"no limit", 0, 5, "", true}, Case{"used up", 3, 3, "(3/3)", false}, Case{"left", 3, 1, "(1/3)", true}}) {
    SCOPED_TRACE(c.name);
    // The "used up" row takes the tile off sale; starting each row on sale makes its result depend
    // on its own counts.
    tile_->SetStatus(true);
    tile_->SetRemainCount(c.max, c.cur);
    EXPECT_EQ(tile_->i_labelCount->text(), c.label);
    EXPECT_EQ(tile_->GetStatus(), c.onSale);
    EXPECT_EQ(tile_->i_labelSoldOut->gameObject().activeSelf(), !c.onSale);
    EXPECT_EQ(tile_->i_buttonBuy->isEnabled(), c.onSale);
    EXPECT_EQ(tile_->i_spriteBG->spriteName(), c.onSale ? "04_image_03_default" : "04_image_03_grey");
    EXPECT_FLOAT_EQ(tile_->i_objAlpha->alpha(), c.onSale ? 1.0f : 0.5f);
  }
  // A tile without a limit label ignores limits.
  tile_->SetStatus(true);
  // With the label in place, 1 of 1 would sell the tile out as 3 of 3 did. The label is not put
  // back, so this stays the last step.
  tile_->i_labelCount = nullptr;
  tile_->SetRemainCount(1, 1);
  EXPECT_TRUE(tile_->GetStatus());
}

// A sold-out tile fades its product's picture and says "sold out" where the price stood: the
// caption covers neither the name nor the picture (it stood over the icon before).
TEST_F(ShopTileTest, ASoldOutTileFadesItsPictureAndCaptionsThePriceRow) {
  for (const char* code : {"P7_2", "OP_19", "JGACHA_10"}) {
    SCOPED_TRACE(code);
    tile_->SetIcon(code);
    tile_->SetPrice("F10");
    tile_->SetStatus(false);
    Frames(2);
    engine::ui::Label* caption = tile_->i_labelSoldOut;
    // The overlap checks below mean something only while the caption is really shown, so an
    // inactive one stops the test here.
    ASSERT_TRUE(caption->gameObject().activeInHierarchy());
    const engine::render::Rect text = caption->TextRect();
    const auto apart = [&](const engine::render::Rect& r) {
      const engine::render::Rect both = text.Intersect(r);
      // Rectangles that merely touch count as apart, since their intersection has a width or
      // height of 0.
      return both.w <= 0 || both.h <= 0;
    };
    EXPECT_TRUE(apart(tile_->i_labelName->TextRect())) << "the caption covers the name";
    EXPECT_TRUE(apart(tile_->i_spriteIcon->WorldRect())) << "the caption covers the picture";
    EXPECT_TRUE(apart(tile_->i_buttonBuy->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect()))
        << "the caption covers the buy button";
    // The final alpha is read because the fade sits on i_objAlpha and has to reach both pictures
    // from there. Exactly 0.5 also rules out a fade applied twice, which would give 0.25.
    for (engine::ui::Widget* face : {static_cast<engine::ui::Widget*>(tile_->i_spriteIcon),
                                     static_cast<engine::ui::Widget*>(tile_->i_spritePieceIcon)})
      EXPECT_FLOAT_EQ(face->FinalAlpha(), 0.5f) << face->gameObject().name();
    tile_->SetStatus(true);
    EXPECT_FLOAT_EQ(tile_->i_spriteIcon->FinalAlpha(), 1.0f);
  }
}

TEST_F(ShopTileTest, ATapOpensTheProductsDetailThroughTheTapPath) {
  auto& screens = *LobbyHooks::Current().neighbours.heroCellStandIn;
  struct Case {
    const char* code;
    const char* call;  // null: nothing opens
  };
  // Only the product number is handed on: P7_50 opens item 7 and drops the 50. OP_19 opens nothing
  // although it shares its kind with O110101.
  for (const Case& c :
       {Case{"P7_50", "ItemDetailUI.ShowMode 7 0"}, Case{"O110101", "ItemDetailUI.ShowCardInfo 110101 0"},
        Case{"OP_19", nullptr}, Case{"C100", nullptr}, Case{"STAMINA_1", nullptr}}) {
    SCOPED_TRACE(c.code);
    // The recorder keeps adding calls, so it is emptied first; otherwise the rows that open
    // nothing would see the call of an earlier row.
    screens.calls.clear();
    tile_->SetIcon(c.code);
    Frames(2);
    // The tap must succeed in the null rows too, so that an empty call list there does not come
    // from a missed tap.
    EXPECT_TRUE(testsupport::TapAt(
        driver(), testsupport::PlaceOfTap(tile_->gameObject().transform().Find("Info")->gameObject())));
    Frames(2);
    if (c.call) EXPECT_EQ(screens.calls, (std::vector<std::string>{c.call}));
    else EXPECT_TRUE(screens.calls.empty());
  }
}

TEST_F(ShopTileTest, PerModeSettersSetTheShopKind) {
  tile_->SetArenaItem("P7", 17);
  EXPECT_EQ(tile_->shopType(), ShopType::ARENA);
  // The product stays P7, so the second argument alone picks the kind. It is no simple threshold:
  // 5 and 61 both give SKY_ARENA, while 17 between them gives ARENA.
  tile_->SetArenaItem("P7", 61);
  EXPECT_EQ(tile_->shopType(), ShopType::SKY_ARENA);
  tile_->SetArenaItem("P7", 5);
  EXPECT_EQ(tile_->shopType(), ShopType::SKY_ARENA);
  tile_->SetStaminaItem("STAMINA_1");
  EXPECT_EQ(tile_->shopType(), ShopType::STAMINA);
}

}  // namespace
