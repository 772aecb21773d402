// The gem shop: the gem page's purchase-bonus badges (the first PURCHASE_BONUS record alone
// decides, a bought record clears its tile, tiles 1-2 never), the VIP block (none on a new
// world, a full bar at the top level), the taller pages of Korean devices, the stacked VIP page,
// the newbie shortcuts' level rules, a gem tile's store purchase by tap, the back key over the
// benefits board, and the lobby's roads into the shop (the header's gem and VIP buttons, the
// GEMSHOP banner, the newbie and first-purchase side buttons). With the sandbox: the VIP
// event's claim once per account.
#include <gtest/gtest.h>

#include "heroes/temple/PropertyInfoPopup.h"

#include <string>
#include <vector>

#include "SideShopFixture.h"
#include "TileRows.h"
#include "core/base/CoreHooks.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CVIPManager.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/main/LobbyEventBanner.h"
#include "lobby/main/MainPanel.h"
#include "net/services/CBillingManager.h"
#include "net/services/CNativeManager.h"
#include "shop/gem/GemShopHooks.h"
#include "shop/gem/GemShopStandIns.h"
#include "shop/gem/GuildVIPInfoPopupDetail.h"
#include "shop/gem/NewbieShopDetail.h"

namespace {

using shop::GemShopUI;
using shoptest::SideShopTest;

EventInfo PurchaseBonus(int id, bool active) {
  EventInfo e;
  e.nId = id;
  e.nSDate = active ? 2000010100 : 2000010100;
  e.nEDate = active ? 2099123123 : 2000020100;
  e.nDays = 7;
  e.nEventType = GameEventType::PURCHASE_BONUS;
  return e;
}

PurchasedPackageInfo Bought(const std::string& key) {
  PurchasedPackageInfo p;
  p.strKey = key;
  return p;
}

class GemShopTest : public SideShopTest {
 protected:
  GemShopTest() {
    // The sample price rows of the gem and raid pages.
    const int counts[] = {60, 300, 680, 1280, 3280, 6480};
    for (int n = 1; n <= 6; ++n)
      Price("GEM_0" + std::to_string(n), "M99", counts[n - 1], n == 1 ? 0 : 10 * n, "gem_0" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) Price("RAID_" + std::to_string(n), "M299", 100 * n, n == 1 ? 0 : 7 * n, "raid");
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nWorldId = 1;
    u.eventList.clear();
    u.eventPurchasedList.clear();
  }
  ~GemShopTest() override {
    if (CNativeManager::IsValid()) CNativeManager::Instance().m_strCountry.clear();
    CoreHooks::Current().benefitBoard.state = nullptr;
    tavrik::BonusBenefitOpenState::willPerformEscaping = false;
  }
  static GemShopUI& Shop() { return GemShopUI::Instance(); }
  static engine::GameObject* Badge(int tile) {
    engine::Transform* t = Shop().gemTile(tile)->transform().Find("Event");
    return t ? &t->gameObject() : nullptr;
  }
  static std::string BadgeText(int tile) {
    engine::GameObject* b = Badge(tile);
    if (!b || !b->activeSelf()) return "none";
    return b->transform().Find("Label")->gameObject().GetComponent<engine::ui::Label>()->text();
  }
  static std::string TileLabel(engine::GameObject* tile, const char* name) {
    engine::Transform* t = tile->transform().Find(name);
    if (!t) t = tile->transform().Find("BuyButton")->Find(name);
    return t->gameObject().GetComponent<engine::ui::Label>()->text();
  }
};

// The first PURCHASE_BONUS record decides: active, it badges tiles 3-6 with 50/150/250/500
// minus the tiles their bought records clear; inactive, no tile shows a badge even with a
// later active record. Tiles 1 and 2 never show one.
TEST_F(GemShopTest, TheFirstPurchaseBonusRecordBadgesTilesThreeToSix) {
  struct Case {
    const char* what;
    std::vector<EventInfo> events;
    std::vector<PurchasedPackageInfo> bought;
    std::vector<std::string> badges;  // tiles 1 to 6
  };
  const std::vector<Case> cases = {
      {"active, one bought",
       {PurchaseBonus(23, true)},
       {Bought("BONUS_GEM_300")},
       {"none", "none", "Event +50", "none", "Event +250", "Event +500"}},
      {"active, none bought",
       {PurchaseBonus(23, true)},
       {},
       {"none", "none", "Event +50", "Event +150", "Event +250", "Event +500"}},
      {"inactive first, active later",
       {PurchaseBonus(21, false), PurchaseBonus(23, true)},
       {},
       {"none", "none", "none", "none", "none", "none"}},
      {"no event", {}, {Bought("BONUS_GEM_100")}, {"none", "none", "none", "none", "none", "none"}},
  };
  Lobby();
  for (const Case& c : cases) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.eventList = c.events;
    u.eventPurchasedList = c.bought;
    Shop().ShowGemShop(nullptr, "");
    Frames(2);
    for (int tile = 1; tile <= 6; ++tile)
      EXPECT_EQ(BadgeText(tile), c.badges[static_cast<std::size_t>(tile - 1)]) << c.what << ", tile " << tile;
    Shop().Hide();
  }
}

