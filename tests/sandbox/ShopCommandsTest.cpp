// The item shop's lists and purchases on the shop account 1501, by the raw command texts the
// client sends: prices are the sandbox's own rows, a refused purchase (a stale id, a count
// over its bound, sold out, a used limit, a shortage) answers result 2 and changes nothing,
// the grants arrive in "user_data" with their draw lists, and the random list lasts its
// refresh period.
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

class ShopCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Stands for any spending that leaves the account short of gems.
    server_->AddCommand("test.set.gems.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData["GEMS"] = std::stoll(c.Require("gems"));
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1501, "sandbox-token-1501"));
  }
  json Stored() { return Send("profile.pocket.php", "").value("user_data", json::object()); }
  static std::int64_t Items(const json& data, const std::string& code) {
    for (const json& e : data.value("itemList", json::array()))
      if (e.value("ITEM_ID", "") == code) return e.value("ITEM_CNT", std::int64_t{0});
    return 0;
  }
  // What a purchase may change.
  json Holdings() {
    json d = Stored();
    json h = json::object();
    for (const char* key : {"itemList", "optionList", "COINS", "GEMS", "CURRENT_STAMINA", "MAX_INVEN", "shopBuys",
                            "randomShop", "trainingBooster", "FRIENDSHIP_POINT"})
      h[key] = d.value(key, json());
    return h;
  }
  static const json* Entry(const json& list, std::int64_t id) {
    for (const json& e : list)
      if (e.value("PRODUCT_ID", std::int64_t{-1}) == id) return &e;
    return nullptr;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

// Every refused purchase answers result 2 with its reason and leaves the account as it was.
TEST_F(ShopCommands, ARefusedPurchaseChangesNothing) {
  // Use up the limited products first: stamina 101 (once), 8 of stamina 102's 10, maze 9001
  // (once); then leave 10 gems.
  ASSERT_EQ(Send("shop.buy.item.php", "product_id=101&product_key=STAMINA_1&product_value=1")["result"], 1);
  ASSERT_EQ(Send("shop.buy.item.php", "product_id=102&product_key=P24_5&product_value=8")["result"], 1);
  ASSERT_EQ(Send("maze.buy.goblin.php", "product_id=9001")["result"], 1);
  const json random = Send("randomshop.get.list.php", "is_refresh=0")["random_shop_list"];
  ASSERT_EQ(random.size(), 6u);
  const std::string first = "product_id=" + std::to_string(random[0]["PRODUCT_ID"].get<std::int64_t>()) +
                            "&product_key=" + random[0]["PRODUCT_VALUE"].get<std::string>();
  ASSERT_EQ(Send("randomshop.buy.item.php", first)["result"], 1);
  ASSERT_EQ(Send("test.set.gems.php", "gems=10")["result"], 1);
  const json before = Holdings();
  const struct {
    const char* command;
    std::string query;
    const char* reason;
  } cases[] = {
      {"arena.buy.item.php", "product_id=1799&product_key=P21_5&product_value=1", "SERVERERROR_NOT_FOUND_SHOP_ID"},
      {"arena.buy.item.php", "product_id=1701&product_key=P44_1&product_value=1", "SERVERERROR_NOT_FOUND_SHOP_ID"},
      {"arena.buy.item.php", "product_id=1701&product_key=P21_5&product_value=2", "SERVERERROR_PRODUCT_VALUE"},
      {"arena.buy.item.php", "product_id=1704&product_key=P44_1&product_value=100", "SERVERERROR_PRODUCT_VALUE"},
      {"arena.buy.item.php", "product_id=1704&product_key=P44_1&product_value=0", "SERVERERROR_PRODUCT_VALUE"},
      {"arena.buy.item.php", "product_id=1705&product_key=C10000&product_value=51", "SERVERERROR_USERPOINT"},
      {"shop.buy.item.php", "product_id=101&product_key=STAMINA_1&product_value=1", "SERVERERROR_SOLD_OUT"},
      {"shop.buy.item.php", "product_id=102&product_key=P24_5&product_value=3", "SERVERERROR_BUY_LIMIT"},
      {"shop.buy.item.php", "product_id=102&product_key=P24_5&product_value=1", "SERVERERROR_USERGEM"},
      {"training.set.booster.php", "buy_item=trainingBooster_3&message_id=&message_status=", "SERVERERROR_USERGEM"},
      {"itemshop.buy.item.php", "buy_item=itemShopStamina", "SERVERERROR_USERGEM"},
      {"itemshop.buy.item.php", "buy_item=itemShopShield_1", "SERVERERROR_USERGEM"},
      {"randomshop.get.list.php", "is_refresh=2", ""},
      {"maze.buy.goblin.php", "product_id=9001", "SERVERERROR_SOLD_OUT"},
      {"mileage.buy.item.php", "product_id=701&sno=6&product_value=1", "SERVERERROR_NOT_FOUND_SHOP_ID"},
      {"mileage.buy.item.php", "product_id=703&sno=7&product_value=6", "SERVERERROR_PRODUCT_VALUE"},
      {"randomshop.buy.item.php", first, "SERVERERROR_SOLD_OUT"},
      {"randomshop.buy.item.php", "product_id=1&product_key=P21_5", "SERVERERROR_NOT_FOUND_SHOP_ID"},
      {"itemshop.buy.item.php", "buy_item=gemPack", "SHOP_UNKNOWN_ITEM"},
  };
  for (const auto& k : cases) {
    const json answer = Send(k.command, k.query);
    // A malformed parameter is a broken request (result 0), not a refusal.
    EXPECT_EQ(answer["result"], *k.reason ? 2 : 0) << k.command << "?" << k.query;
    if (*k.reason) {
      EXPECT_EQ(answer.value("reason", ""), k.reason) << k.command << "?" << k.query;
    }
    EXPECT_EQ(Holdings(), before) << k.command << "?" << k.query;
  }
}

// Limits, counts and currencies: a multi-buy count pays and grants that many, a limited
// product answers its new count, a card and pieces answer their draw lists, a card pack opens
// as a box.
TEST_F(ShopCommands, PurchasesPayTheirRowsAndGrantInUserData) {
  const json before = Stored();
  json arena = Send("arena.buy.item.php", "product_id=1704&product_key=P44_1&product_value=3");
  ASSERT_EQ(arena["result"], 1) << arena.dump();
  EXPECT_EQ(Items(arena["user_data"], "P17"), Items(before, "P17") - 90);
  EXPECT_EQ(Items(arena["user_data"], "P44"), Items(before, "P44") + 3);

  json stamina = Send("shop.buy.item.php", "product_id=103&product_key=STAMINA_2&product_value=1");
  ASSERT_EQ(stamina["result"], 1);
  EXPECT_EQ(stamina["user_data"]["GEMS"], before["GEMS"].get<std::int64_t>() - 55);
  EXPECT_EQ(stamina["user_data"]["CURRENT_STAMINA"],
            before["CURRENT_STAMINA"].get<std::int64_t>() + 2 * before["MAX_STAMINA"].get<std::int64_t>());

  json card = Send("sanc.buy.item.php", "product_id=5303&product_key=O10101&product_value=1");
  ASSERT_EQ(card["result"], 1);
  EXPECT_EQ(card["gacha_list"], json::parse(R"(["O10101"])"));
  EXPECT_FALSE(card.contains("box_item"));
  EXPECT_EQ(card["user_data"]["optionList"][0]["OPTION_ID"], 10101);

  json pieces = Send("sky.arena.buy.item.php", "product_id=6103&product_key=J671_5&product_value=1");
  ASSERT_EQ(pieces["result"], 1);
  EXPECT_EQ(pieces["j_gacha_list"], json::parse(R"([{"key":"J671","value":5}])"));
  EXPECT_EQ(Items(pieces["user_data"], "J671"), Items(before, "J671") + 5);

  json pack = Send("arena.buy.item.php", "product_id=1707&product_key=OP_19&product_value=1");
  ASSERT_EQ(pack["result"], 1);
  EXPECT_EQ(pack["box_item"], json::parse(R"({"REWARD_KEY":"OP_19","REWARD_VALUE":1})"));
  ASSERT_EQ(pack["op_gacha_list"].size(), 1u);
  EXPECT_EQ(pack["gacha_list"], pack["op_gacha_list"]);

  json event = Send("eventshop.buy.item.php", "product_id=633&product_key=O10110");
  ASSERT_EQ(event["result"], 1);
  EXPECT_EQ(event["event_shop_limit"], json::parse(R"([{"SHOP_ID":631,"CNT":0},{"SHOP_ID":633,"CNT":1}])"));
  const json list = Send("eventshop.get.list.php", "event_id=63");
  EXPECT_EQ((*Entry(list["event_shop_list"], 633))["PRODUCT_STATUS"], 1);
  EXPECT_EQ(list["event_shop_limit"], event["event_shop_limit"]);
  EXPECT_EQ(Send("eventshop.get.list.php", "event_id=64")["reason"], "SERVERERROR_EVENTSHOP_UNOPENED");

  json mileage = Send("mileage.buy.item.php", "product_id=701&sno=7&product_value=2");
  ASSERT_EQ(mileage["result"], 1);
  EXPECT_EQ(Items(mileage["user_data"], "P62"), Items(before, "P62") - 200);
  const json page = Send("mileage.shop.php", "");
  EXPECT_EQ(page["eno"], 7);
  EXPECT_EQ((*Entry(page["shop_list"], 701))["PRODUCT_CNT"], 2);
  ASSERT_EQ(page["next_shop_list"].size(), 2u);
  EXPECT_EQ(page["next_shop_list"][0]["NEXT_DAY"].get<std::string>().substr(8), "00");

  // The arena list stands until the arena's own main answer comes: seven rows, two multi-buy.
  const json main = Send("arena.main.php", "");
  ASSERT_EQ(main["arena_shop_list"].size(), 7u);
  EXPECT_EQ((*Entry(main["arena_shop_list"], 1704))["IS_MULTI"], 1);
}

// The price-table purchases by their server codes: coin packs with their bonus, inventory
// slots, the stamina refill, a VIP-free booster and a paid one.
// The event arena account's event shop is paid with the event coins its wins pay (item 33):
// it lists for that account only, and a purchase takes the coins and pays the row.
TEST_F(ShopCommands, TheEventArenaCoinShopTakesItsCoins) {
  const std::string arena = LoopbackClient::Account(1601, "sandbox-token-1601");
  const json before = client_->World("profile.pocket.php", arena)["user_data"];
  ASSERT_EQ(Items(before, "P33"), 40);
  const json list = client_->World("eventshop.get.list.php", "event_id=33" + arena);
  ASSERT_EQ(list["result"], 1) << list.dump();
  ASSERT_NE(Entry(list["event_shop_list"], 334), nullptr);
  EXPECT_EQ((*Entry(list["event_shop_list"], 334))["PRODUCT_PRICE"], "P33_5");
  const json bought = client_->World("eventshop.buy.item.php", "product_id=334&product_key=C5000" + arena);
  ASSERT_EQ(bought["result"], 1) << bought.dump();
  EXPECT_EQ(Items(bought["user_data"], "P33"), 35);
  EXPECT_EQ(bought["user_data"]["COINS"], before["COINS"].get<std::int64_t>() + 5000);
  // The shop account has no such event: its list is refused.
  EXPECT_EQ(Send("eventshop.get.list.php", "event_id=33")["reason"], "SERVERERROR_EVENTSHOP_UNOPENED");
}

TEST_F(ShopCommands, PriceRowsByServerCode) {
  const json before = Stored();
  const std::int64_t gems = before["GEMS"];
  json coins = Send("itemshop.buy.item.php", "buy_item=itemShopCoin_2");
  ASSERT_EQ(coins["result"], 1);
  EXPECT_EQ(coins["user_data"]["COINS"], before["COINS"].get<std::int64_t>() + 12000);
  EXPECT_EQ(coins["user_data"]["GEMS"], gems - 100);
  json slots = Send("itemshop.buy.item.php", "buy_item=itemShopInventory");
  EXPECT_EQ(slots["user_data"]["MAX_INVEN"], before["MAX_INVEN"].get<std::int64_t>() + 5);
  json stamina = Send("itemshop.buy.item.php", "buy_item=itemShopStamina");
  EXPECT_EQ(stamina["user_data"]["CURRENT_STAMINA"],
            before["CURRENT_STAMINA"].get<std::int64_t>() + before["MAX_STAMINA"].get<std::int64_t>());
  // The x2 booster is free at VIP 3; the x3 one costs its 40 gems.
  json free = Send("training.set.booster.php", "buy_item=trainingBooster_2&message_id=&message_status=");
  ASSERT_EQ(free["result"], 1);
  EXPECT_FALSE(free["user_data"].contains("GEMS"));
  EXPECT_EQ(free["user_data"]["trainingBooster"]["BOOSTER_TYPE"], 2);
  json paid = Send("training.set.booster.php", "buy_item=trainingBooster_3&message_id=&message_status=");
  EXPECT_EQ(paid["user_data"]["GEMS"], gems - 100 - 40 - 30 - 40);
  EXPECT_EQ(Send("training.set.booster.php", "buy_item=itemShopCoin_1&message_id=&message_status=")["result"], 2);
  // A shield runs its row's hours from now, a plus shield for the rows above 3; a second one
  // takes the place of the first: its own hours from now and its own kind.
  // The server's clock is the wall's: a second may turn between the purchase and the reading.
  const std::int64_t start = server_->Now();
  json shield = Send("itemshop.buy.item.php", "buy_item=itemShopShield_4");
  ASSERT_EQ(shield["result"], 1) << shield.dump();
  EXPECT_EQ(shield["user_data"]["GEMS"], gems - 100 - 40 - 30 - 40 - 50);
  const std::int64_t end = shield["user_data"]["SHIELD_END"];
  EXPECT_GE(end, start + 8 * 3600);
  EXPECT_LE(end, server_->Now() + 8 * 3600);
  EXPECT_EQ(shield["user_data"]["SHIELD_TYPE"], 3);
  const std::int64_t second = server_->Now();
  json other = Send("itemshop.buy.item.php", "buy_item=itemShopShield_2");
  ASSERT_EQ(other["result"], 1);
  EXPECT_GE(other["user_data"]["SHIELD_END"].get<std::int64_t>(), second + 24 * 3600);
  EXPECT_LE(other["user_data"]["SHIELD_END"].get<std::int64_t>(), server_->Now() + 24 * 3600);
  EXPECT_EQ(other["user_data"]["SHIELD_TYPE"], 1);
}

// The random list lasts its refresh period: asking again shows the same list, a refresh (free
// at VIP 3) draws a new one whose ids leave the old ones stale, and the next refresh hour
// draws anew.
TEST_F(ShopCommands, TheRandomListLastsItsPeriod) {
  // Put the clock at 01:00 UTC of a day: the period runs from 21:00 the day before to 03:00.
  const std::int64_t now = server_->Now();
  server_->AdvanceClock((now / 86400 + 1) * 86400 + 3600 - now);
  const json first = Send("randomshop.get.list.php", "is_refresh=0");
  ASSERT_EQ(first["result"], 1);
  EXPECT_EQ(first["refresh_price"], 20);
  EXPECT_EQ(Send("randomshop.get.list.php", "is_refresh=0")["random_shop_list"], first["random_shop_list"]);
  const std::int64_t gems = Stored()["GEMS"];
  const json refreshed = Send("randomshop.get.list.php", "is_refresh=1");
  EXPECT_EQ(Stored()["GEMS"], gems);
  EXPECT_NE(refreshed["random_shop_list"], first["random_shop_list"]);
  const json& old = first["random_shop_list"][0];
  EXPECT_EQ(Send("randomshop.buy.item.php", "product_id=" + std::to_string(old["PRODUCT_ID"].get<std::int64_t>()) +
                                                "&product_key=" + old["PRODUCT_VALUE"].get<std::string>())["reason"],
            "SERVERERROR_NOT_FOUND_SHOP_ID");
  server_->AdvanceClock(2 * 3600 - 60);  // 02:59: still the same period
  EXPECT_EQ(Send("randomshop.get.list.php", "is_refresh=0")["random_shop_list"], refreshed["random_shop_list"]);
  server_->AdvanceClock(120);  // 03:01
  EXPECT_NE(Send("randomshop.get.list.php", "is_refresh=0")["random_shop_list"], refreshed["random_shop_list"]);
}

}  // namespace

namespace {

// The booster page's opening asks for the running booster: the account's sample booster at
// first, the bought one after a purchase, and asking changes nothing.
TEST_F(ShopCommands, TheBoosterPageReadsTheRunningBooster) {
  json first = Send("training.get.booster.php", "");
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["user_data"]["trainingBooster"], Holdings()["trainingBooster"]);
  ASSERT_EQ(Send("training.set.booster.php", "buy_item=trainingBooster_2&message_id=&message_status=")["result"], 1);
  const json before = Holdings();
  json after = Send("training.get.booster.php", "");
  ASSERT_EQ(after["result"], 1);
  EXPECT_EQ(after["user_data"]["trainingBooster"], before["trainingBooster"]);
  EXPECT_EQ(after["user_data"]["trainingBooster"]["BOOSTER_TYPE"], 2);
  EXPECT_EQ(Holdings(), before);
}

}  // namespace
