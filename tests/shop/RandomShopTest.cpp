// The random shop page against the sandbox, with scripted lists where a case needs one: the next
// refresh time in local time, the free and the paid refresh by the refresh button, a shorter list
// after a purchase, a refused purchase reloading the page and a refused list.
#include <algorithm>

#include "shop/ShopPopupFixture.h"

#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/time/WallClock.h"
#include "net/services/ServiceLog.h"
#include "shop/popup/RandomShopDetail.h"

namespace shoptest {
namespace {

using engine::ui::Localization;
using shop::RandomShopDetail;
using shop::ShopUI;

class RandomShopTest : public ShopPopupServerTest {
 protected:
  RandomShopTest() {
    // The sandbox's refresh hours and the label's words, as the game data has them.
    auto& zl = CGameManager::Instance().GameData().dicZLSetting;
    const int hours[] = {3, 9, 15, 21};
    for (int i = 0; i < 4; ++i) zl[engine::ui::Format("BLACK_MARKET{0}_TIME", i + 1)] = hours[i];
    previousLocale_ = Localization::locale();
    Localization::SetLocale("en");
    Localization::LoadCsv("en",
                          "RANDOM_SHOP_REFRESH_TIME,Next restock {0}\n"
                          "RANDOM_SHOP_REFRESH_DESC,Restock for {0} gems?\n");
  }
  ~RandomShopTest() override {
    engine::WallClock::Reset();
    Localization::LoadCsv("en", "");
    Localization::SetLocale(previousLocale_);
  }
  std::string previousLocale_;
  static RandomShopDetail& Page() { return Shop().randomPage(); }
  static std::vector<shop::ShopItem*> Shown() { return Page().TilesOnShow(); }
  static std::string List(const std::vector<std::string>& rows, int price = 20) {
    std::string body = R"({"result":1,"refresh_price":)" + std::to_string(price) + R"(,"random_shop_list":[)";
    for (std::size_t i = 0; i < rows.size(); ++i) body += (i ? "," : "") + rows[i];
    return body + "]}";
  }
  void Reply(const std::string& path, const std::string& body, int times = 1) {
    world_->server().ScriptReply(path, {.body = body, .times = times});
  }
  // The lobby up and the page opened through the popup's opener, its list answered.
  void Open() {
    CLobbyUIManager& lobby = Lobby();
    const std::size_t before = Sent("randomshop.get.list.php").size();
    Shop().ShowRandomShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
    ASSERT_TRUE(Until([&] { return Sent("randomshop.get.list.php").size() > before && !Shown().empty(); }));
    Frames(5);
  }
  static void FreeRefreshes(int n) { CUserData::Instance().userInfoData.vipInfo.nFreeBlackMarketRefresh = n; }
  static bool GemRefreshReported() {
    const auto calls = services::ServiceLog::Current().Of("offerwall");
    return std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
      return c.find("USE_GEM, REFRESH_BLACK_MARKET") != std::string::npos;
    });
  }
};

// The refresh hours are the sandbox table's 3, 9, 15 and 21 UTC; the label gives the next one
// strictly after the current hour in the device's zone, after the last one the first.
TEST_F(RandomShopTest, TheNextRefreshIsTheFollowingHourInLocalTime) {
  Open();
  struct Case {
    int utcHour;
    int utcMinute;
    int zoneSeconds;
    const char* shown;
  };
  const Case cases[] = {
      {3, 0, 0, "09:00"},                                // at a refresh hour the following one
      {8, 59, 0, "09:00"},         {21, 0, 0, "03:00"},  // after the last the first of the next day
      {23, 30, 0, "03:00"},        {1, 0, 0, "03:00"},  {4, 0, 5 * 3600 + 1800, "14:30"},  // +5:30: 9 UTC is 14:30
      {22, 0, 9 * 3600, "12:00"},                                                          // +9: 3 UTC is noon
      {10, 0, -5 * 3600, "10:00"},                                                         // -5: 15 UTC is 10:00
  };
  const double day = 1798502400.0;  // a midnight UTC
  for (const Case& c : cases) {
    engine::WallClock::SetDeviceTime(day + c.utcHour * 3600.0 + c.utcMinute * 60.0);
    engine::WallClock::SetZoneOffset(c.zoneSeconds);
    Page().SetRefreshTime();
    EXPECT_EQ(Page().i_labelRefreshTime->text(), std::string("Next restock ") + c.shown)
        << c.utcHour << ":" << c.utcMinute << " zone " << c.zoneSeconds;
  }
}

