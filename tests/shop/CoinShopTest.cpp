// The coin shop: the header's coin button opens it by tap, the packs show their rows, a pack's
// buy button asks with or without the bonus text, a gem shortage opens the gem mini shop with
// nothing sent, a confirmed purchase reaches the sandbox and reports the gems spent and the
// coins got, and closing calls the opener's method back.
#include <gtest/gtest.h>

#include <algorithm>

#include "SideShopFixture.h"
#include "core/base/CoreHooks.h"
#include "engine/ui/Finder.h"

namespace {

using shop::CoinShopUI;
using shoptest::SideShopTest;

class CoinShopTest : public SideShopTest {};

TEST_F(CoinShopTest, TheHeaderCoinButtonOpensThePacksByTap) {
  Lobby();
  ASSERT_TRUE(Tap("Coins"));
  Frames(5);
  ASSERT_TRUE(CoinShopUI::IsVisible());
  EXPECT_EQ(CoinShopUI::Instance().okFunction(), "SetPlayerStat");
  const auto texts = engine::ui::VisibleTexts();
  for (const char* shown : {"Coin Shop", "5,000", "11,000", "Bonus +1,000", "x50", "x500"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  // A pack with no bonus shows no bonus line.
  EXPECT_EQ(CoinShopUI::Instance()
                .tile(1)
                ->transform()
                .Find("BonusLabel")
                ->gameObject()
                .GetComponent<engine::ui::Label>()
                ->text(),
            "");
  // A second opening keeps the first opener's method.
  CoinShopUI::Instance().ShowCoinShop(nullptr, "Other");
  EXPECT_EQ(CoinShopUI::Instance().okFunction(), "SetPlayerStat");
  // The close button takes the popup away and gives the header its input back.
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(CoinShopUI::IsVisible());
  ASSERT_TRUE(Tap("Coins"));
  EXPECT_TRUE(CoinShopUI::IsVisible());
}

// The confirmation names the pack: the bonus text only for a pack with a bonus.
TEST_F(CoinShopTest, ThePackConfirmationNamesTheBonusOnlyWhenThereIsOne) {
  Lobby();
  CoinShopUI::Instance().ShowCoinShop(nullptr, "");
  Frames(3);
  const struct {
    int pack;
    const char* text;
  } cases[] = {
      {1, "Spend 50 gems on 5,000 coins?"},
      {2, "Spend 100 gems on 11,000 coins plus 1,000 bonus coins?"},
  };
  for (const auto& k : cases) {
    ASSERT_TRUE(Tap(BuyButton(k.pack)));
    EXPECT_EQ(PopupText(), k.text) << k.pack;
    PopupUI::Instance().OnPressCancel();
    Frames(2);
  }
}

// 300 gems needed, 120 held: the gem mini shop with both amounts, and nothing is asked.
TEST_F(CoinShopTest, AGemShortageOpensTheGemMiniShop) {
  Lobby();
  CUserData::Instance().userInfoData.nGems = 120;
  CoinShopUI::Instance().ShowCoinShop(nullptr, "");
  Frames(3);
  ASSERT_TRUE(Tap(BuyButton(3)));
  EXPECT_FALSE(PopupUI::IsVisible());
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().mode(), MiniShopMode::GEMS);
  EXPECT_EQ(shop::MiniShopDetail::Instance().summaryText(), "[FF0000]300[-] / 120");
  EXPECT_EQ(shop::MiniShopDetail::Instance().descText(), "Not enough gems: you have 120 of 300.");
}

class CoinShopWorldTest : public SideShopTest {
 protected:
  CoinShopWorldTest() : SideShopTest(true) {}
};

// A confirmed pack reaches the sandbox by its server code; the answer reports the gems spent,
// then the coins got, toasts the purchase and leaves the popup open on the new purse.
TEST_F(CoinShopWorldTest, AConfirmedPackIsBoughtAndReported) {
  Lobby();
  ASSERT_TRUE(Tap("Coins"));
  Frames(5);
  services::ServiceLog::Current().Clear();
  ASSERT_TRUE(Tap(BuyButton(2)));
  ASSERT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(Until([] { return Toast() == "Purchase complete."; }));
  const auto buys = Arrivals("itemshop.buy.item.php");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].rfind("buy_item=itemShopCoin_2", 0), 0u) << buys[0];
  const auto calls = services::ServiceLog::Current().Of("offerwall");
  const auto use = std::find(calls.begin(), calls.end(), "TrackEvent(Currency, USE_GEM, COIN_SHOP_11000, Lv10, 0)");
  const auto get = std::find(calls.begin(), calls.end(), "TrackEvent(Currency, GET_COIN, COIN_SHOP_11000, Lv10, 0)");
  ASSERT_NE(use, calls.end());
  ASSERT_NE(get, calls.end());
  EXPECT_LT(use, get);
  const UserInfo& u = CUserData::Instance().userInfoData;
  EXPECT_EQ(u.nGems, 1100);
  EXPECT_EQ(u.nCoins, 62000);
  EXPECT_TRUE(CoinShopUI::IsVisible());
}

}  // namespace

