// The world's day turns once, at midnight in the server's zone (UTC+9, 15:00 UTC), for every
// daily count: each count used on a server day stays used across midnight UTC and up to a
// minute before the server's midnight, and starts again a minute after it. The clock follows
// set times, never the wall clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Clock.h"
#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

constexpr const char* kStageClear =
    "stage_id=1013&star=3&kill_soldier_count=3&kill_hero_count=1&leader_skill=0&helper_user_id=&helper_type="
    "&hero_log=2,101,0,0,0,0&blitz_count=0&inven_id=7&defense_team=101,30,2,0,3,1,0,0,0,0,0,0,,0|#45";

// The listed progress of daily mission 2 ("Clear {0} adventure stages").
json DailyStageMission(const json& list) {
  for (const json& r : list.value("mission_list", json::array()))
    if (r.value("MISSION_ID", std::int64_t{0}) == 2) return r.value("MISSION_COUNT", std::int64_t{-1});
  return nullptr;
}
json At(const char* pointer, const json& answer) {
  const json::json_pointer p(pointer);
  return answer.contains(p) ? answer[p] : json();
}

struct DailyCount {
  const char* name;
  int account;
  const char* useCommand;  // nullptr: the sample account holds the day's use already
  const char* useQuery;
  const char* readCommand;
  const char* readQuery;
  std::function<json(const json&)> value;
  json fresh;                            // the value on a day not yet used
  const char* preludeCommand = nullptr;  // what the account does first (joins a guild)
  const char* preludeQuery = "";
};

TEST(ServerDay, TheHelperTurnsTheDayAtMidnightInTheServersZone) {
  constexpr std::int64_t kMidnight = 1798729200;  // 2026-12-31 00:00 UTC+9, 2026-12-30 15:00 UTC
  EXPECT_EQ(sandbox::ServerDay(kMidnight) - sandbox::ServerDay(kMidnight - 1), 1);
  EXPECT_EQ(sandbox::ServerDayStart(sandbox::ServerDay(kMidnight)), kMidnight);
  EXPECT_EQ(sandbox::ServerDayStart(sandbox::ServerDay(kMidnight - 1)), kMidnight - 86400);
  EXPECT_EQ(sandbox::SecondsToNextServerDay(kMidnight - 1), 1);
  EXPECT_EQ(sandbox::SecondsToNextServerDay(kMidnight), 86400);
  EXPECT_EQ(sandbox::ServerDay(kMidnight + 9 * 3600), sandbox::ServerDay(kMidnight)) << "midnight UTC";
  // Before 1970 in the server's zone the days count down below 0 without a gap.
  EXPECT_EQ(sandbox::ServerDay(-9 * 3600), 0);
  EXPECT_EQ(sandbox::ServerDay(-9 * 3600 - 1), -1);
}

