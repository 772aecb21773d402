// The guild-war posts: the stairs won one after another, the result's crowns held to the stairs
// the climb could win, a victory only on the top stair, the defender's shares kept, bad
// parameters refused, and a stair posted past the attack's time refused with its reason.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

std::string Me() { return LoopbackClient::Account(1101, "sandbox-token-1101"); }

TEST(GuildWarCommands, AnswersTheAttackWithItsCrownsHeldToTheStairs) {
  sandbox::Server server{sandbox::ServerOptions{}};
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const struct {
    const char* query;
    int result;
    int status;
    int crowns;
  } cases[] = {
      {"battle_id=0&crown=1&battle_status=1&def_gauge=3%230%7C", 1, 1, 1},
      {"battle_id=0&crown=3&battle_status=1&def_gauge=3%230%7C", 0, 0, 0},  // no stair posted below
      {"battle_id=0&crown=2&battle_status=1", 1, 1, 2},
      {"battle_id=0&crown=9&battle_status=1", 0, 0, 0},
      {"battle_id=0&crown=-4&battle_status=1", 0, 0, 0},
      {"battle_id=0&crown=1&battle_status=1&def_gauge=2%230%7C", 0, 0, 0},  // a win below the top
      {"battle_id=0&crown=2&battle_status=0&def_gauge=3%231.000%7C", 1, 0, 0},
      {"battle_id=0&crown=x&battle_status=1", 0, 0, 0},
      {"battle_id=0&battle_status=1", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const json a = client.World("gbattle.set.status.php", std::string(c.query) + Me());
    EXPECT_EQ(a["result"], c.result) << c.query << " " << a.dump();
    if (c.result != 1) continue;
    EXPECT_EQ(a["battle_status"], c.status) << c.query;
    EXPECT_EQ(a["reward_data"]["REWARD_CROWN"], c.crowns) << c.query;
  }
}

TEST(GuildWarCommands, AClimbFromStairTwoEarnsAtMostTwoCrowns) {
  sandbox::Server server{sandbox::ServerOptions{}};
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  EXPECT_EQ(client.World("gbattle.set.stair.php", "stair=2&battle_id=9" + Me())["result"], 1);
  const json three = client.World("gbattle.set.status.php",
                                  "battle_id=9&crown=3&battle_status=1&def_gauge=3%230%7C" + Me());
  EXPECT_EQ(three["result"], 0) << three.dump();  // refused: the attack stays as it was
  const json two = client.World("gbattle.set.status.php",
                                "battle_id=9&crown=2&battle_status=1&def_gauge=3%230%7C" + Me());
  EXPECT_EQ(two["result"], 1) << two.dump();
  EXPECT_EQ(two["reward_data"]["REWARD_CROWN"], 2);
  // Stairs come one after another.
  EXPECT_EQ(client.World("gbattle.set.stair.php", "stair=1&battle_id=9" + Me())["result"], 1);
  EXPECT_EQ(client.World("gbattle.set.stair.php", "stair=1&battle_id=9" + Me())["result"], 0);
}

TEST(GuildWarCommands, AStairPastTheAttacksTimeIsRefusedWithItsReason) {
  sandbox::Server server{sandbox::ServerOptions{}};
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  EXPECT_EQ(client.World("gbattle.set.stair.php", "stair=1&battle_id=9" + Me())["result"], 1);
  server.AdvanceClock(721);
  const json late = client.World("gbattle.set.stair.php", "stair=2&battle_id=9" + Me());
  EXPECT_EQ(late["result"], 2) << late.dump();  // not 0: that would log the client out
  EXPECT_EQ(late["reason"], "SERVERERROR_GUILD_BATTLE_USER_TIME_OUT");
}

}  // namespace
