// Purchases of the item-shop popup against the sandbox with scripted answers: the count sent by
// the buy button and by the picker, the stamina multi tile, refusals, the answer's routing to the
// result pages, and the price-table road.
#include "shop/ShopPopupFixture.h"

#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gameui/widgets/ItemSellDetail.h"
#include "net/services/ServiceLog.h"

namespace shoptest {
namespace {

using engine::ui::Localization;
using shop::ShopUI;

class ShopBuyTest : public ShopPopupServerTest {
 protected:
  // The arena page open on one tile: product 3, "P101_5" for 30 arena coins.
  shop::ShopItem& ArenaTile(int multi = 0) {
    CLobbyUIManager& lobby = Lobby();
    Shop().SetArenaShopList(Rows("[" + Row(3, "P101_5", "P17_30", 0, multi) + "]"), 17);
    Shop().ShowArenaShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
    Frames(5);
    return *Tiles()[0];
  }
  // Presses the confirmation's OK through the tap path and waits for the answer.
  void Confirm(const std::string& path) {
    ASSERT_TRUE(PopupUI::IsVisible());
    const std::size_t before = Sent(path).size();
    ASSERT_TRUE(client_.Tap("BASIC_OK", 0) || client_.Tap(Localization::Get("BASIC_OK"), 0));
    EXPECT_TRUE(Until([&] { return Sent(path).size() > before; }));
    Frames(10);
  }
  void Script(const std::string& path, const std::string& body) {
    world_->server().ClearScript();
    world_->server().ScriptReply(path, {.body = body, .times = 0});
  }
};

// The arena page opened before any screen handed it a list (the event arena's shop button: its
// panel's answer has none) asks the league's list itself and shows it; a page holding a list
// opens on it without asking again.
TEST_F(ShopBuyTest, AnArenaPageOpenedWithoutAListAsksForTheLeaguesList) {
  // The day's first answer pays arena coins, which the page's coin line then counts.
  Script("arena.main.php", R"({"result":1,"user_data":{"itemList":[{"ITEM_ID":"P17","ITEM_CNT":130}]},)"
                           R"("arena_shop_list":[)" +
                               Row(1, "P101_5", "P17_30") + "," + Row(2, "C100", "P17_10") + "]}");
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowArenaShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  ASSERT_TRUE(Answered());
  Frames(3);
  EXPECT_EQ(Sent("arena.main.php").size(), 1u);
  EXPECT_EQ(Tiles().size(), 2u);
  EXPECT_EQ(Shop().arenaPage().i_labelTitle->text(), Localization::Get("ARENA_SHOP"));
  EXPECT_EQ(Shop().arenaPage().i_labelCoinInfo->text(), "x130");
  Shop().Hide();
  Frames(3);
  Shop().ShowArenaShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Sent("arena.main.php").size(), 1u);
  EXPECT_EQ(Tiles().size(), 2u);
}

TEST_F(ShopBuyTest, TheBuyButtonSendsOneAndThePickerItsCountEachConfirmedWithItsAmount) {
  Script("arena.buy.item.php", R"({"result":1})");
  shop::ShopItem& tile = ArenaTile();
  ASSERT_TRUE(client_.Tap(tile.i_buttonBuy->gameObject(), 0));
  Frames(3);
  EXPECT_EQ(PopupText(), engine::ui::Format(Localization::Get("RANDOM_SHOP_CONFIRM_POPUP"), tile.GetName(), 5));
  Confirm("arena.buy.item.php");
  ASSERT_EQ(Sent("arena.buy.item.php").size(), 1u);
  EXPECT_TRUE(Has(Sent("arena.buy.item.php")[0], "product_id=3&product_key=P101_5&product_value=1"));
  EXPECT_EQ(LastToast(), Localization::Get("SUCCESS_BUY"));
  EXPECT_TRUE(ShopUI::IsVisible()) << "a plain purchase leaves the popup open";

  Frames(200);
  tile.m_bIsMulti = true;
  Shop().ShowCountPopup(tile.m_strProductValue, tile.m_strPrice, &tile);
  Shop().ProcessItemBuy(3);
  Frames(3);
  EXPECT_EQ(PopupText(), engine::ui::Format(Localization::Get("RANDOM_SHOP_CONFIRM_POPUP"), tile.GetName(), 3));
  Confirm("arena.buy.item.php");
  ASSERT_EQ(Sent("arena.buy.item.php").size(), 2u);
  EXPECT_TRUE(Has(Sent("arena.buy.item.php")[1], "product_value=3"));
}

// A multi tile's Buy opens the count picker over the page's tiles: its own Buy takes the tap
// (not the tile drawn under it) and the purchase goes out with the picked count.
TEST_F(ShopBuyTest, TheCountPickerOpensOverTheTilesAndItsBuyTakesTheTap) {
  Script("arena.buy.item.php", R"({"result":1})");
  shop::ShopItem& tile = ArenaTile(1);
  ASSERT_TRUE(client_.Tap(tile.i_buttonBuy->gameObject(), 0));
  Frames(20);
  ItemSellDetail& picker = Shop().countPicker();
  ASSERT_TRUE(picker.gameObject().activeInHierarchy());
  // What the player sees where the picker's board lies is the picker, not the tile's parts.
  const auto widgets = engine::ui::VisibleWidgets();
  int board = -1;
  for (std::size_t i = 0; i < widgets.size() && board < 0; ++i)
    if (widgets[i].widget->gameObject().name() == "BG" &&
        widgets[i].widget->gameObject().transform().parent() == &picker.gameObject().transform())
      board = static_cast<int>(i);
  ASSERT_GE(board, 0);
  const engine::render::Rect area = widgets[static_cast<std::size_t>(board)].visible;
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    const engine::render::Rect r = widgets[i].visible;
    const bool under = r.x < area.right() && area.x < r.right() && r.y < area.top() && area.y < r.top();
    if (!under || !widgets[i].widget->gameObject().transform().IsChildOf(tile.transform())) continue;
    EXPECT_GT(static_cast<int>(i), board) << widgets[i].widget->gameObject().name() << " of the tile over the picker";
  }
  ASSERT_TRUE(client_.Tap(picker.i_buttonBuy->gameObject(), 0)) << "the picker's Buy is under the tiles";
  Frames(3);
  Confirm("arena.buy.item.php");
  ASSERT_EQ(Sent("arena.buy.item.php").size(), 1u);
  EXPECT_TRUE(Has(Sent("arena.buy.item.php")[0], "product_id=3&product_key=P101_5&product_value=1"));
}

