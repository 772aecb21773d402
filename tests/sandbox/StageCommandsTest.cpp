// "stage.clear.php": the sandbox checks a clear report against the stage it knows and pays the
// clear by its own rule; a report that fails the checks is refused with result 2 and changes
// nothing, a malformed one is a parameter error (result 0).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class StageCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Clear(const std::string& query) {
    return client_->World("stage.clear.php", query + LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  json Pocket() { return client_->World("profile.pocket.php", LoopbackClient::Account(1001, "sandbox-token-1001")); }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

constexpr const char* kRest =
    "&leader_skill=0&helper_user_id=&helper_type=&hero_log=2,101,0,0,0,0&blitz_count=0&inven_id=7"
    "&defense_team=101,30,2,0,3,1,0,0,0,0,0,0,,0|#45";

TEST_F(StageCommands, AClearIsPaidByTheSandboxsRule) {
  const json before = Pocket();
  const std::int64_t coins = before["user_data"].value("COINS", std::int64_t{0});
  // Stage 1013 has three waves.
  const json a = Clear(std::string("stage_id=1013&star=3&kill_soldier_count=3&kill_hero_count=1") + kRest);
  ASSERT_EQ(a["result"], 1) << a.dump();
  for (const char* key : {"sbonus", "bbonus", "bossList", "reward_factor", "ranking_point", "user_data"})
    EXPECT_TRUE(a.contains(key)) << key;
  EXPECT_EQ(a["user_data"]["COINS"], coins + 300);
  EXPECT_EQ(a["user_data"]["CLEAR_STAGES"], json::array({1013}));
  // A second clear pays again but notes the stage once.
  const json b = Clear(std::string("stage_id=1013&star=2&kill_soldier_count=0&kill_hero_count=0") + kRest);
  EXPECT_EQ(b["user_data"]["COINS"], coins + 600);
  EXPECT_EQ(b["user_data"]["CLEAR_STAGES"], json::array({1013}));
}

TEST_F(StageCommands, ReportsThatDoNotHoldAreRefused) {
  const std::int64_t coins = Pocket()["user_data"].value("COINS", std::int64_t{0});
  const struct {
    const char* query;
    int result;
    const char* reason;
  } cases[] = {
      {"stage_id=999999&star=3&kill_soldier_count=0&kill_hero_count=0", 2, "STAGE_UNKNOWN"},
      {"stage_id=1013&star=4&kill_soldier_count=0&kill_hero_count=0", 2, "STAGE_BAD_STAR"},
      {"stage_id=1013&star=0&kill_soldier_count=0&kill_hero_count=0", 2, "STAGE_BAD_STAR"},
      {"stage_id=1013&star=3&kill_soldier_count=900&kill_hero_count=0", 2, "STAGE_BAD_KILLS"},
      {"stage_id=1013&star=3&kill_soldier_count=-1&kill_hero_count=0", 0, "SERVERERROR_PARAMS"},
      {"stage_id=1013&star=3&kill_hero_count=0", 0, "SERVERERROR_PARAMS"},
  };
  for (const auto& k : cases) {
    const json a = Clear(std::string(k.query) + kRest);
    EXPECT_EQ(a["result"], k.result) << k.query;
    EXPECT_EQ(a.value("reason", ""), k.reason) << k.query;
    EXPECT_FALSE(a.contains("user_data")) << k.query;
  }
  EXPECT_EQ(Pocket()["user_data"].value("COINS", std::int64_t{0}), coins);
}

}  // namespace
