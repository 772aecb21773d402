// "gbattle.set.status.php": the guild-war result post is answered as reported, its crowns held to
// the tower's three floors and none for a lost attack; bad parameters are refused.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

TEST(GuildWarCommands, AnswersTheAttackWithItsCrownsHeldToTheFloors) {
  sandbox::Server server{sandbox::ServerOptions{}};
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const struct {
    const char* query;
    int result;
    int status;
    int crowns;
  } cases[] = {
      {"battle_id=0&crown=3&battle_status=1", 1, 1, 3}, {"battle_id=0&crown=2&battle_status=1", 1, 1, 2},
      {"battle_id=0&crown=9&battle_status=1", 1, 1, 3}, {"battle_id=0&crown=-4&battle_status=1", 1, 1, 0},
      {"battle_id=0&crown=2&battle_status=0", 1, 0, 0}, {"battle_id=0&crown=x&battle_status=1", 0, 0, 0},
      {"battle_id=0&battle_status=1", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const json a = client.World("gbattle.set.status.php",
                                std::string(c.query) + LoopbackClient::Account(1101, "sandbox-token-1101"));
    EXPECT_EQ(a["result"], c.result) << c.query << " " << a.dump();
    if (c.result != 1) continue;
    EXPECT_EQ(a["battle_status"], c.status) << c.query;
    EXPECT_EQ(a["reward_data"]["REWARD_CROWN"], c.crowns) << c.query;
  }
}

}  // namespace
