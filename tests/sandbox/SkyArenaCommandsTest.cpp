// The sky arena's commands on the sky accounts 1601 (gold, grade 5), 1602 (no league) and 1641
// (gold, twelve heroes), by the raw command texts the client sends: the main answer's standing
// and the drawn line-up of an account that never kept one, the league choice of open leagues
// only, the re-roll free by the sandbox's own clock and else 50 gems whatever "is_cash" says,
// the start's listed and open "mid" and its line-up check, and the slot 6 video once per cool time.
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

class SkyArenaCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(int member, const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member)));
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(SkyArenaCommands, TheMainAnswerAndTheLeagueChoice) {
  const json main = Send(1601, "sky.arena.main.php", "");
  ASSERT_EQ(main["result"], 1) << main.dump();
  EXPECT_EQ(main["atype"], 1);
  EXPECT_EQ(main["alevel"], 5);
  EXPECT_EQ(main["actime"], 0);
  EXPECT_EQ(main["dmax_point"], 300);  // the day's point bar fills at 300
  const json none = Send(1602, "sky.arena.main.php", "");
  ASSERT_EQ(none["result"], 2) << none.dump();
  EXPECT_EQ(none["reason"], "SERVERERROR_SKY_ARENA_SET_TYPE");
  EXPECT_EQ(none["enter_gold"], 0);
  EXPECT_EQ(none["enter_silver"], 1);
  EXPECT_EQ(none["reward_list"].size(), 3u);
  EXPECT_EQ(none["old_alevel"], 3);
  EXPECT_EQ(Send(1602, "sky.arena.set.type.php", "atype=1")["result"], 2);
  EXPECT_EQ(Send(1602, "sky.arena.set.type.php", "atype=2")["result"], 1);
  EXPECT_EQ(Send(1602, "sky.arena.main.php", "")["atype"], 2);
  EXPECT_EQ(Send(1602, "sky.arena.set.type.php", "atype=2")["result"], 2);  // chosen already
}

// The ended season's result is paid with its first announcement: 1602's last season gave 300
// gems and 1,200 experience (23,000 to 24,200: level 20 to 21), which the answer's player data
// carries, so the result popup counts up to the total the player holds; a second announcement
// pays nothing more, and the league choice ends it.
TEST_F(SkyArenaCommands, LastSeasonsGemsAndExperienceArePaidOnceWithItsAnnouncement) {
  const json first = Send(1602, "sky.arena.main.php", "");
  ASSERT_EQ(first["reason"], "SERVERERROR_SKY_ARENA_SET_TYPE") << first.dump();
  ASSERT_TRUE(first.contains("user_data")) << first.dump();
  EXPECT_EQ(first["user_data"]["EXP"], 24200);
  EXPECT_EQ(first["user_data"]["GEMS"], 1100);
  EXPECT_EQ(first["user_data"]["LEVEL"], 21);
  const json again = Send(1602, "sky.arena.main.php", "");
  EXPECT_EQ(again["reward_list"], first["reward_list"]);  // still announced
  EXPECT_FALSE(again.contains("user_data") && again["user_data"].contains("EXP")) << again.dump();
  const json held = Send(1602, "profile.pocket.php", "")["user_data"];
  EXPECT_EQ(held["EXP"], 24200);
  EXPECT_EQ(held["GEMS"], 1100);
  ASSERT_EQ(Send(1602, "sky.arena.set.type.php", "atype=2")["result"], 1);
  EXPECT_EQ(Send(1602, "profile.pocket.php", "")["user_data"]["EXP"], 24200);
}

TEST_F(SkyArenaCommands, AReRollBeforeItsFreeTimeCostsFiftyGemsWhateverIsCashSays) {
  const json first = Send(1601, "sky.arena.rematch.php", "is_cash=0");
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_FALSE(first.contains("user_data"));  // free
  EXPECT_GT(Send(1601, "sky.arena.match.php", "")["retime"].get<int>(), 3000);
  const json paid = Send(1601, "sky.arena.rematch.php", "is_cash=0");
  ASSERT_EQ(paid["result"], 1) << paid.dump();
  EXPECT_EQ(paid["user_data"]["GEMS"], 800 - 50);
}

