// Play raises the missions: an accepted stage clear counts one for the daily stage mission and
// for the tiers of its sub series, answers the mission marks' counts with it, and stops at a
// claimed mission; a refused clear counts nothing. The daily missions begin again when the
// server day turns.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

constexpr const char* kClear =
    "stage_id=1013&star=3&kill_soldier_count=3&kill_hero_count=1&leader_skill=0&helper_user_id=&helper_type="
    "&hero_log=2,101,0,0,0,0&blitz_count=0&inven_id=7&defense_team=101,30,2,0,3,1,0,0,0,0,0,0,,0|#45";

class MissionProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  // The listed progress of a mission, -1 when the list does not show it.
  std::int64_t Count(const char* kind, std::int64_t id) { return Listed(kind, id, "MISSION_COUNT"); }
  // Its listed status: 1 under way, 2 claimable, 3 claimed.
  std::int64_t Status(const char* kind, std::int64_t id) { return Listed(kind, id, "MISSION_STATUS"); }
  std::int64_t Listed(const char* kind, std::int64_t id, const char* key) {
    const json list = Send("mission.list.php", std::string("mission_description=") + kind);
    for (const json& r : list["mission_list"])
      if (r.value("MISSION_ID", std::int64_t{0}) == id) return r.value(key, std::int64_t{-1});
    return -1;
  }
  // Puts the server's clock at a Unix time.
  void At(std::int64_t unixSeconds) { server_->SetClockOffset(unixSeconds - std::time(nullptr)); }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(MissionProgress, AnAcceptedClearRaisesItsMissionsUntilTheyAreClaimed) {
  const std::int64_t daily = Count("daily", 2);  // "Clear {0} adventure stages", goal 5
  const std::int64_t tier = Count("sub", 201);   // "Stage Hunter I"
  ASSERT_GE(daily, 0);
  ASSERT_GE(tier, 0);
  json a = Send("stage.clear.php", kClear);
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_TRUE(a["user_data"].contains("DAILY_MISSION")) << a.dump();
  EXPECT_EQ(Count("daily", 2), daily + 1);
  EXPECT_EQ(Count("sub", 201), tier + 1);
  EXPECT_EQ(Count("daily", 3), 0) << "the tower mission is not a stage clear";

  // A refused clear (a stage the sandbox does not know) counts nothing.
  a = Send("stage.clear.php", std::string(kClear).replace(9, 4, "9999"));
  ASSERT_EQ(a["result"], 2) << a.dump();
  EXPECT_EQ(Count("daily", 2), daily + 1);

  // Clears up to the goal make it claimable; once claimed it counts no further.
  while (Count("daily", 2) < 5) ASSERT_EQ(Send("stage.clear.php", kClear)["result"], 1);
  a = Send("mission.set.daily.status.php", "mission_id=2&mission_type=102");
  ASSERT_EQ(a["result"], 1) << a.dump();
  ASSERT_EQ(Send("stage.clear.php", kClear)["result"], 1);
  EXPECT_EQ(Count("daily", 2), 5);
}

// The play that finishes a mission tells the player in its answer's alerts, once: the daily
// stage mission by its own text and goal on the fifth clear, the first stage-hunter tier by its
// kind on the tenth; the clears before and after each say nothing of it.
TEST_F(MissionProgress, ThePlayThatFinishesAMissionAnnouncesItOnce) {
  ASSERT_EQ(Count("daily", 2), 0);
  ASSERT_EQ(Count("sub", 201), 0);
  const auto alerts = [](const json& a, const std::string& type) {
    std::vector<std::int64_t> vals;
    const auto list = a["user_data"].find("alertList");
    if (list != a["user_data"].end())
      for (const json& e : *list)
        if (e.value("type", std::string()) == type) vals.push_back(e.value("val", std::int64_t{-1}));
    return vals;
  };
  for (int clear = 1; clear <= 11; ++clear) {
    SCOPED_TRACE("clear " + std::to_string(clear));
    const json a = Send("stage.clear.php", kClear);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(alerts(a, "DAILY_MISSION_102"), clear == 5 ? std::vector<std::int64_t>{5} : std::vector<std::int64_t>{});
    EXPECT_EQ(alerts(a, "SUB_MISSION"), clear == 10 ? std::vector<std::int64_t>{201} : std::vector<std::int64_t>{});
  }
  EXPECT_EQ(Status("daily", 2), 2);
  EXPECT_EQ(Status("sub", 201), 2);
}