// A tile reads its row's gems, its bonus (empty without one) and the store's price text.
TEST_F(GemShopTest, TilesReadTheirRowsAndTheStorePrices) {
  Lobby();
  Shop().ShowGemShop(nullptr, "");
  EXPECT_EQ(TileLabel(Shop().gemTile(1), "CountLabel"), "60 Gems");
  EXPECT_EQ(TileLabel(Shop().gemTile(1), "BonusLabel"), "");
  EXPECT_EQ(TileLabel(Shop().gemTile(1), "PriceLabel"), "US$0.99");
  EXPECT_EQ(TileLabel(Shop().gemTile(6), "BonusLabel"), "+60 bonus");
  EXPECT_EQ(TileLabel(Shop().gemTile(6), "PriceLabel"), "US$99.99");
  EXPECT_EQ(CBillingManager::PriceText("NO_SUCH_PRODUCT"), "");
  Shop().Hide();
  Shop().ShowRaidShop(nullptr, "");
  EXPECT_EQ(TileLabel(Shop().raidTile(1), "CountLabel"), "100 Gems");
  EXPECT_EQ(TileLabel(Shop().raidTile(2), "CountLabel"), "200[00ff00]+14[-] Gems");
  EXPECT_EQ(TileLabel(Shop().raidTile(3), "PriceLabel"), "US$29.99");
}

// The raid page marks tiles 3 and 4 while the first purchase bonus runs and the player has
// not used it; tiles 1 and 2 never.
TEST_F(GemShopTest, TheRaidMarkNeedsAnUnusedRunningBonus) {
  Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  for (const int used : {0, 23}) {
    u.eventList = {PurchaseBonus(23, true)};
    u.nPurchaseEventNo = used;
    Shop().ShowRaidShop(nullptr, "");
    for (int tile = 1; tile <= 4; ++tile) {
      const bool shown = Shop().raidTile(tile)->transform().Find("Event")->gameObject().activeSelf();
      EXPECT_EQ(shown, tile >= 3 && used == 0) << "used " << used << ", tile " << tile;
    }
    Shop().Hide();
  }
}

// A world above 1 shows the no-VIP block; on world 1 the bar goes towards the next level, and
// at the top level it is full with the points alone.
TEST_F(GemShopTest, TheVipBlockFollowsTheWorldAndTheLevel) {
  Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nWorldId = 2;
  Shop().ShowGemShop(nullptr, "");
  EXPECT_TRUE(Shop().noVipBlock()->activeSelf());
  EXPECT_FALSE(Shop().vipBlock()->activeSelf());
  Shop().Hide();
  u.nWorldId = 1;
  u.vipInfo.nLevel = 3;
  u.vipInfo.nPoint = 160;
  Shop().ShowGemShop(nullptr, "");
  EXPECT_FALSE(Shop().noVipBlock()->activeSelf());
  EXPECT_EQ(Shop().vipLabel()->text(), "VIP 3");
  const int need = CVIPManager::Instance().GetRequirePointByLevel(4);
  EXPECT_EQ(Shop().vipSliderLabel()->text(), "[00ffff]160[-]/" + std::to_string(need));
  EXPECT_FLOAT_EQ(Shop().vipBarValue(), 160.0f / static_cast<float>(need));
  Shop().Hide();
  u.vipInfo.nLevel = CVIPManager::Instance().GetMaxLevel();
  u.vipInfo.nPoint = 260000;
  Shop().ShowGemShop(nullptr, "");
  EXPECT_EQ(Shop().vipSliderLabel()->text(), "[ffffff]260000[-]");
  EXPECT_FLOAT_EQ(Shop().vipBarValue(), 1.0f);
}

