// The daily hero gift and the login calendars on the sandbox clock: four paid claims a server
// day, each only when due, the chain kept across days; a calendar answers all its days and
// moves on once a day; a stamina reward of each, and of a mail, raises the stamina the header
// shows.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Clock.h"
#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class DailyGiftCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
    // A minute into a server day, so that the steps below stay on one day.
    server_->AdvanceClock(sandbox::SecondsToNextServerDay(server_->Now()) + 60);
  }
  json Run(const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(2101, "sandbox-token-2101"));
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(DailyGiftCommands, AFifthClaimOfADayIsRefusedAndPaysNothing) {
  const json status = Run("daily.get.status.php");
  EXPECT_EQ(status["daily_type"], 1);
  EXPECT_EQ(status["event_key_list"].size(), 20u);
  EXPECT_EQ(status["remain_time"], 600);
  EXPECT_EQ(Run("daily.set.reward.php")["reason"], "SERVERERROR_REWARD_TIME");
  json last;
  for (int i = 0; i < 4; ++i) {
    server_->AdvanceClock(600);
    last = Run("daily.set.reward.php");
    ASSERT_EQ(last["result"], 1) << i;
  }
  EXPECT_EQ(last["current_count"], 4);
  EXPECT_EQ(last["max_count"], 4);
  server_->AdvanceClock(600);
  const json fifth = Run("daily.set.reward.php");
  EXPECT_EQ(fifth["result"], 2);
  EXPECT_EQ(fifth["reason"], "SERVERERROR_REWARD_COUNT");
  const json after = Run("daily.get.status.php");
  EXPECT_EQ(after["max_count"], 4);
  // The next server day starts a new count on the same chain, its first gift due after the wait.
  server_->AdvanceClock(86400);
  const json tomorrow = Run("daily.get.status.php");
  EXPECT_EQ(tomorrow["current_count"], 0);
  EXPECT_EQ(tomorrow["max_count"], 4);
  EXPECT_EQ(tomorrow["remain_time"], 600);
  // The refused fifth gift (10000 coins) was not paid: the next claim pays it once.
  server_->AdvanceClock(600);
  const json paid = Run("daily.set.reward.php");
  ASSERT_EQ(paid["result"], 1);
  EXPECT_EQ(paid["user_data"]["COINS"].get<std::int64_t>(), last["user_data"]["COINS"].get<std::int64_t>() + 10000);
}

TEST_F(DailyGiftCommands, ACalendarAnswersEveryDayAndMovesOnOnceADay) {
  const struct { int type, code, month, days; } cases[] = {{0, 101, 0, 7}, {1, 106, 0, 30}, {3, 102, 0, 14}};
  for (const auto& c : cases) {
    const json a = Run("profile.connect.reward.php", "connect_type=" + std::to_string(c.type));
    EXPECT_EQ(a["code"], c.code) << c.type;
    EXPECT_EQ(a["calender_cnt"], c.month) << c.type;
    EXPECT_EQ(a["is_on"], true) << c.type;
    EXPECT_EQ(a["reward_cnt"], 1) << c.type;
    ASSERT_EQ(a["connect_reward"].size(), static_cast<std::size_t>(c.days)) << c.type;
    EXPECT_EQ(a["connect_reward"][0]["EDAY"], 1);
    const json again = Run("profile.connect.reward.php", "connect_type=" + std::to_string(c.type));
    EXPECT_EQ(again["is_on"], false) << c.type;
    EXPECT_EQ(again["reward_cnt"], 1) << c.type;
  }
}

// Each day of a calendar pays what its cell shows, a day at a time: the ticket of day 4, the
// free summon of day 5, the ten pieces of day 6 and the option card pack of day 10.
TEST_F(DailyGiftCommands, ACalendarDayPaysTheItemsItsCellShows) {
  const auto itemCount = [](const json& a, const std::string& item) {
    for (const json& e : a["user_data"].value("itemList", json::array()))
      if (e.value("ITEM_ID", std::string()) == item) return e.value("ITEM_CNT", 0);
    return -1;
  };
  const int freeBefore = Run("gacha.get.event.php").value("gfree_cnt", 0);
  std::vector<json> days;
  for (int day = 0; day < 10; ++day) {
    days.push_back(Run("profile.connect.reward.php", "connect_type=1"));
    ASSERT_EQ(days.back()["is_on"], true) << day;
    server_->AdvanceClock(86400);
  }
  EXPECT_EQ(days[3]["reward"], "P96_1");
  EXPECT_GE(itemCount(days[3], "P96"), 1) << days[3].dump();
  EXPECT_EQ(days[4]["reward"], "GACHA_1");
  EXPECT_EQ(Run("gacha.get.event.php").value("gfree_cnt", 0), freeBefore + 1);
  EXPECT_EQ(days[5]["reward"], "J130_10");
  EXPECT_GE(itemCount(days[5], "J130"), 10) << days[5].dump();
  EXPECT_EQ(days[9]["reward"], "OP_1");
  EXPECT_FALSE(days[9]["user_data"].value("optionList", json::array()).empty()) << days[9].dump();
}

