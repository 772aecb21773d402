// The mini shops: each mode's lines, the inventory shop's second button and back key opening
// TEAM, the back key's wait and the tutorial's hold on it, the coin shortage's first button opening the coin shop by
// tap, and a stamina purchase short of its gems turning into the gem mini shop with nothing sent.
#include <gtest/gtest.h>

#include <algorithm>

#include "SideShopFixture.h"
#include "core/base/CoreHooks.h"
#include "engine/ui/Finder.h"
#include "gameui/popups/PopupRules.h"

namespace {

using shop::MiniShopDetail;
using shoptest::SideShopTest;

class MiniShopTest : public SideShopTest {};

TEST_F(MiniShopTest, EachModeShowsItsAmountsAndButtons) {
  Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGems = 120;
  u.nCoins = 900;
  const struct {
    MiniShopMode mode;
    int need;
    const char* summary;
    const char* desc;
    bool priceLine;
  } cases[] = {
      {MiniShopMode::INVENTORY, 30, "[FF0000]30[-] / 30", "Your hero inventory is full (30 of 30).", true},
      {MiniShopMode::STAMINA, 35, "[FF0000]30[-] / 40", "Not enough stamina: you have 30 of 35.", true},
      {MiniShopMode::GEMS, 300, "[FF0000]300[-] / 120", "Not enough gems: you have 120 of 300.", false},
      {MiniShopMode::COINS, 5000, "[FF0000]5000[-] / 900", "Not enough coins: you have 900 of 5000.", false},
  };
  for (const auto& k : cases) {
    ErrorPopupUI::Instance().ShowMiniShopPopup(k.mode, k.need, 1);
    Frames(3);
    const MiniShopDetail& d = MiniShopDetail::Instance();
    EXPECT_EQ(d.summaryText(), k.summary) << static_cast<int>(k.mode);
    EXPECT_EQ(d.descText(), k.desc) << static_cast<int>(k.mode);
    EXPECT_EQ(d.priceLineShown(), k.priceLine) << static_cast<int>(k.mode);
    ErrorPopupUI::Instance().Hide();
  }
  ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::INVENTORY, 30, 1);
  Frames(3);
  const auto texts = engine::ui::VisibleTexts();
  for (const char* shown : {"+5 slots Expand", "x 40", "Manage heroes", "Notice"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
}

// On the inventory mini shop both the second button and the back key close it and open TEAM.
TEST_F(MiniShopTest, TheInventoryShopsSecondButtonAndBackKeyOpenTeam) {
  for (bool byBackKey : {false, true}) {
    Lobby();
    ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::INVENTORY, 30, 1);
    Frames(5);
    if (byBackKey) {
      client_.driver().BackKey();
      Frames(20);
    } else {
      ASSERT_TRUE(Tap("Manage heroes"));
    }
    EXPECT_FALSE(ErrorPopupUI::IsVisible()) << byBackKey;
    Settle();
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::TEAM) << byBackKey;
  }
}

// The mini shop takes the back key on the overlay frame's rule: not in the tutorial, and the
// close (its second button) waits 0.1 s after the key went down.
TEST_F(MiniShopTest, TheBackKeyWaitsItsDelayAndIsIgnoredInTheTutorial) {
  InstallPopupRules(CoreHooks::Current());  // the tutorial's hold, as the program has it
  Lobby();
  ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::GEMS, 300, 0);
  Frames(5);
  CUserData::Instance().userInfoData.isTutorial = true;
  client_.driver().BackKey();
  Frames(20);
  EXPECT_TRUE(ErrorPopupUI::IsVisible()) << "no back key in the tutorial";
  CUserData::Instance().userInfoData.isTutorial = false;
  client_.driver().BackKey();
  Frames(2);
  EXPECT_TRUE(ErrorPopupUI::IsVisible()) << "the close waits 0.1 s";
  Frames(10);
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  EXPECT_NE(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::TEAM) << "only the inventory shop opens TEAM";
}

// The coin shortage's first button closes the error layer and opens the coin shop with no
// method to call back; the gem shortage's goes to the gem shop.
TEST_F(MiniShopTest, TheFirstButtonOpensTheShopThatSells) {
  Lobby();
  ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::COINS, 90000);
  Frames(5);
  ASSERT_TRUE(Tap("Get coins"));
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  ASSERT_TRUE(shop::CoinShopUI::IsVisible());
  EXPECT_EQ(shop::CoinShopUI::Instance().okFunction(), "");
  shop::CoinShopUI::Instance().Hide();
  ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::GEMS, 3000);
  Frames(5);
  ASSERT_TRUE(Tap("Get gems"));
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  ASSERT_TRUE(shop::GemShopUI::IsVisible());
  EXPECT_TRUE(shop::GemShopUI::Instance().gemPage()->activeSelf());
}

class MiniShopWorldTest : public SideShopTest {
 protected:
  MiniShopWorldTest() : SideShopTest(true) {}
};

// Stamina bought with too few gems: the stamina shop closes into the gem mini shop for the
// stamina's price, nothing sent; with the gems it is bought and the layer closes.
TEST_F(MiniShopWorldTest, StaminaShortOfGemsOpensTheGemShortage) {
  Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGems = 10;
  ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::STAMINA, 35);
  Frames(5);
  ASSERT_TRUE(Tap("Refill stamina"));
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().mode(), MiniShopMode::GEMS);
  EXPECT_EQ(MiniShopDetail::Instance().summaryText(), "[FF0000]30[-] / 10");
  EXPECT_TRUE(Arrivals("itemshop.buy.item.php").empty());
  ErrorPopupUI::Instance().Hide();
  u.nGems = 1200;
  ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::STAMINA, 35);
  Frames(5);
  ASSERT_TRUE(Tap("Refill stamina"));
  ASSERT_TRUE(Until([] { return Toast() == "Purchase complete."; }));
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  ASSERT_EQ(Arrivals("itemshop.buy.item.php").size(), 1u);
  EXPECT_EQ(Arrivals("itemshop.buy.item.php")[0].rfind("buy_item=itemShopStamina", 0), 0u);
}

}  // namespace
