// The stage road's commands on the lobby sample account 1101: the quick pass checks three
// stars, the tickets and the stamina against the sandbox's own stage table and events and pays
// by its own rule; the open list and the key opening price chapters from the account's events.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class StageRoadCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  json Data() {
    return client_->World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"))["user_data"];
  }
  static std::int64_t Item(const json& data, const std::string& id) {
    for (const json& e : data["itemList"])
      if (e["ITEM_ID"] == id) return e["ITEM_CNT"].get<std::int64_t>();
    return 0;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(StageRoadCommands, AQuickPassOfAThreeStarStageTakesTicketsAndStaminaAndPays) {
  const json before = Data();
  const json a = Run("stage.auto.php", "stage_id=1011&ticket=1&stage_stamina=5");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["stage_info"]["stage_id"], 1011);
  EXPECT_TRUE(a["reward_factor"].is_array());
  // The pass pays the stage's coins and its drops, the tokens its result reveals: the coins of
  // a "C" token and the items of a "P<item>_<count>" one join the account.
  std::int64_t dropCoins = 0;
  std::map<std::string, std::int64_t> dropItems;
  for (const json& code : a["reward_factor"]) {
    const std::string text = code.get<std::string>();
    if (text[0] == 'C') dropCoins += std::stoll(text.substr(1));
    if (text[0] == 'P' && text.find('_') != std::string::npos)
      dropItems[text.substr(0, text.find('_'))] += std::stoll(text.substr(text.find('_') + 1));
  }
  EXPECT_GT(dropCoins + static_cast<std::int64_t>(dropItems.size()), 0) << a["reward_factor"].dump();
  EXPECT_EQ(a["user_data"]["COINS"],
            before["COINS"].get<std::int64_t>() + a["stage_info"]["stage_coin"].get<std::int64_t>() + dropCoins);
  EXPECT_EQ(Data()["COINS"], a["user_data"]["COINS"]);
  for (const auto& [item, n] : dropItems) EXPECT_EQ(Item(a["user_data"], item), Item(before, item) + n) << item;
  EXPECT_EQ(Item(a["user_data"], "P24"), Item(before, "P24") - 1);
  EXPECT_LE(a["user_data"]["CURRENT_STAMINA"].get<std::int64_t>(), before["CURRENT_STAMINA"].get<std::int64_t>());
  // The special chapter under a stamina guerrilla event costs half, rounded up.
  EXPECT_EQ(Run("stage.auto.php", "stage_id=50011&ticket=1&stage_stamina=9")["reason"], "STAGE_BAD_STAMINA");
  EXPECT_EQ(Run("stage.auto.php", "stage_id=50011&ticket=1&stage_stamina=5")["result"], 1);
}

// A quick pass's experience raises the account's level as a clear's does: a pass across a
// level's start answers and stores the new level (level 11 starts at 4000), one short of it
// keeps the level, and a sample above its total never falls.
TEST_F(StageRoadCommands, AQuickPassAcrossALevelsStartRaisesTheLevel) {
  const struct {
    std::int64_t exp, level;  // the account before the pass
    std::int64_t after;       // its level after a pass of stage 1011 (30 experience)
  } cases[] = {{3990, 10, 11}, {3960, 10, 10}, {0, 10, 10}};
  for (const auto& c : cases) {
    ASSERT_TRUE(server_->PatchAccountData(1101,
                                          json{{"EXP", c.exp}, {"LEVEL", c.level}, {"CURRENT_STAMINA", 50}}.dump()));
    const json a = Run("stage.auto.php", "stage_id=1011&ticket=1&stage_stamina=5");
    ASSERT_EQ(a["result"], 1) << a.dump();
    ASSERT_EQ(a["stage_info"]["stage_exp"], 30);
    EXPECT_EQ(a["user_data"]["EXP"], c.exp + 30) << c.exp;
    EXPECT_EQ(a["user_data"].value("LEVEL", c.level), c.after) << c.exp;
    EXPECT_EQ(Data()["LEVEL"], c.after) << c.exp;
  }
}

TEST_F(StageRoadCommands, QuickPassesThatDoNotHoldAreRefused) {
  const struct {
    const char* query;
    const char* reason;
  } cases[] = {
      {"stage_id=1014&ticket=1&stage_stamina=5", "STAGE_NOT_PERFECT"},
      {"stage_id=1011&ticket=0&stage_stamina=5", "STAGE_BAD_TICKET"},
      {"stage_id=1011&ticket=1&stage_stamina=1", "STAGE_BAD_STAMINA"},
      {"stage_id=4242&ticket=1&stage_stamina=5", "STAGE_UNKNOWN"},
  };
  const json before = Data();
  for (const auto& c : cases) {
    const json r = Run("stage.auto.php", c.query);
    EXPECT_EQ(r["result"], 2) << c.query;
    EXPECT_EQ(r["reason"], c.reason) << c.query;
  }
  EXPECT_EQ(Item(Data(), "P24"), Item(before, "P24"));
  EXPECT_EQ(Run("stage.auto.php", "stage_id=1011&ticket=x&stage_stamina=5")["result"], 0);
}

