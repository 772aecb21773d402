// The piece changer on the sample account 1301, by the raw command texts the client sends: the
// offer lists base heroes and what was bought, a purchase spends one P49 (whatever item code the
// client names) for ten pieces once per hero, and a refusal takes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class PieceChangerCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1301, "sandbox-token-1301"));
  }
  std::int64_t Items(const std::string& code) {
    const json d = Send("profile.pocket.php", "").value("user_data", json::object());
    for (const json& e : d.value("itemList", json::array()))
      if (e.value("ITEM_ID", "") == code) return e.value("ITEM_CNT", std::int64_t{0});
    return 0;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(PieceChangerCommands, APurchaseSpendsOneTicketForTenPiecesOncePerHero) {
  const json offer = Send("itemshop.get.piece.php", "");
  ASSERT_EQ(offer.value("result", 0), 1) << offer.dump();
  ASSERT_TRUE(offer["piece_list"].is_array());
  EXPECT_NE(std::find(offer["piece_list"].begin(), offer["piece_list"].end(), json(429)), offer["piece_list"].end());
  EXPECT_EQ(offer["user_piece"], json::array());
  const std::int64_t tickets = Items("P49");
  ASSERT_GE(tickets, 2);
  const std::int64_t pieces = Items("J429");

  // The item code the client names is not the sandbox's business: one P49 goes.
  const json bought = Send("itemshop.buy.piece.php", "base_no=429&item_code=P1");
  ASSERT_EQ(bought.value("result", 0), 1) << bought.dump();
  EXPECT_EQ(bought["user_piece"], json::array({429}));
  EXPECT_EQ(Items("P49"), tickets - 1);
  EXPECT_EQ(Items("J429"), pieces + 10);
  EXPECT_EQ(Send("itemshop.get.piece.php", "")["user_piece"], json::array({429}));

  // Refusals take nothing: the same hero again and a hero not offered are refused by the rules
  // (result 2), a broken id is a broken request (result 0).
  const struct {
    const char* query;
    int result;
    const char* reason;
  } refused[] = {
      {"base_no=429&item_code=P49", 2, "PIECE_SELECT_ALREADY_BOUGHT"},
      {"base_no=999998&item_code=P49", 2, "PIECE_SELECT_NOT_OFFERED"},  // no hero row
      {"base_no=x&item_code=P49", 0, "SERVERERROR_PARAMS"},
  };
  for (const auto& r : refused) {
    const json a = Send("itemshop.buy.piece.php", r.query);
    EXPECT_EQ(a.value("result", -1), r.result) << r.query;
    EXPECT_EQ(a.value("reason", ""), r.reason) << r.query;
  }
  EXPECT_EQ(Items("P49"), tickets - 1);
  EXPECT_EQ(Items("J429"), pieces + 10);
}

TEST_F(PieceChangerCommands, WithoutATicketNothingIsBought) {
  const json offer = Send("itemshop.get.piece.php", "");
  std::vector<int> heroes;
  for (const json& id : offer["piece_list"]) heroes.push_back(id.get<int>());
  ASSERT_GE(heroes.size(), 4u);
  // Spend every ticket on the first heroes, then one more.
  std::size_t next = 0;
  while (Items("P49") > 0 && next < heroes.size())
    ASSERT_EQ(Send("itemshop.buy.piece.php", "base_no=" + std::to_string(heroes[next++]) + "&item_code=P49")
                  .value("result", 0),
              1);
  ASSERT_LT(next, heroes.size());
  const json a = Send("itemshop.buy.piece.php", "base_no=" + std::to_string(heroes[next]) + "&item_code=P49");
  EXPECT_EQ(a.value("result", 0), 2);
  EXPECT_EQ(a.value("reason", ""), "PIECE_DETAIL_COUNT_ERROR");
  EXPECT_EQ(Send("itemshop.get.piece.php", "")["user_piece"].size(), next);
}

}  // namespace