TEST_F(ShopBuyTest, AStaminaMultiTileSendsThePickedCount) {
  Script("shop.buy.item.php", R"({"result":1})");
  shop::ShopItem& tile = ArenaTile(1);
  tile.SetStaminaItem("STAMINA_1");
  Shop().ShowCountPopup(tile.m_strProductValue, tile.m_strPrice, &tile);
  Shop().ProcessItemBuy(2);
  Frames(3);
  Confirm("shop.buy.item.php");
  ASSERT_EQ(Sent("shop.buy.item.php").size(), 1u);
  EXPECT_TRUE(Has(Sent("shop.buy.item.php")[0], "&product_value=2"));
}

TEST_F(ShopBuyTest, ARefusedPurchaseToastsItsReasonAndChangesNothing) {
  Script("arena.buy.item.php", R"({"result":2,"reason":"SERVERERROR_NOT_ENOUGH_ITEM"})");
  shop::ShopItem& tile = ArenaTile();
  const int coins = CUserData::Instance().userInfoData.nCoins;
  tile.BuyItem();
  Frames(3);
  Confirm("arena.buy.item.php");
  EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_NOT_ENOUGH_ITEM"));
  EXPECT_TRUE(tile.GetStatus());
  EXPECT_EQ(CUserData::Instance().userInfoData.nCoins, coins);
  EXPECT_TRUE(ShopUI::IsVisible());
}

TEST_F(ShopBuyTest, AnswersRouteToTheirResultPagesAndCloseThePopup) {
  struct Case {
    const char* name;
    const char* body;
    const char* call;  // the result page's call, null: the toast and the callback
  };
  const Case cases[] = {
      {"cards before box", R"({"result":1,"gacha_list":["O110101"],"box_item":{"REWARD_KEY":"OP_3","REWARD_VALUE":1}})",
       "GachaPopupUI.ShowOptionCardGachaResult"},
      {"piece draw", R"({"result":1,"j_gacha_list":[{"key":"J101","value":10}]})", "GachaPopupUI.ShowJGachaResult"},
      {"box GACHA", R"({"result":1,"box_item":{"REWARD_KEY":"GACHA_3","REWARD_VALUE":2}})",
       "GachaPopupUI.ShowItemBoxGachaResult GACHA_3 2 heroes"},
      {"box OP", R"({"result":1,"box_item":{"REWARD_KEY":"OP_1","REWARD_VALUE":1}})",
       "GachaPopupUI.ShowItemBoxGachaResult OP_1 1 cards"},
      {"box JGACHA", R"({"result":1,"box_item":{"REWARD_KEY":"JGACHA_10","REWARD_VALUE":1}})",
       "GachaPopupUI.ShowItemBoxGachaResult JGACHA_10 1 J-pieces"},
      {"box RGACHA", R"({"result":1,"box_item":{"REWARD_KEY":"RGACHA","REWARD_VALUE":1}})",
       "GachaPopupUI.ShowItemBoxGachaResult RGACHA 1 R-pieces"},
      {"box EGACHA", R"({"result":1,"box_item":{"REWARD_KEY":"EGACHA_50","REWARD_VALUE":1}})",
       "GachaPopupUI.ShowItemBoxGachaResult EGACHA_50 1 E-pieces"},
      {"box other", R"({"result":1,"box_item":{"REWARD_KEY":"P101","REWARD_VALUE":4}})",
       "GachaPopupUI.ShowItemBoxGachaResult P101 4 none"},
  };
  shop::ShopItem* tile = &ArenaTile();
  auto& results = *LobbyHooks::Current().neighbours.standIn;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!ShopUI::IsVisible()) {
      Shop().ShowArenaShop(&CLobbyUIManager::Find()->gameObject(), "RefreshPlayerStatPanel");
      Frames(3);
      tile = Tiles()[0];
    }
    results.calls.clear();
    ForgetToast();
    Script("arena.buy.item.php", c.body);
    tile->BuyItem();
    Frames(3);
    Confirm("arena.buy.item.php");
    EXPECT_FALSE(ShopUI::IsVisible());
    EXPECT_NE(LastToast(), Localization::Get("SUCCESS_BUY"));
    bool seen = false;
    for (const std::string& line : results.calls) seen = seen || line.rfind(c.call, 0) == 0;
    EXPECT_TRUE(seen) << c.call;
    Frames(20);
  }
}

