// The server-listed pages against the sandbox, through the tap path: the stamina page asks for
// its list on opening and a tile bought asks again; the mileage page's preview opens by its
// button and the back key closes it first; the event route's list reaches the page; a failed
// list closes the popup with a toast.
#include "shop/ShopPopupFixture.h"

#include <algorithm>

#include "engine/ui/Localization.h"
#include "shop/popup/EventShopDetail.h"
#include "shop/popup/MileageShopDetail.h"
#include "shop/popup/StaminaShopDetail.h"

namespace shoptest {
namespace {

using engine::ui::Localization;
using shop::ShopUI;

class ListedShopTapsTest : public ShopPopupServerTest {
 protected:
  void Script(const std::string& path, const std::string& body) {
    world_->server().ScriptReply(path, {.body = body, .times = 0});
  }
  void Confirm(const std::string& path) {
    ASSERT_TRUE(PopupUI::IsVisible());
    const std::size_t before = Sent(path).size();
    ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0) || client_.Tap("BASIC_OK", 0));
    EXPECT_TRUE(Until([&] { return Sent(path).size() > before; }));
    Frames(10);
  }
};

TEST_F(ListedShopTapsTest, AStaminaTileBoughtByItsButtonAsksForTheListAgain) {
  Script("shop.get.item.php",
         R"({"result":1,"shop_list":[{"PRODUCT_ID":103,"PRODUCT_KEY":103,"PRODUCT_VALUE":"STAMINA_2",)"
         R"("PRODUCT_PRICE":"G55","PRODUCT_LIMIT":0,"PRODUCT_BUY_MAX":0,"PRODUCT_CNT":0,"IS_MULTI":0}]})");
  Script("shop.buy.item.php", R"({"result":1})");
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowStaminaShop(&lobby.gameObject(), "SetPlayerStat", 1, 50);
  shop::StaminaShopDetail& page = Shop().staminaPage();
  ASSERT_TRUE(Until([&] { return page.i_objBody->activeSelf(); }));
  EXPECT_TRUE(page.i_objWarning->activeSelf()) << "the shortage the opener named";
  ASSERT_EQ(Sent("shop.get.item.php").size(), 1u);
  const auto tiles = page.TilesOnShow();
  ASSERT_EQ(tiles.size(), 1u);
  ASSERT_TRUE(client_.Tap(tiles[0]->i_buttonBuy->gameObject(), 0));
  Frames(3);
  Confirm("shop.buy.item.php");
  EXPECT_TRUE(Has(Sent("shop.buy.item.php").at(0), "product_id=103"));
  EXPECT_TRUE(Until([&] { return Sent("shop.get.item.php").size() == 2; }));
}

TEST_F(ListedShopTapsTest, AMileageTileBoughtByItsButtonAsksForTheListAgain) {
  Script("mileage.shop.php",
         R"({"result":1,"eno":7,"shop_list":[{"PRODUCT_ID":701,"PRODUCT_KEY":701,"PRODUCT_VALUE":"P21_5",)"
         R"("PRODUCT_PRICE":"P62_10","PRODUCT_LIMIT":0,"PRODUCT_BUY_MAX":0,"PRODUCT_CNT":0,"IS_MULTI":0}]})");
  Script("mileage.buy.item.php", R"({"result":1})");
  CUserData::Instance().userInfoData.itemList.Set("P62", 100);
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowMileageShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  shop::MileageShopDetail& page = Shop().mileagePage();
  ASSERT_TRUE(Until([&] { return !page.TilesOnShow().empty(); }));
  ASSERT_EQ(Sent("mileage.shop.php").size(), 1u);
  ASSERT_TRUE(client_.Tap(page.TilesOnShow()[0]->i_buttonBuy->gameObject(), 0));
  Frames(3);
  Confirm("mileage.buy.item.php");
  EXPECT_TRUE(Has(Sent("mileage.buy.item.php").at(0), "product_id=701"));
  EXPECT_TRUE(Until([&] { return Sent("mileage.shop.php").size() == 2; }));
}

