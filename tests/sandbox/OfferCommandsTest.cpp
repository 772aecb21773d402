// The goblin merchant's, the hero choice's and the purchase bonus's commands on the shop
// account 1501: the offer is sold once and priced by the sandbox, a pick takes an offered
// index once, and every refusal answers result 2 with its reason and grants nothing.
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

// Each test gets its own server and client, so a sale or a pick made in one test is not seen by
// the next. The tests act through the client alone: they read an offer, act on it with the number
// or index it gave, then read the account again to see what was stored. The two "test." commands
// added in SetUp change the account on the server side, to reach states such as an ended event or
// an exact gem balance.
class OfferCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Ends every event of a kind on the account (the merchant leaves, the choice closes).
    server_->AddCommand("test.end.event.php", [](sandbox::CommandContext& c) -> json {
      // Matching entries stay in the list with only ETIME overwritten, so the answer is 1 even
      // when no event has this kind.
      for (json& e : c.account.userData["eventList"])
        if (e.value("OPTION_KEY", "") == c.Require("kind")) e["ETIME"] = 2020010200;
      return {{"result", 1}};
    });
    server_->AddCommand("test.set.gems.php", [](sandbox::CommandContext& c) -> json {
      // Replaces the balance instead of adding to it, so a test can stand at an exact amount.
      c.account.userData["GEMS"] = std::stoll(c.Require("gems"));
      return {{"result", 1}};
    });
    // A fatal failure here makes gtest skip the test body, so no test runs without a client.
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1501, "sandbox-token-1501"));
  }
  json Stored() { return Send("profile.pocket.php", "").value("user_data", json::object()); }
  // A missing key is stored as null, so two snapshots also differ when a list appears or vanishes
  // between them.
  json Holdings() {
    json d = Stored();
    return {{"GEMS", d.value("GEMS", json())},
            {"invenList", d.value("invenList", json())},
            {"itemList", d.value("itemList", json())}};
  }
  // The defaults turn a missing field into a failed expectation that prints the answer.
  static void ExpectRefused(const json& answer, const char* reason) {
    EXPECT_EQ(answer.value("result", -1), sandbox::kRefusedResult) << answer.dump();
    EXPECT_EQ(answer.value("reason", ""), reason) << answer.dump();
  }

  // Declared before the client, so it is destroyed after it.
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(OfferCommands, TheGoblinOfferSellsOnceAtItsOwnPrice) {
  const json offer = Send("goblin.open.shop.php", "");
  ASSERT_EQ(offer["result"], 1) << offer.dump();
  EXPECT_EQ(offer["item"], "H429");
  EXPECT_EQ(offer["price"], "G300");
  EXPECT_EQ(offer["is_buy"], 0);
  const std::string no = offer["no"].get<std::string>();
  // Read after the offer was opened, so the difference below is the purchase alone.
  const std::int64_t gems = Stored()["GEMS"].get<std::int64_t>();
  const std::size_t heroes = Stored()["invenList"].size();

  const json bought = Send("goblin.buy.item.php", "no=" + no);
  ASSERT_EQ(bought["result"], 1) << bought.dump();
  EXPECT_EQ(bought["user_data"]["GEMS"], gems - 300);
  // The answer carries just the new hero, while the stored list holds all of them and grows by
  // one.
  ASSERT_EQ(bought["user_data"]["invenList"].size(), 1u);
  EXPECT_EQ(bought["user_data"]["invenList"][0]["ITEM_ID"], 429);
  EXPECT_EQ(Stored()["invenList"].size(), heroes + 1);
  EXPECT_EQ(Send("goblin.open.shop.php", "")["is_buy"], 1);

  // A second buy, another number or a closed merchant: refused, nothing granted.
  const json before = Holdings();
  // The event still runs here, so the sold offer's own number gives the sold-out reason; the
  // unknown number below gives the closed one.
  ExpectRefused(Send("goblin.buy.item.php", "no=" + no), "SERVERERROR_SOLD_OUT");
  ExpectRefused(Send("goblin.buy.item.php", "no=2"), "SERVERERROR_GOBLIN_SHOP_CLOSED");
  ASSERT_EQ(Send("test.end.event.php", "kind=GOBLIN_SHOP_OPEN")["result"], 1);
  ExpectRefused(Send("goblin.open.shop.php", ""), "SERVERERROR_GOBLIN_SHOP_CLOSED");
  EXPECT_EQ(Holdings(), before);
}

TEST_F(OfferCommands, AGoblinBuyShortOfGemsGrantsNothing) {
  const std::string no = Send("goblin.open.shop.php", "")["no"].get<std::string>();
  // One gem below the price of 300, the closest balance that must fail.
  ASSERT_EQ(Send("test.set.gems.php", "gems=299")["result"], 1);
  const json before = Holdings();
  ExpectRefused(Send("goblin.buy.item.php", "no=" + no), "SERVERERROR_USERGEM");
  EXPECT_EQ(Holdings(), before);
  // The failed buy does not use up the offer.
  EXPECT_EQ(Send("goblin.open.shop.php", "")["is_buy"], 0);
}

TEST_F(OfferCommands, AHeroChoiceTakesAnOfferedIndexOnce) {
  const json offer = Send("hchoice.main.php", "");
  ASSERT_EQ(offer["result"], 1) << offer.dump();
  ASSERT_GE(offer["choice_reward"].size(), 2u);
  const json second = offer["choice_reward"][1];
  const json before = Holdings();
  // An index the offer does not hold is refused.
  ExpectRefused(Send("hchoice.set.status.php", "&idx=99"), "SERVERERROR_HCHOICE_IDX");
  EXPECT_EQ(Holdings(), before);

  // Sends the entry's own "idx", not its place in the list.
  const json picked = Send("hchoice.set.status.php", "&idx=" + std::to_string(second["idx"].get<int>()));
  ASSERT_EQ(picked["result"], 1) << picked.dump();
  ASSERT_EQ(picked["b_gacha_list"].size(), 1u);
  const json hero = picked["user_data"]["invenList"][0];
  EXPECT_EQ(hero["ITEM_ID"], second["hero"]);
  // The gacha list names the granted hero by inventory id, whereas "hero" in the offer is matched
  // by ITEM_ID.
  EXPECT_EQ(hero["INVEN_ID"], picked["b_gacha_list"][0]);

  const json after = Holdings();
  // The same index was valid a moment ago, so the refusal can only come from the pick already
  // made.
  ExpectRefused(Send("hchoice.set.status.php", "&idx=" + std::to_string(second["idx"].get<int>())),
                "SERVERERROR_HCHOICE_DONE");
  EXPECT_EQ(Holdings(), after);
}

TEST_F(OfferCommands, ThePurchaseBonusListsItsStepsWhileItsEventRuns) {
  const json gifts = Send("event.get.gift.php", "");
  ASSERT_EQ(gifts["result"], 1) << gifts.dump();
  EXPECT_EQ(gifts["epoint"], 350);
  // Without this an empty list would pass the loop unchecked.
  ASSERT_FALSE(gifts["qevent_list"].empty());
  for (const json& step : gifts["qevent_list"]) {
    EXPECT_TRUE(step["price"].is_number_integer());
    EXPECT_FALSE(step["reward"].empty());
  }
  ASSERT_EQ(Send("test.end.event.php", "kind=ADD_PURCHASE_BONUS")["result"], 1);
  ExpectRefused(Send("event.get.gift.php", ""), "SERVERERROR_EVENT_CLOSED");
}

}  // namespace
