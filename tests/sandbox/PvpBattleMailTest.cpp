// A live pillage battle of account 1701 against another sample account leaves a battle mail in
// the defender's box: named from the attacker's own account, its replay kept on the mail with
// both headers and the attacker's heroes written by the sandbox, served by "battle.replay.php"
// only to that defender, and open to revenge, kept across a restart. Only a started match leaves
// one, once; a refused post leaves none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

constexpr std::int64_t kAttacker = 1701;
// A record of the attacker's own hero 905 with a level and sub stat the client made up.
const std::string kOwnRecord = "905,99,9,0,9,9,0,0,0,0,0,0,forged%23text,0|";

class PvpBattleMail : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tessar-battle-mail-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    Restart();
  }
  void TearDown() override {
    server_.reset();
    std::filesystem::remove_all(dir_);
  }
  // Stops the running server (if any) and starts a new one on the same kept world.
  void Restart() {
    server_.reset();
    sandbox::ServerOptions options;
    options.storeDir = dir_ / "store";
    server_ = std::make_unique<sandbox::Server>(std::move(options));
    server_->AddCommand("test.get.replays.php", [](sandbox::CommandContext& c) -> json {
      return {{"result", 1}, {"replays", c.account.userData["PVP_REPLAYS"]}};
    });
    // Battle mails posted into the caller's own box, as a defender's earlier raids left them.
    server_->AddCommand("test.post.battle.mails.php", [](sandbox::CommandContext& c) -> json {
      for (int i = 0; i < 10; ++i)
        sandbox::PostMail(c.state, c.account,
                          {{"MESSAGE_TYPE", 1}, {"REWARD_KEY", "BATTLE"}, {"FRIEND_ID", 1101}, {"STATUS", 0}});
      return {{"result", 1}};
    });
    // The lobby's new-mail count beside the mails in the box not yet listed.
    server_->AddCommand("test.new.mails.php", [](sandbox::CommandContext& c) -> json {
      std::int64_t unseen = 0;
      for (const json& m : c.account.userData["mailbox"]) unseen += m.is_object() && m.contains("UNSEEN");
      return {{"result", 1}, {"count", c.account.userData.value("NEW_MESSAGE", std::int64_t{0})}, {"unseen", unseen}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Post(std::int64_t account, const char* command, const std::string& query = "") {
    const std::string id = LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account));
    return client_->World(command, query.empty() ? id.substr(1) : query + id);
  }
  // Searches until the match is another account (the pool mixes in computer opponents).
  std::int64_t SearchPlayer() {
    for (int i = 0; i < 40; ++i) {
      const json m = Post(kAttacker, "battle.match.php", "battle_user=&battle_old=&battle_retry=1");
      if (m.value("result", 0) != 1) break;
      if (m["battle_match"]["TYPE"] == 1) return m["battle_match"]["USER_ID"].get<std::int64_t>();
    }
    ADD_FAILURE() << "no player opponent found";
    return 0;
  }
  json Start(std::int64_t user) {
    return Post(kAttacker, "battle.start.php",
                "battle_user=" + std::to_string(user) + "&isNPC=0&message_id=0&current_team=9&hero_ids=");
  }
  json Result(std::int64_t user, const std::string& status, const std::string& records) {
    return Post(kAttacker, "battle.set.status.php",
                "isNPC=0&battle_user=" + std::to_string(user) + "&battle_status=" + status +
                    "&battle_data=1,1,forged%2C name,999#" + records +
                    "&hero_log=&team_power=1&battle_power=1&leader_coin=1&log=0&current_team=0&herolist_id=");
  }
  // The battle mails from the attacker in an account's listed box.
  std::vector<json> BattleMails(std::int64_t account) {
    std::vector<json> out;
    const json list = Post(account, "message.list.php");
    for (const json& m : list["message_list"])
      if (m["REWARD_KEY"] == "BATTLE" && m["FRIEND_ID"] == kAttacker) out.push_back(m);
    return out;
  }
  json Replay(std::int64_t account, std::int64_t attacker, const std::string& replayId) {
    return Post(account, "battle.replay.php", "battle_user=" + std::to_string(attacker) + "&replay_id=" + replayId);
  }

  std::filesystem::path dir_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(PvpBattleMail, AStartedBattleLeavesOneMailWhoseReplayOnlyTheDefenderFetches) {
  const std::int64_t defender = SearchPlayer();
  ASSERT_NE(defender, 0);
  // A match searched but not started takes no result, and a started one's post naming a hero
  // the attacker lacks is refused: no mail.
  EXPECT_EQ(Result(defender, "1", kOwnRecord)["result"], 2);
  EXPECT_TRUE(BattleMails(defender).empty());
  ASSERT_EQ(Start(defender)["result"], 1);
  const json refused = Result(defender, "1", kOwnRecord + "999,10,1,0,1,1,0,0,0,0|");
  EXPECT_EQ(refused["result"], 2) << refused.dump();
  EXPECT_TRUE(BattleMails(defender).empty());

  ASSERT_EQ(Result(defender, "1", kOwnRecord)["result"], 1);
  // The same battle posted again is refused and leaves no second mail.
  EXPECT_EQ(Result(defender, "0", kOwnRecord)["result"], 2);
  // The defender's mail outlasts a restart of the sandbox.
  Restart();
  const std::vector<json> mails = BattleMails(defender);
  ASSERT_EQ(mails.size(), 1u);
  const json& mail = mails[0];
  EXPECT_EQ(mail["FRIEND_NAME"], "Pillage Warden");  // the attacker's own name, not the post's
  EXPECT_EQ(mail["STATUS"], 0);
  EXPECT_FALSE(mail.contains("REPLAY_DATA"));
  const std::string value = mail["REWARD_VALUE"];
  const std::string replayId = value.substr(0, value.find('|'));
  EXPECT_EQ(replayId, std::to_string(mail["MESSAGE_ID"].get<std::int64_t>()));
  const std::string hero = mail["INFORMATION"];
  EXPECT_GE(std::count(hero.begin(), hero.end(), '_'), 3) << hero;

  // The defender fetches the six-part replay by the replay id or the whole value text.
  for (const std::string& id : {replayId, value}) {
    const json replay = Replay(defender, kAttacker, id);
    ASSERT_EQ(replay["result"], 1) << replay.dump();
    const std::string text = replay["replay_data"];
    std::vector<std::string> parts(1);
    for (char ch : text) {
      if (ch == '#') parts.emplace_back();
      else parts.back().push_back(ch);
    }
    ASSERT_EQ(parts.size(), 6u) << text;
    EXPECT_EQ(parts[0], "1701,25,Pillage Warden,300");
    // The attacker's heroes are the sandbox's own records of them, not the post's.
    EXPECT_EQ(parts[1].rfind("905,", 0), 0u) << parts[1];
    EXPECT_EQ(parts[1].find("99"), std::string::npos) << parts[1];
    EXPECT_EQ(parts[1].find("forged"), std::string::npos) << parts[1];
    EXPECT_EQ(std::count(parts[1].begin(), parts[1].end(), ','), 13) << parts[1];
    EXPECT_EQ(parts[2].substr(0, parts[2].find(',')), std::to_string(defender));
    EXPECT_FALSE(parts[3].empty());
    EXPECT_EQ(parts[5], "3");
  }
  // The attacker's own kept replay keeps its six parts whatever its records carry.
  const std::string own = Post(kAttacker, "test.get.replays.php")["replays"].back()["replay_data"];
  EXPECT_EQ(std::count(own.begin(), own.end(), '#'), 5) << own;

  // The attacker, or the defender naming another attacker, is refused.
  EXPECT_EQ(Replay(kAttacker, kAttacker, replayId)["result"], 2);
  EXPECT_EQ(Replay(kAttacker, defender, replayId)["result"], 2);
  EXPECT_EQ(Replay(defender, 1101 == defender ? 1601 : 1101, replayId)["result"], 2);

  // The mail's revenge loads the attacker's team.
  const json revenge = Post(defender, "battle.get.revenge.php", "message_id=" + replayId);
  ASSERT_EQ(revenge["result"], 1) << revenge.dump();
  EXPECT_EQ(revenge["battle_match"]["USER_ID"], kAttacker);

  // Deleting the mail takes its replay and its revenge with it.
  ASSERT_EQ(Post(defender, "message.set.status.php", "message_id=" + replayId + "&message_status=4")["result"], 1);
  EXPECT_TRUE(BattleMails(defender).empty());
  EXPECT_EQ(Replay(defender, kAttacker, replayId)["result"], 2);
  EXPECT_EQ(Post(defender, "battle.get.revenge.php", "message_id=" + replayId)["result"], 2);
}

// The oldest battle mails past the kept number leave the box; those not yet seen leave the
// lobby's new-mail count with them.
TEST_F(PvpBattleMail, BattleMailsPastTheKeptNumberLeaveTheNewMailCount) {
  const std::int64_t defender = SearchPlayer();
  ASSERT_NE(defender, 0);
  Post(defender, "message.list.php");
  ASSERT_EQ(Post(defender, "test.post.battle.mails.php")["result"], 1);
  ASSERT_EQ(Post(defender, "test.new.mails.php")["count"], 10);
  ASSERT_EQ(Start(defender)["result"], 1);
  ASSERT_EQ(Result(defender, "1", kOwnRecord)["result"], 1);
  const json after = Post(defender, "test.new.mails.php");
  EXPECT_EQ(after["count"], after["unseen"]) << after.dump();
  EXPECT_LT(after["count"].get<std::int64_t>(), 11) << after.dump();
}

}  // namespace
