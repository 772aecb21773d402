// The mailbox over time: a mail's time left counts down on the server's clock from when the box
// first holds it, and an expired mail leaves the box (the list no longer shows it and its claim
// pays nothing); each mail posted counts as new in the lobby's alarms until the box is listed.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class Mailbox : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // The clock stands still but for the test's own moves.
    server_->FollowClock(1798729200);
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(int account, const std::string& command, const std::string& query = "") {
    return client_->World(command,
                          query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  }
  // The listed time left of each mail of 1950 by id (-1 when the list holds no such mail).
  std::int64_t TimeLeft(std::int64_t id) {
    for (const json& m : Send(1950, "message.list.php").value("message_list", json::array()))
      if (m.value("MESSAGE_ID", std::int64_t{0}) == id) {
        EXPECT_FALSE(m.contains("EXPIRES_AT")) << m.dump();
        return m.value("OUTDATE", std::int64_t{-1});
      }
    return -1;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(Mailbox, TheTimeLeftCountsDownAndAnExpiredMailLeavesTheBox) {
  constexpr std::int64_t kWeek = 604800;
  // 195030: the sample's 100 welcome gems, a week left when the box is first read.
  EXPECT_EQ(TimeLeft(195030), kWeek);
  server_->AdvanceClock(3600);
  EXPECT_EQ(TimeLeft(195030), kWeek - 3600);
  // A message sent now has its own week.
  ASSERT_EQ(Send(1201, "message.send.php", "fmemberno=1950&message=Hello")["result"], 1);
  const json list = Send(1950, "message.list.php");
  std::int64_t sent = 0;
  for (const json& m : list.value("message_list", json::array()))
    if (m.value("REWARD_KEY", "") == "FMSG" && m.value("TITLE", "") == "Hello") sent = m.value("MESSAGE_ID", sent);
  ASSERT_NE(sent, 0) << list.dump();
  EXPECT_EQ(TimeLeft(sent), kWeek);

  // A second before the week ends the gems are still there; at its end they are gone.
  server_->AdvanceClock(kWeek - 3600 - 1);
  EXPECT_EQ(TimeLeft(195030), 1);
  server_->AdvanceClock(1);
  EXPECT_EQ(TimeLeft(195030), -1);
  EXPECT_EQ(TimeLeft(sent), 3600);
  const json gems = Send(1950, "profile.pocket.php").value("user_data", json::object()).value("GEMS", json());
  const json claim = Send(1950, "message.set.status.php", "message_id=195030&message_status=3");
  EXPECT_EQ(claim.value("reason", ""), "SERVERERROR_MESSAGE_NOT_FOUND") << claim.dump();
  EXPECT_EQ(Send(1950, "profile.pocket.php").value("user_data", json::object()).value("GEMS", json()), gems);
}

// A message and a friend request each count one new mail in the receiver's alarms; the list
// sees them all and the count is 0 again.
TEST_F(Mailbox, PostedMailsCountAsNewUntilTheBoxIsListed) {
  auto fresh = [&] { return Send(1950, "profile.check.alarm.php").value("new_message", -1); };
  Send(1950, "message.list.php");
  EXPECT_EQ(fresh(), 0);
  ASSERT_EQ(Send(1201, "message.send.php", "fmemberno=1950&message=One")["result"], 1);
  EXPECT_EQ(fresh(), 1);
  ASSERT_EQ(Send(1202, "friend.request.php", "friend_user_id=1950")["result"], 1);
  EXPECT_EQ(fresh(), 2);
  Send(1950, "message.list.php");
  EXPECT_EQ(fresh(), 0);
}

}  // namespace