// Korean devices get the taller gem, raid and booster pages and the cancellation notice.
TEST_F(GemShopTest, KoreanDevicesGetTheTallerPagesAndTheNotice) {
  Lobby();
  for (const char* country : {"KR", "US"}) {
    const bool kr = std::string(country) == "KR";
    CNativeManager::Instance().m_strCountry = country;
    Shop().ShowGemShop(nullptr, "");
    Frames(2);
    EXPECT_EQ(Shop().gemShopBG()->height(), kr ? 1052 : 1000) << country;
    EXPECT_EQ(Shop().cancellationNotice()->activeSelf(), kr) << country;
    Shop().Hide();
    Shop().ShowRaidShop(nullptr, "");
    EXPECT_EQ(Shop().raidShopBG()->height(), kr ? 905 : 845) << country;
    Shop().Hide();
    Shop().ShowMBoosterShop(nullptr, "");
    EXPECT_EQ(Shop().boosterShopBG()->height(), kr ? 670 : 600) << country;
    Shop().Hide();
  }
}

// On a Korean device the notice, tapped, opens the cancellation terms in the web view; the
// first-purchase popup's second reward says who it is.
TEST_F(GemShopTest, TheNoticeOpensTheTermsAndTheSecondRewardToasts) {
  Lobby();
  CNativeManager::Instance().m_strCountry = "KR";
  Shop().ShowGemShop(nullptr, "");
  Frames(5);
  services::ServiceLog::Current().Clear();
  ASSERT_TRUE(Tap(engine::ui::Localization::Get("SHOP_CANCEL_INFO")));
  std::vector<std::string> opened;
  for (const std::string& t : services::ServiceLog::Current().Texts())
    if (t.rfind("webview.", 0) == 0) opened.push_back(t);
  ASSERT_EQ(opened.size(), 1u) << "one tap, one web view";
  EXPECT_EQ(opened[0].find("Refused"), std::string::npos) << opened[0];
  // The page shows in the web view's panel until the player closes it.
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get("KOR_CANCEL_INFO_URL"));
  ASSERT_TRUE(Tap(engine::ui::Localization::Get("BASIC_OK")));
  EXPECT_FALSE(PopupUI::IsVisible());
  Shop().Hide();
  PopupUI::Instance().ShowFirstGemPopup(nullptr, "", "", engine::Value());
  Frames(5);
  ASSERT_TRUE(Tap(engine::ui::Localization::Get("FIRST_GEM_REWARD_2")));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("FIRST_BELLA_TOAST"));
  Seconds(4);  // the toast goes
  ASSERT_TRUE(Tap(engine::ui::Localization::Get("BASIC_CLOSE")));
  EXPECT_FALSE(PopupUI::IsVisible());
}

// A fresh lobby whose start-up chain opens no page of the shop (a VIP player) has the shop
// closed before anything asks for it; the header's gem button then opens the gem page, and
// after a close the next opening shows again.
TEST_F(GemShopTest, AFreshLobbyHasTheShopClosedAndItsFirstOpeningShows) {
  CUserData::Instance().userInfoData.vipInfo.nLevel = 3;
  Enter();
  Frames(30);
  EXPECT_FALSE(GemShopUI::IsVisible()) << "before any opening";
  GemShopUI& shop = Shop();
  EXPECT_FALSE(GemShopUI::IsVisible()) << "after the instance is made";
  ASSERT_TRUE(Tap("Gems")) << "the header's gem button";
  ASSERT_TRUE(GemShopUI::IsVisible());
  EXPECT_TRUE(shop.gemPage()->activeSelf());
  EXPECT_EQ(shop.receiver(), &Header().gameObject());
  shop.Hide();
  EXPECT_FALSE(GemShopUI::IsVisible());
  shop.ShowRaidShop(nullptr, "");
  EXPECT_TRUE(shop.raidPage()->activeSelf());
}

