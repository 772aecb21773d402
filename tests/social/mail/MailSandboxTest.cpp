// The sandbox's mailbox, as the mailbox sample 1950 and the plain sample 1101: claims pay from
// the sandbox's own mail record (the take-all ignores "item_cnt"), a second claim, another
// account's mail are refused with the box unchanged, the
// battle mail's replay goes only to its defender, a lotto notice needs a ticket that won it, and
// the hero, draw and hero-piece draw mails give what their answers show, kept over a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "Server.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"
#include "support/TestTempPath.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class MailSandbox : public ::testing::Test {
 protected:
  void SetUp() override { Restart({}); }
  // Starts a server (the running one stops first) with these options, and its test command
  // "test.held.php", which answers the account's whole data.
  void Restart(sandbox::ServerOptions options) {
    client_.reset();
    server_.reset();
    server_ = std::make_unique<sandbox::Server>(std::move(options));
    server_->AddCommand("test.held.php", [](sandbox::CommandContext& c) -> json {
      return {{"result", 1}, {"held", c.account.userData}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Held() { return Post("test.held.php", "")["held"]; }
  // The hero of an inventory id the account holds, 0 for none.
  static std::int64_t HeroOf(const json& held, std::int64_t inven) {
    for (const json& h : held.value("invenList", json::array()))
      if (sandbox::HeldNumber(h, "INVEN_ID") == inven) return sandbox::HeldNumber(h, "ITEM_ID");
    return 0;
  }
  static std::int64_t ItemCount(const json& held, const std::string& item) {
    for (const json& e : held.value("itemList", json::array()))
      if (e.value("ITEM_ID", std::string()) == item) return sandbox::HeldNumber(e, "ITEM_CNT");
    return 0;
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

// A hero mail gives its hero and announces it in the answer's alerts; a draw mail gives one hero
// of the premium summon's row (the sample holds no row of its draw kind 130) and answers it in
// "gacha_list"; a hero-piece draw mail gives ten pieces of one hero of the friendship summon's
// row and answers them in "j_gacha_list". The stored world holds all three after a restart, and
// the take-all never takes a hero mail.
TEST_F(MailSandbox, HeroDrawAndPieceMailsGiveWhatTheirAnswersShow) {
  sandbox::ServerOptions stored;
  stored.storeDir = testsupport::TestTempPath("mail-hero-store");
  Restart(stored);
  const std::size_t heroesBefore = Held()["invenList"].size();
  EXPECT_EQ(Post("message.set.multi.php", "message_id=195018&item_code=HERO&item_cnt=1&message_status=3")["result"], 2);

  const json hero = Post("message.set.status.php", "message_id=195018&message_status=3");
  ASSERT_EQ(hero["result"], 1) << hero.dump();
  ASSERT_EQ(hero["user_data"]["invenList"].size(), 1u) << hero.dump();
  const std::int64_t heroId = hero["user_data"]["invenList"][0]["INVEN_ID"];
  EXPECT_EQ(hero["user_data"]["invenList"][0]["ITEM_ID"], 429);
  EXPECT_EQ(hero["user_data"]["alertList"], (json{{{"type", "HERO"}, {"val", heroId}}}));

  const json draw = Post("message.set.status.php", "message_id=195008&message_status=3");
  ASSERT_EQ(draw["result"], 1) << draw.dump();
  ASSERT_EQ(draw["gacha_list"].size(), 1u) << draw.dump();
  const std::int64_t drawnId = draw["gacha_list"][0];
  const std::int64_t drawnHero = HeroOf(Held(), drawnId);
  const std::int64_t premiumRow[] = {19, 359, 400, 184, 417, 188, 365, 449, 101, 102, 103, 201, 202};
  EXPECT_NE(std::find(std::begin(premiumRow), std::end(premiumRow), drawnHero), std::end(premiumRow)) << drawnHero;

  const json pieces = Post("message.set.status.php", "message_id=195009&message_status=3");
  ASSERT_EQ(pieces["result"], 1) << pieces.dump();
  ASSERT_EQ(pieces["j_gacha_list"].size(), 1u) << pieces.dump();
  const std::string piece = pieces["j_gacha_list"][0].value("key", "");
  EXPECT_EQ(pieces["j_gacha_list"][0]["value"], 10);
  const std::string friendshipRow[] = {"J101", "J102", "J103", "J201", "J202", "J17", "J416", "J187"};
  EXPECT_NE(std::find(std::begin(friendshipRow), std::end(friendshipRow), piece), std::end(friendshipRow)) << piece;
  const std::int64_t piecesHeld = ItemCount(Held(), piece);
  EXPECT_GE(piecesHeld, 10);

  // A restart on the same store: the heroes and pieces are there, the mails gone.
  Restart(stored);
  const json held = Held();
  EXPECT_EQ(held["invenList"].size(), heroesBefore + 2);
  EXPECT_EQ(HeroOf(held, heroId), 429);
  EXPECT_EQ(HeroOf(held, drawnId), drawnHero);
  EXPECT_EQ(ItemCount(held, piece), piecesHeld);
  for (const char* id : {"195018", "195008", "195009"})
    EXPECT_EQ(Post("message.set.status.php", std::string("message_id=") + id + "&message_status=3")["result"], 2) << id;
}

// A hero mail is not claimed into a full hero list: it is refused and stays in the box.
TEST_F(MailSandbox, AHeroMailWaitsForRoomInTheHeroList) {
  const std::size_t heroes = Held()["invenList"].size();
  server_->AddCommand("test.cap.php", [heroes](sandbox::CommandContext& c) -> json {
    c.account.userData["MAX_INVEN"] = static_cast<std::int64_t>(heroes);
    return {{"result", 1}};
  });
  ASSERT_EQ(Post("test.cap.php", "")["result"], 1);
  const std::size_t mails = Mails();
  for (const char* id : {"195018", "195008"}) {
    const json a = Post("message.set.status.php", std::string("message_id=") + id + "&message_status=3");
    EXPECT_EQ(a["result"], 2) << a.dump();
    EXPECT_EQ(a.value("reason", ""), "SERVERERROR_INVEN_FULL");
  }
  EXPECT_EQ(Mails(), mails);
  EXPECT_EQ(Held()["invenList"].size(), heroes);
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
