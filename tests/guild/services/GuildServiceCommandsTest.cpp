// The guild services' sandbox commands by the raw texts the client sends: guild 230's VIP values
// and shop in its own answer, the attendance and daily gift of 1909 (no guild at first; it joins
// 230) once a day on the sandbox clock, the rank reward reported once, and the shop's purchases
// with their refusals. Refusals answer result 2 with a reason and change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class GuildServiceCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  void TearDown() override { server_->Stop(); }
  json Send(int member, const std::string& command, const std::string& query = "") {
    const std::string account = LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member));
    return client_->World(command, query.empty() ? account.substr(1) : query + account);
  }
  // 1909 joins guild 230 (it joins at once).
  void Join1909() { ASSERT_EQ(Send(1909, "guild.send.regist.php", "guildno=230")["result"], 1); }
  static int ItemCount(const json& answer, const std::string& item) {
    for (const json& e : answer["user_data"].value("itemList", json::array()))
      if (e.value("ITEM_ID", std::string()) == item) return e.value("ITEM_CNT", 0);
    return -1;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(GuildServiceCommands, TheOwnGuildAnswerCarriesItsVipValuesAndShop) {
  const json own = Send(1901, "guild.main.php");
  ASSERT_EQ(own["result"], 1) << own.dump();
  EXPECT_EQ(own["gvip_level"], 3);
  EXPECT_EQ(own["gvip_point"], 1500);
  EXPECT_GT(own["gvip_etime"].get<int>(), 0);
  ASSERT_EQ(own["guild_shop_list"].size(), 7u);
  int soldOut = 0;
  for (const json& p : own["guild_shop_list"]) {
    soldOut += p["PRODUCT_STATUS"] != 0;
    EXPECT_FALSE(p.contains("LIMIT")) << "the limit is the server's own";
    // The count picker of a product bought several at once shows an item, a hero's pieces or an
    // option card by its code ("P21_5"); a coin or gem product is bought one at a time.
    const std::string code = p.value("PRODUCT_VALUE", std::string());
    if (p.value("IS_MULTI", 0) != 0) {
      EXPECT_NE(std::string("PJO").find(code.substr(0, 1)), std::string::npos) << code;
    }
  }
  EXPECT_EQ(soldOut, 1);
  // 1901's attendance is not asked for; no rank reward is reported to it.
  EXPECT_EQ(own["gvip_connect"], 1);
  EXPECT_EQ(own["reward_data"]["rtype"], -1);
  // Another guild's answer carries none of it.
  const json other = Send(1901, "guild.get.detail.php", "guildno=231");
  EXPECT_FALSE(other.contains("gvip_level"));
  EXPECT_FALSE(other.contains("guild_shop_list"));
}

TEST_F(GuildServiceCommands, TheRankRewardIsReportedOnceThenTheAttendanceIsDueOnceADay) {
  Join1909();
  const json first = Send(1909, "guild.main.php");
  EXPECT_EQ(first["reward_data"]["rtype"], 0);
  EXPECT_EQ(first["reward_data"]["rank"], 2);
  EXPECT_EQ(first["gvip_connect"], 0);
  const json second = Send(1909, "guild.main.php");
  EXPECT_EQ(second["reward_data"]["rtype"], -1) << "reported once";
  EXPECT_FALSE(second.contains("user_data")) << "paid once";
  ASSERT_EQ(Send(1909, "guild.set.connect.php")["result"], 1);
  EXPECT_EQ(Send(1909, "guild.main.php")["gvip_connect"], 1);
  server_->AdvanceClock(86400);
  EXPECT_EQ(Send(1909, "guild.main.php")["gvip_connect"], 0) << "a new day";
  const json none = Send(1903, "guild.set.connect.php");
  EXPECT_EQ(none["result"], 2);
  EXPECT_EQ(none["reason"], "SERVERERROR_GUILDNO");
}

// The reported reward is paid with its report: rank 2's weekly row is three option card packs
// ("OP_15_3"), opened into three cards beside the five of card 10101 that 1909 holds.
TEST_F(GuildServiceCommands, TheReportedRankRewardIsPaidIntoTheAccount) {
  Join1909();
  const json first = Send(1909, "guild.main.php");
  ASSERT_EQ(first["reward_data"]["rank"], 2);
  int gained = 0;
  for (const json& e : first.value("user_data", json::object()).value("optionList", json::array()))
    gained += e.value("OPTION_CNT", 0) - (e.value("OPTION_ID", 0) == 10101 ? 5 : 0);
  EXPECT_EQ(gained, 3) << first.dump();
}

TEST_F(GuildServiceCommands, TheDailyGiftIsGivenOnceADay) {
  Join1909();
  EXPECT_EQ(Send(1909, "guild.main.php")["gvip_reward"], 0);
  const json gift = Send(1909, "guild.set.dreward.php");
  ASSERT_EQ(gift["result"], 1) << gift.dump();
  EXPECT_EQ(gift["gdaily_reward"], json::parse(R"(["C5000","P14_3"])")) << "guild 230's tier 3";
  EXPECT_EQ(ItemCount(gift, "P14"), 203);
  EXPECT_EQ(Send(1909, "guild.main.php")["gvip_reward"], 1);
  const json again = Send(1909, "guild.set.dreward.php");
  EXPECT_EQ(again["result"], 2);
  EXPECT_EQ(again["reason"], "GUILD_GIFT_ALREADY_TAKEN");
  server_->AdvanceClock(86400);
  EXPECT_EQ(Send(1909, "guild.set.dreward.php")["result"], 1) << "the next day's gift";
  EXPECT_EQ(Send(1903, "guild.set.dreward.php")["reason"], "SERVERERROR_GUILDNO");
}

TEST_F(GuildServiceCommands, TheShopSellsForGuildCoinsWithinItsRules) {
  Join1909();
  const json bought = Send(1909, "guild.buy.item.php", "product_id=1401&product_key=P21_5&product_value=1");
  ASSERT_EQ(bought["result"], 1) << bought.dump();
  EXPECT_EQ(ItemCount(bought, "P14"), 180);
  struct Case {
    const char* query;
    const char* reason;
  };
  const Case refused[] = {
      {"product_id=9999&product_key=P21_5&product_value=1", "SERVERERROR_NOT_FOUND_SHOP_ID"},
      {"product_id=1401&product_key=G1000&product_value=1", "SERVERERROR_NOT_FOUND_SHOP_ID"},
      {"product_id=1405&product_key=P50_2&product_value=1", "SERVERERROR_SOLD_OUT"},
      {"product_id=1401&product_key=P21_5&product_value=2", "SERVERERROR_PRODUCT_VALUE"},
      {"product_id=1402&product_key=P44_1&product_value=0", "SERVERERROR_PRODUCT_VALUE"},
      {"product_id=1402&product_key=P44_1&product_value=7", "SERVERERROR_NOT_ENOUGH_ITEM"},
  };
  for (const Case& c : refused) {
    const json a = Send(1909, "guild.buy.item.php", c.query);
    EXPECT_EQ(a["result"], 2) << c.query;
    EXPECT_EQ(a["reason"], c.reason) << c.query;
  }
  // The limited product: two sold, then it reads sold out in the list and refuses a third.
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(Send(1909, "guild.buy.item.php", "product_id=1404&product_key=P24_3&product_value=1")["result"], 1);
  const json third = Send(1909, "guild.buy.item.php", "product_id=1404&product_key=P24_3&product_value=1");
  EXPECT_EQ(third["reason"], "SERVERERROR_SOLD_OUT");
  EXPECT_EQ(third["errorcode"], 2);
  const json list = Send(1909, "guild.main.php");
  for (const json& p : list["guild_shop_list"]) {
    if (p["PRODUCT_ID"] == 1404) {
      EXPECT_EQ(p["PRODUCT_STATUS"], 1);
    }
  }
  const json noGuild = Send(1903, "guild.buy.item.php", "product_id=1401&product_key=P21_5&product_value=1");
  EXPECT_EQ(noGuild["reason"], "SERVERERROR_GUILDNO");
}

}  // namespace
