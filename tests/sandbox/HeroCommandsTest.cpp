// "profile.set.leader.php": the representative hero must be owned, not rented and not of
// element Z (by the sample hero table); a choice answers the new "LEADER", a refusal its reason
// and changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class HeroCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json SetLeader(const std::string& query) {
    return client_->World("profile.set.leader.php", query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(HeroCommands, OnlyAnOwnedUnrentedHeroOfAnotherElementLeads) {
  const struct {
    const char* query;
    int result;
    const char* reason;
  } refused[] = {
      {"inven_id=99999", 2, "SERVERERROR_HERO_NOT_FOUND"},
      {"inven_id=11005", 2, "SERVERERROR_HERO_RENTED"},
      {"inven_id=11007", 2, "SERVERERROR_HERO_RENTED"},  // an expired rental is still no hero of the account's own
      {"inven_id=11006", 2, "SERVERERROR_HERO_PROPERTY"},
      {"inven_id=11002x", 0, "SERVERERROR_PARAMS"},
      {"", 0, "SERVERERROR_PARAMS"},
  };
  for (const auto& c : refused) {
    const json a = SetLeader(c.query);
    EXPECT_EQ(a["result"], c.result) << c.query << " " << a.dump();
    EXPECT_EQ(a.value("reason", ""), c.reason) << c.query;
    EXPECT_FALSE(a.contains("user_data")) << c.query;
  }
  const json ok = SetLeader("inven_id=11002");
  ASSERT_EQ(ok["result"], 1) << ok.dump();
  EXPECT_EQ(ok["user_data"]["LEADER"], 11002);
}

}  // namespace