// The server day turns at midnight UTC+9 (15:00 UTC): the daily missions' progress and claims
// begin again then, not at midnight UTC, and the sub missions keep theirs; the lobby's alarm
// shows the new day's counts.
TEST_F(MissionProgress, DailyMissionsBeginAgainWhenTheServerDayTurns) {
  constexpr std::int64_t kBeforeUtcMidnight = 1798675080;  // 2026-12-30 23:58 UTC, 08:58 UTC+9
  At(kBeforeUtcMidnight);
  while (Count("daily", 2) < 5) ASSERT_EQ(Send("stage.clear.php", kClear)["result"], 1);
  ASSERT_EQ(Send("mission.set.daily.status.php", "mission_id=2&mission_type=102")["result"], 1);
  const std::int64_t tier = Count("sub", 201);
  ASSERT_GT(tier, 0);
  const json claimedAlarm = Send("profile.check.alarm.php", "");
  ASSERT_GE(claimedAlarm["daily_mission"][0].get<int>(), 1) << claimedAlarm.dump();

  At(kBeforeUtcMidnight + 4 * 60);  // 00:02 UTC: a new UTC day, the same server day
  EXPECT_EQ(Status("daily", 2), 3);
  EXPECT_EQ(Count("daily", 2), 5);
  EXPECT_EQ(Send("mission.set.daily.status.php", "mission_id=2&mission_type=102")["reason"],
            "SERVERERROR_MISSION_ALREADY_CLEAR");

  At(kBeforeUtcMidnight + (15 * 60 + 4) * 60);  // 15:02 UTC: 00:02 UTC+9, the next server day
  const json alarm = Send("profile.check.alarm.php", "");
  EXPECT_EQ(alarm["daily_mission"], json::array({0, 0})) << alarm.dump();
  EXPECT_EQ(Count("daily", 2), 0);
  EXPECT_EQ(Status("daily", 2), 1);
  EXPECT_EQ(Count("sub", 201), tier);
  EXPECT_EQ(Send("mission.set.daily.status.php", "mission_id=2&mission_type=102")["reason"],
            "SERVERERROR_MISSION_NOT_CLEAR");
  ASSERT_EQ(Send("stage.clear.php", kClear)["result"], 1);
  EXPECT_EQ(Count("daily", 2), 1);
}

// The arrival series' first tier pays a summon: one free premium summon that the summon screen
// then draws, not an item no screen shows.
TEST_F(MissionProgress, ASummonRewardIsAFreeSummonTheSummonScreenDraws) {
  const std::string account = LoopbackClient::Account(1961, "sandbox-token-1961");
  const auto send = [&](const std::string& command, const std::string& query) {
    return client_->World(command, query + account);
  };
  const std::int64_t free = send("gacha.get.event.php", "").value("gfree_cnt", std::int64_t{-1});
  ASSERT_GE(free, 0);
  ASSERT_EQ(send("profile.pocket.php", "")["result"], 1);  // an arrival: the tier's goal
  const json claim = send("mission.set.sub.status.php", "mission_id=10001&mission_type=10001");
  ASSERT_EQ(claim["result"], 1) << claim.dump();
  EXPECT_FALSE(claim["user_data"].contains("itemList")) << claim.dump();
  for (const json& item : send("profile.pocket.php", "")["user_data"]["itemList"])
    EXPECT_NE(item.value("ITEM_ID", ""), "GACHA");
  EXPECT_EQ(send("gacha.get.event.php", "")["gfree_cnt"], free + 1);
  for (std::int64_t k = 0; k <= free; ++k)
    EXPECT_EQ(send("itemshop.buy.gacha.php",
                   "gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300&is_free=1")["result"],
              1)
        << k;
  EXPECT_EQ(send("gacha.get.event.php", "")["gfree_cnt"], 0);
}

}  // namespace
