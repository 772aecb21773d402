// The server-listed pages of the item-shop popup (stamina, event, mileage) with lists handed in
// by hand: limits and the stamina page's once-only products, the shortage banner, the event
// page's layout by its number of products, its currency or description, its purchase counts by
// product id and a long list, and the mileage page's preview and time line.
#include <gtest/gtest.h>

#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroThumbScript.h"
#include "shop/ShopPopupFixture.h"
#include "shop/popup/EventShopDetail.h"
#include "shop/popup/ListedShopFill.h"
#include "shop/popup/MileageShopDetail.h"
#include "shop/popup/StaminaShopDetail.h"

namespace shoptest {
namespace {

using engine::ui::Format;
using engine::ui::Localization;
using shop::ShopUI;

// A product row with its limit fields.
std::string Listed(int id, const std::string& code, const std::string& price, int limited = 0, int max = 0,
                   int cnt = 0) {
  // PRODUCT_KEY repeats the id, and the limit fields default to zero, which makes a product
  // without a limit. The code and price go into the JSON unescaped, so they must hold no quotes or
  // backslashes.
  return "{\"PRODUCT_ID\":" + std::to_string(id) + ",\"PRODUCT_KEY\":" + std::to_string(id) + ",\"PRODUCT_VALUE\":\"" +
         code + "\",\"PRODUCT_PRICE\":\"" + price + "\",\"PRODUCT_LIMIT\":" + std::to_string(limited) +
         ",\"PRODUCT_BUY_MAX\":" + std::to_string(max) + ",\"PRODUCT_CNT\":" + std::to_string(cnt) + ",\"IS_MULTI\":0}";
}
// Builds n unlimited rows that differ only in their id, running up from firstId: ListOf(3) holds
// ids 1, 2 and 3. With n at zero the result is still a valid empty array.
std::string ListOf(int n, int firstId = 1) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + Listed(firstId + i, "P21_5", "P63_5");
  return s + "]";
}

class ListedShopPagesTest : public ShopPopupTest {
 protected:
  // Two tests pin the device clock. Resetting it here rather than at their end also covers a test
  // that an ASSERT stops early, so the pinned time does not leak into the next test.
  ~ListedShopPagesTest() override { engine::WallClock::Reset(); }
  // Fills the event page before opening it over the lobby, then runs three frames so that checks
  // read a page that has been through its updates. Tests that only need the filled tiles call
  // SetItemList directly and open nothing.
  shop::EventShopDetail& EventPage(const std::string& limits, const std::string& list, int eventId) {
    CLobbyUIManager& lobby = Lobby();
    Shop().SetEventShopList(Limits(limits), ListedRows(list), eventId);
    Shop().ShowEventShop(&lobby.gameObject(), "SuccessConfirm");
    Frames(3);
    return Shop().eventPage();
  }
  // Looks through the shown tiles only and gives null when none carries the id. Callers use the
  // result unchecked, so they must ask for an id from the list they have just put in.
  static shop::ShopItem* TileOf(shop::ShopDetail& page, int productId) {
    for (shop::ShopItem* t : page.TilesOnShow())
      if (t->m_nProductId == productId) return t;
    return nullptr;
  }
};

// The three rows cover the cases in turn: limited and not yet bought (count 0 of 1), limited and
// bought (1 of 1), and unlimited, which shows no limit text and stays on sale.
TEST_F(ListedShopPagesTest, StaminaLimitedProductsSellOnceAndShowSoldOutWhenBought) {
  CUserData::Instance().userInfoData.nCurrentStamina = 12;
  CUserData::Instance().userInfoData.itemList.Set("P24", 4);
  shop::StaminaShopDetail& page = Shop().staminaPage();
  // The stamina page takes the server's whole answer as text, with its result and shop_list, where
  // the event page is handed limits and rows already parsed.
  page.SetItemList(R"({"result":1,"shop_list":[)" + Listed(101, "STAMINA_1", "G30", 1, 1, 0) + "," +
                   Listed(102, "P24_5", "G40", 1, 1, 1) + "," + Listed(103, "STAMINA_2", "G55") + "]}");
  const auto tiles = page.TilesOnShow();
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0]->i_labelCount->text(), Localization::Get("STAMINA_SHOP_ONCE"));
  EXPECT_TRUE(tiles[0]->GetStatus());
  EXPECT_EQ(tiles[1]->i_labelCount->text(), Localization::Get("STAMINA_SHOP_ONCE"));
  EXPECT_FALSE(tiles[1]->GetStatus()) << "a once-only product bought shows sold out";
  EXPECT_EQ(tiles[2]->i_labelCount->text(), "");
  EXPECT_EQ(tiles[2]->shopType(), shop::ShopType::STAMINA);
  // The two description lines carry the holdings set at the top: 12 stamina and 4 of P24.
  EXPECT_EQ(page.i_labelDesc->text(), Format("{0} 12\n{1} 4", Localization::Get("STAMINA_SHOP_DESC_1"),
                                             Localization::Get("STAMINA_SHOP_DESC_2")));
  EXPECT_TRUE(page.i_objBody->activeSelf());
}