TEST_F(StageRoadCommands, KeysOpenAChapterAtTheAccountsOwnPriceOnly) {
  json list = Run("stage.get.open.list.php", "")["special_stage_list"];
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["CHAPTER_ID"], 9001);
  EXPECT_GT(list[0]["ETIME"].get<int>(), 0);
  EXPECT_LE(list[0]["ETIME"].get<int>(), 7200);
  EXPECT_EQ(Run("stage.use.open.key.php", "stage_id=6001&open_key=P19&key_cnt=3")["reason"], "STAGE_KEY_PRICE");
  EXPECT_EQ(Run("stage.use.open.key.php", "stage_id=5203&open_key=P19&key_cnt=2")["reason"], "STAGE_NOT_FOR_KEYS");
  const json opened = Run("stage.use.open.key.php", "stage_id=6001&open_key=P19&key_cnt=2");
  ASSERT_EQ(opened["result"], 1) << opened.dump();
  EXPECT_EQ(opened["special_stage_list"].size(), 2u);
  EXPECT_EQ(Item(opened["user_data"], "P19"), 1);
  // One silver key left: the next opening is refused and takes nothing.
  EXPECT_EQ(Run("stage.use.open.key.php", "stage_id=6001&open_key=P19&key_cnt=2")["reason"], "SERVERERROR_KEY");
  EXPECT_EQ(Item(Data(), "P19"), 1);
  EXPECT_EQ(Run("stage.get.open.list.php", "")["special_stage_list"].size(), 2u);
}

// The key price of chapter 6001 is an OPEN_STAGE event; it counts only while the event runs at
// the server's event time (UTC + 9 h): its date window, its daily hours and its weekday. The
// clock stands at Wednesday 2030-01-02 10:30 event time (01:30 UTC).
TEST(StageRoadEventHours, AKeyPriceCountsOnlyOnTheEventsDayAndHours) {
  std::tm at{};
  at.tm_year = 2030 - 1900;
  at.tm_mon = 0;
  at.tm_mday = 2;
  at.tm_hour = 1;
  at.tm_min = 30;
  const std::int64_t now = static_cast<std::int64_t>(timegm(&at));
  const struct {
    std::int64_t from, to;  // yyyyMMddHH
    int day, startHour, endHour;
    bool running;
  } cases[] = {
      // Ends a year after the test's clock: a sample's far ends (2090 on) are dated from the
      // world's clock when it is seeded, before the test moves the clock to 2030.
      {2020010100, 2031010100, 7, 0, 0, true},    // every day, all day
      {2020010100, 2031010100, 3, 0, 0, true},    // Wednesdays
      {2020010100, 2031010100, 4, 0, 0, false},   // Thursdays
      {2020010100, 2031010100, 7, 10, 11, true},  // 10:00 to 11:00
      {2020010100, 2031010100, 7, 11, 0, false},  // from 11:00 on
      {2020010100, 2031010100, 7, 6, 10, false},  // until 10:00
      {2030010210, 2030010211, 7, 0, 0, true},    // the window holds the event-time hour
      {2030010201, 2030010202, 7, 0, 0, false},   // the UTC hour is not the event time
  };
  for (const auto& k : cases) {
    const json event = {{"NO", 1},
                        {"OPTION_KEY", "OPEN_STAGE"},
                        {"STIME", k.from},
                        {"ETIME", k.to},
                        {"OPTION_STIME", k.startHour},
                        {"OPTION_ETIME", k.endHour},
                        {"OPTION_DAY", k.day},
                        {"OPTION_VALUE1", "P19_2"},
                        {"OPTION_VALUE2", "6001"}};
    sandbox::ServerOptions options;
    options.dataDir = sandbox_test::SampleDataWith("tessar-stage-event-hours", 1101,
                                                   {{"eventList", json::array({event})}});
    sandbox::Server server(options);
    ASSERT_GT(server.Start(0), 0) << server.error();
    server.SetClockOffset(now - server.Now());
    LoopbackClient client(server.BaseAddress());
    const json r = client.World("stage.use.open.key.php", "stage_id=6001&open_key=P19&key_cnt=2" +
                                                              LoopbackClient::Account(1101, "sandbox-token-1101"));
    if (k.running) EXPECT_EQ(r["result"], 1) << k.day << " " << k.startHour << "-" << k.endHour << " " << r.dump();
    else EXPECT_EQ(r["reason"], "STAGE_NOT_FOR_KEYS") << k.day << " " << k.startHour << "-" << k.endHour;
  }
}

}  // namespace