// The mileage page shown with one, four and five products: the short page of up to four and the
// tall page both keep the title, the description and the coin count clear of the tiles, every
// tile on the background, and the tiles' first row just under the header (its next-list button
// and description), not below a band of empty page: the tiles go along with the body.
TEST_F(ListedShopTapsTest, AMileagePageOfOneToFourProductsKeepsItsHeaderClearOfItsTiles) {
  CUserData::Instance().userInfoData.itemList.Set("P62", 100);
  CLobbyUIManager& lobby = Lobby();
  for (int n : {1, 4, 5}) {
    SCOPED_TRACE(n);
    std::string list;
    for (int i = 0; i < n; ++i)
      list += std::string(i ? "," : "") + R"({"PRODUCT_ID":)" + std::to_string(701 + i) + R"(,"PRODUCT_KEY":)" +
              std::to_string(701 + i) +
              R"(,"PRODUCT_VALUE":"P21_5","PRODUCT_PRICE":"P62_10","PRODUCT_LIMIT":0,"PRODUCT_BUY_MAX":0,)"
              R"("PRODUCT_CNT":0,"IS_MULTI":0})";
    world_->server().ClearScript();
    Script("mileage.shop.php", R"({"result":1,"eno":7,"shop_list":[)" + list + R"(],"next_shop_list":[]})");
    Shop().ShowMileageShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
    shop::MileageShopDetail& page = Shop().mileagePage();
    ASSERT_TRUE(Until([&] { return static_cast<int>(page.TilesOnShow().size()) == n; }));
    Frames(3);
    EXPECT_EQ(page.i_labelCoinInfo->text(), "x100");
    ExpectPageLayout(page, *page.i_objBody, n >= 5 ? 520.0f : 400.0f, *page.i_spriteBG, n >= 5 ? 1100 : 830,
                     {page.i_labelCoinInfo, page.i_labelDesc});
    const engine::Transform* next = page.i_objBody->transform().Find("NextInfo");
    ASSERT_NE(next, nullptr);
    const float headerBottom = std::min(next->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect().y,
                                        page.i_labelDesc->WorldRect().y);
    float tilesTop = -1e9f;
    for (shop::ShopItem* t : page.TilesOnShow()) tilesTop = std::max(tilesTop, t->i_spriteBG->WorldRect().top());
    EXPECT_LT(headerBottom - tilesTop, 40.0f)
        << "the header ends at " << headerBottom << ", the tiles start at " << tilesTop;
    Shop().Hide();
    Frames(30);
  }
}

TEST_F(ListedShopTapsTest, TheMileagePreviewOpensByItsButtonAndTheBackKeyClosesItFirst) {
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowMileageShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  shop::MileageShopDetail& page = Shop().mileagePage();
  ASSERT_TRUE(Until([&] { return page.i_objBody->activeSelf(); }));
  EXPECT_EQ(page.GetEventId(), 7) << "the sandbox's mileage event";
  EXPECT_FALSE(page.TilesOnShow().empty());
  Frames(10);
  ASSERT_TRUE(client_.Tap(Localization::Get("MILEAGE_SHOP_NEXT"), 0));
  Frames(3);
  ASSERT_TRUE(page.nextInfoShown());
  EXPECT_TRUE(Shop().BackKeyStep());
  EXPECT_FALSE(page.nextInfoShown());
  EXPECT_TRUE(ShopUI::IsVisible());
}

TEST_F(ListedShopTapsTest, AFailedListToastsAndClosesThePopup) {
  Script("mileage.shop.php", R"({"result":2,"reason":"SERVERERROR_REDIS_CONNECT"})");
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowMileageShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  EXPECT_TRUE(Until([&] { return !ShopUI::IsVisible(); }));
  EXPECT_EQ(LastToast(), Localization::Get("ERROR_NOT_READY"));
}

}  // namespace
}  // namespace shoptest
