// The lobby's shop menu: its buttons by tap (the shops, the gem shop's pages, the draws, the
// event information, the free bonus, back), the refresh line with its marked time, the restock
// mark, the card counters, the draws' quiz, confirmation and retry lock, the first bonus's
// level rule, and the option-card event popup's count of coin draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/CoreHooks.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/player/GameEventType.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Finder.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "gacha/results/ResultsSetup.h"
#include "gameui/popups/PopupRules.h"
#include "lobby/LobbyFixture.h"
#include "lobby/neighbours/OptionCardShop.h"
#include "net/services/ServiceLog.h"
#include "shop/menu/FirstBonus.h"
#include "shop/menu/OptionCardEventInfoPopup.h"
#include "shop/menu/QuizPopupUI.h"
#include "shop/menu/ShopMenuSetup.h"
#include "shop/menu/ShopPanel.h"
#include "shop/popup/ShopPopupSetup.h"
#include "shop/popup/ShopUI.h"
#include "shop/side/CoinShopUI.h"
#include "shop/side/SideShopsSetup.h"
#include "support/SampleTexts.h"

namespace {

using shop::ShopPanel;
using tavrik::OptionCardEventInfoPopup;

double Utc(int y, int mo, int d, int h, int mi) {
  return static_cast<double>(engine::DateTime::FromCivil(y, mo, d, h, mi).UnixSeconds());
}

// The line marks the refresh the random shop's page names: the first of the refresh hours
// after the server's hour, after the last one the first; each time is written in local time on
// the server's day.
TEST(ShopMenuRefreshLine, TheMarkedTimeIsTheNextRefreshOfTheHours) {
  const std::vector<int> hours = {3, 9, 15, 21};
  const struct {
    int hour, minute, zone;
    std::int64_t gap;
    const char* line;
  } kCases[] = {
      {10, 30, 0, 0, "03:00,09:00,[ffff00]15:00[-],21:00"},
      {2, 59, 0, 0, "[ffff00]03:00[-],09:00,15:00,21:00"},
      {3, 0, 0, 0, "03:00,[ffff00]09:00[-],15:00,21:00"},  // at a refresh hour the following one
      {20, 59, 0, 0, "03:00,09:00,15:00,[ffff00]21:00[-]"},
      {21, 0, 0, 0, "[ffff00]03:00[-],09:00,15:00,21:00"},  // after the last the next day's first
      {0, 0, 0, 0, "[ffff00]03:00[-],09:00,15:00,21:00"},
      // Nine hours east: the same instants, local.
      {10, 30, 9 * 3600, 0, "12:00,18:00,[ffff00]00:00[-],06:00"},
      // The server's clock two hours ahead: its hour is 10, not the device's 8.
      {8, 0, 0, 7200, "03:00,09:00,[ffff00]15:00[-],21:00"},
      // A gap that crosses midnight: the server's day and hour.
      {23, 0, 0, 7200, "[ffff00]03:00[-],09:00,15:00,21:00"},
  };
  for (const auto& c : kCases) {
    engine::WallClock::SetZoneOffset(c.zone);
    EXPECT_EQ(ShopPanel::RefreshTimeText(Utc(2026, 3, 4, c.hour, c.minute), c.gap, hours), c.line)
        << c.hour << ":" << c.minute << " gap " << c.gap;
  }
  engine::WallClock::Reset();
  // Another table's hours are the ones written and marked.
  EXPECT_EQ(ShopPanel::RefreshTimeText(Utc(2026, 3, 4, 10, 30), 0, {0, 6, 12, 18}),
            "00:00,06:00,[ffff00]12:00[-],18:00");
}

class ShopMenuTest : public lobbytest::LobbyTest {
 protected:
  explicit ShopMenuTest(bool withServer = false)
      : LobbyTest(withServer, [] {
          shop::InstallShopPopup();
          shop::InstallSideShops();
          shop::InstallShopMenu();
          // The draws' results open the result popup through its lobby face.
          gacha::InstallResults();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    Price("GACHA_OP_N", "C10000", "itemShopOption_N");
    Price("GACHA_OP_P", "G300", "itemShopOption_P");
    Price("GACHA_OP_PS", "G900", "itemShopOption_PS");
    Price("COIN_1", "G50", "itemShopCoin_1");
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nGems = 1200;
    u.nCoins = 50000;
    u.nWorldId = 1;
    InstallPopupRules(CoreHooks::Current());
    shop::QuizPopupUI::Calls().clear();
  }
  static void Price(const std::string& id, const std::string& price, const std::string& code) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    row->nCount = 1;
    row->strServerCode = code;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  bool Until(const std::function<bool()>& done, double limit = 10.0) {
    if (world_) return world_->RunUntil(client_.engine(), done, limit);
    return client_.FramesUntil(done, static_cast<int>(limit * 60));
  }
  void Frames(int n) {
    if (world_)
      world_->RunUntil(
          client_.engine(), [] { return false; }, n / 60.0);
    else client_.Steps(n, 1.0 / 60.0);
  }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    Frames(10);
    return found;
  }
  // The lobby, then the bottom menu's Shop button; the menu settled.
  ShopPanel& Menu() {
    Enter();
    Frames(30);
    EXPECT_TRUE(Tap("Shop"));
    EXPECT_TRUE(Until([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m->CurrentManu() == LobbyMenu::SHOP && !m->IsPanelSwitch();
    }));
    Frames(10);
    ShopPanel* p = ShopPanel::Find();
    EXPECT_NE(p, nullptr);
    return *p;
  }
  static bool Shows(const std::string& text) {
    const auto texts = engine::ui::VisibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static std::vector<std::string>& Neighbours() { return LobbyHooks::Current().neighbours.standIn->calls; }
  static bool Recorded(const std::string& line) {
    return std::find(Neighbours().begin(), Neighbours().end(), line) != Neighbours().end();
  }
  static std::string LastToast() {
    return ToastUI::HasInstance() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  // A quiz due now: open, level 40, its cool-down run out.
  static void QuizDue() {
    CGameManager::Instance().GameData().dicZLSetting.Set("QUIZ_OPEN", 1);
    CUserData::Instance().userInfoData.nLevel = 40;
    engine::StoredSettings::Current().SetInt("quiz_cool_count_time", 0);
  }
};

// Every door of the menu by a finger's tap: the shops open with the menu's callback, the gem
// shop's pages go to the gem shop, the draw information opens in the item-shop popup, and the
// back button leaves for the main screen.
TEST_F(ShopMenuTest, EachButtonOpensItsShopByTap) {
  ShopPanel& menu = Menu();
  EXPECT_TRUE(Shows("Option Cards"));
  EXPECT_TRUE(Shows("Shops"));
  // The entrance over, the offer wall's shop placement is asked.
  const auto wall = services::ServiceLog::Current().Of("offerwall");
  EXPECT_NE(std::find(wall.begin(), wall.end(), "RequestPlacement(ENTER_SHOP)"), wall.end());

  ASSERT_TRUE(Tap("Coin Shop"));
  ASSERT_TRUE(shop::CoinShopUI::IsVisible());
  EXPECT_EQ(shop::CoinShopUI::Instance().okFunction(), "RefreshPlayerStatPanel");
  shop::CoinShopUI::Instance().Hide();
  Frames(10);

  ASSERT_TRUE(Tap("Black Market"));
  ASSERT_TRUE(shop::ShopUI::Instance().PageShown(shop::ShopUI::Page::RANDOM));
  EXPECT_EQ(shop::ShopUI::Instance().okFunction(), "RefreshPlayerStatPanel");
  shop::ShopUI::Instance().Hide();
  Frames(10);

  ASSERT_TRUE(Tap("Draw Info"));
  ASSERT_TRUE(shop::ShopUI::IsVisible());
  EXPECT_NE(engine::GameObject::FindObjectOfType<OptionCardEventInfoPopup>(), nullptr);
  EXPECT_TRUE(Shows("Coin Draw"));
  // Its close button closes the item-shop popup.
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(shop::ShopUI::IsVisible());

  Neighbours().clear();
  ASSERT_TRUE(Tap("Gem Shop"));
  EXPECT_TRUE(Recorded("GemShopUI.ShowGemPack"));
  ASSERT_TRUE(Tap("Packages"));
  EXPECT_TRUE(Recorded("GemShopUI.ShowPackageShop 1 RefreshPlayerStatPanel"));
  // World 1 shows the event packages where later worlds have the mileage shop.
  EXPECT_FALSE(Shows("Mileage Shop"));
  ASSERT_TRUE(Tap("Event Packages"));
  EXPECT_TRUE(Recorded("GemShopUI.ShowPackageShop 3 RefreshPlayerStatPanel"));

  ASSERT_TRUE(Tap("Premium Draw"));
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Spend 300 gems?");
  EXPECT_EQ(menu.OptionGachaType(), 2);
  PopupUI::Instance().OnPressCancel();
  Frames(5);

  // Level 10: the free bonus names its level (the toast holds the screens below for its time).
  ASSERT_TRUE(Tap("Free Bonus"));
  EXPECT_EQ(LastToast(), "The free bonus opens at level 40.");
  ASSERT_TRUE(Until([] { return !ToastUI::IsVisible(); }));

  ASSERT_TRUE(Tap("<"));
  EXPECT_TRUE(Until([] { return CLobbyUIManager::Find()->CurrentManu() == LobbyMenu::MAIN; }));
}

TEST_F(ShopMenuTest, LaterWorldsShowTheMileageShop) {
  CUserData::Instance().userInfoData.nWorldId = 2;
  Menu();
  EXPECT_FALSE(Shows("Event Packages"));
  ASSERT_TRUE(Tap("Mileage Shop"));
  EXPECT_TRUE(shop::ShopUI::Instance().PageShown(shop::ShopUI::Page::MILEAGE));
}

// The restock mark shows until the random shop is opened in this period, for each player apart.
TEST_F(ShopMenuTest, TheRestockMarkStaysOffUntilThePeriodChanges) {
  ShopPanel& menu = Menu();
  EXPECT_TRUE(menu.i_objAlertRandomShop->activeSelf());
  ASSERT_TRUE(Tap("Black Market"));
  EXPECT_FALSE(menu.i_objAlertRandomShop->activeSelf());
  EXPECT_EQ(engine::StoredSettings::Current().GetString("RandomShopCheck_1101"), CUtils::GetCurrentRandomShopId());
  shop::ShopUI::Instance().Hide();
  menu.OnRefresh();
  EXPECT_FALSE(menu.i_objAlertRandomShop->activeSelf());
  // An earlier period stored, or another player on the device: the mark again.
  engine::StoredSettings::Current().SetString("RandomShopCheck_1101", "2000010100");
  menu.OnRefresh();
  EXPECT_TRUE(menu.i_objAlertRandomShop->activeSelf());
  engine::StoredSettings::Current().SetString("RandomShopCheck_1101", CUtils::GetCurrentRandomShopId());
  CUserData::Instance().userInfoData.nUserId = 1102;
  menu.OnRefresh();
  EXPECT_TRUE(menu.i_objAlertRandomShop->activeSelf());
}

// The counters show the days left ("x1") and hide at none; the line shows the settings' hours
// and marks the one the random shop's page names.
TEST_F(ShopMenuTest, TheCountersAndTheRefreshLine) {
  engine::WallClock::SetZoneOffset(0);
  engine::WallClock::SetDeviceTime(Utc(2026, 3, 4, 10, 30));
  auto& settings = CGameManager::Instance().GameData().dicZLSetting;
  settings.Set("BLACK_MARKET1_TIME", 3);
  settings.Set("BLACK_MARKET2_TIME", 9);
  settings.Set("BLACK_MARKET3_TIME", 15);
  settings.Set("BLACK_MARKET4_TIME", 21);
  UserInfo& u = CUserData::Instance().userInfoData;
  const auto now = static_cast<std::int64_t>(engine::WallClock::UtcNow());
  u.nMonthlyCardTime = now + 3600;
  u.nWeeklyCardTime = now - 10;
  ShopPanel& menu = Menu();
  EXPECT_TRUE(menu.i_objDailyPackage->activeSelf());
  EXPECT_EQ(menu.i_labelDailyPackage->text(), "x1");
  EXPECT_FALSE(menu.i_objWeeklyPackage->activeSelf());
  // At 10:30 the next restock is 15:00, as the random shop's page says.
  EXPECT_EQ(menu.i_labelRandomRefreshTime->text(), "Restocks at 03:00,09:00,[ffff00]15:00[-],21:00");
  u.nMonthlyCardTime = 0;
  u.nWeeklyCardTime = now + 3 * 86400 - 60;
  menu.RefreshPlayerStatPanel();
  EXPECT_FALSE(menu.i_objDailyPackage->activeSelf());
  EXPECT_TRUE(menu.i_objWeeklyPackage->activeSelf());
  EXPECT_EQ(menu.i_labelWeeklyPackage->text(), "x3");
  engine::WallClock::Reset();
}

// The option-card event popup's count: none left greys the coin button and shows sold out;
// the coin draws the result page reports count it down past zero; the next answer replaces it.
TEST_F(ShopMenuTest, TheEventPopupCountsTheCoinDrawsLeft) {
  Menu();
  ASSERT_TRUE(Tap("Draw Info"));
  auto* popup = engine::GameObject::FindObjectOfType<OptionCardEventInfoPopup>();
  ASSERT_NE(popup, nullptr);
  // No event of either kind: both parts hidden.
  EXPECT_FALSE(popup->eventInfoObj->activeSelf());
  EXPECT_FALSE(popup->maxEventInfoObj->activeSelf());
  popup->OnRecvInfo(R"({"result":1,"mcnt":5,"ocnt":0,"rtime":3700})");
  const auto* face = popup->coinPurchaseButton->gameObject().GetComponent<engine::ui::Sprite>();
  EXPECT_EQ(face->spriteName(), "00_button_gold_gray_s");
  EXPECT_FALSE(popup->coinPurchaseButton->isEnabled());
  EXPECT_FALSE(popup->coinPurchaseEnableStateObject->activeSelf());
  EXPECT_TRUE(popup->coinSoldoutObject->activeSelf());
  EXPECT_FALSE(popup->eventDescLabel->enabled());
  EXPECT_FALSE(popup->maxEventDescLabel->enabled());
  EXPECT_EQ(popup->gachaCountLabel->text().rfind("Coin draws left today: 0/5 (resets in ", 0), 0u)
      << popup->gachaCountLabel->text();

  popup->OnRecvInfo(R"({"result":1,"mcnt":5,"ocnt":1,"rtime":60})");
  EXPECT_EQ(face->spriteName(), "00_button_gold_blue_s");
  EXPECT_TRUE(popup->coinPurchaseButton->isEnabled());
  EXPECT_TRUE(popup->coinPurchaseEnableStateObject->activeSelf());
  EXPECT_FALSE(popup->coinSoldoutObject->activeSelf());
  lobby::IOptionCardShop* link = lobby::OptionCardShop();
  ASSERT_NE(link, nullptr);
  link->HandlePurchaceCoinGacha();
  link->HandlePurchaceCoinGacha();
  EXPECT_EQ(OptionCardEventInfoPopup::RemainCount(), -1);
  EXPECT_EQ(link->RemainCount(), -1);
  // An answer that is not a success, or is broken, leaves the count.
  popup->OnRecvInfo(R"({"result":2,"mcnt":5,"ocnt":4,"rtime":60})");
  popup->OnRecvInfo(R"({"result":1,"ocnt":4})");
  EXPECT_EQ(OptionCardEventInfoPopup::RemainCount(), -1);
  popup->OnRecvInfo(R"({"result":1,"mcnt":5,"ocnt":4,"rtime":60})");
  EXPECT_EQ(OptionCardEventInfoPopup::RemainCount(), 4);
}

// Before any count has come, a coin draw does not end the result page's retries.
TEST_F(ShopMenuTest, AnUnknownCountLimitsNothing) {
  Menu();
  lobby::IOptionCardShop* link = lobby::OptionCardShop();
  ASSERT_NE(link, nullptr);
  link->HandlePurchaceCoinGacha();
  EXPECT_GT(link->RemainCount(), 0);
}

// The first bonus from the gem shop's key without a menu in the scene: the same level rule.
TEST_F(ShopMenuTest, TheFirstBonusNeedsLevel40WithoutTheMenuToo) {
  Enter();
  Frames(10);
  ASSERT_EQ(ShopPanel::Find(), nullptr);
  CUserData::Instance().userInfoData.nLevel = 39;
  shop::ClaimFirstBonus();
  EXPECT_EQ(LastToast(), "The free bonus opens at level 40.");
}

class ShopMenuWorldTest : public ShopMenuTest {
 protected:
  ShopMenuWorldTest() : ShopMenuTest(true) {}
};

// The menu asks its shop data as it opens; the draw information asks the count with its nonce
// and shows the sandbox's count.
TEST_F(ShopMenuWorldTest, TheMenuAndTheEventPopupAskTheServer) {
  Menu();
  ASSERT_TRUE(Until([&] { return !Arrivals("itemshop.get.php").empty(); }));
  ASSERT_TRUE(Tap("Draw Info"));
  ASSERT_TRUE(Until([] {
    auto* popup = engine::GameObject::FindObjectOfType<OptionCardEventInfoPopup>();
    return popup && popup->gachaCountLabel->text().rfind("Coin draws left today: 10/10 (resets in ", 0) == 0;
  }));
  const auto sent = Arrivals("itemshop.get.option.php");
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].rfind("r=", 0), 0u) << sent[0];
  // The nonce is the first pair (the account's own parameters follow it).
  const int n = std::stoi(sent[0].substr(2, sent[0].find('&') - 2));
  EXPECT_GE(n, 0);
  EXPECT_LE(n, 998);
  EXPECT_EQ(OptionCardEventInfoPopup::RemainCount(), 10);
}

// A coin draw by tap reaches the sandbox with its row's code and opens the result page with
// retries; a normal draw with a quiz due asks the quiz first (type 2), a premium one never.
TEST_F(ShopMenuWorldTest, DrawsSendTheirRowAndOnlyTheNormalOneAsksTheQuiz) {
  ShopPanel& menu = Menu();
  QuizDue();
  ASSERT_TRUE(Tap("Normal Draw"));
  ASSERT_TRUE(Until([&] { return !Arrivals("itemshop.buy.option.php").empty(); }));
  EXPECT_EQ(shop::QuizPopupUI::Calls(),
            (std::vector<std::string>{"QuizPopupUI.ShowQuizPopup OptionCardNormalProcess 2"}));
  EXPECT_EQ(Arrivals("itemshop.buy.option.php")[0].rfind("option_type=itemShopOption_N&option_count=1", 0), 0u);
  ASSERT_TRUE(Until([] { return gacha::GachaPopupUI::IsVisible(); }));
  EXPECT_EQ(menu.OptionGachaType(), 1);
  gacha::GachaPopupUI::Instance().Hide();
  Frames(5);

  shop::QuizPopupUI::Calls().clear();
  engine::StoredSettings::Current().SetInt("quiz_cool_count_time", 0);
  ASSERT_TRUE(Tap("Prism Draw"));
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Spend 900 gems?");
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(Until([&] { return Arrivals("itemshop.buy.option.php").size() == 2; }));
  EXPECT_EQ(Arrivals("itemshop.buy.option.php")[1].rfind("option_type=itemShopOption_PS&option_count=1", 0), 0u);
  EXPECT_TRUE(shop::QuizPopupUI::Calls().empty());
  ASSERT_TRUE(Until([] { return gacha::GachaPopupUI::IsVisible(); }));
  EXPECT_EQ(menu.OptionGachaType(), 3);
}

// A premium retry cancelled in its confirmation sends nothing and unlocks the retry button.
TEST_F(ShopMenuWorldTest, ACancelledPremiumRetrySendsNothingAndUnlocksRetry) {
  ShopPanel& menu = Menu();
  gacha::GachaPopupUI::Instance().ShowOptionCardGachaResult({10110}, 2, &menu.gameObject());
  Frames(5);
  gacha::OptionCardGachaResultDetail& page = gacha::GachaPopupUI::Instance().optionCardPage();
  page.FinishedSetRetry();
  page.OnClickRetry();
  EXPECT_TRUE(page.retryLock());
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Spend 300 gems?");
  PopupUI::Instance().OnPressCancel();
  Frames(30);
  EXPECT_FALSE(page.retryLock());
  EXPECT_TRUE(Arrivals("itemshop.buy.option.php").empty());
}

// A retried draw the server refuses toasts its reason and unlocks the retry button, so the
// next retry tap draws again.
TEST_F(ShopMenuWorldTest, ARefusedRetryToastsItsReasonAndTheNextRetryDraws) {
  ShopPanel& menu = Menu();
  world_->server().ScriptReply("itemshop.buy.option.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_UNKNOWN"})", .times = 1});
  gacha::GachaPopupUI::Instance().ShowOptionCardGachaResult({10110}, 1, &menu.gameObject());
  Frames(5);
  gacha::OptionCardGachaResultDetail& page = gacha::GachaPopupUI::Instance().optionCardPage();
  page.FinishedSetRetry();
  page.OnClickRetry();
  ASSERT_TRUE(Until([&] { return Arrivals("itemshop.buy.option.php").size() == 1; }));
  ASSERT_TRUE(Until([] { return ToastUI::IsVisible(); }));
  EXPECT_EQ(LastToast(), "Something went wrong. Please try again.");
  EXPECT_FALSE(page.retryLock());
  page.OnClickRetry();
  EXPECT_TRUE(Until([&] { return Arrivals("itemshop.buy.option.php").size() == 2; }));
}

