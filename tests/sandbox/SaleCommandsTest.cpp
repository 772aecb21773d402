// The sales and openings of the TEAM menu: the sandbox pays its own prices whatever the client
// sends, refuses a hero that is training, rented, unknown or a second tutorial sale, takes only
// what the account holds and draws box rewards on its own sequence.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class SaleCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(SaleCommands, AHeroSellsAtTheSandboxsPriceOnce) {
  const json sold = Run("inven.sell.hero.php", "sell_item_id=11004&sell_coins=99999");
  ASSERT_EQ(sold["result"], 1) << sold.dump();
  EXPECT_EQ(sold["sell_coins"], 610);  // its design row's 600 and 10 a level
  EXPECT_EQ(sold["user_data"]["deleteList"], json::array({11004}));
  EXPECT_EQ(sold["user_data"]["COINS"], 24610);
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=11004&sell_coins=0")["reason"], "SERVERERROR_HERO_NOT_FOUND");
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=11001&sell_coins=0")["reason"], "SERVERERROR_HERO_TRAINING");
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=11005&sell_coins=0")["reason"], "SERVERERROR_HERO_RENTED");
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=x&sell_coins=0")["result"], 0);
  // The tutorial sale of its sample hero pays once per account.
  const json tutorial = Run("inven.sell.hero.php", "sell_item_id=-1&sell_coins=0&tutorial_code=T4");
  ASSERT_EQ(tutorial["result"], 1) << tutorial.dump();
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=-1&sell_coins=0&tutorial_code=T4")["reason"],
            "SERVERERROR_TUTORIAL_DONE");
}

TEST_F(SaleCommands, ItemsPacksAndCardsSellOnlyWhatTheAccountHolds) {
  const json items = Run("inven.sell.item.php", "sell_item_id=P13&sell_item_count=4");
  ASSERT_EQ(items["result"], 1) << items.dump();
  EXPECT_EQ(items["user_data"]["itemList"][0]["ITEM_CNT"], 1);
  EXPECT_EQ(Run("inven.sell.item.php", "sell_item_id=P13&sell_item_count=2")["reason"], "SERVERERROR_ITEM_COUNT");
  EXPECT_EQ(Run("inven.sell.item.php", "sell_item_id=P13&sell_item_count=0")["result"], 0);
  EXPECT_EQ(Run("inven.sell.pack.multi.php",
                "sell_item_id=P21&sell_item_cnt=100")["user_data"]["itemList"][0]["ITEM_CNT"],
            30);
  EXPECT_EQ(Run("inven.sell.pack.multi.php", "sell_item_id=P21&sell_item_cnt=101")["result"], 0);
  EXPECT_EQ(Run("inven.sell.pack.multi.php", "sell_item_id=P13&sell_item_cnt=1")["result"], 0);
  const json card = Run("inven.sell.option.php", "sell_item_id=10101&sell_item_count=4");
  ASSERT_EQ(card["result"], 1) << card.dump();
  EXPECT_EQ(card["user_data"]["optionList"][0]["OPTION_CNT"], 1);
  EXPECT_EQ(Run("inven.sell.option.php", "sell_item_id=10101&sell_item_count=1")["user_data"]["deleteOptionList"],
            json::array({10101}));
  EXPECT_EQ(Run("inven.sell.option.php", "sell_item_id=10101&sell_item_count=1")["reason"], "SERVERERROR_ITEM_COUNT");
}

TEST_F(SaleCommands, BoxesOpenFromTheAccountsOwnDraws) {
  const json box = Run("inven.use.itembox.php", "item_code=P44");
  ASSERT_EQ(box["result"], 1) << box.dump();
  EXPECT_TRUE(box["box_item"]["REWARD_KEY"].is_string());
  EXPECT_GT(box["box_item"]["REWARD_VALUE"].get<int>(), 0);
  const json boxes = Run("inven.use.ranbox.php", "item_code=P50&item_cnt=10");
  ASSERT_EQ(boxes["result"], 1) << boxes.dump();
  EXPECT_EQ(boxes["box_item"].size(), 10u);
  EXPECT_EQ(Run("inven.use.ranbox.php", "item_code=P50&item_cnt=11")["result"], 0);
  EXPECT_EQ(Run("inven.use.itembox.php", "item_code=P50")["result"], 0);
  ASSERT_EQ(Run("inven.use.itembox.php", "item_code=P44")["result"], 1);
  EXPECT_EQ(Run("inven.use.itembox.php", "item_code=P44")["reason"], "SERVERERROR_ITEM_COUNT");
  // Another server on the same sample draws the same first box.
  sandbox::Server again(sandbox::ServerOptions{});
  ASSERT_GT(again.Start(0), 0);
  LoopbackClient other(again.BaseAddress());
  EXPECT_EQ(other.World("inven.use.itembox.php",
                        "item_code=P44" + LoopbackClient::Account(1101, "sandbox-token-1101"))["box_item"],
            box["box_item"]);
}

}  // namespace
