// The hero quiz's commands: a reward is paid once per quiz issued and only for the type
// issued; a second reward is refused and leaves the account as it was; wrong-answer reports
// take only "data=3" and "data=4".
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class QuizCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  std::int64_t Gems() {
    return client_->World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"))["user_data"].value(
        "GEMS", std::int64_t{0});
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(QuizCommands, ARewardIsPaidOncePerQuizIssued) {
  const std::int64_t gems = Gems();
  EXPECT_EQ(Run("profile.set.quiz.php", "type=1")["reason"], "QUIZ_NOT_ISSUED");
  const json issued = Run("profile.get.quiz.php", "type=1");
  ASSERT_EQ(issued["result"], 1);
  EXPECT_EQ(issued["status"], 1);
  // Another type than the one issued earns nothing.
  EXPECT_EQ(Run("profile.set.quiz.php", "type=2")["result"], 2);
  ASSERT_EQ(Run("profile.set.quiz.php", "type=1")["result"], 1);
  EXPECT_EQ(Gems(), gems + 10);
  const json again = Run("profile.set.quiz.php", "type=1");
  EXPECT_EQ(again["result"], 2);
  EXPECT_EQ(again["reason"], "QUIZ_NOT_ISSUED");
  EXPECT_EQ(Gems(), gems + 10);
}

TEST_F(QuizCommands, WrongAnswerReportsTakeTheirTwoKinds) {
  EXPECT_EQ(Run("sys.get.log.php", "data=3")["result"], 1);
  EXPECT_EQ(Run("sys.get.log.php", "data=4")["result"], 1);
  EXPECT_EQ(Run("sys.get.log.php", "data=9")["result"], 0);
  EXPECT_EQ(Run("profile.get.quiz.php", "type=7")["result"], 0);
}

}  // namespace
