// Every command family refuses a well-formed request its rules do not allow with result 2 and
// the reason: the client hands it to the command's failure method and the session goes on
// (result 0 is a broken request and logs the player out). A refusal changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/DuelPosts.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

std::string PvpPost(const std::string& records) {
  return "isNPC=1&battle_status=1&battle_data=1101,12,,31#" + records +
         "&hero_log=0,429,664,0,0,0&team_power=10&battle_power=10&leader_coin=1&log=0&current_team=0&herolist_id=";
}

std::string MazeRun() {
  std::string pattern;
  for (int i = 0; i < 16; ++i) pattern += i ? "%7C4" : "4";  // no cleared cell
  return "battle_status=1&user_pattern=" + pattern +
         "&user_gauge=0.450%7C0.000%7C1.000%7C&def_gauge=0.250%7C0%7C&skill_count=2";
}

const std::string kDefenseTeam = "d_team=" + [] {
  std::string team;
  for (int i = 0; i < 15; ++i) team += "0%7C";
  return team;
}() + "%2330&d_status=1";

TEST(Refusals, EveryFamilyAnswersARuleRefusalWithResultTwoAndItsReason) {
  // Account 1101 with its arena and defence-war seasons closed; 1102 is the training account.
  sandbox::ServerOptions options;
  options.dataDir = sandbox_test::SampleDataWith("tessar-refusals", 1101,
                                                 {{"ARENA_SEASON_CLOSED", 1}, {"DEFENSE_SEASON_CLOSED", true}});
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  auto run = [&](int account, const std::string& command, const std::string& query) {
    return client.World(command, query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  };
  // The PvP result is posted for a match searched and started first.
  const std::string pvpMatch = sandbox_test::StartedPvpMatch([&](const char* command, const std::string& query) {
    return run(1101, command, query);
  });
  const struct {
    const char* family;
    int account;
    const char* before;  // a command sent first, with no parameters of its own ("" none)
    std::int64_t wait;   // seconds the clock moves on before the request
    std::string command, query, reason;
  } rows[] = {
      {"world", 1101, "", 0, "profile.coupon.php", "coupon_no=NO-SUCH-CODE", "SERVERERROR_COUPON_INVALID"},
      {"account", 1101, "", 0, "profile.set.nickname.php", "nickname=%20%20", "SERVERERROR_NICKNAME_EMPTY"},
      {"stage", 1101, "", 0, "itemshop.buy.item.php", "buy_item=noSuchItem", "SHOP_UNKNOWN_ITEM"},
      {"lobby", 1101, "", 0, "eventshop.get.list.php", "event_id=99999", "SERVERERROR_EVENTSHOP_UNOPENED"},
      {"daily", 1101, "daily.get.status.php", 0, "daily.set.reward.php", "", "SERVERERROR_REWARD_TIME"},
      {"hero", 1101, "", 0, "profile.set.leader.php", "inven_id=99999", "SERVERERROR_HERO_NOT_FOUND"},
      {"team", 1101, "", 0, "inven.sell.item.php", "sell_item_id=J671&sell_item_count=99", "SERVERERROR_ITEM_COUNT"},
      {"training", 1102, "training.get.rooms.php", 0, "training.set.room.php",
       "room_no=1&training_type=exp_1&inven_id=11009", "SERVERERROR_TRAINING_BUSY"},
      {"duel result", 1101, "", 0, "defense.set.status.php", kDefenseTeam, "SERVERERROR_DEFENSEMODE_CLOSE_SEASON"},
      {"mode", 1101, "", 0, "event.arena.set.status.php", "arena_user=9001&arena_status=1",
       "SERVERERROR_ARENA_UNOPENED"},
      {"pvp", 1101, "", 0, "battle.set.status.php",
       pvpMatch + PvpPost("429,10,1,0,1,1,0,0,0,0,1,0,,0|999,10,1,0,1,1,0,0,0,0,1,0,,0|"),
       "SERVERERROR_HERO_NOT_FOUND"},
      {"raid and maze", 1101, "", 0, "maze.set.status.php", MazeRun(), "SERVERERROR_MAZE_PATTERN"},
      {"guild war", 1101, "", 721, "gbattle.set.stair.php", "stair=2&battle_id=9",
       "SERVERERROR_GUILD_BATTLE_USER_TIME_OUT"},
  };
  // The guild war's first stair starts the attack whose time the last row lets run out.
  ASSERT_EQ(run(1101, "gbattle.set.stair.php", "stair=1&battle_id=9")["result"], 1);
  for (const auto& row : rows) {
    if (*row.before) {
      ASSERT_EQ(run(row.account, row.before, "")["result"], 1) << row.family;
    }
    if (row.wait > 0) server.AdvanceClock(row.wait);
    const json refused = run(row.account, row.command, row.query);
    EXPECT_EQ(refused.value("result", -9), 2) << row.family << ": " << refused.dump();
    EXPECT_EQ(refused.value("reason", ""), row.reason) << row.family;
    EXPECT_FALSE(refused.contains("user_data")) << row.family;
  }
}

}  // namespace
