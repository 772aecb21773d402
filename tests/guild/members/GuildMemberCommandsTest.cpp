// The sandbox's member commands on guild 230 (1901 master, 1904 and 1907 seniors, 1902 a plain
// member, 190001 and 190002 members without an account; 1905 masters guild 231): the rank
// changes and expulsions each rank may make, and the refusals (result 2 with a reason) that
// leave the guild as it was. Also the honour statistics every member row carries.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class GuildMemberCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  void TearDown() override { server_->Stop(); }
  json Send(int member, const std::string& command, const std::string& query = "") {
    const std::string account = LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member));
    return client_->World(command, query.empty() ? account.substr(1) : query + account);
  }
  // "user:rank" of every member of guild 230, by rank.
  std::string Ranks() {
    const json a = Send(1901, "guild.main.php");
    std::string out;
    for (const json& m : a["guild_data"]["guildMemberList"])
      out += (out.empty() ? "" : ",") + std::to_string(m["USER_ID"].get<long long>()) + ":" +
             std::to_string(m["RANK"].get<int>());
    return out;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

constexpr const char* kStart = "1901:1,1904:2,1907:2,1902:3,190001:3,190002:3";

TEST_F(GuildMemberCommands, TheMemberRowsCarryTheHonourStatisticsAndTheProfilesOfMembersWithoutAnAccount) {
  const json a = Send(1902, "guild.main.php");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Ranks(), kStart);
  std::vector<int> battles;
  for (const json& m : a["guild_data"]["guildMemberList"]) {
    battles.push_back(m["BATTLE_CNT"].get<int>());
    EXPECT_EQ(m["PAY_CNT"], 0);
    if (m["USER_ID"] == 190002) {
      EXPECT_EQ(m["NAME"], "Marrow");
      EXPECT_EQ(m["ITEM_ID"], 728);
      EXPECT_EQ(m["LEVEL"], 18);
    }
  }
  std::sort(battles.rbegin(), battles.rend());
  EXPECT_EQ(battles, (std::vector<int>{10, 10, 8, 8, 8, 5}));
}

TEST_F(GuildMemberCommands, TheMasterChangesRanksAndExpelsAnyoneButThemself) {
  json a = Send(1901, "guild.set.rank.php", "type=2&rankno=1902");
  ASSERT_EQ(a["result"], 1) << a.dump();
  a = Send(1901, "guild.set.rank.php", "type=9&rankno=1907");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Ranks(), "1901:1,1904:2,1902:2,1907:3,190001:3,190002:3");
  a = Send(1901, "guild.set.block.php", "block_id=1904");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Send(1904, "guild.main.php")["result"], 2);  // expelled: no guild any more
  // The hand-over makes the member master and the player a senior.
  a = Send(1901, "guild.set.rank.php", "type=1&rankno=190001");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["RANK"], 2);
  EXPECT_EQ(Ranks(), "190001:1,1901:2,1902:2,1907:3,190002:3");
}

TEST_F(GuildMemberCommands, ASeniorExpelsOnlyPlainMembers) {
  json a = Send(1904, "guild.set.block.php", "block_id=190002");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Ranks(), "1901:1,1904:2,1907:2,1902:3,190001:3");
}

TEST_F(GuildMemberCommands, RefusalsAnswerResultTwoWithAReasonAndLeaveTheGuild) {
  const struct {
    int member;
    const char* command;
    const char* query;
    const char* reason;
  } cases[] = {
      {1904, "guild.set.rank.php", "type=2&rankno=1902", "SERVERERROR_GUILD_RANK"},  // a senior's rank change
      {1904, "guild.set.block.php", "block_id=1901", "SERVERERROR_GUILD_RANK"},      // expelling the master
      {1904, "guild.set.block.php", "block_id=1907", "SERVERERROR_GUILD_RANK"},      // a senior on a senior
      {1902, "guild.set.block.php", "block_id=190002", "SERVERERROR_GUILD_RANK"},    // a plain member
      {1901, "guild.set.block.php", "block_id=1901", "SERVERERROR_GUILD_RANK"},      // the master on themself
      {1901, "guild.set.rank.php", "type=2&rankno=1904", "SERVERERROR_GUILD_RANK"},  // a senior already
      {1901, "guild.set.rank.php", "type=9&rankno=1902", "SERVERERROR_GUILD_RANK"},  // no senior to dismiss
      {1901, "guild.set.rank.php", "type=5&rankno=1902", "SERVERERROR_PARAMS"},      // no such change
      {1901, "guild.set.block.php", "block_id=1905", "SERVERERROR_GUILD_MEMBER"},    // another guild's master
      {1903, "guild.set.block.php", "block_id=1902", "SERVERERROR_GUILDNO"},         // no guild
  };
  for (const auto& c : cases) {
    const json a = Send(c.member, c.command, c.query);
    EXPECT_EQ(a["result"], 2) << c.member << " " << c.command << c.query << ": " << a.dump();
    EXPECT_EQ(a.value("reason", std::string()), c.reason) << c.member << " " << c.command << c.query;
    EXPECT_EQ(Ranks(), kStart) << c.member << " " << c.command << c.query;
  }
  EXPECT_EQ(Send(1905, "guild.main.php")["guild_data"]["GUILD_ID"], 231);
}

}  // namespace
