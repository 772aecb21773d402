// "stage.auto.php": the sandbox pays a quick pass by its own rule (the stage's clear coins and
// experience, its sample reward codes) and charges the stamina; an unknown stage, no ticket or
// too little stamina is refused and changes nothing, a malformed count is a parameter error.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class QuickPassCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Pass(const std::string& query) {
    return client_->World("stage.auto.php", query + LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  json Pocket() { return client_->World("profile.pocket.php", LoopbackClient::Account(1001, "sandbox-token-1001")); }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(QuickPassCommands, APassIsPaidByTheSandboxsRule) {
  const json before = Pocket()["user_data"];
  const std::int64_t coins = before.value("COINS", std::int64_t{0});
  const std::int64_t exp = before.value("EXP", std::int64_t{0});
  // Stage 1013 has three waves.
  const json a = Pass("stage_id=1013&ticket=1&stage_stamina=1");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["stage_info"]["stage_coin"], 300);
  EXPECT_EQ(a["stage_info"]["stage_exp"], 30);
  EXPECT_EQ(a["reward_factor"].size(), 5u);
  EXPECT_EQ(a["user_data"]["COINS"], coins + 300);
  EXPECT_EQ(a["user_data"]["EXP"], exp + 30);
  EXPECT_LT(a["user_data"]["CURRENT_STAMINA"].get<std::int64_t>(), 1000);
}

TEST_F(QuickPassCommands, PassesThatDoNotHoldAreRefused) {
  const std::int64_t coins = Pocket()["user_data"].value("COINS", std::int64_t{0});
  const struct {
    const char* query;
    int result;
    const char* reason;
  } cases[] = {
      {"stage_id=999999&ticket=1&stage_stamina=1", 2, "STAGE_UNKNOWN"},
      {"stage_id=1013&ticket=0&stage_stamina=1", 2, "SERVERERROR_TICKET"},
      {"stage_id=1013&ticket=1&stage_stamina=999999", 2, "SERVERERROR_STAMINA"},
      {"stage_id=1013&ticket=-1&stage_stamina=1", 0, "SERVERERROR_PARAMS"},
      {"stage_id=1013&stage_stamina=1", 0, "SERVERERROR_PARAMS"},
  };
  for (const auto& k : cases) {
    const json a = Pass(k.query);
    EXPECT_EQ(a["result"], k.result) << k.query;
    EXPECT_EQ(a.value("reason", ""), k.reason) << k.query;
    EXPECT_FALSE(a.contains("user_data")) << k.query;
  }
  EXPECT_EQ(Pocket()["user_data"].value("COINS", std::int64_t{0}), coins);
}

}  // namespace
