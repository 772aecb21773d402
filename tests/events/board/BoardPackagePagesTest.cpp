// The benefits board's package banners against the sandbox: each opens the gem shop's package
// page on its own package (its own tile and title, not another package's), tapped on the board
// or handed to the board's tap handler, and the back key returns to the open board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "shop/gem/GemShopUI.h"
#include "shop/packages/PackageShopDetail.h"
#include "shop/packages/ShopPackageItem.h"

using tavrik::BonusBenefitPopup;
using tavrik::BonusBenefitPopupItem;
using Types = BonusBenefitPopupItem::Types;

namespace {

class BoardPackagePages : public boardtest::BoardTest {
 protected:
  BoardPackagePages() : BoardTest(true) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 2102;
    u.strLoginToken = "sandbox-token-2102";
    u.nWorldId = 1;
  }

  // Opens the board as the main screen's button does and waits for the sandbox's banners.
  BonusBenefitPopup* OpenBoard() {
    PopupUI::Instance().ShowBonusBenefitPopup();
    if (!RunUntil([] {
          auto* b = Shown<BonusBenefitPopup>();
          return b && !b->items().empty();
        }))
      return nullptr;
    client_.Frames(3);
    return Shown<BonusBenefitPopup>();
  }
  static BonusBenefitPopupItem* Item(BonusBenefitPopup& board, Types type) {
    for (BonusBenefitPopupItem* item : board.items())
      if (item->itemData().type == type) return item;
    return nullptr;
  }
  // The package page's tiles once the shop shows it with at least one.
  std::vector<shop::ShopPackageItem*> PageTiles() {
    std::vector<shop::ShopPackageItem*> tiles;
    RunUntil([&] {
      if (!shop::GemShopUI::HasInstance() || !shop::GemShopUI::IsVisible()) return false;
      shop::PackageShopDetail* page = shop::GemShopUI::Instance().packageDetail();
      if (!page || !page->gameObject().activeInHierarchy()) return false;
      tiles = page->Tiles();
      return !tiles.empty();
    });
    return tiles;
  }
  // The page shows exactly that package, titled by its own name (when it has one without the
  // store's price table) and on sale.
  shop::ShopPackageItem* ExpectPageOf(const char* pkey, const char* title) {
    const auto tiles = PageTiles();
    EXPECT_EQ(tiles.size(), 1u) << pkey;
    if (tiles.size() != 1) return nullptr;
    EXPECT_EQ(tiles[0]->gameObject().name(), pkey);
    if (title) {
      EXPECT_EQ(tiles[0]->i_labelDesc->text().rfind(title, 0), 0u) << pkey << ": " << tiles[0]->i_labelDesc->text();
    }
    EXPECT_TRUE(tiles[0]->i_buttonBuy->isEnabled()) << pkey;
    EXPECT_NE(Toast(), engine::ui::Localization::Get("ERROR_NOT_READY")) << pkey;
    return tiles[0];
  }
  // The back key closes the shop alone; the board stays open under it.
  void ExpectBackToBoard(const char* pkey) {
    client_.driver().BackKey();
    client_.Frames(4);
    EXPECT_FALSE(shop::GemShopUI::IsVisible()) << pkey;
    EXPECT_TRUE(PopupUI::IsVisible()) << pkey;
    EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::OPENED) << pkey;
  }
};

TEST_F(BoardPackagePages, ATappedPackageBannerOpensItsOwnPackageAndTheBackKeyReturnsToTheBoard) {
  Enter();
  BonusBenefitPopup* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  BonusBenefitPopupItem* golden = Item(*board, Types::PACK_GOLDEN);
  ASSERT_NE(golden, nullptr);
  ASSERT_TRUE(client_.Tap(golden->button->gameObject()));
  shop::ShopPackageItem* tile = ExpectPageOf("GEM_99", "Golden Package");
  ASSERT_NE(tile, nullptr);
  // The buy asks the gem shop's buy road for that package's own key (the face taken out again,
  // so the stand-in records the purchase instead of the store starting it).
  LobbyHooks::Current().neighbours.gemShop = nullptr;
  auto& recorded = LobbyHooks::Current().neighbours.standIn->calls;
  const std::size_t before = recorded.size();
  ASSERT_TRUE(client_.Tap(tile->i_buttonBuy->gameObject()));
  client_.Frames(2);
  ASSERT_GT(recorded.size(), before);
  EXPECT_EQ(recorded.back(), "GemShopUI.BuyItem GEM_99");
  ExpectBackToBoard("GEM_99");
}

TEST_F(BoardPackagePages, EveryPackageBannerOfTheSampleOpensItsOwnPackage) {
  struct Case {
    Types type;
    const char* pkey;
    const char* title;
  };
  const Case cases[] = {
      {Types::PACK_GOLDEN, "GEM_99", "Golden Package"},
      {Types::PACK_GREENLEAF, "GEM_93", "Green Leaf Package"},
      {Types::PACK_MOON_BLESSING, "GEM_82", "Moon Blessing Package"},
      {Types::PACK_LUCKY, "GEM_61", "Lucky Package"},
      {Types::PACK_SPRING_PICNIC, "GEM_92", "Spring Picnic Package"},
      {Types::PACK_PRE_XMAS, "GEM_83", "Pre-Christmas Package"},
      {Types::PACK_XMAS, "GEM_84", "Christmas Package"},
      {Types::PACK_DAILY, "GEM_60", "Daily Plus"},
      // The starter package's line is priced from the store's table.
      {Types::PACK_STARTUP, "GEM_08", nullptr},
      // The three level packages read the names of their banners.
      {Types::PACK_EXPERT, "GEM_22", "Expert Package:"},
      {Types::PACK_MASTER, "GEM_33", "Master Package:"},
      {Types::PACK_CONQUEROR, "GEM_96", "Conqueror Package:"},
      {Types::PACK_ANNIVERSARY, "GEM_67", "Anniversary Package"},
      {Types::PACK_BLUE_SKY, "GEM_97", "Blue Sky Package"},
  };
  Enter();
  BonusBenefitPopup* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pkey);
    BonusBenefitPopupItem* item = Item(*board, c.type);
    ASSERT_NE(item, nullptr);
    board->Handle_DidClickItem(item->itemData());
    ASSERT_NE(ExpectPageOf(c.pkey, c.title), nullptr);
    ExpectBackToBoard(c.pkey);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
