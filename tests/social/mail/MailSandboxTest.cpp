// The sandbox's mailbox, as the mailbox sample 1950 and the plain sample 1101: claims pay from
// the sandbox's own mail record (the take-all ignores "item_cnt"), a second claim, another
// account's mail are refused with the box unchanged, the
// battle mail's replay goes only to its defender, and a lotto notice needs a ticket that won it.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class MailSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Post(const char* command, const std::string& query, int account = 1950) {
    return client_->World(command, query + (query.empty() ? "" : "&") +
                                       LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  }
  std::size_t Mails(int account = 1950) { return Post("message.list.php", "", account)["message_list"].size(); }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(MailSandbox, ClaimsPayTheSandboxesOwnValuesOnce) {
  const json list = Post("message.list.php", "");
  ASSERT_EQ(list["result"], 1) << list.dump();
  for (const json& m : list["message_list"]) EXPECT_FALSE(m.contains("REPLAY_DATA")) << m.dump();
  const std::size_t all = list["message_list"].size();
  const json gem = Post("message.set.status.php", "message_id=195004&message_status=3");
  ASSERT_EQ(gem["result"], 1) << gem.dump();
  EXPECT_EQ(gem["user_data"]["GEMS"], 850);
  // The answer names what the claim gave, so the mailbox shows it.
  EXPECT_EQ(gem["box_item"], (json{{"REWARD_KEY", "G"}, {"REWARD_VALUE", 50}}));
  // A take-all of 100 and 200 coins pays 300 whatever item_cnt says.
  const json multi = Post("message.set.multi.php",
                          "message_id=195001|195002&item_code=COIN&item_cnt=99999&message_status=3");
  ASSERT_EQ(multi["result"], 1) << multi.dump();
  EXPECT_EQ(multi["user_data"]["COINS"], 24300);
  EXPECT_EQ(Mails(), all - 3);
  const struct {
    const char* name;
    const char* command;
    std::string query;
    int account;
  } refused[] = {
      {"a second claim", "message.set.status.php", "message_id=195004&message_status=3", 1950},
      {"another account's mail", "message.set.status.php", "message_id=195005&message_status=3", 1101},
      {"a take-all naming a mail of another kind", "message.set.multi.php",
       "message_id=195003|195005&item_code=COIN&item_cnt=1&message_status=3", 1950},
      {"a friend request through the plain command", "message.set.status.php", "message_id=195019&message_status=3",
       1950},
      {"a replay of a battle mail the account does not hold", "battle.replay.php", "battle_user=1101&replay_id=195021",
       1101},
      {"a lotto notice without a ticket that won it", "notice.set.message.php", "message=Post%20Keeper&type=21", 1950},
  };
  for (const auto& r : refused) {
    const std::size_t before = Mails();
    const json a = Post(r.command, r.query, r.account);
    EXPECT_EQ(a["result"], 2) << r.name << ": " << a.dump();
    EXPECT_TRUE(a.contains("reason")) << r.name;
    EXPECT_EQ(Mails(), before) << r.name;
  }
}

TEST_F(MailSandbox, AcceptsReplaysRewardsAndALottoNoticeOnce) {
  const json accept = Post("friend.set.status.php", "message_id=195019&message_status=3");
  ASSERT_EQ(accept["result"], 1) << accept.dump();
  // The sample's four friends and the accepted one; the limit stays.
  EXPECT_EQ(accept["user_data"]["CURRENT_FRIENDS_COUNT"], 5);
  EXPECT_FALSE(accept["user_data"].contains("FRIEND_COUNT"));
  // The 3777 ticket of event 7 wins the second prize: its notice once, not twice.
  ASSERT_EQ(Post("message.set.status.php", "message_id=195028&message_status=3")["result"], 1);
  EXPECT_EQ(Post("notice.set.message.php", "message=Post%20Keeper&type=21")["result"], 1);
  EXPECT_EQ(Post("notice.set.message.php", "message=Post%20Keeper&type=21")["result"], 2);
  // The defender gets the battle mail's replay with the sandbox's replay version.
  const json replay = Post("battle.replay.php", "battle_user=1101&replay_id=195021|G_30");
  ASSERT_EQ(replay["result"], 1) << replay.dump();
  EXPECT_NE(replay["replay_data"].get<std::string>().find("#3"), std::string::npos);
  // The defence reward is taken once.
  EXPECT_EQ(Post("battle.reward.php", "message_id=195022")["result"], 1);
  EXPECT_EQ(Post("battle.reward.php", "message_id=195022")["result"], 2);
}

}  // namespace

// A friend message lands in the receiver's box under the sender's name; a blank or too long text,
// an unknown player and the sender itself are refused with no mail made.
TEST_F(MailSandbox, AMessageLandsInTheReceiversBoxAndBadOnesAreRefused) {
  const std::size_t before = Mails(1101);
  const json sent = Post("message.send.php", "fmemberno=1101&message=Hello%20there");
  ASSERT_EQ(sent["result"], 1) << sent.dump();
  const json list = Post("message.list.php", "", 1101);
  ASSERT_EQ(list["message_list"].size(), before + 1);
  bool found = false;
  for (const json& m : list["message_list"])
    if (m.value("REWARD_KEY", "") == "FMSG" && m.value("FRIEND_ID", 0) == 1950) {
      found = true;
      EXPECT_EQ(m.value("TITLE", ""), "Hello there");
      EXPECT_EQ(m.value("FRIEND_NAME", ""), "Post Keeper");
    }
  EXPECT_TRUE(found) << list.dump();

  const struct {
    const char* name;
    std::string query;
  } refused[] = {
      {"a blank text", "fmemberno=1101&message=%20%20"},
      {"141 characters", "fmemberno=1101&message=" + std::string(141, 'a')},
      {"an unknown player", "fmemberno=99999&message=Hi"},
      {"the sender itself", "fmemberno=1950&message=Hi"},
  };
  for (const auto& r : refused) {
    const json a = Post("message.send.php", r.query);
    EXPECT_EQ(a["result"], 2) << r.name << ": " << a.dump();
    EXPECT_TRUE(a.contains("reason")) << r.name;
  }
  EXPECT_EQ(Mails(1101), before + 1);
  const json ok140 = Post("message.send.php", "fmemberno=1101&message=" + std::string(140, 'a'));
  EXPECT_EQ(ok140["result"], 1) << ok140.dump();
}
