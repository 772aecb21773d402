// The PvP result posts: a battle whose team holds only the account's heroes is accepted (a win
// paid, a revenge's reward also under "gems"), one naming a hero the account lacks or an
// unreadable outcome is refused.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class PvpCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Post(const char* command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  static std::string Battle(const std::string& status, const std::string& records) {
    return "isNPC=1&battle_user=5000&battle_status=" + status + "&battle_data=1101,12,,31#" + records +
           "&hero_log=0,429,664,0,0,0&team_power=10&battle_power=10&leader_coin=1&log=0&current_team=0&herolist_id=";
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(PvpCommands, TheAccountsOwnTeamIsAcceptedAndPaid) {
  const json win = Post("battle.set.status.php",
                        Battle("1", "429,10,1,0,1,1,0,0,0,0,1,0,,0|664,10,1,0,1,1,0,0,0,0,1,0,,0|"));
  ASSERT_EQ(win["result"], 1) << win.dump();
  EXPECT_EQ(win["battle_status"], 1);
  EXPECT_EQ(win["battle_reward"]["coins"], 300);
  const json loss = Post("battle.set.status.php", Battle("0", "429,10,1,0,1,1,0,0,0,0,1,0,,0|"));
  EXPECT_EQ(loss["result"], 1);
  EXPECT_EQ(loss["battle_status"], 0);
  EXPECT_FALSE(loss.contains("battle_reward"));
  const json revenge = Post("battle.set.revenge.php", "message_id=4&" + Battle("1", "429,10,1,0,1,1,0,0,0,0,1,0,,0|"));
  EXPECT_EQ(revenge["battle_reward"]["gems"], 300);
}

TEST_F(PvpCommands, AForeignHeroOrAnUnknownOutcomeIsRefused) {
  const struct {
    std::string query;
    int result;
  } cases[] = {
      {Battle("1", "429,10,1,0,1,1,0,0,0,0,1,0,,0|999,10,1,0,1,1,0,0,0,0,1,0,,0|"), 2},  // not the account's
      {Battle("1", "x429,10|"), 0},                                                      // no hero id
      {Battle("3", "429,10|"), 0},                                                       // no such outcome
      {"isNPC=1&battle_user=5000&battle_status=1&battle_data=no-team", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Post("battle.set.status.php", c.query)["result"], c.result) << c.query;
  // Refusals pay nothing: the next win is the first.
  const json win = Post("battle.set.status.php", Battle("1", "429,10|"));
  EXPECT_EQ(win["battle_info"]["DAILY_WIN"], 1);
}

}  // namespace
