// The guild and maze pages of the item-shop popup against the sandbox's scripted answers: a list
// handed to each shows under its title with the maze store's time left, a maze tile
// bought through the tap path turns sold out, a guild purchase refreshes the guild page's coin.
#include "shop/ShopPopupFixture.h"

#include "data/rules/CTimerManager.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "shop/popup/GuildShopDetail.h"
#include "shop/popup/MazeShopDetail.h"

namespace shoptest {
namespace {

using engine::ui::Localization;
using shop::ShopUI;

class GuildMazePagesTest : public ShopPopupServerTest {
 protected:
  void Script(const std::string& path, const std::string& body) {
    world_->server().ScriptReply(path, {.body = body, .times = 0});
  }
  // Taps a tile's buy button and the question's OK, then waits for the command and its answer.
  void BuyByTap(shop::ShopItem& tile, const std::string& path) {
    ASSERT_TRUE(client_.Tap(tile.i_buttonBuy->gameObject(), 0));
    Frames(3);
    ASSERT_TRUE(PopupUI::IsVisible());
    ASSERT_TRUE(client_.Tap(Localization::Get("BASIC_OK"), 0));
    ASSERT_TRUE(Until([&] { return !Sent(path).empty(); }));
    Frames(20);
  }
};

TEST_F(GuildMazePagesTest, AMazeTileBoughtTurnsSoldOutAndTheOthersStayOnSale) {
  Script("maze.buy.goblin.php", R"({"result":1,"user_data":{}})");
  CLobbyUIManager& lobby = Lobby();
  CUserData::Instance().userInfoData.itemList.Set("P62", 100);
  Shop().SetMazeEventShopList(Rows("[" + Row(7, "P101_5", "G10") + "," + Row(8, "C500", "G20") + "," +
                                   Row(9, "C900", "G30", 1) + "]"),
                              3600);
  Shop().ShowMazeEventShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  Frames(5);
  shop::MazeShopDetail& page = Shop().mazePage();
  ASSERT_TRUE(Shop().PageShown(ShopUI::Page::MAZE));
  EXPECT_EQ(page.i_labelTitle->text(), Localization::Get("MAZE_SHOP"));
  EXPECT_GT(page.remainSeconds(), 3500) << "the store's time, counted down while shown";
  EXPECT_EQ(page.i_labelTime->text(),
            engine::ui::Format(Localization::Get("MAZE_SHOP_DESC"), CTimerManager::GetVeryShortTimeString(3600)));
  const auto tiles = page.TilesOnShow();
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_TRUE(tiles[0]->GetStatus());
  EXPECT_FALSE(tiles[2]->GetStatus()) << "status 1 is sold out";
  EXPECT_EQ(tiles[0]->shopType(), shop::ShopType::MAZE);
  BuyByTap(*tiles[1], "maze.buy.goblin.php");
  EXPECT_TRUE(Has(Sent("maze.buy.goblin.php").at(0), "product_id=8"));
  EXPECT_FALSE(tiles[1]->GetStatus()) << "the bought tile turns sold out";
  EXPECT_TRUE(tiles[1]->i_labelSoldOut->gameObject().activeSelf());
  EXPECT_TRUE(tiles[0]->GetStatus());
  EXPECT_TRUE(ShopUI::IsVisible());
}

TEST_F(GuildMazePagesTest, AGuildListShowsUnderItsTitleAndAPurchaseRefreshesItsCoin) {
  Script("guild.buy.item.php", R"({"result":1,"user_data":{}})");
  CLobbyUIManager& lobby = Lobby();
  const std::string list = "[" + Row(5, "C1000", "G10", 0, 0) + "," + Row(6, "P101_5", "G10") + "]";
  Shop().SetGuildShopList(Rows(list));
  Shop().ShowGuildShop(&lobby.gameObject(), "RefreshPlayerStatPanel");
  Frames(5);
  shop::GuildShopDetail& page = Shop().guildPage();
  ASSERT_TRUE(Shop().PageShown(ShopUI::Page::GUILD));
  EXPECT_EQ(page.i_labelTitle->text(), Localization::Get("GUILD_SHOP"));
  EXPECT_TRUE(page.Called("SetItemList 2"));
  const auto tiles = page.TilesOnShow();
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->shopType(), shop::ShopType::GUILD);
  BuyByTap(*tiles[0], "guild.buy.item.php");
  EXPECT_TRUE(Has(Sent("guild.buy.item.php").at(0), "product_id=5"));
  EXPECT_TRUE(Has(Sent("guild.buy.item.php").at(0), "product_value=1"));
  EXPECT_TRUE(page.Called("RefreshCoinInfo"));
}

}  // namespace
}  // namespace shoptest