// A second opening is ignored and keeps the first opener; the VIP page stacks over the gem
// page, keeps the opener, and its close returns to the gem page.
TEST_F(GemShopTest, OpeningsAreRefusedWhileOpenAndTheVipPageStacks) {
  Lobby();
  engine::GameObject& header = Header().gameObject();
  Shop().ShowGemShop(&header, "SetPlayerStat");
  Shop().ShowRaidShop(nullptr, "");
  EXPECT_FALSE(Shop().raidPage()->activeSelf());
  EXPECT_EQ(Shop().okFunction(), "SetPlayerStat");
  Frames(5);
  ASSERT_TRUE(Tap("VIP")) << "the gem page's VIP button";
  EXPECT_TRUE(Shop().vipPage()->activeSelf());
  EXPECT_TRUE(Shop().gemPage()->activeSelf());
  EXPECT_EQ(Shop().okFunction(), "SetPlayerStat");
  ASSERT_TRUE(Tap("Close"));
  EXPECT_TRUE(GemShopUI::IsVisible());
  EXPECT_FALSE(Shop().vipPage()->activeSelf());
  EXPECT_TRUE(Shop().gemPage()->activeSelf());
  // The guild VIP page opens the shop by itself when it is closed, and stacks when it is open.
  Shop().Hide();
  Frames(5);
  ASSERT_FALSE(GemShopUI::IsVisible());
  Shop().ShowGVIPInfo(3, 100, 3600);
  EXPECT_TRUE(GemShopUI::IsVisible());
  EXPECT_TRUE(Shop().guildVipPage()->activeSelf());
}

// The guild VIP page's eighth benefit row by tier: none at the first, then the table's value.
TEST_F(GemShopTest, TheGuildVipEighthRowFollowsItsTierToTheTop) {
  Lobby();
  Shop().ShowGVIPInfo(1, 0, 3600);
  shop::GuildVIPInfoPopupDetail& vip = *Shop().guildVipDetail();
  vip.SetTabInfo(1);
  EXPECT_FALSE(vip.row(7)->activeSelf());
  const std::pair<int, int> cases[] = {{2, 1}, {5, 4}, {6, 6}, {7, 8}, {8, 10}, {10, 15}};
  for (const auto& [tier, value] : cases) {
    SCOPED_TRACE(tier);
    vip.SetTabInfo(tier);
    EXPECT_TRUE(vip.row(7)->activeSelf());
    EXPECT_EQ(vip.rowLabel(7)->text(), engine::ui::Format(engine::ui::Localization::Get("GVIP_INFO_VALUE_7"), value));
  }
}

// The gem page's holdings button opens the shop again on its property page, which splits the
// gems and coins into paid and free; its close button closes the shop.
TEST_F(GemShopTest, TheHoldingsButtonShowsThePaidAndFreeAmounts) {
  Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGems = 1500;
  u.nPaidGems = 300;
  u.nCoins = 2000000;
  u.nPaidCoins = 0;
  ASSERT_TRUE(Tap("Gems")) << "the header's gem button";
  Frames(5);
  ASSERT_TRUE(Tap(Shop().gemPage()->transform().Find("PropertyButton")->gameObject()));
  Frames(5);
  ASSERT_TRUE(GemShopUI::IsVisible());
  EXPECT_FALSE(Shop().gemPage()->activeSelf());
  ASSERT_TRUE(Shop().propertyPage()->activeInHierarchy());
  const auto* holdings = Shop().propertyPage()->GetComponentInChildren<heroes::PropertyInfoPopup>();
  ASSERT_NE(holdings, nullptr);
  EXPECT_EQ(holdings->paidGem()->text(), "300");
  EXPECT_EQ(holdings->freeGem()->text(), "1,200");
  EXPECT_EQ(holdings->paidCoin()->text(), "0");
  EXPECT_EQ(holdings->freeCoin()->text(), "2,000,000");
  ASSERT_TRUE(Tap(Shop().propertyPage()->transform().Find("Close")->gameObject()));
  Frames(5);
  EXPECT_FALSE(GemShopUI::IsVisible());
}

// A gem tile's buy button, tapped, goes to the store stand-in: the call is recorded and the
// toast says the store is not in service. "GEM_999" goes to the shop menu's first-bonus claim.
// The gem and raid pages' tiles stand two to a row from the top of the page down.
TEST_F(GemShopTest, TheGemAndRaidTilesStandTwoToARowGoingDown) {
  Lobby();
  std::vector<engine::GameObject*> gems, raids;
  for (int n = 1; n <= GemShopUI::kGemTiles; ++n) gems.push_back(Shop().gemTile(n));
  for (int n = 1; n <= GemShopUI::kRaidTiles; ++n) raids.push_back(Shop().raidTile(n));
  shoptest::ExpectTwoToARowGoingDown(gems);
  shoptest::ExpectTwoToARowGoingDown(raids);
}

