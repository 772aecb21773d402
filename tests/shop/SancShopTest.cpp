// The Sanc ladder's shop page: the list handed by the ladder panel fills the pool (scroll above
// six, sold-out rows, a shorter list hiding the rest), the ladder coin count on each enabling,
// and a tile bought through its buy button.
#include "shop/ShopPopupFixture.h"

#include "shop/popup/SancShopDetail.h"

namespace shoptest {
namespace {

using engine::ui::Localization;
using shop::SancShopDetail;

class SancShopTest : public ShopPopupServerTest {
 protected:
  static SancShopDetail& Page() { return Shop().sancPage(); }
  static std::string List(int n, int soldOutId = 0) {
    std::string list = "[";
    for (int i = 1; i <= n; ++i)
      list += (i > 1 ? "," : "") + Row(i, "P101_" + std::to_string(i), "P53_" + std::to_string(10 * i),
                                       i == soldOutId ? 1 : 0, i == 1 ? 1 : 0);
    return list + "]";
  }
  void Open(const std::string& list) {
    lobby_ = &Lobby();
    Shop().SetSancShopList(Rows(list));
    Shop().ShowSancShop(&lobby_->gameObject(), "RefreshPlayerStatPanel");
    Frames(5);
  }
  CLobbyUIManager* lobby_ = nullptr;
};

TEST_F(SancShopTest, TheListFillsThePoolScrollsAboveSixAndAShorterListHidesTheRest) {
  CUserData::Instance().userInfoData.itemList.Set("P53", 0);
  Open(List(7, 3));
  EXPECT_EQ(Page().TilesOnShow().size(), 7u);
  EXPECT_TRUE(Page().scrollShown());
  EXPECT_TRUE(Page().i_scroll->enabled());
  EXPECT_FALSE(Page().TilesOnShow()[2]->GetStatus()) << "status 1 is sold out";
  EXPECT_TRUE(Page().TilesOnShow()[1]->GetStatus());
  EXPECT_EQ(Page().TilesOnShow()[0]->shopType(), shop::ShopType::SANC);
  EXPECT_TRUE(Page().TilesOnShow()[0]->m_bIsMulti);
  EXPECT_EQ(Page().i_labelCoinInfo->text(), "x0");

  Shop().SetSancShopList(Rows(List(6)));
  EXPECT_EQ(Page().TilesOnShow().size(), 6u);
  EXPECT_FALSE(Page().scrollShown());
  EXPECT_FALSE(Page().i_scroll->enabled());
  for (shop::ShopItem* t : Page().i_objItems)
    if (t->m_nProductId == 7) {
      EXPECT_FALSE(t->gameObject().activeInHierarchy());
    }

  // The coin count is read again each time the page is enabled.
  Shop().Hide();
  Frames(30);
  CUserData::Instance().userInfoData.itemList.Set("P53", 12);
  Shop().ShowSancShop(&lobby_->gameObject(), "RefreshPlayerStatPanel");
  Frames(5);
  EXPECT_EQ(Page().i_labelCoinInfo->text(), "x12");
}

TEST_F(SancShopTest, ABuyButtonBuysOneTileForLadderCoins) {
  CUserData::Instance().userInfoData.itemList.Set("P53", 100);
  world_->server().ScriptReply("sanc.buy.item.php", {.body = R"({"result":1})", .times = 1});
  Open(List(2));
  shop::ShopItem& tile = *Page().TilesOnShow()[1];
  ASSERT_TRUE(client_.Tap(tile.i_buttonBuy->gameObject(), 0));
  Frames(3);
  ASSERT_TRUE(PopupUI::IsVisible());
  ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
  ASSERT_TRUE(Until([&] { return !Sent("sanc.buy.item.php").empty(); }));
  EXPECT_TRUE(Has(Sent("sanc.buy.item.php")[0], "product_id=2&product_key=P101_2&product_value=1"));
  EXPECT_TRUE(Until([] { return LastToast() == Localization::Get("SUCCESS_BUY"); }));
}

}  // namespace
}  // namespace shoptest
