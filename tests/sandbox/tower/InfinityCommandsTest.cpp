// The infinity tower's lobby commands: the main answer from the account, the start's checks
// (floor, stamina, cool-down, plays, the team it carries) with the account unchanged by a
// refusal, the video reward that ends a cool-down a few times a day, and the quick pass that
// needs a floor below the highest.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class InfinityCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    sandbox_test::AddUserDataSetter(*server_, "test.set.tower.php");
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  json Main() { return Run("infinitymode.main.php", ""); }
  std::int64_t Stamina() {
    return client_->World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"))["user_data"].value(
        "CURRENT_STAMINA", std::int64_t{0});
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(InfinityCommands, AStartCountsAPlayAndStartsTheCoolDown) {
  json main = Main();
  ASSERT_EQ(main["result"], 1);
  EXPECT_EQ(main["infinitymode_data"]["INFINITY_FLOORS"], 1);
  EXPECT_EQ(main["infinitymode_data"]["INFINITY_TIME"], 0);
  EXPECT_EQ(main["infinitymode_data"]["INFINITY_COUNT"], 0);
  EXPECT_EQ(main["infinitymode_data"]["INFINITY_LIMIT"], 5);
  EXPECT_EQ(main["team_info"]["index1"], 11001);
  const std::int64_t stamina = Stamina();
  json start = Run("infinitymode.start.php", "stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=");
  ASSERT_EQ(start["result"], 1);
  EXPECT_EQ(Stamina(), stamina - 5);
  main = Main();
  EXPECT_EQ(main["infinitymode_data"]["INFINITY_COUNT"], 1);
  EXPECT_EQ(main["infinitymode_data"]["LAST_FLOOR"], 1);
  EXPECT_GT(main["infinitymode_data"]["INFINITY_TIME"].get<int>(), 500);
  // The clear of the floor started is paid.
  EXPECT_EQ(Run("infinitymode.clear.php",
                "infinity_floors=1&infinity_time=0&infinity_point=15&skill_count=0")["result"],
            1);
}

// Each refused start answers result 2 with its reason and leaves the account as it was.
// A clear of the highest opened floor opens the next one and pays the reward that floor's cell
// shows (the price table's floor 1: 5000 coins, floor 2: 20 gems) as the run's token; a clear of
// a lower floor pays the run's coins only and opens nothing.
TEST_F(InfinityCommands, AClearOfTheHighestFloorOpensTheNextAndPaysItsReward) {
  const auto pocket = [&](const char* key) {
    return client_->World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"))["user_data"].value(
        key, std::int64_t{0});
  };
  struct Case {
    int floor, openAfter;
    json tokens;
    const char* paidKey;
    std::int64_t paid;
  };
  const Case cases[] = {{1, 2, json::array({"C5000"}), "COINS", 5000 + 50},
                        {2, 3, json::array({"G20"}), "GEMS", 20},
                        {1, 3, json::array(), "COINS", 50}};
  for (const Case& k : cases) {
    const std::string floor = std::to_string(k.floor);
    const std::int64_t held = pocket(k.paidKey);
    ASSERT_EQ(Run("test.set.tower.php", "key=INFINITY_COOL_END&value=0")["result"], 1);
    ASSERT_EQ(Run("infinitymode.start.php",
                  "stage_stamina=5&infinity_floors=" + floor + "&current_team=0&herolist_id=")["result"],
              1)
        << floor;
    const json clear = Run("infinitymode.clear.php",
                           "infinity_floors=" + floor + "&infinity_time=0&infinity_point=0&skill_count=0");
    ASSERT_EQ(clear["result"], 1) << clear.dump();
    EXPECT_EQ(clear["reward_factor"], k.tokens) << floor;
    EXPECT_EQ(pocket(k.paidKey), held + k.paid) << floor;
    if (std::string(k.paidKey) == "COINS") {
      EXPECT_EQ(clear["reward_coin"], k.paid) << floor;
    }
    EXPECT_EQ(Main()["infinitymode_data"]["INFINITY_FLOORS"], k.openAfter) << floor;
  }
}

