// The count picker on the virtual clock: sale and purchase openings, the buttons' limits, the
// held minus and plus through the input driver, the keys' id part, the option-card face and the
// sale confirmation through the common popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "gameui/widgets/ItemSellDetail.h"
#include "support/DrawnOver.h"
#include "support/HeadlessClient.h"

namespace {

class CountPickerTest : public ::testing::Test {
 protected:
  CountPickerTest() : client_({.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    engine::ui::Localization::LoadCsv("en",
                                      "ITEM_SELL_OWNED,Owned\nITEM_SELL_UNIT_PRICE,Price each\n"
                                      "ITEM_SELL_TOTAL,Total\nBASIC_MAX,MAX\nBASIC_LV,Lv\n");
    engine::ui::Localization::SetLocale("en");
    engine::GameObject* host = engine::GameObject::Create("ItemDetail");
    engine::ui::UICamera* camera = layerui::MakeCamera(host, 1.0f);
    picker_ = ItemSellDetail::Make(camera->gameObject());
    picker_->onSell = [this](int n) { sold_.push_back(n); };
    picker_->onBuy = [this](int n) { bought_.push_back(n); };
    Price("ITEM_PRICE_21", "C120");
    Price("ITEM_PRICE_J", "C300");
    Price("ITEM_PRICE_OP", "C900");
  }
  static void Price(const std::string& id, const std::string& price) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  static void Own(const std::string& key, int count) { CUserData::Instance().userInfoData.itemList.Set(key, count); }
  void Frames(int n) { client_.Steps(n, 1.0 / 60.0); }
  std::string Shown(engine::ui::Label* label) const { return label->text(); }
  bool Enabled(engine::ui::Button* b) const { return b->isEnabled(); }
  // Presses a button where a finger would and keeps it down.
  engine::Vec2 Press(const char* name) {
    const auto seen = engine::ui::FindOnScreen(name);
    EXPECT_TRUE(seen.has_value()) << name;
    const engine::Vec2 at = seen ? seen->centre() : engine::Vec2{};
    client_.driver().Press(at);
    return at;
  }

  testsupport::HeadlessClient client_;
  ItemSellDetail* picker_ = nullptr;
  std::vector<int> sold_, bought_;
};

// Selling 37 starts at 37 with plus and maximum off; minus held through the input steps by 1 at
// once and after 30, 45, 52 and 55 frames, then by 5 a frame; the release stops it.
TEST_F(CountPickerTest, AHeldMinusStepsFasterUntilReleased) {
  picker_->ShowSellDetail("P21", 37);
  Frames(2);
  EXPECT_EQ(picker_->count(), 37);
  EXPECT_FALSE(Enabled(picker_->i_buttonPlus));
  EXPECT_FALSE(Enabled(picker_->i_buttonMax));
  EXPECT_TRUE(Enabled(picker_->i_buttonMinus));
  EXPECT_EQ(Shown(picker_->i_labelPrice), "120");
  EXPECT_EQ(Shown(picker_->i_labelSellPrice), "4,440");
  EXPECT_EQ(Shown(picker_->i_labelCount), "37");

  const engine::Vec2 at = Press("Minus");
  Frames(1);
  EXPECT_EQ(picker_->count(), 36);
  const std::pair<int, int> steps[] = {{29, 36}, {1, 35}, {15, 34}, {7, 33}, {3, 32}, {1, 27}, {1, 22}, {1, 17}};
  for (const auto& [frames, count] : steps) {
    Frames(frames);
    EXPECT_EQ(picker_->count(), count) << "after " << frames << " more frames";
  }
  client_.driver().Release(at);
  Frames(1);
  Frames(30);
  EXPECT_EQ(picker_->count(), 17);
  EXPECT_EQ(Shown(picker_->i_labelSellCount), "17");
  EXPECT_EQ(Shown(picker_->i_labelSellPrice), "2,040");
  EXPECT_TRUE(Enabled(picker_->i_buttonPlus));
  ASSERT_TRUE(client_.Tap("Plus"));
  EXPECT_EQ(picker_->count(), 18);
  // Held on, minus stops at 1 and switches itself off.
  Press("Minus");
  Frames(120);
  EXPECT_EQ(picker_->count(), 1);
  EXPECT_FALSE(Enabled(picker_->i_buttonMinus));
}

// From the 56th frame a held button steps by 5 below a maximum of 501, by 10 from 501.
TEST_F(CountPickerTest, TheFastStepFollowsTheMaximum) {
  const std::tuple<int, int> cases[] = {{500, 5}, {501, 10}, {800, 10}, {37, 5}};
  for (const auto& [max, step] : cases) {
    SCOPED_TRACE(max);
    picker_->ShowSellDetail("P21", max);
    picker_->OnPressMinus();
    Frames(55);
    EXPECT_EQ(picker_->count(), max - 5);
    Frames(1);
    EXPECT_EQ(picker_->count(), max - 5 - step);
    picker_->OnRelease();
    picker_->OnPressPlus();
    EXPECT_EQ(picker_->count(), max - 4 - step);
    picker_->OnRelease();
  }
  // A single item: nothing to change.
  picker_->ShowSellDetail("P21", 1);
  EXPECT_FALSE(Enabled(picker_->i_buttonMinus));
  EXPECT_FALSE(Enabled(picker_->i_buttonPlus));
  EXPECT_FALSE(Enabled(picker_->i_buttonMax));
  EXPECT_TRUE(Enabled(picker_->i_buttonSell));
  // Nothing owned: nothing to sell.
  picker_->ShowSellDetail("P21", 0);
  EXPECT_FALSE(Enabled(picker_->i_buttonSell));
  picker_->ProcessSell();
  EXPECT_TRUE(sold_.empty());
}

// Buying item 7 at 50 with 1,000 of the currency allows 1 to 20 steps of 1,000; the buy button
// hands on count x step and closes the picker.
TEST_F(CountPickerTest, BuyingItemSevenCountsInThousands) {
  Own("P50", 1000);
  Own("P7", 3000);
  picker_->ShowBuyDetail("P7_2", "P50_50");
  Frames(2);
  EXPECT_EQ(picker_->itemId(), "P7");
  EXPECT_EQ(std::make_tuple(picker_->count(), picker_->maxCount(), picker_->countDelta(), picker_->price()),
            std::make_tuple(1, 20, 1000, 50));
  EXPECT_EQ(Shown(picker_->i_labelSellCount), "1000");
  EXPECT_EQ(Shown(picker_->i_labelCount), "3000");
  EXPECT_EQ(picker_->i_spritePriceIcon->spriteName(), picker_->i_spriteTotalPriceIcon->spriteName());
  EXPECT_FALSE(Enabled(picker_->i_buttonMinus));
  ASSERT_TRUE(client_.Tap("Max"));
  EXPECT_EQ(picker_->count(), 20);
  EXPECT_EQ(Shown(picker_->i_labelSellCount), "20000");
  EXPECT_EQ(Shown(picker_->i_labelSellPrice), "1,000");
  EXPECT_FALSE(Enabled(picker_->i_buttonPlus));
  ASSERT_TRUE(client_.Tap("Buy"));
  EXPECT_EQ(bought_, std::vector<int>{20000});
  EXPECT_FALSE(picker_->gameObject().activeSelf());
}

// The purchase shows how many the player owns of what it buys: pieces and items from the item
// list, option cards from the owned cards of their id.
TEST_F(CountPickerTest, APurchaseShowsTheOwnedCountOfItsKind) {
  Own("P50", 1000);
  Own("J201", 4);
  Own("P21", 6);
  Own("12320", 9);  // an item key that only looks like a card id
  CUserData::Instance().userInfoData.optionList.Set(12320, 2);
  const std::pair<const char*, const char*> cases[] = {
      {"J201_1", "4"}, {"P21_1", "6"}, {"O12320_1", "2"}, {"O45600_1", "0"}};
  for (const auto& [key, owned] : cases) {
    picker_->ShowBuyDetail(key, "P50_50");
    Frames(2);
    EXPECT_EQ(Shown(picker_->i_labelCount), owned) << key;
  }
}

// With less currency than one unit price nothing can be bought: buy, plus and maximum are off,
// the count stays 1 whatever is pressed, and a buy hands nothing on.
TEST_F(CountPickerTest, AMaximumBelowOneBuysNothing) {
  const std::pair<const char*, const char*> cases[] = {{"P50", "P21_50"}, {"J201", "P21_0"}};
  for (const auto& [key, price] : cases) {
    SCOPED_TRACE(key);
    Own("P21", 20);
    picker_->ShowBuyDetail(key, price);
    Frames(2);
    EXPECT_EQ(picker_->maxCount(), 0);
    EXPECT_EQ(picker_->count(), 1);
    EXPECT_FALSE(Enabled(picker_->i_buttonBuy));
    EXPECT_FALSE(Enabled(picker_->i_buttonPlus));
    EXPECT_FALSE(Enabled(picker_->i_buttonMax));
    picker_->OnPressMax();
    picker_->OnPressPlus();
    Frames(60);
    picker_->OnRelease();
    EXPECT_EQ(picker_->count(), 1);
    ASSERT_TRUE(client_.Tap("Buy"));
    EXPECT_TRUE(bought_.empty());
    EXPECT_TRUE(picker_->gameObject().activeSelf());
  }
}

// A key's id is the number after its letter and before any "_"; the sale's price row follows
// the letter.
TEST(CountPickerKeys, TheIdIsReadBeforeTheCountPart) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"O12320_7", 12320, "ITEM_PRICE_OP"}, {"P50", 50, "ITEM_PRICE_50"}, {"P50_3", 50, "ITEM_PRICE_50"},
      {"J201", 201, "ITEM_PRICE_J"},        {"P", 0, "ITEM_PRICE_"},      {"Pabc", 0, "ITEM_PRICE_abc"},
      {"P12x", 0, "ITEM_PRICE_12x"},        {"", 0, "ITEM_PRICE_"},
  };
  for (const auto& [key, id, row] : cases) {
    EXPECT_EQ(ItemSellDetail::KeyNumber(key), id) << key;
    EXPECT_EQ(ItemSellDetail::SalePriceRow(key), row) << key;
  }
  EXPECT_EQ(ItemSellDetail::KeyBase("P7_2"), "P7");
}