TEST_F(SkyArenaCommands, AStartNeedsAListedOpenOpponentAndTheVideoEndsOneCoolTimeOnce) {
  ASSERT_EQ(Send(1641, "sky.arena.main.php", "")["result"], 1);
  const json list = Send(1641, "sky.arena.match.php", "");
  ASSERT_EQ(list["match_data"].size(), 3u) << list.dump();
  const std::string mid = std::to_string(list["match_data"][0]["mid"].get<int>());
  EXPECT_EQ(Send(1641, "sky.arena.start.php", "mid=99&current_team=&hero_ids=")["reason"],
            "SERVERERROR_SKY_ARENA_NOT_FOUND_MATCH");
  EXPECT_EQ(Send(1641, "sky.arena.start.php",
                 "mid=" + mid + "&current_team=&hero_ids=19,0,0,0|20,0,0,0|21,0,0,0")["reason"],
            "SERVERERROR_SKY_ARENA_TEAM_EMPTY");
  ASSERT_EQ(Send(1641, "sky.arena.start.php", "mid=" + mid + "&current_team=&hero_ids=")["result"], 1);
  EXPECT_EQ(Send(1641, "sky.arena.start.php", "mid=" + mid + "&current_team=&hero_ids=")["reason"],
            "SERVERERROR_SKY_ARENA_FOUGHT");
  EXPECT_EQ(Send(1641, "promotion.set.reward.php", "slot=6")["result"], 1);
  EXPECT_EQ(Send(1641, "promotion.set.reward.php", "slot=6")["result"], 2);
  // The next list shows the fought opponent lost (no result post counted a win).
  EXPECT_EQ(Send(1641, "sky.arena.match.php", "")["match_data"][0]["status"], 2);
}

}  // namespace

namespace {

// A sky win pays sky arena coins (item 61), never plain coins: "acoin" of them up to the day's
// cap of 300 (the panel's day's points count them), and a mission bonus "bcnt" more of "bitem"
// besides; a loss pays nothing. The sky shop of the panel's main answer sells for them.
TEST_F(SkyArenaCommands, AWinPaysSkyCoinsTheSkyShopTakes) {
  const int member = 1641;
  const std::string sky = "&teams=1|#3&defense_power=10&hero_log=0,1,0,0,0,0&log=0";
  auto data = [&] { return Send(member, "profile.pocket.php", "")["user_data"]; };
  auto coins = [](const json& d) {
    for (const json& e : d["itemList"])
      if (e["ITEM_ID"] == "P61") return e["ITEM_CNT"].get<int>();
    return 0;
  };
  const struct {
    int status, bonus;
    int acoin, bcnt;  // the win's coins and the bonus's
  } posts[] = {{1, 2, 30, 20}, {0, 0, 0, 0}, {1, 0, 30, 0}, {1, 1, 30, 10}};
  int day = 0;
  for (const auto& p : posts) {
    SCOPED_TRACE("status " + std::to_string(p.status) + " bonus " + std::to_string(p.bonus));
    const json before = data();
    const json a = Send(member, "sky.arena.set.status.php",
                        "&bonus=" + std::to_string(p.bonus) + "&status=" + std::to_string(p.status) + sky);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(a["acoin"], p.acoin);
    EXPECT_EQ(a["bcnt"], p.bcnt);
    if (p.bonus > 0) {
      EXPECT_EQ(a["bitem"], "P61") << "the bonus's icon is the sky coin's";
    }
    const json after = data();
    EXPECT_EQ(coins(after), coins(before) + p.acoin + p.bcnt);
    EXPECT_EQ(after["COINS"], before["COINS"]) << "no plain coins";
    if (p.acoin + p.bcnt > 0) {
      EXPECT_EQ(coins(a["user_data"]), coins(after)) << a.dump();
    }
    day += p.acoin;
    EXPECT_EQ(Send(member, "sky.arena.main.php", "")["dpoint"], day);
  }
  // Wins up to the cap pay; the win at the cap pays none ("acoin" 0, the client's limit alert).
  while (day < 300) {
    const json a = Send(member, "sky.arena.set.status.php", "&bonus=0&status=1" + sky);
    ASSERT_EQ(a["acoin"], 30) << a.dump();
    day += 30;
  }
  const json capped = Send(member, "sky.arena.set.status.php", "&bonus=0&status=1" + sky);
  EXPECT_EQ(capped["acoin"], 0) << capped.dump();
  EXPECT_FALSE(capped.contains("user_data") && capped["user_data"].contains("itemList")) << capped.dump();
  // The panel lists the sky shop's products priced in sky coins, and one sells for them.
  const json main = Send(member, "sky.arena.main.php", "");
  ASSERT_FALSE(main["shop_list"].empty()) << main.dump();
  const json& row = main["shop_list"][0];
  EXPECT_EQ(row["PRODUCT_PRICE"].get<std::string>().rfind("P61_", 0), 0u) << row.dump();
  const int held = coins(data());
  const json bought = Send(member, "sky.arena.buy.item.php",
                           "&product_id=" + std::to_string(row["PRODUCT_ID"].get<int>()) +
                               "&product_key=" + row["PRODUCT_VALUE"].get<std::string>() + "&product_value=1");
  ASSERT_EQ(bought["result"], 1) << bought.dump();
  EXPECT_EQ(coins(data()), held - std::stoi(row["PRODUCT_PRICE"].get<std::string>().substr(4)));
}

}  // namespace
