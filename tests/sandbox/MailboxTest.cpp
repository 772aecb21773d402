// The mailbox over time: a mail's time left counts down on the server's clock from when the box
// first holds it, and an expired mail leaves the box (the list no longer shows it and its claim
// pays nothing); each mail posted counts as new in the lobby's alarms until the box is listed or
// the mail leaves it unseen. The take-all pays mails of one paid kind together.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Holdings.h"
#include "Server.h"
#include "WorldCommands.h"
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
    // Posts a mail of a kind and value into the asking account's box.
    server_->AddCommand("test.post.php", [](sandbox::CommandContext& c) -> json {
      const std::int64_t id = sandbox::PostMail(c.state, c.account,
                                                {{"REWARD_KEY", c.Require("kind")},
                                                 {"REWARD_VALUE", c.Require("value")},
                                                 {"OUTDATE", 604800},
                                                 {"STATUS", 0}});
      return {{"result", 1}, {"id", id}};
    });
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

  // The ids of the account's listed mails of a kind.
  std::vector<std::int64_t> MailsOf(int account, const std::string& kind) {
    std::vector<std::int64_t> ids;
    for (const json& m : Send(account, "message.list.php").value("message_list", json::array()))
      if (m.value("REWARD_KEY", "") == kind) ids.push_back(m.value("MESSAGE_ID", std::int64_t{0}));
    return ids;
  }
  std::int64_t NewMails(int account) { return Send(account, "profile.check.alarm.php").value("new_message", -1); }
  static constexpr std::int64_t kWeek = 604800;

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

// A friend request left unanswered for its week leaves the receiver's box and is withdrawn: the
// sender may ask again, and the new request is a mail the receiver can accept.
TEST_F(Mailbox, AnExpiredFriendRequestIsWithdrawn) {
  // 1102 (no friends) plays here: requests to it wait in its mailbox.
  Send(1102, "message.list.php");
  ASSERT_EQ(Send(1202, "friend.request.php", "friend_user_id=1102")["result"], 1);
  ASSERT_EQ(MailsOf(1102, "FRIEND").size(), 1u);
  server_->AdvanceClock(kWeek);
  EXPECT_TRUE(MailsOf(1102, "FRIEND").empty());
  EXPECT_EQ(Send(1202, "profile.get.inven.php", "fmemberno=1102").value("is_friend", -1), 0);
  const json again = Send(1202, "friend.request.php", "friend_user_id=1102");
  ASSERT_EQ(again.value("result", 0), 1) << again.dump();
  const auto mails = MailsOf(1102, "FRIEND");
  ASSERT_EQ(mails.size(), 1u);
  const json accepted = Send(1102, "friend.set.status.php",
                             "message_id=" + std::to_string(mails[0]) + "&message_status=3");
  ASSERT_EQ(accepted.value("result", 0), 1) << accepted.dump();
  EXPECT_EQ(Send(1202, "profile.get.inven.php", "fmemberno=1102").value("is_friend", -1), 1);
}

// A new mail taken out of the box before it was seen no longer counts as new: the request mails a
// friendship answers, and the mails that expire.
TEST_F(Mailbox, AMailTakenOutUnseenLeavesTheNewCount) {
  Send(1102, "message.list.php");
  ASSERT_EQ(Send(1201, "message.send.php", "fmemberno=1102&message=One")["result"], 1);
  ASSERT_EQ(Send(1202, "friend.request.php", "friend_user_id=1102")["result"], 1);
  EXPECT_EQ(NewMails(1102), 2);
  // 1102 asks 1202 back: the two are friends and 1202's request mail goes; the message is still new.
  ASSERT_EQ(Send(1102, "friend.request.php", "friend_user_id=1202")["result"], 1);
  EXPECT_EQ(NewMails(1102), 1);
  EXPECT_TRUE(MailsOf(1102, "FRIEND").empty());
  ASSERT_EQ(Send(1201, "message.send.php", "fmemberno=1102&message=Two")["result"], 1);
  EXPECT_EQ(NewMails(1102), 1);
  // The mails that expire unseen leave the count with the box.
  server_->AdvanceClock(kWeek);
  EXPECT_EQ(NewMails(1102), 0);
}

// The take-all pays the sum of mails of one paid kind; a kind claimed by its own rule is refused
// with every mail kept, and so is a list naming an expired mail.
TEST_F(Mailbox, TheTakeAllTakesOnlyPaidKinds) {
  auto post = [&](const std::string& kind, const std::string& value) {
    return Send(1102, "test.post.php", "kind=" + kind + "&value=" + value).value("id", std::int64_t{0});
  };
  auto takeAll = [&](const std::string& kind, std::int64_t a, std::int64_t b) {
    return Send(1102, "message.set.multi.php",
                "message_id=" + std::to_string(a) + "|" + std::to_string(b) + "&item_code=" + kind +
                    "&item_cnt=2&message_status=3");
  };
  for (const char* kind : {"EBOX", "EBOX2", "FRIEND", "INVITE", "REGIST", "TICKET_ITEM", "HERO", "GACHA", "LOTTO"}) {
    SCOPED_TRACE(kind);
    const std::int64_t a = post(kind, "1"), b = post(kind, "1");
    const json r = takeAll(kind, a, b);
    EXPECT_EQ(r.value("result", 0), 2) << r.dump();
    EXPECT_EQ(r.value("reason", ""), "SERVERERROR_MESSAGE_KIND") << r.dump();
    EXPECT_EQ(MailsOf(1102, kind), (std::vector<std::int64_t>{a, b}));
  }
  auto coins = [&] {
    return sandbox::HeldNumber(Send(1102, "profile.pocket.php").value("user_data", json::object()), "COINS");
  };
  const std::int64_t before = coins();
  const std::int64_t a = post("COIN", "100"), b = post("COIN", "250");
  ASSERT_EQ(takeAll("COIN", a, b).value("result", 0), 1);
  EXPECT_EQ(coins(), before + 350);
  EXPECT_TRUE(MailsOf(1102, "COIN").empty());

  const std::int64_t kept = post("COIN", "100");
  server_->AdvanceClock(kWeek - 1);
  const std::int64_t late = post("COIN", "100");
  server_->AdvanceClock(1);
  EXPECT_EQ(takeAll("COIN", kept, late).value("reason", ""), "SERVERERROR_MESSAGE_NOT_FOUND");
  EXPECT_EQ(coins(), before + 350);
  EXPECT_EQ(MailsOf(1102, "COIN"), std::vector<std::int64_t>{late});
}

}  // namespace