namespace {

// The back key closes the coin shop and the VIP page a moment after it is pressed.
TEST_F(CoinShopTest, TheBackKeyClosesTheCoinShopAndTheVipPage) {
  Lobby();
  ASSERT_TRUE(Tap("Coins"));
  ASSERT_TRUE(CoinShopUI::IsVisible());
  client_.driver().BackKey();
  Frames(20);
  EXPECT_FALSE(CoinShopUI::IsVisible());
  ASSERT_TRUE(Tap("VIP"));
  ASSERT_TRUE(shop::GemShopUI::IsVisible());
  client_.driver().BackKey();
  Frames(20);
  EXPECT_FALSE(shop::GemShopUI::IsVisible());
  // The header takes taps again.
  ASSERT_TRUE(Tap("Coins"));
  EXPECT_TRUE(CoinShopUI::IsVisible());
}

}  // namespace

namespace {

// Under the lobby's back-button lock the back key leaves both pages open; without it, the VIP
// page opened over the coin shop closes first and hands the back key and the taps down to the
// coin shop, which then closes and gives the header its input back.
TEST_F(CoinShopTest, TheLockKeepsThePagesAndTwoPagesCloseTopFirst) {
  Lobby();
  ASSERT_TRUE(Tap("Coins"));
  ASSERT_TRUE(CoinShopUI::IsVisible());
  shop::GemShopUI::Instance().ShowVIPInfo();
  Frames(5);
  ASSERT_TRUE(shop::GemShopUI::IsVisible());
  EXPECT_FALSE(CoinShopUI::IsCollisionEnabled()) << "the VIP page covers the coin shop";

  const auto lockBefore = CoreHooks::Current().isBackButtonLock;
  CoreHooks::Current().isBackButtonLock = [] { return true; };
  client_.driver().BackKey();
  Frames(20);
  EXPECT_TRUE(shop::GemShopUI::IsVisible()) << "the lock holds the VIP page";
  EXPECT_TRUE(CoinShopUI::IsVisible());
  CoreHooks::Current().isBackButtonLock = lockBefore;

  client_.driver().BackKey();
  Frames(20);
  EXPECT_FALSE(shop::GemShopUI::IsVisible());
  ASSERT_TRUE(CoinShopUI::IsVisible()) << "one back key closes the top page only";
  EXPECT_TRUE(CoinShopUI::IsCollisionEnabled());
  ASSERT_TRUE(Tap(BuyButton(1))) << "the coin shop takes taps again";
  EXPECT_FALSE(PopupText().empty()) << "the pack asks its confirmation";
  PopupUI::Instance().Hide();
  Frames(5);
  client_.driver().BackKey();
  Frames(20);
  EXPECT_FALSE(CoinShopUI::IsVisible());
  ASSERT_TRUE(Tap("Coins")) << "the header takes taps again";
  EXPECT_TRUE(CoinShopUI::IsVisible());
}

}  // namespace