TEST_F(DailyGiftCommands, AStampBoardStampsOneDayAServerDayAndPaysItOnce) {
  const json first = Run("event.gconnect.main.php");
  EXPECT_EQ(first["day"], 1);
  EXPECT_EQ(first["is_get"], 1);
  ASSERT_EQ(first["gconnect_reward"].size(), 14u);
  EXPECT_EQ(first["gconnect_reward"][6]["reward"][0], "H19");
  const json again = Run("event.gconnect.main.php");
  EXPECT_EQ(again["day"], 1);
  EXPECT_EQ(again["is_get"], 0);
  EXPECT_EQ(again["user_data"]["COINS"], first["user_data"]["COINS"]);
  server_->AdvanceClock(86400);
  const json next = Run("event.gconnect.main.php");
  EXPECT_EQ(next["day"], 2);
  EXPECT_EQ(next["is_get"], 1);
  // Day 3 pays its ticket.
  server_->AdvanceClock(86400);
  const json third = Run("event.gconnect.main.php");
  ASSERT_EQ(third["day"], 3);
  bool ticket = false;
  for (const json& e : third["user_data"].value("itemList", json::array()))
    ticket = ticket || e.value("ITEM_ID", std::string()) == "P96";
  EXPECT_TRUE(ticket) << third.dump();
  // Day 4's summon ticket ("GACHA_28", drawn as the five-star premium hero gift) is that gift,
  // and day 7 gives its hero.
  const auto items = [](const json& answer, const char* id) {
    std::int64_t n = -1;
    for (const json& e : answer["user_data"].value("itemList", json::array()))
      if (e.value("ITEM_ID", std::string()) == id) n = e.value("ITEM_CNT", std::int64_t{0});
    return n;
  };
  server_->AdvanceClock(86400);
  const json fourth = Run("event.gconnect.main.php");
  ASSERT_EQ(fourth["day"], 4);
  EXPECT_EQ(fourth["gconnect_reward"][3]["reward"][0], "GACHA_28");
  EXPECT_EQ(items(fourth, "P96"), items(third, "P96") + 1) << fourth.dump();
  for (int day = 5; day <= 7; ++day) {
    server_->AdvanceClock(86400);
    const json answer = Run("event.gconnect.main.php");
    ASSERT_EQ(answer["day"], day);
    if (day < 7) continue;
    const json heroes = answer["user_data"].value("invenList", json::array());
    ASSERT_EQ(heroes.size(), 1u) << answer.dump();
    EXPECT_EQ(heroes[0]["ITEM_ID"], 19);
  }
  // The 30-day board keeps its own count.
  const json thirty = Run("event.nconnect.main.php");
  EXPECT_EQ(thirty["day"], 1);
  EXPECT_EQ(thirty["nconnect_reward"].size(), 30u);
}

// The gift chain's third gift, a calendar's third day, the 14-day stamp board's second day and
// a stamina mail pay stamina: the answer carries the raised count with the stamina block's
// refresh mark (the client reads the count only with it), and the account keeps it.
TEST_F(DailyGiftCommands, AStaminaRewardRaisesTheStaminaTheHeaderShows) {
  const auto run = [this](int account, const std::string& command, const std::string& query) {
    return client_->World(command,
                          query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  };
  const auto stamina = [&run](int account) {
    return run(account, "profile.get.time.php", "")["user_data"]["CURRENT_STAMINA"].get<std::int64_t>();
  };
  const struct {
    const char* reward;
    int account;
    const char* command;
    const char* query;
    int claims;
    std::int64_t wait;  // before each claim, the first too when `waitFirst`
    bool waitFirst;
    std::int64_t paid;
  } cases[] = {
      {"the third gift", 2101, "daily.set.reward.php", "", 3, 600, true, 30},
      {"the calendar's third day", 2101, "profile.connect.reward.php", "connect_type=0", 3, 86400, false, 30},
      {"the stamp board's second day", 2101, "event.gconnect.main.php", "", 2, 86400, false, 20},
      {"a stamina mail", 1950, "message.set.status.php", "message_id=195005&message_status=3", 1, 0, false, 10},
  };
  // The day's first look at the gift starts the wait for its first gift.
  ASSERT_EQ(Run("daily.get.status.php")["result"], 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward);
    json last;
    std::int64_t before = 0;
    for (int k = 0; k < c.claims; ++k) {
      if (k > 0 || c.waitFirst) server_->AdvanceClock(c.wait);
      before = stamina(c.account);
      last = run(c.account, c.command, c.query);
      ASSERT_EQ(last["result"], 1) << last.dump();
    }
    ASSERT_TRUE(last["user_data"].contains("CURRENT_STAMINA")) << last.dump();
    EXPECT_EQ(last["user_data"]["CURRENT_STAMINA"].get<std::int64_t>(), before + c.paid);
    EXPECT_EQ(last["user_data"].value("REFRESH_STAMINA", 0), 1);
    EXPECT_EQ(stamina(c.account), before + c.paid);
  }
}

}  // namespace