TEST_F(GemShopTest, AGemTileBuysThroughTheStore) {
  Lobby();
  ASSERT_TRUE(Tap("Gems")) << "the header's gem button";
  ASSERT_TRUE(GemShopUI::IsVisible());
  Frames(5);
  services::ServiceLog::Current().Clear();
  ASSERT_TRUE(Tap(Shop().gemTile(3)->transform().Find("BuyButton")->gameObject()));
  EXPECT_EQ(services::ServiceLog::Current().Of("billing"), (std::vector<std::string>{"Buy(GEM_03)"}));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("BILLING_NOT_SERVICE"));
  EXPECT_TRUE(GemShopUI::IsVisible());
  int claims = 0;
  shop::GemShopHooks::Current().firstBonusClaim = [&claims] { ++claims; };
  Shop().BuyItem("GEM_999");
  shop::GemShopHooks::Current().firstBonusClaim = nullptr;
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(services::ServiceLog::Current().Of("billing").size(), 1u);
}

// Slot "3" below level 3 closes the gem shop and opens nothing; slot "4" below level 12
// leaves it open; slot "1" opens the summon screen. Slots show by the player's groups.
TEST_F(GemShopTest, NewbieShortcutsKeepTheirLevelRules) {
  CUserData::Instance().userInfoData.groupList = {1, 2, 3, 4};
  Lobby();
  CUserData::Instance().userInfoData.nLevel = 2;
  Shop().ShowNewbieShop(nullptr, "");
  Frames(5);
  auto* page = Shop().newbiePage()->GetComponent<shop::NewbieShopDetail>();
  EXPECT_FALSE(page->slot(5)->activeSelf()) << "group 5 is not the player's";
  EXPECT_EQ(page->slotTexture(1)->textureName(), "boost_4");
  ASSERT_TRUE(Tap(*page->slot(3)));
  EXPECT_FALSE(GemShopUI::IsVisible());
  EXPECT_EQ(Toast(), engine::ui::Format(engine::ui::Localization::Get("ERROR_LEVEL"), 2, 3));
  Settle();
  Seconds(4);  // the level toast goes
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
  Shop().ShowNewbieShop(nullptr, "");
  Frames(5);
  ASSERT_TRUE(Tap(*page->slot(4)));
  EXPECT_TRUE(GemShopUI::IsVisible());
  ASSERT_TRUE(Tap(*page->slot(1)));
  EXPECT_FALSE(GemShopUI::IsVisible());
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GACHA);
}

// The back key over the benefits board closes the shop at once and leaves the board its flag;
// without the board it closes a moment later.
TEST_F(GemShopTest, TheBackKeyOverTheBenefitsBoardClosesAtOnce) {
  Lobby();
  Shop().ShowGemShop(nullptr, "");
  Frames(5);
  CoreHooks::Current().benefitBoard.state = [] { return 1; };
  client_.driver().BackKey();
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_FALSE(GemShopUI::IsVisible());
  EXPECT_TRUE(tavrik::BonusBenefitOpenState::willPerformEscaping);
  CoreHooks::Current().benefitBoard.state = nullptr;
  Shop().ShowGemShop(nullptr, "");
  Frames(5);
  client_.driver().BackKey();
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_TRUE(GemShopUI::IsVisible()) << "the close waits its moment";
  Frames(20);
  EXPECT_FALSE(GemShopUI::IsVisible());
}

// The lobby's kinds of the gem shop: the banners' gem shop and package, the start-up chain's
// VIP event; the rest still reach the stand-in.
TEST_F(GemShopTest, TheLobbyKindsOpenTheirPages) {
  Lobby();
  auto& events = LobbyHooks::Current().neighbours.EventPopups();
  events.Show("GemShopUI.ShowGemShop");
  EXPECT_TRUE(Shop().gemPage()->activeSelf());
  Shop().Hide();
  events.Show("GemShopUI.ShowPackageShop MONTHLY");
  EXPECT_TRUE(Shop().packagePage()->activeSelf());
  Shop().Hide();
  events.Show("VIPEvent");
  EXPECT_TRUE(Shop().vipEventPage()->activeSelf());
  Frames(3);
  ASSERT_TRUE(Tap(engine::ui::Localization::Get("BASIC_CLOSE")));
  EXPECT_FALSE(Shop().vipEventPage()->activeSelf()) << "its close button hides it";
  Shop().Hide();
  events.Show("Something.Else");
  EXPECT_TRUE(LobbyHooks::Current().neighbours.standIn->Called("EventPopups.Show Something.Else"));
}