// A list longer than the page's tiles fills every tile and leaves the rest out.
TEST_F(ListedShopPagesTest, AStaminaListLongerThanThePageFillsEveryTile) {
  shop::StaminaShopDetail& page = Shop().staminaPage();
  std::string list;
  // The inclusive bound makes kPool + 1 rows, one more than the page has tiles, so the last row is
  // the one left out.
  for (int i = 0; i <= shop::ShopDetail::kPool; ++i) list += (i ? "," : "") + Listed(200 + i, "STAMINA_1", "G30", 1, 1);
  page.SetItemList(R"({"result":1,"shop_list":[)" + list + "]}");
  const auto tiles = page.TilesOnShow();
  ASSERT_EQ(tiles.size(), static_cast<std::size_t>(shop::ShopDetail::kPool));
  for (shop::ShopItem* t : tiles) EXPECT_EQ(t->i_labelCount->text(), Localization::Get("STAMINA_SHOP_ONCE"));
}

// HideWarning does not simply hide: it compares the present holdings with the need given to
// SetWarning, and the banner goes only when they cover it.
TEST_F(ListedShopPagesTest, TheShortageBannerNamesTheShortfallAndGoesOnceItIsMet) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nCurrentStamina = 2;
  u.itemList.Set("P24", 1);
  shop::StaminaShopDetail& page = Shop().staminaPage();
  page.SetWarning(1, 5);
  EXPECT_EQ(page.i_labelWarning->text(), Format(Localization::Get("ERROR_STAMINA"), 2, 5));
  page.HideWarning();
  EXPECT_TRUE(page.i_objWarning->activeSelf()) << "still short: the banner stays";
  // Holding exactly the needed amount counts as enough: 5 of 5 clears the banner.
  u.nCurrentStamina = 5;
  page.HideWarning();
  EXPECT_FALSE(page.i_objWarning->activeSelf());

  // Kind 2 is about the item P24 where kind 1 is about stamina. With 1 held and 3 needed, the text
  // gives the shortfall 3 - 1 = 2, then the held 1 and the needed 3.
  page.SetWarning(2, 3);
  EXPECT_EQ(page.i_labelWarning->text(),
            Format(Localization::Get("ERROR_ITEM_DESC"), Localization::Get("ITEM_TITLE_P24"), 2, 1, 3));
  u.itemList.Set("P24", 3);
  page.HideWarning();
  EXPECT_FALSE(page.i_objWarning->activeSelf());
}

TEST_F(ListedShopPagesTest, TheEventPageIsTallFromFiveProductsAndScrollsFromSeven) {
  struct Case {
    int n;
    float y;
    int height;
    bool scroll;
  };
  // The cases stand on both sides of each step: from 4 to 5 products the body's position and the
  // background's height change, and from 6 to 7 only the scrolling does.
  for (const Case& c :
       {Case{4, 400, 780, false}, Case{5, 520, 1050, false}, Case{6, 520, 1050, false}, Case{7, 520, 1050, true}}) {
    SCOPED_TRACE(c.n);
    shop::EventShopDetail& page = Shop().eventPage();
    page.SetItemList(Limits("[]"), ListedRows(ListOf(c.n)), 63);
    EXPECT_EQ(static_cast<int>(page.TilesOnShow().size()), c.n);
    EXPECT_FLOAT_EQ(page.i_objBody->transform().localPosition().y, c.y);
    EXPECT_EQ(page.i_spriteBG->height(), c.height);
    EXPECT_EQ(page.scrollShown(), c.scroll);
    EXPECT_EQ(page.i_scroll->enabled(), c.scroll);
  }
}

