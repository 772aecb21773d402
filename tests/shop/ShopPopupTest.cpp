// The item-shop popup without the server: openers over an open page, lists handed while closed,
// bad rows hidden, the count picker and the back key, and the price-table pages' rows.
#include "shop/ShopPopupFixture.h"

#include <algorithm>
#include <functional>

#include "TileRows.h"
#include "support/LogCapture.h"

namespace shoptest {
namespace {

using engine::GameObject;
using shop::ShopUI;

// Drives the shop singleton in a lobby without the sandbox, so game time moves only when a test
// steps frames. Product lists start as JSON text from Row, are parsed by Rows, go to
// SetArenaShopList and are read back as the tiles on show. Each test brings the lobby up first,
// and its root object usually serves as the receiver the openers ask for. Openers are refused
// while a page shows, so a test has to hide the popup before it opens another. Results are read
// from page flags, popup text and the captured log.
TEST_F(ShopPopupTest, AnOpenerOverAnOpenPageDoesNothingAndAListHandedWhileClosedShowsOnOpening) {
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowEventShop(&lobby.gameObject(), "SuccessConfirm");
  ASSERT_TRUE(Shop().PageShown(ShopUI::Page::EVENT));
  Shop().ShowArenaShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  EXPECT_TRUE(Shop().PageShown(ShopUI::Page::EVENT));
  EXPECT_FALSE(Shop().PageShown(ShopUI::Page::ARENA));
  EXPECT_EQ(Shop().okFunction(), "SuccessConfirm");
  // Without this the next ShowArenaShop would be refused like the one above, and the list could
  // not be seen on opening.
  Shop().Hide();

  Shop().SetArenaShopList(Rows("[" + Row(1, "P101_5", "P17_30") + "," + Row(2, "C100", "P17_10") + "]"), 17);
  EXPECT_FALSE(ShopUI::IsVisible());
  Shop().ShowArenaShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  EXPECT_TRUE(Shop().PageShown(ShopUI::Page::ARENA));
  EXPECT_FALSE(Shop().PageShown(ShopUI::Page::EVENT));
  EXPECT_EQ(Tiles().size(), 2u);
  EXPECT_EQ(Shop().arenaPage().i_labelTitle->text(), engine::ui::Localization::Get("ARENA_SHOP"));
}

// Every opener, over any open page: the open page and its callback stay, the opener's page
// does not show, and the refusal is logged.
TEST_F(ShopPopupTest, EveryOpenerOverAnOpenPageDoesNothing) {
  CLobbyUIManager& lobby = Lobby();
  GameObject* r = &lobby.gameObject();
  // EVENT is missing from the table because it is the page held open underneath. The openers pass
  // "Opened" where the open page has "SuccessConfirm", so a refused opener that still overwrote
  // the callback would show in okFunction.
  const struct {
    ShopUI::Page page;
    std::function<void()> open;
  } openers[] = {
      {ShopUI::Page::BOOSTER, [r] { Shop().ShowBoosterShop(r, "Opened"); }},
      {ShopUI::Page::STAMINA, [r] { Shop().ShowStaminaShop(r, "Opened", 1, 5); }},
      {ShopUI::Page::INVENTORY, [r] { Shop().ShowInventoryShop(r, "Opened"); }},
      {ShopUI::Page::RANDOM, [r] { Shop().ShowRandomShop(r, "Opened"); }},
      {ShopUI::Page::ARENA, [r] { Shop().ShowArenaShop(r, "Opened"); }},
      {ShopUI::Page::GUILD, [r] { Shop().ShowGuildShop(r, "Opened"); }},
      {ShopUI::Page::SHIELD, [r] { Shop().ShowShieldShop(r, "Opened"); }},
      {ShopUI::Page::MAZE, [r] { Shop().ShowMazeEventShop(r, "Opened"); }},
      {ShopUI::Page::SANC, [r] { Shop().ShowSancShop(r, "Opened"); }},
      {ShopUI::Page::MILEAGE, [r] { Shop().ShowMileageShop(r, "Opened"); }},
  };
  for (const auto& o : openers) {
    SCOPED_TRACE(ShopUI::PageName(o.page));
    Shop().ShowEventShop(r, "SuccessConfirm");
    ASSERT_TRUE(Shop().PageShown(ShopUI::Page::EVENT));
    // A new capture for each round, so the refusal found below is this opener's and not one logged
    // by an earlier round.
    testsupport::LogCapture log;
    o.open();
    Frames(2);
    EXPECT_TRUE(Shop().PageShown(ShopUI::Page::EVENT));
    EXPECT_FALSE(Shop().PageShown(o.page));
    EXPECT_EQ(Shop().okFunction(), "SuccessConfirm");
    EXPECT_TRUE(log.Has("the popup is open")) << log.Text();
    // The next round has to start from a closed popup, or its ShowEventShop would itself be an
    // opener over an open page.
    Shop().Hide();
    Frames(2);
  }
}

TEST_F(ShopPopupTest, BadRowsAreLoggedAndHiddenAndTheScrollTurnsOnAboveSix) {
  Lobby();
  // The capture starts before Rows parses the text, so a complaint counts whether it comes from
  // the reader or from the page.
  testsupport::LogCapture log;
  // One good row and two bad ones: the second has a price without a number (Pabc), the third a
  // text id. Rows gives back an empty vector when the reader refuses a whole list, so the single
  // tile expected below also proves that a bad row costs only itself.
  std::string list = "[" + Row(1, "P101_5", "P17_30") + "," + Row(2, "C100", "Pabc") + "," +
                     R"({"PRODUCT_ID":"x","PRODUCT_VALUE":"C1","PRODUCT_PRICE":"P17_1"})" + "]";
  Shop().SetArenaShopList(Rows(list), 17);
  ASSERT_EQ(Tiles().size(), 1u);
  EXPECT_EQ(Tiles()[0]->m_nProductId, 1);
  EXPECT_TRUE(log.Has("left out")) << log.Text();
  EXPECT_FALSE(Shop().arenaPage().scrollShown());

  std::string seven = "[";
  // The comma goes before each row but the first, and the closing bracket is added at the call.
  // Seven rows are the smallest list above the limit of six.
  for (int i = 1; i <= 7; ++i) seven += (i > 1 ? "," : "") + Row(i, "P101_5", "P17_30");
  Shop().SetArenaShopList(Rows(seven + "]"), 61);
  EXPECT_EQ(Tiles().size(), 7u);
  EXPECT_TRUE(Shop().arenaPage().scrollShown());
  // The shop type comes with the list: handed over with 61 instead of 17, the same page makes
  // SKY_ARENA tiles.
  EXPECT_EQ(Tiles()[0]->shopType(), shop::ShopType::SKY_ARENA);
  // A shorter list after a longer one leaves the rest of the pool hidden.
  Shop().SetArenaShopList(Rows("[" + Row(9, "C1", "P17_1") + "]"), 17);
  EXPECT_EQ(Tiles().size(), 1u);
  EXPECT_FALSE(Shop().arenaPage().scrollShown());
  // An empty list shows nothing.
  Shop().SetArenaShopList(Rows("[]"), 17);
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(ShopPopupTest, BackKeyClosesThePickerFirstThenThePopupButNotInTheTutorial) {
  CLobbyUIManager& lobby = Lobby();
  // The last two arguments are status 0 and multi 1; the multi flag is what makes the buy button
  // open the picker instead of asking at once.
  Shop().SetArenaShopList(Rows("[" + Row(1, "P101_5", "P17_10", 0, 1) + "]"), 17);
  Shop().ShowArenaShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  Frames(3);
  // The multi tile's buy button opens the picker through the tap path.
  ASSERT_TRUE(client_.Tap(Tiles()[0]->i_buttonBuy->gameObject(), 0));
  Frames(3);
  ASSERT_TRUE(Shop().PageShown(ShopUI::Page::COUNT));
  client_.driver().BackKey();
  Frames(2);
  EXPECT_FALSE(Shop().PageShown(ShopUI::Page::COUNT));
  EXPECT_TRUE(ShopUI::IsVisible());
  CUserData::Instance().userInfoData.isTutorial = true;
  client_.driver().BackKey();
  // 20 frames are a third of a second, well past the 0.1 s a close takes, so a close that was
  // merely delayed would be caught here.
  Frames(20);
  EXPECT_TRUE(ShopUI::IsVisible()) << "no back key in the tutorial";
  CUserData::Instance().userInfoData.isTutorial = false;
  client_.driver().BackKey();
  // 2 frames are about 0.03 s, still inside the 0.1 s wait; the 10 that follow bring it to 0.2 s,
  // past it.
  Frames(2);
  EXPECT_TRUE(ShopUI::IsVisible()) << "the close waits 0.1 s";
  Frames(10);
  EXPECT_FALSE(ShopUI::IsVisible());
}

TEST_F(ShopPopupTest, MultiTilesOfShopsWithoutACountBuyOneWithoutThePicker) {
  CLobbyUIManager& lobby = Lobby();
  Shop().SetArenaShopList(Rows("[" + Row(1, "P101_5", "P17_10", 0, 1) + "]"), 17);
  Shop().ShowArenaShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  Frames(3);
  shop::ShopItem& tile = *Tiles()[0];
  for (shop::ShopType type : {shop::ShopType::RANDOM, shop::ShopType::EVENT, shop::ShopType::MAZE}) {
    SCOPED_TRACE(shop::ShopTypeName(type));
    // The type is written straight onto the arena tile, so one multi tile stands for all three
    // shops without their own lists.
    tile.m_nShopType = type;
    tile.BuyItem();
    Frames(2);
    EXPECT_FALSE(Shop().PageShown(ShopUI::Page::COUNT));
    // The 5 is the count in the product value P101_5. The question names a fixed amount because no
    // picker was there to change it.
    EXPECT_EQ(PopupText(),
              engine::ui::Format(engine::ui::Localization::Get("RANDOM_SHOP_CONFIRM_POPUP"), tile.GetName(), 5));
    // The question is closed before the next round, so PopupText there reads that round's popup
    // and not this one.
    PopupUI::Instance().Hide();
    Frames(2);
  }
}

// The booster page's four tiles stand two to a row, the second row below the first.
TEST_F(ShopPopupTest, TheBoosterTilesStandTwoToARowGoingDown) {
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowBoosterShop(&lobby.gameObject(), "Opened");
  Frames(2);
  std::vector<GameObject*> tiles;
  for (int n = 1; n <= 4; ++n) {
    engine::Transform* t = Shop().PageObject(ShopUI::Page::BOOSTER)->transform().Find("BOOSTER_" + std::to_string(n));
    // The check has to stop the test, since the next line dereferences the pointer.
    ASSERT_NE(t, nullptr) << n;
    tiles.push_back(&t->gameObject());
  }
  ExpectTwoToARowGoingDown(tiles);
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

// Records the answers the price confirmation sends by name.
class PriceReceiver : public engine::Component {
  ENGINE_COMPONENT(PriceReceiver, engine::Component)
 public:
  // The popup is given its answers as text, so the names bound here must match the strings passed
  // to ShowPriceCheckPopup.
  static void Bind(engine::ClassBinder<PriceReceiver>& b) {
    b.Method("ProcessRefresh", &PriceReceiver::ProcessRefresh);
    b.Method("Cancelled", &PriceReceiver::Cancelled);
  }
  // Keeps the calls in order and with repeats, so an answer sent twice shows as well as one not
  // sent.
  std::vector<std::string> calls;
  void ProcessRefresh() { calls.push_back("ProcessRefresh"); }
  void Cancelled() { calls.push_back("Cancelled"); }
};

TEST_F(ShopPopupTest, ThePriceCheckShowsItsPriceAndAnswersByItsButtons) {
  Lobby();
  // Made once, outside the loop, so the calls of both rounds gather in one list.
  auto* receiver = engine::GameObject::Create("Panel")->AddComponent<PriceReceiver>();
  for (const char* button : {"Buy", "Close"}) {
    SCOPED_TRACE(button);
    PopupUI::Instance().ShowPriceCheckPopup("", "Refresh the list?", 150, &receiver->gameObject(), "ProcessRefresh",
                                            "Cancelled");
    Frames(3);
    const auto texts = engine::ui::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x150"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Refresh the list?"), texts.end());
    // A second request while it shows is dropped.
    PopupUI::Instance().ShowPriceCheckPopup("", "Another", 9, &receiver->gameObject(), "ProcessRefresh", "");
    ASSERT_TRUE(client_.Tap(button, 0));
    Frames(3);
    EXPECT_FALSE(PopupUI::IsVisible());
  }
  // One answer for each round: Buy sends the first name, Close the second.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ProcessRefresh", "Cancelled"}));
}

}  // namespace
}  // namespace shoptest