// A played floor earns the points its quick pass pays (the sample enemies are worth none of
// their own), the panel's points of the day add them up, and a new day starts them from zero.
TEST_F(InfinityCommands, APlayedFloorEarnsItsPointsForTheDay) {
  ASSERT_EQ(Run("infinitymode.start.php", "stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=")["result"],
            1);
  const json clear = Run("infinitymode.clear.php", "infinity_floors=1&infinity_time=0&infinity_point=0&skill_count=0");
  ASSERT_EQ(clear["result"], 1) << clear.dump();
  EXPECT_EQ(clear["infinitymode_data"]["INFINITY_POINT"], 100);
  EXPECT_EQ(clear["infinitymode_data"]["DAILY_POINT"], 100);
  const json pass = Run("infinitymode.auto.php", "infinity_floors=1");
  ASSERT_EQ(pass["result"], 1) << pass.dump();
  EXPECT_EQ(pass["ranking_point"], 100) << "the floor pays the same points passed quickly";
  EXPECT_EQ(Main()["infinitymode_data"]["DAILY_POINT"], 200);
  // The next UTC day's panel starts from no points.
  ASSERT_EQ(Run("test.set.tower.php", "key=INFINITY_DAY&value=0")["result"], 1);
  EXPECT_EQ(Main()["infinitymode_data"]["DAILY_POINT"], 0);
}

TEST_F(InfinityCommands, RefusedStartsChangeNothing) {
  ASSERT_EQ(Run("infinitymode.start.php", "stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=")["result"],
            1);
  const std::int64_t stamina = Stamina();
  const std::pair<const char*, const char*> refused[] = {
      {"stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=", "INFINITY_COOL_TIME"},
      {"stage_stamina=5&infinity_floors=2&current_team=0&herolist_id=", "INFINITY_BAD_FLOORS"},
      {"stage_stamina=5&infinity_floors=0&current_team=0&herolist_id=", "INFINITY_BAD_FLOORS"},
      {"stage_stamina=1&infinity_floors=1&current_team=0&herolist_id=", "SERVERERROR_STAMINA"},
  };
  for (const auto& [query, reason] : refused) {
    const json a = Run("infinitymode.start.php", query);
    EXPECT_EQ(a["result"], 2) << query;
    EXPECT_EQ(a["reason"], reason) << query;
  }
  EXPECT_EQ(Stamina(), stamina);
  EXPECT_EQ(Main()["infinitymode_data"]["INFINITY_COUNT"], 1);
  // The video ends the cool-down, then a start with a hero the account does not own is refused.
  ASSERT_EQ(Run("promotion.set.reward.php", "slot=5")["result"], 1);
  EXPECT_EQ(Main()["infinitymode_data"]["INFINITY_TIME"], 0);
  EXPECT_EQ(Run("infinitymode.start.php",
                "stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=8,424242,0,0,0,0")["reason"],
            "SERVERERROR_HERO_NOT_FOUND");
  EXPECT_EQ(Main()["infinitymode_data"]["INFINITY_COUNT"], 1);
}

TEST_F(InfinityCommands, TheVideoRewardNeedsACoolDownAndHasADailyCap) {
  EXPECT_EQ(Run("promotion.set.reward.php", "slot=5")["reason"], "SERVERERROR_PROMOTION_NOT_READY");
  for (int play = 0; play < 3; ++play) {
    ASSERT_EQ(Run("infinitymode.start.php", "stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=")["result"],
              1);
    ASSERT_EQ(Run("promotion.set.reward.php", "slot=5")["result"], 1) << play;
  }
  ASSERT_EQ(Run("infinitymode.start.php", "stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=")["result"],
            1);
  EXPECT_EQ(Run("promotion.set.reward.php", "slot=5")["reason"], "SERVERERROR_PROMOTION_LIMIT");
  EXPECT_GT(Main()["infinitymode_data"]["INFINITY_TIME"].get<int>(), 0);
}

TEST_F(InfinityCommands, TheQuickPassNeedsAFloorBelowTheHighest) {
  const json a = Run("infinitymode.auto.php", "infinity_floors=1");
  EXPECT_EQ(a["result"], 2);
  EXPECT_EQ(a["reason"], "INFINITY_BAD_FLOORS");
  EXPECT_EQ(Main()["qpass"], 3);
  EXPECT_EQ(Run("infinitymode.auto.php", "infinity_floors=x")["result"], 0);
}

// The quick pass is paid with a pass: the last one passes a floor, none left is refused.
TEST_F(InfinityCommands, TheQuickPassTakesTheLastPassAndNoneIsRefused) {
  ASSERT_EQ(Run("test.set.tower.php", "key=INFINITY_LEVEL&value=5")["result"], 1);
  ASSERT_EQ(Run("test.set.tower.php", "key=INFINITY_QPASS&value=1")["result"], 1);
  const json paid = Run("infinitymode.auto.php", "infinity_floors=2");
  EXPECT_EQ(paid["result"], 1) << paid.dump();
  EXPECT_EQ(Main()["qpass"], 0);
  const json none = Run("infinitymode.auto.php", "infinity_floors=2");
  EXPECT_EQ(none["result"], 2);
  EXPECT_EQ(none["reason"], "INFINITY_NO_QUICK_PASS");
}

}  // namespace