// Level 39 is told the level and sends nothing; level 40 sends the claim.
TEST_F(ShopMenuWorldTest, TheFirstBonusIsClaimedFromLevel40) {
  Menu();
  CUserData::Instance().userInfoData.nLevel = 39;
  ASSERT_TRUE(Tap("Free Bonus"));
  EXPECT_EQ(LastToast(), "The free bonus opens at level 40.");
  Frames(30);
  EXPECT_TRUE(Arrivals("bonus.validate.php").empty());
  CUserData::Instance().userInfoData.nLevel = 40;
  shop::ClaimFirstBonus();
  ASSERT_TRUE(Until([&] { return !Arrivals("bonus.validate.php").empty(); }));
  EXPECT_EQ(Arrivals("bonus.validate.php")[0].rfind("bonus_pack=FIRST_BONUS", 0), 0u);
}

}  // namespace

namespace {

// While the option-card draw event and the raised-maximum event run, the popup shows both parts
// with their texts and the menu hides its plain description.
TEST_F(ShopMenuTest, RunningOptionEventsShowTheirParts) {
  auto event = [](GameEventType type) {
    EventInfo e;
    e.nId = static_cast<int>(type);
    e.nSDate = 2000010100;
    e.nEDate = 2099123100;
    e.nDays = 7;
    e.nEventType = type;
    return e;
  };
  UserInfo& u = CUserData::Instance().userInfoData;
  u.eventList = {event(GameEventType::OPTION_GACHA_EVENT), event(GameEventType::OPTION_SHOP_MAX_COUNT)};
  ShopPanel& menu = Menu();
  EXPECT_FALSE(menu.i_objOptionDesc->activeSelf());
  ASSERT_TRUE(Tap("Draw Info"));
  auto* popup = engine::GameObject::FindObjectOfType<OptionCardEventInfoPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->eventInfoObj->activeSelf());
  EXPECT_TRUE(popup->maxEventInfoObj->activeSelf());
  popup->OnRecvInfo(R"({"result":1,"mcnt":15,"ocnt":15,"rtime":600})");
  EXPECT_TRUE(popup->eventDescLabel->enabled());
  EXPECT_EQ(popup->eventDescLabel->text().rfind("Option card draw event! Better cards for ", 0), 0u)
      << popup->eventDescLabel->text();
  EXPECT_TRUE(popup->maxEventDescLabel->enabled());
  EXPECT_EQ(popup->maxEventDescLabel->text().rfind(
                "[FFFF00]More coin draws today![-]\n\nThe day's coin draws are raised for ", 0),
            0u)
      << popup->maxEventDescLabel->text();
  // The gem button runs the menu's premium draw (its confirmation) and closes the item shop.
  ASSERT_TRUE(Tap("Gem Draw"));
  EXPECT_FALSE(shop::ShopUI::IsVisible());
  EXPECT_EQ(menu.OptionGachaType(), 2);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Spend 300 gems?");
}

}  // namespace
