// The option-card combine and upgrade on the sample account 1301: the count starts again at
// 08:00 and 20:00 UTC, a combine charges its own row's coins whatever the client says, takes five
// held cards of one level and gives one new card; an upgrade takes materials of the main card's
// family and level and gives the next id; a refusal changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "Server.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class CombineCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Stands for any reward that pays coins.
    server_->AddCommand("test.give.php", [](sandbox::CommandContext& c) -> json {
      json changed = json::object();
      sandbox::GiveReward(c.account, "GOLD", static_cast<int>(sandbox::WholeNumber(c.Require("n"), "n")), changed);
      return {{"result", 1}, {"user_data", changed}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1301, "sandbox-token-1301"));
  }
  json Stored() { return Send("profile.pocket.php", "").value("user_data", json::object()); }
  static std::int64_t Cards(const json& data, std::int64_t id) {
    for (const json& e : data.value("optionList", json::array()))
      if (e.value("OPTION_ID", std::int64_t{0}) == id) return e.value("OPTION_CNT", std::int64_t{0});
    return 0;
  }
  // Seconds to move the clock so that it stands at `hour`:30 UTC of some later day.
  std::int64_t ToHour(int hour) {
    const std::int64_t now = server_->Now();
    const std::int64_t into = ((now % 86400) + 86400) % 86400;
    return ((hour * 3600 + 1800 - into) % 86400 + 86400) % 86400 + 86400;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

constexpr const char* kFive = "option_list=10119|10119|20119|30119|40119";

TEST_F(CombineCommands, ACombineChargesItsOwnCostTakesTheFiveCardsAndGivesOne) {
  server_->AdvanceClock(ToHour(9));
  const json before = Stored();
  EXPECT_EQ(Send("inven.get.combine.php", "").value("combine_cnt", -1), 10);
  const json answer = Send("inven.combine.op.php", std::string(kFive) + "&combine_cost=0");
  ASSERT_EQ(answer.value("result", 0), 1) << answer.dump();
  const json after = Stored();
  EXPECT_EQ(after.value("COINS", 0), before.value("COINS", 0) - 9500) << "the row's cost, not the client's 0";
  EXPECT_EQ(Cards(after, 10119), Cards(before, 10119) - 2);
  EXPECT_EQ(Cards(after, 20119), Cards(before, 20119) - 1);
  EXPECT_EQ(Cards(after, 40119), Cards(before, 40119) - 1);
  const std::int64_t made = answer.value("combine_option", std::int64_t{0});
  EXPECT_TRUE(made % 100 == 19 || made % 100 == 20) << made;
  const std::map<std::int64_t, int> used = {{10119, 2}, {20119, 1}, {30119, 1}, {40119, 1}};
  EXPECT_EQ(Cards(after, made), Cards(before, made) + 1 - (used.contains(made) ? used.at(made) : 0));
  EXPECT_EQ(Send("inven.get.combine.php", "").value("combine_cnt", -1), 9);

  // The count fills again at 20:00 UTC, not before.
  server_->AdvanceClock(ToHour(19) % 86400);
  EXPECT_EQ(Send("inven.get.combine.php", "").value("combine_cnt", -1), 9);
  server_->AdvanceClock(3600);
  EXPECT_EQ(Send("inven.get.combine.php", "").value("combine_cnt", -1), 10);
}

TEST_F(CombineCommands, RefusalsChangeNothing) {
  const struct {
    const char* command;
    std::string query;
    const char* reason;
  } cases[] = {
      {"inven.combine.op.php", "option_list=10119|10119|20119|30119&combine_cost=9500", "SERVERERROR_PARAMS"},
      {"inven.combine.op.php", "option_list=10119|10119|10119|10119|30119&combine_cost=9500",
       "SERVERERROR_OPTION_NOT_FOUND"},
      {"inven.combine.op.php", "option_list=10119|10119|20119|30119|40120&combine_cost=9500",
       "SERVERERROR_OPTION_COMBINE_LEVEL"},
      {"inven.combine.op.php", "option_list=10120|10120|10120|10120|20120&combine_cost=10000",
       "SERVERERROR_OPTION_NOT_FOUND"},
      {"inven.combine.op.php", "option_list=10123|10123|10123|10123|10123&combine_cost=0",
       "SERVERERROR_OPTION_COMBINE_LEVEL"},
      // Level 20 needs two materials, 21-25 one; materials of the same family and level only.
      {"inven.enchant.op.php", "option_list=12320&option_id=12320&inven_id=0&slot=-1", "SERVERERROR_OPTION_UPGRADE"},
      {"inven.enchant.op.php", "option_list=12320|20120&option_id=12320&inven_id=0&slot=-1",
       "SERVERERROR_OPTION_UPGRADE"},
      {"inven.enchant.op.php", "option_list=12320|12320&option_id=12320&inven_id=0&slot=-1",
       "SERVERERROR_OPTION_NOT_FOUND"},
      {"inven.enchant.op.php", "option_list=20126&option_id=20126&inven_id=0&slot=-1", "SERVERERROR_OPTION_UPGRADE"},
      {"inven.enchant.op.php", "option_list=10120|10120&option_id=10120&inven_id=11001&slot=1",
       "SERVERERROR_OPTION_NOT_FOUND"},
  };
  // 12320 is held three times, enough for the upgrade of one with two: they are sold first.
  ASSERT_EQ(Send("inven.sell.op.multi.php", "sell_item_ids=12320").value("result", 0), 1);
  const json before = Stored();
  for (const auto& c : cases) {
    const json answer = Send(c.command, c.query);
    if (std::string(c.reason) == "SERVERERROR_PARAMS") {
      EXPECT_NE(answer.value("result", 1), 1) << c.query;
    } else {
      EXPECT_EQ(answer.value("result", 0), 2) << c.query << " " << answer.dump();
      EXPECT_EQ(answer.value("reason", ""), c.reason) << c.query;
    }
  }
  const json after = Stored();
  EXPECT_EQ(after["optionList"], before["optionList"]);
  EXPECT_EQ(after["COINS"], before["COINS"]);
}

TEST_F(CombineCommands, AnUpgradeTakesItsMaterialsAndGivesTheNextCard) {
  ASSERT_EQ(Send("test.give.php", "n=50000").value("result", 0), 1);
  const json before = Stored();
  const json twenty = Send("inven.enchant.op.php", "option_list=10120|10120&option_id=10120&inven_id=0&slot=-1");
  ASSERT_EQ(twenty.value("result", 0), 1) << twenty.dump();
  EXPECT_EQ(twenty.value("enchant_option", 0), 10121);
  const json one = Send("inven.enchant.op.php", "option_list=10123&option_id=10123&inven_id=0&slot=-1");
  ASSERT_EQ(one.value("result", 0), 1) << one.dump();
  EXPECT_EQ(one.value("enchant_option", 0), 10124);
  const json after = Stored();
  EXPECT_EQ(Cards(after, 10120), 0);
  EXPECT_EQ(Cards(after, 10121), 1);
  EXPECT_EQ(Cards(after, 10123), 0);
  EXPECT_EQ(Cards(after, 10124), 1);
  EXPECT_EQ(after.value("COINS", 0), before.value("COINS", 0) - 10000 - 40000);
}

// The family draw over 10,000 of the account's own draws for red, red, gold, blue and prism with
// a prism chance of 10: prism 10 %, red 45 %, gold and blue 22.5 % each, within one point.
TEST(CombineDraw, TheFamiliesFallByTheShownChances) {
  sandbox::Account account;
  account.userData = json::object();
  account.memberno = 1301;
  std::map<int, int> drawn;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    const double u = static_cast<double>(sandbox::NextDraw(account, "OPTION_COMBINES_DRAWN") % 1000000) / 10000.0;
    ++drawn[sandbox::CombineFamily({2, 1, 1, 1}, 10, u)];
  }
  const double expected[] = {45.0, 22.5, 22.5, 10.0};
  for (int f = 1; f <= 4; ++f) EXPECT_NEAR(100.0 * drawn[f] / kDraws, expected[f - 1], 1.0) << "family " << f;
  // Five prism cards at 40: the rest in three equal parts; at 100 or more, prism only.
  EXPECT_EQ(sandbox::CombineFamily({0, 0, 0, 5}, 40, 39.99), 4);
  EXPECT_EQ(sandbox::CombineFamily({0, 0, 0, 5}, 40, 40.0), 1);
  EXPECT_EQ(sandbox::CombineFamily({0, 0, 0, 5}, 40, 60.0), 2);
  EXPECT_EQ(sandbox::CombineFamily({0, 0, 0, 5}, 40, 99.99), 3);
  EXPECT_EQ(sandbox::CombineFamily({0, 0, 0, 5}, 150, 99.99), 4);
}

}  // namespace