// A VIP-free refresh asks nothing and reports no gem spend; a paid one asks with the answer's
// price, sends the refresh on OK and reports one gem refresh.
TEST_F(RandomShopTest, TheRefreshButtonIsFreeForTheVipAndAsksOtherwise) {
  FreeRefreshes(1);
  Open();
  EXPECT_TRUE(Page().i_vipRefresh->shown());
  services::ServiceLog::Current().Clear();
  ASSERT_TRUE(client_.Tap(*Page().i_objRefresh, 0));
  ASSERT_TRUE(Until([&] { return Sent("randomshop.get.list.php").back().rfind("is_refresh=1&", 0) == 0; }));
  Frames(10);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_FALSE(GemRefreshReported());

  FreeRefreshes(0);
  Page().i_vipRefresh->Refresh();
  EXPECT_FALSE(Page().i_vipRefresh->shown());
  Reply("randomshop.get.list.php", List({Row(71, "P7_20", "G50")}, 35));
  Page().Refresh();  // the next paid refresh costs what this answer says
  ASSERT_TRUE(Until([] { return Page().m_nRefreshGem == 35; }));
  const std::size_t before = Sent("randomshop.get.list.php").size();
  ASSERT_TRUE(client_.Tap(*Page().i_objRefresh, 0));
  Frames(3);
  EXPECT_EQ(PopupText(), "Restock for 35 gems?");
  EXPECT_EQ(Sent("randomshop.get.list.php").size(), before) << "nothing is sent before the answer";
  ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
  ASSERT_TRUE(Until([&] { return Sent("randomshop.get.list.php").size() > before; }));
  EXPECT_EQ(Sent("randomshop.get.list.php").back().rfind("is_refresh=1&", 0), 0u);
  ASSERT_TRUE(Until([] { return GemRefreshReported(); }));
  EXPECT_FALSE(Page().m_isGemRefresh);
}

// Without the gems for a paid refresh the shortage is shown and nothing is asked or sent.
TEST_F(RandomShopTest, APaidRefreshWithoutTheGemsSendsNothing) {
  FreeRefreshes(0);
  Open();
  CUserData::Instance().userInfoData.nGems = 5;
  const std::size_t before = Sent("randomshop.get.list.php").size();
  ASSERT_TRUE(client_.Tap(*Page().i_objRefresh, 0));
  Frames(30);
  EXPECT_EQ(Sent("randomshop.get.list.php").size(), before);
  EXPECT_NE(PopupText(), engine::ui::Format(Localization::Get("RANDOM_SHOP_REFRESH_DESC"), Page().m_nRefreshGem));
}

// A purchase reloads the list; a shorter list hides the tiles it no longer fills, so no product
// of the old list can be bought under its stale id. A refused purchase with error code 2 reloads
// the page too.
TEST_F(RandomShopTest, AShorterListAfterAPurchaseHidesTheTilesItNoLongerFills) {
  Reply("randomshop.get.list.php",
        List({Row(11, "P7_20", "G30"), Row(12, "C5000", "G10"), Row(13, "STAMINA_1", "G40")}));
  Open();
  ASSERT_EQ(Shown().size(), 3u);
  Reply("randomshop.buy.item.php", R"({"result":1})");
  Reply("randomshop.get.list.php", List({Row(11, "P7_20", "G30", 1), Row(12, "C5000", "G10")}));
  ASSERT_TRUE(client_.Tap(Shown()[0]->i_buttonBuy->gameObject(), 0));
  Frames(3);
  const std::size_t lists = Sent("randomshop.get.list.php").size();
  ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
  ASSERT_TRUE(Until([&] { return Sent("randomshop.get.list.php").size() > lists && Shown().size() == 2; }));
  EXPECT_TRUE(Has(Sent("randomshop.buy.item.php").back(), "product_id=11&product_key=P7_20"));
  EXPECT_EQ(Sent("randomshop.get.list.php").back().rfind("is_refresh=0&", 0), 0u);
  for (shop::ShopItem* t : Page().i_objItems)
    if (t->m_nProductId == 13) {
      EXPECT_FALSE(t->gameObject().activeInHierarchy()) << "the stale product is hidden";
    }
  Frames(200);

  Reply("randomshop.buy.item.php", R"({"result":2,"errorcode":2,"reason":"SERVERERROR_SOLD_OUT"})");
  ASSERT_TRUE(client_.Tap(Shown()[1]->i_buttonBuy->gameObject(), 0));
  Frames(3);
  const std::size_t again = Sent("randomshop.get.list.php").size();
  ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
  EXPECT_TRUE(Until([&] { return Sent("randomshop.get.list.php").size() > again; }));
  EXPECT_TRUE(ShopUI::IsVisible());
}

// A refused list toasts its reason and leaves the page; the shop's connection failure closes
// the popup; an answer without its list is logged and toasts the unknown error.
TEST_F(RandomShopTest, ARefusedListToastsItsReasonAndTheConnectionFailureClosesThePopup) {
  Open();
  const std::size_t tiles = Shown().size();
  struct Case {
    const char* body;
    const char* toast;
    bool stillOpen;
  };
  const Case cases[] = {
      {R"({"result":2,"reason":"SERVERERROR_USERGEM"})", "SERVERERROR_USERGEM", true},
      {R"({"result":2})", "SERVERERROR_UNKNOWN", true},  // a refusal without its reason
      {R"({"result":1,"refresh_price":20})", "SERVERERROR_UNKNOWN", true},
      {R"({"result":2,"reason":"SERVERERROR_REDIS_CONNECT"})", "SERVERERROR_REDIS_CONNECT", false},
  };
  for (const Case& c : cases) {
    // A toast showing the same text shows no second time: the last case's closes first.
    ASSERT_TRUE(Until([] { return !ToastUI::IsVisible(); })) << c.body;
    ForgetToast();
    Reply("randomshop.get.list.php", c.body);
    Page().Show(true);
    EXPECT_TRUE(Until([&] { return LastToast() == Localization::Get(c.toast); })) << c.body;
    Frames(5);
    EXPECT_EQ(ShopUI::IsVisible(), c.stillOpen) << c.body;
    if (c.stillOpen) {
      EXPECT_EQ(Shown().size(), tiles) << c.body;
    }
  }
}

}  // namespace
}  // namespace shoptest