class GemShopMainTest : public GemShopTest {
 protected:
  GemShopMainTest() {
    LobbyHooks::Current().panels[LobbyMenu::MAIN] = [](engine::GameObject& p) { return MainPanel::Make(p); };
  }
  MainPanel& Main() { return *CLobbyUIManager::Find()->Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>(); }
};

// The main screen's roads: the GEMSHOP banner, the header's VIP button, the newbie side
// button and the first-purchase popup's OK open the gem shop's real pages.
TEST_F(GemShopMainTest, TheMainScreenRoadsOpenTheGemShop) {
  CUserData::Instance().userInfoData.groupList = {2};
  EventInfo banner;
  banner.nId = 1;
  banner.nSDate = 2000010100;
  banner.nEDate = 2099123123;
  banner.nDays = 7;
  banner.nEventType = GameEventType::EVENT_BANNER;
  banner.strValue1 = "GEMSHOP";
  banner.strValue2 = "1";
  CUserData::Instance().userInfoData.eventList = {banner};
  Lobby();
  MainPanel& main = Main();
  main.SetEventBanner();
  Frames(30);
  ASSERT_EQ(main.bannerTable()->transform().childCount(), 1u);
  engine::GameObject& cell = main.bannerTable()->transform().GetChild(0)->gameObject();
  ASSERT_TRUE(Tap(cell));
  ASSERT_TRUE(GemShopUI::IsVisible()) << "the GEMSHOP banner";
  EXPECT_TRUE(Shop().gemPage()->activeSelf());
  Shop().Hide();
  Frames(5);
  ASSERT_TRUE(Tap("VIP"));
  ASSERT_TRUE(GemShopUI::IsVisible()) << "the header's VIP button";
  EXPECT_TRUE(Shop().vipPage()->activeSelf());
  Shop().Hide();
  Frames(5);
  ASSERT_TRUE(Tap(engine::ui::Localization::Get("MAIN_SIDE_NEWBIE_SHOP")));
  ASSERT_TRUE(GemShopUI::IsVisible()) << "the newbie side button";
  EXPECT_TRUE(Shop().newbiePage()->activeSelf());
  Shop().Hide();
  Frames(5);
  main.gameObject().SendMessage("OnClickFirst");
  Frames(5);
  ASSERT_TRUE(PopupUI::IsVisible()) << "the first-purchase popup";
  ASSERT_TRUE(Tap(engine::ui::Localization::Get("FIRST_GEM_GO")));
  Frames(10);
  ASSERT_TRUE(GemShopUI::IsVisible()) << "the first-purchase popup's OK";
  EXPECT_TRUE(Shop().packagePage()->activeSelf());
}

class GemShopWorldTest : public SideShopTest {
 protected:
  GemShopWorldTest() : SideShopTest(true) {}
};

// The VIP event's claim, asked and confirmed: the sandbox gives its gems once; the second
// claim is refused with result 2 and gives nothing.
TEST_F(GemShopWorldTest, TheVipEventIsClaimedOnce) {
  Lobby();
  const std::int64_t before = CUserData::Instance().userInfoData.nGems;
  for (int round = 0; round < 2; ++round) {
    GemShopUI::Instance().ShowVIPEventPopup();
    Frames(10);
    ASSERT_TRUE(Tap("Claim"));
    ASSERT_TRUE(Until([] { return ErrorPopupUI::IsVisible(); }));
    ErrorPopupUI::Instance().OnPressOk();
    ASSERT_TRUE(Until([this, round] {
      return Arrivals("itemshop.buy.item.php").size() == static_cast<std::size_t>(round + 1);
    }));
    Frames(60);
    if (round == 0) {
      EXPECT_FALSE(GemShopUI::IsVisible()) << "a successful claim closes the shop";
      EXPECT_EQ(CUserData::Instance().userInfoData.nGems, before + 300);
      // The toast told of the gift (shown, or gone since: a toast lasts three seconds).
      ASSERT_TRUE(ToastUI::HasInstance());
      EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SUCCESS_BUY"));
    }
    ASSERT_TRUE(AwaitToastClosed());
  }
  const auto claims = Arrivals("itemshop.buy.item.php");
  ASSERT_EQ(claims.size(), 2u);
  for (const std::string& q : claims) EXPECT_EQ(q.rfind("buy_item=bonusVip", 0), 0u) << q;
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, before + 300) << "the second claim gives nothing";
}

}  // namespace