// An event page of one to four products is the short page (body lower, background shorter) and
// its tiles go down with its body: the title and the coin count stay clear of them and every
// tile lies on the background, as on the tall page of five.
TEST_F(ListedShopPagesTest, AShortPageKeepsItsTitleAndCoinCountClearOfItsTiles) {
  CUserData::Instance().userInfoData.itemList.Set("P63", 40);
  // One and four are the ends of the short page's range, and five is the first tall page, checked
  // by the same layout rules.
  for (int n : {1, 4, 5}) {
    SCOPED_TRACE(n);
    shop::EventShopDetail& page = EventPage("[]", ListOf(n), 63);
    ASSERT_EQ(static_cast<int>(page.TilesOnShow().size()), n);
    EXPECT_EQ(page.i_labelCoinInfo->text(), "x40");
    ExpectPageLayout(page, *page.i_objBody, n >= 5 ? 520.0f : 400.0f, *page.i_spriteBG, n >= 5 ? 1050 : 780,
                     {page.i_labelCoinInfo, page.i_spriteCoin});
    // Each round closes the popup and runs 30 frames before EventPage opens it again with the next
    // list.
    Shop().Hide();
    Frames(30);
  }
}

TEST_F(ListedShopPagesTest, AnEventAbove1000ShowsItsDescriptionAndOneUpTo1000ItsCurrency) {
  CUserData::Instance().userInfoData.itemList.Set("P63", 17);
  shop::EventShopDetail& page = EventPage("[]", ListOf(2), 63);
  EXPECT_TRUE(page.i_objCoin->activeSelf());
  EXPECT_FALSE(page.i_objDesc->activeSelf());
  EXPECT_EQ(page.i_labelCoinInfo->text(), "x17");
  Shop().Hide();
  Frames(30);
  // 1001 is the lowest id on the description side. The list is the same as before, so the event id
  // alone makes the difference.
  shop::EventShopDetail& other = EventPage("[]", ListOf(2), 1001);
  EXPECT_FALSE(other.i_objCoin->activeSelf());
  EXPECT_TRUE(other.i_objDesc->activeSelf());
}

TEST_F(ListedShopPagesTest, PurchaseCountsReachTheTileOfTheirProductIdNotTheTileAtThatPosition) {
  shop::EventShopDetail& page = Shop().eventPage();
  // The ids stand in the order 3, 1, 2, 9 so that id and position disagree. Were counts placed by
  // position, counting from one, the two purchases of id 1 would land on product 3 and the single
  // one of id 3 on product 2.
  page.SetItemList(Limits(R"([{"SHOP_ID":3,"CNT":0}])"),
                   ListedRows("[" + Listed(3, "P21_10", "P63_5", 1, 3) + "," + Listed(1, "J671_5", "P63_10", 1, 2) +
                              "," + Listed(2, "P44_1", "P63_3", 1, 1) + "," + Listed(9, "C5000", "P63_2") + "]"),
                   63);
  EXPECT_EQ(TileOf(page, 1)->i_labelCount->text(), "(0/2)") << "a limit the list does not name has no purchases";
  // A refresh changes the counts without a new product list. Product 1 reaches its limit at 2 of 2
  // and stops selling, while product 3 at 1 of 3 stays on sale. Id 40 has no tile here.
  page.RefreshLimitInfo(Limits(R"([{"SHOP_ID":1,"CNT":2},{"SHOP_ID":3,"CNT":1},{"SHOP_ID":40,"CNT":1}])"));
  EXPECT_EQ(TileOf(page, 1)->i_labelCount->text(), "(2/2)");
  EXPECT_FALSE(TileOf(page, 1)->GetStatus());
  EXPECT_EQ(TileOf(page, 3)->i_labelCount->text(), "(1/3)");
  EXPECT_TRUE(TileOf(page, 3)->GetStatus());
  EXPECT_EQ(TileOf(page, 2)->i_labelCount->text(), "(0/1)") << "the tile at position 1 is not touched";
  EXPECT_TRUE(TileOf(page, 2)->GetStatus());
  EXPECT_EQ(page.m_dicItemLimit.at(40), 1) << "a count without its tile is kept";
}