// Pieces and option cards show their own face and price row; a card key with a count part
// shows the card of the id before "_", with its stars, red from level 21.
TEST_F(CountPickerTest, PiecesAndCardsShowTheirFaces) {
  auto card = std::make_shared<OptionInfo>();
  card->nId = 12320;
  card->nRarity = 4;
  card->nLevel = 22;
  CGameManager::Instance().GameData().dicOptionData.Set(12320, card);
  picker_->ShowSellDetail("O12320_7", 3);
  Frames(2);
  EXPECT_EQ(picker_->price(), 900);
  EXPECT_TRUE(picker_->i_objOptionCard->activeSelf());
  EXPECT_FALSE(picker_->i_spriteIcon->gameObject().activeSelf());
  engine::Transform* item = picker_->i_objOptionCard->transform().Find("OptionItem");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->gameObject().activeSelf());
  engine::Transform* stars = item->Find("RarityIcon");
  std::string shown;
  for (int k = 1; k <= 6; ++k) {
    engine::GameObject& star = stars->Find(std::to_string(k))->gameObject();
    if (!star.activeSelf()) continue;
    shown += star.GetComponent<engine::ui::Sprite>()->spriteName() == "team_thumb_star_red" ? 'r' : 'g';
  }
  EXPECT_EQ(shown, "rrgg");

  picker_->ShowSellDetail("J201", 2);
  EXPECT_EQ(picker_->price(), 300);
  EXPECT_TRUE(picker_->i_spritePiece->gameObject().activeSelf());
  EXPECT_TRUE(picker_->i_spritePieceIcon->gameObject().activeSelf());
  EXPECT_FALSE(picker_->i_objOptionCard->activeSelf());
  // The hero's face lies on the opaque frame, uncovered.
  Frames(2);
  EXPECT_EQ(testsupport::DrawnOver(*picker_->i_spritePieceIcon), std::vector<std::string>{});
  // A card without its row shows the empty face.
  picker_->ShowSellDetail("O99999_1", 1);
  EXPECT_FALSE(picker_->i_objOptionCard->transform().Find("OptionItem")->gameObject().activeSelf());
  EXPECT_TRUE(picker_->i_objOptionCard->transform().Find("Empty")->gameObject().activeSelf());
}

// Sell asks first through the common popup; its OK hands the chosen count to the seller, and
// the close button hides the picker.
TEST_F(CountPickerTest, SellAsksAndItsOkHandsTheCountOn) {
  picker_->ShowSellDetail("P21", 12);
  Frames(2);
  picker_->OnPressMinus();
  picker_->OnRelease();
  ASSERT_TRUE(client_.Tap("Sell"));
  Frames(20);
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "SELL_CONFIRM");
  EXPECT_TRUE(sold_.empty());
  ASSERT_TRUE(client_.Tap("Ok"));
  Frames(20);
  EXPECT_EQ(sold_, std::vector<int>{11});
  ASSERT_TRUE(client_.Tap("Close"));
  EXPECT_FALSE(picker_->gameObject().activeSelf());
}

}  // namespace