TEST_F(ShopBuyTest, PriceRowsStaminaAndInventoryGoWithoutAQuestion) {
  auto price = [](const std::string& id, const std::string& p, const std::string& code, int count) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = p;
    row->strServerCode = code;
    row->nCount = count;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  };
  price("INVENTORY", "G50", "itemShopInventory", 5);
  price("STAMINA", "G20", "itemShopStamina", 1);
  Script("itemshop.buy.item.php", R"({"result":1})");
  CLobbyUIManager& lobby = Lobby();
  Shop().ShowInventoryShop(&lobby.gameObject(), "SuccessInventoryPlus");
  Frames(5);
  ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_BUY"), 0));
  EXPECT_TRUE(Until([&] { return !Sent("itemshop.buy.item.php").empty(); }));
  EXPECT_FALSE(PopupUI::IsVisible() && PopupText() != "") << "no question for the inventory row";
  EXPECT_TRUE(Has(Sent("itemshop.buy.item.php")[0], "buy_item=itemShopInventory"));
  EXPECT_TRUE(Until([] { return !ShopUI::IsVisible(); })) << "a price-table purchase closes the popup";
  engine::GameObject* stamina = engine::GameObject::Create("STAMINA");
  Shop().OnClickBuyItem(stamina);
  EXPECT_TRUE(Until([&] { return Sent("itemshop.buy.item.php").size() == 2; }));
  EXPECT_TRUE(Has(Sent("itemshop.buy.item.php")[1], "buy_item=itemShopStamina"));
}

// A booster the VIP grants for free: with no booster running it is sent at once, asked nothing
// and reports no gem spend; with one running the free replacement is asked first and sent on OK.
TEST_F(ShopBuyTest, AVipFreeBoosterGoesAtOnceUnlessOneIsRunning) {
  auto row = std::make_shared<ItemPriceInfo>();
  row->strId = "BOOSTER_1";
  row->strPrice = "G30";
  row->strServerCode = "trainingBooster_2";
  row->nCount = 1;
  CGameManager::Instance().GameData().dicItemPriceData.Set("BOOSTER_1", row);
  Script("training.set.booster.php", R"({"result":1})");
  // The booster list the page asks for comes late, as from a busy server: the busy layer
  // takes the taps until it is in.
  world_->server().ScriptReply("training.get.booster.php",
                               {.body = R"({"result":1,"user_data":{}})", .delaySeconds = 0.5, .times = 0});
  CLobbyUIManager& lobby = Lobby();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.vipInfo.nFreeBooster_2 = 1;
  u.trainingBooster.reset();
  services::ServiceLog::Current().Clear();
  auto tapBooster = [&] {
    Shop().ShowBoosterShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
    ASSERT_TRUE(Answered());
    Frames(5);
    engine::Transform* tile = Shop().PageObject(ShopUI::Page::BOOSTER)->transform().Find("BOOSTER_1");
    engine::Transform* buy = tile ? tile->Find("Buy") : nullptr;
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(client_.Tap(buy->gameObject(), 0));
    Frames(3);
  };
  tapBooster();
  ASSERT_TRUE(Until([&] { return !Sent("training.set.booster.php").empty(); }));
  EXPECT_FALSE(PopupUI::IsVisible()) << "no question for a free booster";
  EXPECT_TRUE(Has(Sent("training.set.booster.php")[0], "buy_item=trainingBooster_2"));
  EXPECT_TRUE(Until([] { return !ShopUI::IsVisible(); }));
  const auto calls = services::ServiceLog::Current().Of("offerwall");
  for (const std::string& c : calls) EXPECT_EQ(c.find("USE_GEM"), std::string::npos) << c;
  ASSERT_TRUE(AwaitToastClosed());  // the free booster's toast

  auto running = std::make_shared<TrainingBooster>();
  running->nEndTime = engine::DateTime::FromCivil(2100, 1, 1);
  running->nBoosterType = 3;
  u.trainingBooster = running;
  tapBooster();
  EXPECT_EQ(PopupText(), Localization::Get("SHOP_BOOSTER_CHANGE_CONFIRM_FREE"));
  EXPECT_EQ(Sent("training.set.booster.php").size(), 1u) << "nothing is sent before the answer";
  Confirm("training.set.booster.php");
  EXPECT_EQ(Sent("training.set.booster.php").size(), 2u);
}

}  // namespace
}  // namespace shoptest
