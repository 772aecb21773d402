// "stage.start.php" with the teams the start carries: they keep the rule of a team save, heroes
// the account owns, each once, at most one of each base hero; a start naming a team that breaks
// it is refused with result 2 and its reason and charges no stamina.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class StageStartTeams : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Start(const std::string& lists) {
    return client_->World("stage.start.php",
                          "stage_id=1011&stage_stamina=5&stage_type=NORMAL&stage_mode=0&current_team=1"
                          "&leader_coin=1&leader_exp=1&herolist_id=" +
                              lists + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  std::int64_t Stamina() {
    const json a = client_->World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"));
    return a["user_data"].value("CURRENT_STAMINA", std::int64_t{0});
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(StageStartTeams, ATeamWithAHeroTwiceOrTwoOfOneBaseHeroIsRefused) {
  // 11003 and 11005 are two copies of hero 531; 11002 and 11007 of hero 664.
  const struct {
    const char* lists;
    const char* reason;
  } kRefused[] = {
      {"1,11003,11005,0,0", "SERVERERROR_TEAM_SAME_BASE_HERO"},
      {"1,11001,0,0,0|2,11002,0,11007,0", "SERVERERROR_TEAM_SAME_BASE_HERO"},
      {"1,11001,11001,0,0", "SERVERERROR_HERO_NOT_FOUND"},
  };
  const std::int64_t stamina = Stamina();
  for (const auto& c : kRefused) {
    const json a = Start(c.lists);
    EXPECT_EQ(a["result"], 2) << c.lists << " " << a.dump();
    EXPECT_EQ(a.value("reason", ""), c.reason) << c.lists;
  }
  EXPECT_EQ(Stamina(), stamina);
  // One of each base hero, in one team or across two, starts.
  for (const char* lists : {"1,11003,11002,0,0", "1,11003,0,0,0|2,11005,0,0,0"}) {
    const json a = Start(lists);
    EXPECT_EQ(a["result"], 1) << lists << " " << a.dump();
  }
}

}  // namespace