TEST(ServerDay, EveryDailyCountTurnsAtTheServersMidnightAlone) {
  const auto listed = [](const char* pointer) { return [pointer](const json& a) { return At(pointer, a); }; };
  const DailyCount cases[] = {
      {"the daily missions", 1001, "stage.clear.php", kStageClear, "mission.list.php", "mission_description=daily",
       DailyStageMission, 0},
      {"the shop menu's coin draws", 1501, "itemshop.buy.option.php", "option_type=itemShopOption_N&option_count=1",
       "itemshop.get.option.php", "r=5", listed("/ocnt"), 10},
      {"the lost entries", 1801, nullptr, "", "forgotten.get.status.php", "", listed("/forgotten_cnt"), 0},
      {"the guild attendance", 1909, "guild.set.connect.php", "", "guild.main.php", "", listed("/gvip_connect"), 0,
       "guild.send.regist.php", "guildno=230"},
      {"the guild VIP's gift", 1909, "guild.set.dreward.php", "", "guild.main.php", "", listed("/gvip_reward"), 0,
       "guild.send.regist.php", "guildno=230"},
      {"the arena's daily pay", 1601, "arena.main.php", "", "arena.main.php", "",
       [](const json& a) { return json(a.contains("user_data")); }, true},
      {"the arena's daily points", 1601, nullptr, "", "arena.main.php", "", listed("/arena_data/DAILY_POINT"), 0},
      {"the sky arena's daily points", 1601, nullptr, "", "sky.arena.main.php", "", listed("/dpoint"), 0},
      {"the pillage's daily points", 1701, nullptr, "", "battle.main.php", "", listed("/battle_info/DAILY_POINT"), 0},
      {"the login calendar", 2101, "profile.connect.reward.php", "connect_type=0", "profile.connect.reward.php",
       "connect_type=0", listed("/is_on"), true},
      {"the stamp board", 2101, "event.gconnect.main.php", "", "event.gconnect.main.php", "", listed("/is_get"), 1},
      {"the video board", 1101, "promotion.reset.reward.php", "", "promotion.get.info.php", "",
       listed("/p_current_cnt"), 3},
      {"the mentor's gifts", 2002, "mentor.send.gift.php", "gno=1", "mentor.main.php", "", listed("/gift_cnt"), 3},
      // The sample's Sanc count has no day: it is the first look's day and ends with it.
      {"the Sanc entries", 1601, nullptr, "", "sanc.main.php", "", listed("/user_cnt/EVENT_SANC_CNT"), 0},
  };
  // Server day D begins at 15:00 UTC; midnight UTC falls nine hours into it.
  constexpr std::int64_t kDayStart = 1798729200;  // 2026-12-31 00:00 UTC+9
  const struct {
    const char* when;
    std::int64_t at;
    bool turned;
  } moments[] = {
      {"a minute after midnight UTC", kDayStart + 9 * 3600 + 60, false},
      {"a minute before the server's midnight", kDayStart + 86400 - 60, false},
      {"a minute after the server's midnight", kDayStart + 86400 + 60, true},
  };
  for (const DailyCount& c : cases) {
    SCOPED_TRACE(c.name);
    sandbox::Server server{sandbox::ServerOptions{}};
    ASSERT_GT(server.Start(0), 0) << server.error();
    LoopbackClient client(server.BaseAddress());
    const std::string account = LoopbackClient::Account(c.account, "sandbox-token-" + std::to_string(c.account));
    const auto send = [&](const char* command, const std::string& query) {
      const json a = client.World(command, query + account);
      EXPECT_TRUE(a.value("result", 0) == 1 || a.contains("user_data")) << command << ": " << a.dump();
      return a;
    };
    server.FollowClock(kDayStart + 60);
    if (c.preludeCommand) send(c.preludeCommand, c.preludeQuery);
    send(c.readCommand, c.readQuery);  // the day's first look
    if (c.useCommand) send(c.useCommand, c.useQuery);
    const json used = c.value(send(c.readCommand, c.readQuery));
    ASSERT_NE(used, c.fresh) << "the use shows";
    for (const auto& m : moments) {
      server.FollowClock(m.at);
      EXPECT_EQ(c.value(send(c.readCommand, c.readQuery)), m.turned ? c.fresh : used) << m.when;
    }
  }
}

// The countdowns the client shows to the next day read the same midnight.
TEST(ServerDay, TheCountdownsToTheNextDayEndAtTheServersMidnight) {
  sandbox::Server server{sandbox::ServerOptions{}};
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  constexpr std::int64_t kDayStart = 1798729200;  // 2026-12-31 00:00 UTC+9
  const struct {
    const char* name;
    int account;
    const char* command;
    const char* key;
  } countdowns[] = {
      {"the coin draws' reset", 1501, "itemshop.get.option.php", "rtime"},
      {"the pickup board's reset", 1301, "pickup.main.php", "etime"},
  };
  for (const auto& c : countdowns) {
    for (const std::int64_t into : {std::int64_t{60}, std::int64_t{9 * 3600}, std::int64_t{86400 - 60}}) {
      server.FollowClock(kDayStart + into);
      const json a = client.World(c.command,
                                  LoopbackClient::Account(c.account, "sandbox-token-" + std::to_string(c.account)));
      EXPECT_EQ(a.value(c.key, std::int64_t{-1}), 86400 - into) << c.name << " at " << into;
    }
  }
}

}  // namespace
