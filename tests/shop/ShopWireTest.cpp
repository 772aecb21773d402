// The item shop as the rest of the lobby reaches it: the main screen's event shop opens
// the shop's event page with its lists while the main screen's other screens stay recorded, and
// a stamina shortage or a short stamina item opens the stamina page with its warning.
#include <functional>

#include "data/rules/CUtils.h"
#include "lobby/LobbyHooks.h"
#include "shop/ShopPopupFixture.h"
#include "shop/popup/EventShopDetail.h"
#include "shop/popup/StaminaShopDetail.h"

namespace shoptest {
namespace {

using shop::ShopUI;

TEST_F(ShopPopupTest, TheMainScreensEventShopOpensTheShopsEventPage) {
  CLobbyUIManager& lobby = Lobby();
  // What the main screen's event shop answer hands on.
  lobby::MainScreenRegistry& screens = LobbyHooks::Current().neighbours.MainScreens();
  const auto lists = net::lobby::ReadEventShopList(R"({"event_shop_limit":[],"event_shop_list":[{"id":1}]})");
  ASSERT_TRUE(lists) << lists.error();
  screens.ShowEventShop(*lists, 1001, &lobby.gameObject(), "SuccessConfirm");
  ASSERT_TRUE(ShopUI::IsVisible());
  EXPECT_TRUE(Shop().PageShown(ShopUI::Page::EVENT));
  EXPECT_EQ(Shop().okFunction(), "SuccessConfirm");
  // The event page took the answer's shop id with its list.
  EXPECT_EQ(Shop().eventPage().eventId(), 1001);
  Shop().Hide();

  // A screen nobody registered still reaches the recording stand-in.
  EXPECT_FALSE(screens.Has(lobby::MainScreen::GoblinShop));
  screens.Open(lobby::MainScreen::GoblinShop, nullptr, "");
  EXPECT_TRUE(screens.standIn->Called("Open GoblinShop"));
  EXPECT_FALSE(ShopUI::IsVisible());
}

TEST_F(ShopPopupTest, AStaminaShortageOpensTheStaminaPageWithItsWarning) {
  Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nCurrentStamina = 5;
  u.itemList.Set("P24", 1);
  struct Case {
    const char* name;
    std::function<bool()> check;
    int kind, amount;  // the warning the page shows
  };
  for (const Case& c :
       {Case{"stamina for a stage", [] { return CUtils::CheckStamina(12); }, 1, 12},
        Case{"stamina items for a price", [] { return CUtils::CheckBeforeBuy("P24_3", true); }, 2, 3}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.check());
    ASSERT_TRUE(ShopUI::IsVisible());
    EXPECT_TRUE(Shop().PageShown(ShopUI::Page::STAMINA));
    const shop::StaminaShopDetail& page = Shop().staminaPage();
    EXPECT_EQ(page.m_nType, c.kind);
    EXPECT_EQ(page.m_nCount, c.amount);
    EXPECT_TRUE(page.i_objWarning->activeSelf());
    Shop().Hide();
    Frames(2);
  }
  // Enough of both opens nothing.
  EXPECT_TRUE(CUtils::CheckStamina(5));
  EXPECT_TRUE(CUtils::CheckBeforeBuy("P24_1", true));
  EXPECT_FALSE(ShopUI::IsVisible());
}

}  // namespace
}  // namespace shoptest