TEST_F(ListedShopPagesTest, AnEventPageOfSixtyProductsShowsEveryTile) {
  shop::EventShopDetail& page = Shop().eventPage();
  // Ids start at 100, so the sixtieth tile must carry 100 + 59 = 159; its id shows that the end of
  // the list was really filled in, not just counted.
  page.SetItemList(Limits("[]"), ListedRows(ListOf(60, 100)), 63);
  const auto tiles = page.TilesOnShow();
  ASSERT_EQ(tiles.size(), 60u);
  EXPECT_EQ(tiles.back()->m_nProductId, 159);
  page.SetItemList(Limits("[]"), ListedRows(ListOf(3)), 63);
  EXPECT_EQ(page.TilesOnShow().size(), 3u) << "a shorter list hides the tiles past it";
}

TEST_F(ListedShopPagesTest, PreviewDaysCountToTheirHourInTheServersZone) {
  // 2026-12-28 00:00 UTC is 09:00 of the 28th in UTC+9.
  engine::WallClock::SetDeviceTime(1798416000.0);
  // With no time gap, the expected seconds follow from the pinned device time alone.
  CUserData::Instance().userInfoData.nTimeGap = 0;
  struct Case {
    const char* day;
    long long seconds;
  };
  // From 09:00 on the 28th, 10:00 is one hour off, midnight of the 29th 15 hours, and midnight of
  // the 31st 2 × 24 + 15 = 63 hours. Hour 24 reads as hour 0 of the same day, so it lies nine
  // hours back, not 15 ahead.
  for (const Case& c : {Case{"2026122810", 3600}, Case{"2026122900", 15 * 3600}, Case{"2026122824", -9 * 3600},
                        Case{"2026123100", 63 * 3600}}) {
    SCOPED_TRACE(c.day);
    long long left = 0;
    // An hour already past still succeeds and gives negative seconds; false is kept for text that
    // cannot be read.
    ASSERT_TRUE(shop::SecondsToServerHour(c.day, left));
    EXPECT_EQ(left, c.seconds);
  }
  long long left = 0;
  // Refused are a day without its two hour digits and a text of the right length with a letter in
  // it.
  EXPECT_FALSE(shop::SecondsToServerHour("20261228", left));
  EXPECT_FALSE(shop::SecondsToServerHour("2026122x10", left));
}

TEST_F(ListedShopPagesTest, MileagePreviewSlotsHideBeyondTheListAndAnEmptyListLeavesTheTimeLineOut) {
  engine::WallClock::SetDeviceTime(1798416000.0);
  CUserData::Instance().userInfoData.nTimeGap = 0;
  shop::MileageShopDetail& page = Shop().mileagePage();
  // One preview day with two heroes fills the first of the three preview slots, and two thumbs
  // within it.
  page.SetItemList(R"({"result":1,"eno":7,"shop_list":[)" + Listed(701, "J671_10", "P62_100") +
                   R"(],"next_shop_list":[{"NEXT_DAY":"2026122900","NEXT_HEROES":["H101","H671"]}]})");
  EXPECT_EQ(page.GetEventId(), 7);
  ASSERT_EQ(page.i_mileageShopHeroes.size(), 3u);
  EXPECT_TRUE(page.i_mileageShopHeroes[0]->gameObject().activeSelf());
  EXPECT_FALSE(page.i_mileageShopHeroes[1]->gameObject().activeSelf());
  const auto& thumbs = page.i_mileageShopHeroes[0]->i_scriptTeamHeroThumb;
  EXPECT_TRUE(thumbs[0]->i_objBody->activeSelf());
  EXPECT_FALSE(thumbs[2]->i_objBody->activeSelf()) << "a slot without a hero is blank";
  // The time left runs from the pinned 09:00 on the 28th to hour 00 of the 29th, which is 15
  // hours.
  EXPECT_EQ(page.i_labelDesc->text(), Localization::Get("MILEAGE_SHOP_DESC_2") + "\n" +
                                          Format(Localization::Get("RANDOM_SHOP_REFRESH_TIME"),
                                                 Format(Localization::Get("MESSAGE_REMAIN_TIME"),
                                                        CTimerManager::GetVeryShortTimeString(15 * 3600))));

  // Filling the same page again with empty lists must undo the first fill: the time line drops out
  // of the description and the slot shown before is hidden.
  page.SetItemList(R"({"result":1,"eno":7,"shop_list":[],"next_shop_list":[]})");
  EXPECT_EQ(page.i_labelDesc->text(), Localization::Get("MILEAGE_SHOP_DESC_2"));
  EXPECT_FALSE(page.i_mileageShopHeroes[0]->gameObject().activeSelf());
}

}  // namespace
}  // namespace shoptest
