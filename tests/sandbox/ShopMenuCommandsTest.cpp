// The shop menu's commands on the shop account 1501, by the raw texts the client sends: the
// option-card draws are priced by the sandbox's rows and counted against the day's coin draws,
// and the first bonus pays once above level 39; every refusal answers result 2 with its reason
// and leaves the account as it was.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class ShopMenuCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Stand for a player who has levelled up or spent elsewhere.
    server_->AddCommand("test.set.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData[c.Require("key")] = std::stoll(c.Require("value"));
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1501, "sandbox-token-1501"));
  }
  void Set(const char* key, std::int64_t value) {
    ASSERT_EQ(Send("test.set.php", std::string("key=") + key + "&value=" + std::to_string(value))["result"], 1);
  }
  json Holdings() {
    const json d = Send("profile.pocket.php", "").value("user_data", json::object());
    json h = json::object();
    for (const char* key : {"optionList", "COINS", "GEMS"}) h[key] = d.value(key, json());
    return h;
  }
  std::int64_t Held(const char* key) { return Holdings()[key].get<std::int64_t>(); }
  // A refusal with its reason, the account unchanged.
  void ExpectRefused(const std::string& command, const std::string& query, const char* reason) {
    const json before = Holdings();
    const json a = Send(command, query);
    EXPECT_EQ(a["result"], 2) << command << "?" << query << ": " << a.dump();
    EXPECT_EQ(a.value("reason", ""), reason) << command << "?" << query;
    EXPECT_EQ(Holdings(), before) << command << "?" << query;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(ShopMenuCommands, TheFirstBonusPaysOnceAboveLevel39) {
  Set("LEVEL", 39);
  ExpectRefused("bonus.validate.php", "bonus_pack=FIRST_BONUS", "FIRST_BONUS_LIMIT_LEVEL");
  Set("LEVEL", 40);
  const std::int64_t gems = Held("GEMS");
  const json a = Send("bonus.validate.php", "bonus_pack=FIRST_BONUS");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["GEMS"], gems + 100);
  EXPECT_EQ(Held("GEMS"), gems + 100);
  ExpectRefused("bonus.validate.php", "bonus_pack=FIRST_BONUS", "FIRST_BONUS_ALREADY_RECEIVED");
  ExpectRefused("bonus.validate.php", "bonus_pack=OTHER_BONUS", "SHOP_UNKNOWN_ITEM");
}

// Each draw is paid by the sandbox's row and gives one card of its draw; the coin draws count
// down the day's maximum, the gem draws do not.
TEST_F(ShopMenuCommands, DrawsArePricedByTheirRowAndCoinDrawsAreCounted) {
  const json first = Send("itemshop.get.option.php", "r=5");
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["mcnt"], 10);
  EXPECT_EQ(first["ocnt"], 10);
  EXPECT_GT(first["rtime"].get<std::int64_t>(), 0);
  EXPECT_LE(first["rtime"].get<std::int64_t>(), 86400);

  const struct {
    const char* code;
    const char* paid;
    std::int64_t price;
    std::int64_t left;  // coin draws left after it
  } kDraws[] = {
      {"itemShopOption_N", "COINS", 10000, 9},
      {"itemShopOption_P", "GEMS", 300, 9},
      {"itemShopOption_PS", "GEMS", 900, 9},
  };
  for (const auto& d : kDraws) {
    const std::int64_t before = Held(d.paid);
    const json a = Send("itemshop.buy.option.php", std::string("option_type=") + d.code + "&option_count=1");
    ASSERT_EQ(a["result"], 1) << d.code << ": " << a.dump();
    EXPECT_EQ(Held(d.paid), before - d.price) << d.code;
    ASSERT_EQ(a["gacha_list"].size(), 1u) << d.code;
    const std::string card = a["gacha_list"][0];
    EXPECT_EQ(card[0], 'O') << d.code;
    // The card is the account's, in the answer's "user_data".
    const json& given = a["user_data"]["optionList"];
    ASSERT_EQ(given.size(), 1u) << a.dump();
    EXPECT_EQ(std::to_string(given[0].value("OPTION_ID", 0)), card.substr(1)) << a.dump();
    EXPECT_EQ(Send("itemshop.get.option.php", "r=1")["ocnt"], d.left) << d.code;
  }

  ExpectRefused("itemshop.buy.option.php", "option_type=GACHA_OP_N&option_count=1", "SHOP_UNKNOWN_ITEM");
  ExpectRefused("itemshop.buy.option.php", "option_type=itemShopOption_N&option_count=2", "SERVERERROR_PRODUCT_VALUE");
  Set("GEMS", 299);
  ExpectRefused("itemshop.buy.option.php", "option_type=itemShopOption_P&option_count=1", "SERVERERROR_USERGEM");
  // The day's coin draws used up: the eleventh is refused.
  Set("COINS", 1000000);
  for (int i = 0; i < 9; ++i)
    ASSERT_EQ(Send("itemshop.buy.option.php", "option_type=itemShopOption_N&option_count=1")["result"], 1) << i;
  EXPECT_EQ(Send("itemshop.get.option.php", "r=1")["ocnt"], 0);
  ExpectRefused("itemshop.buy.option.php", "option_type=itemShopOption_N&option_count=1", "OPTION_GACHA_LIMIT");
  Set("COINS", 5000);
  Set("optionCoinDraws", 0);
  ExpectRefused("itemshop.buy.option.php", "option_type=itemShopOption_N&option_count=1", "SERVERERROR_USERCOIN");
}

}  // namespace
