// The guild commands on the guild sample accounts, by the raw texts the client sends: 1901
// masters guild 230 (joins at once), 1904 is its senior, 1902 a plain member, 1903 has no
// guild; 231 takes applications, 1500 is of world 2. Joins by join type with their refusals,
// the join and leave notices in the guild's chat room, a master's hand-over, the notice by
// rank, another world's guild by world token, and the tables surviving a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "Server.h"
#include "engine/crypto/Crypto.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class GuildCommands : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    if (server_) server_->Stop();
    std::error_code ec;
    if (!store_.empty()) std::filesystem::remove_all(store_, ec);
  }
  void Start(std::filesystem::path store = {}) {
    client_.reset();
    if (server_) server_->Stop();
    sandbox::ServerOptions o;
    o.storeDir = store;
    server_ = std::make_unique<sandbox::Server>(o);
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(int member, const std::string& command, const std::string& query = "") {
    const std::string account = LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member));
    return client_->World(command, query.empty() ? account.substr(1) : query + account);
  }
  // The member rows' user ids and ranks of a guild answer, "1901:1,1904:2".
  static std::string Ranks(const json& answer) {
    std::string out;
    for (const json& m : answer["guild_data"]["guildMemberList"])
      out += (out.empty() ? "" : ",") + std::to_string(m["USER_ID"].get<long long>()) + ":" +
             std::to_string(m["RANK"].get<int>());
    return out;
  }
  // The guild room's lines, as the chat server answers them (Base64 decoded).
  std::vector<std::string> Room(std::int64_t guild) {
    const json a = client_->Post("/chat/get.chatting.php", {{"world", "1"},
                                                            {"chat_type", "guild"},
                                                            {"guild_no", std::to_string(guild)},
                                                            {"index", "0"}});
    std::vector<std::string> out;
    for (const json& m : a.value("messages", json::array())) {
      const std::string text = m.value("message", std::string());
      auto decoded = engine::crypto::Base64Decode(text);
      out.push_back(decoded ? *decoded : text);
    }
    return out;
  }

  std::filesystem::path store_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(GuildCommands, TheOwnGuildAndAnotherGuildAnswerWithTheirMembers) {
  const json own = Send(1902, "guild.main.php");
  ASSERT_EQ(own["result"], 1) << own.dump();
  EXPECT_EQ(own["guild_data"]["GUILD_ID"], 230);
  EXPECT_EQ(own["guild_data"]["STATUS"], 0);
  EXPECT_EQ(own["guild_data"]["MEMBER"], 6);
  EXPECT_EQ(Ranks(own), "1901:1,1904:2,1907:2,1902:3,190001:3,190002:3");
  EXPECT_TRUE(own.contains("gbattle_status"));
  const json other = Send(1902, "guild.get.detail.php", "guildno=231");
  EXPECT_EQ(other["guild_data"]["STATUS"], 1);
  EXPECT_FALSE(other.contains("gbattle_status"));
  // No guild, an unknown guild and a guild of another world are refused, the session goes on.
  for (const auto& [member, command, query] :
       std::vector<std::tuple<int, std::string, std::string>>{{1903, "guild.main.php", ""},
                                                              {1902, "guild.get.detail.php", "guildno=999"},
                                                              {1902, "guild.get.detail.php", "guildno=1500"}}) {
    const json a = Send(member, command, query);
    EXPECT_EQ(a["result"], 2) << command << " " << query;
    EXPECT_EQ(a["reason"], "SERVERERROR_GUILDNO");
  }
}

// The member rows take the sample profiles of guilds.json: an account's row its statistics, a
// member without an account its name, level, play time and leader hero as well; a member with no
// profile (1907 has statistics only) keeps its account's own fields.
TEST_F(GuildCommands, MemberRowsShowTheSampleProfiles) {
  const json own = Send(1902, "guild.main.php");
  ASSERT_EQ(own["result"], 1) << own.dump();
  const struct {
    long long member;
    const char* key;
    json value;
  } cases[] = {{1901, "BATTLE_CNT", 10},      {1901, "GBATTLE_POWER", 52000}, {1902, "ARENA_CNT", 15},
               {190001, "NAME", "Kestrel"},   {190001, "LEVEL", 31},          {190001, "ITEM_ID", 664},
               {190002, "PLAY_TIME", 259200}, {190002, "ITEM_ID", 728},       {190002, "BATTLE_CNT", 5}};
  for (const auto& c : cases) {
    json row;
    for (const json& m : own["guild_data"]["guildMemberList"])
      if (m["USER_ID"] == c.member) row = m;
    ASSERT_TRUE(row.is_object()) << c.member;
    EXPECT_EQ(row[c.key], c.value) << c.member << " " << c.key;
  }
}

TEST_F(GuildCommands, JoinsFollowTheJoinTypeAndTheRules) {
  // Type 1 files an application, once.
  EXPECT_EQ(Send(1903, "guild.send.regist.php", "guildno=231")["result"], 1);
  EXPECT_EQ(Send(1903, "guild.send.regist.php", "guildno=231")["reason"], "SERVERERROR_ALREADY_REGIST");
  EXPECT_EQ(Send(1903, "guild.main.php")["result"], 2);
  // Another world's guild and a player already in a guild are refused.
  EXPECT_EQ(Send(1903, "guild.send.regist.php", "guildno=1500")["reason"], "SERVERERROR_GUILDNO");
  EXPECT_EQ(Send(1902, "guild.send.regist.php", "guildno=231")["reason"], "SERVERERROR_ALREADY_GUILD");
  // Type 0 joins at once as a plain member and says so in "user_data"; the join notice in the
  // guild's room is the joining client's to post, so the join itself writes none.
  const std::vector<std::string> before = Room(230);
  const json join = Send(1903, "guild.send.regist.php", "guildno=230");
  ASSERT_EQ(join["result"], 1) << join.dump();
  EXPECT_EQ(join["user_data"]["GUILD_ID"], 230);
  EXPECT_EQ(join["user_data"]["RANK"], 3);
  EXPECT_EQ(Send(1903, "guild.main.php")["guild_data"]["MEMBER"], 7);
  EXPECT_EQ(Room(230), before);
}

// An application to a guild that takes applications is mailed to its master (1905) and its
// senior (1910); the senior's acceptance takes the player in as a plain member, after which the
// master's copy finds no application left. A refusal withdraws an application, so the player
// may ask again.
TEST_F(GuildCommands, AnAcceptedApplicationTakesThePlayerInAndARefusedOneIsWithdrawn) {
  const auto mailFrom = [this](int member, int applicant) -> std::int64_t {
    const json list = Send(member, "message.list.php");
    for (const json& m : list["message_list"])
      if (m.value("REWARD_KEY", "") == "REGIST" && m.value("FRIEND_ID", 0) == applicant)
        return m["MESSAGE_ID"].get<std::int64_t>();
    return 0;
  };
  const auto answer = [this](int member, std::int64_t mail, int status) {
    return Send(member, "guild.set.regist.php",
                "message_id=" + std::to_string(mail) + "&message_status=" + std::to_string(status));
  };
  ASSERT_EQ(Send(1903, "guild.send.regist.php", "guildno=231")["result"], 1);
  const std::int64_t toMaster = mailFrom(1905, 1903), toSenior = mailFrom(1910, 1903);
  ASSERT_GT(toMaster, 0);
  ASSERT_GT(toSenior, 0);
  const json accepted = answer(1910, toSenior, 3);
  ASSERT_EQ(accepted["result"], 1) << accepted.dump();
  const json lobby = Send(1903, "guild.main.php");
  ASSERT_EQ(lobby["result"], 1) << lobby.dump();
  EXPECT_EQ(lobby["guild_data"]["GUILD_ID"], 231);
  EXPECT_NE(Ranks(lobby).find("1903:3"), std::string::npos) << Ranks(lobby);
  EXPECT_EQ(answer(1905, toMaster, 3)["reason"], "SERVERERROR_GUILD_NO_REGIST");

  ASSERT_EQ(Send(1911, "guild.send.regist.php", "guildno=231")["result"], 1);
  ASSERT_EQ(answer(1905, mailFrom(1905, 1911), 4)["result"], 1);
  EXPECT_EQ(Send(1911, "guild.main.php")["result"], 2);
  EXPECT_EQ(Send(1911, "guild.send.regist.php", "guildno=231")["result"], 1);
}

TEST_F(GuildCommands, ALeavingMasterHandsTheGuildToTheNextRank) {
  const std::vector<std::string> before = Room(230);
  const json out = Send(1901, "guild.out.php");
  ASSERT_EQ(out["result"], 1) << out.dump();
  EXPECT_EQ(out["user_data"]["GUILD_ID"], 0);
  EXPECT_EQ(Ranks(Send(1902, "guild.main.php")), "1904:1,1907:2,1902:3,190001:3,190002:3");
  EXPECT_EQ(Room(230), before) << "the leave notice is the leaving client's to post";
  EXPECT_EQ(Send(1901, "guild.out.php")["reason"], "SERVERERROR_GUILDNO");
}

TEST_F(GuildCommands, OnlyTheMasterAndSeniorsSetTheNoticeAndOnlyMembersReadIt) {
  const std::string text = engine::crypto::Base64Encode("Raid at nine");
  const std::string query = "notice=" + std::string(text);
  EXPECT_EQ(Send(1902, "guild.set.notice.php", query)["reason"], "SERVERERROR_GUILD_RANK");
  EXPECT_EQ(Send(1902, "guild.get.notice.php", "guildno=230")["guild_data"]["NOTICE"],
            "Guild quest every day; be kind in the chat.");
  EXPECT_EQ(Send(1904, "guild.set.notice.php", query)["result"], 1);
  const json notice = Send(1902, "guild.get.notice.php", "guildno=230");
  EXPECT_EQ(notice["guild_data"]["NOTICE"], "Raid at nine");
  EXPECT_EQ(notice["guild_data"]["SYMBOL"], 3);
  EXPECT_EQ(Send(1903, "guild.get.notice.php", "guildno=230")["result"], 2);
}

TEST_F(GuildCommands, AnotherWorldsGuildNeedsAWorldToken) {
  const json with = client_->World("global.get.gdetail.php", "guildno=1500&world_token=far-token");
  ASSERT_EQ(with["result"], 1) << with.dump();
  EXPECT_EQ(with["guild_data"]["WORLD_ID"], 2);
  const json without = client_->World("global.get.gdetail.php", "guildno=1500&world_token=");
  EXPECT_EQ(without["result"], 2);
  EXPECT_EQ(without["reason"], "SERVERERROR_WORLD_TOKEN");
}

// Only the master renames the guild, under the guild names' rules; the first change is free,
// a later one costs the name change's gems, and a refusal leaves the guild and the purse as
// they were.
TEST_F(GuildCommands, TheMasterRenamesTheGuildOnceFreeThenForGems) {
  const auto name = [&] { return Send(1902, "guild.main.php")["guild_data"]["NAME"].get<std::string>(); };
  const struct {
    int member;
    std::string query, reason;
  } refused[] = {
      {1902, "name=Night%20Lancers&color=2&free=1", "SERVERERROR_GUILDRANK"},
      {1903, "name=Night%20Lancers&color=2&free=1", "SERVERERROR_GUILDNO"},
      {1901, "name=silver%20owls&color=2&free=1", "SERVERERROR_DUPLICATE_GUILD_NAME"},
      {1901, "name=%20Ab%20&color=2&free=1", "SERVERERROR_GUILD_NAME"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.query);
    const json a = Send(r.member, "guild.set.name.php", r.query);
    EXPECT_EQ(a["result"], 2) << a.dump();
    EXPECT_EQ(a["reason"], r.reason) << a.dump();
  }
  EXPECT_EQ(name(), "Dawn Lancers");

  // The first change is free, whatever the client says; the guild's own name may change case.
  json a = Send(1901, "guild.set.name.php", "name=%20Dawn%20lancers%20&color=2&free=0");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_FALSE(a.contains("user_data")) << a.dump();
  const json main = Send(1902, "guild.main.php");
  EXPECT_EQ(main["guild_data"]["NAME"], "Dawn lancers");
  EXPECT_EQ(main["guild_data"]["COLOR"], 2);
  EXPECT_EQ(main["guild_data"]["FREE"], 1);

  // The next one costs 100 of the master's 800 gems.
  a = Send(1901, "guild.set.name.php", "name=Night%20Lancers&color=1&free=1");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["GEMS"], 700);
  EXPECT_EQ(name(), "Night Lancers");
}

TEST_F(GuildCommands, MembersAndNoticesOutliveARestart) {
  store_ = std::filesystem::temp_directory_path() / ("guild-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(store_);
  Start(store_);
  ASSERT_EQ(Send(1903, "guild.send.regist.php", "guildno=230")["result"], 1);
  // The joining client posts its join notice into the guild's room.
  const std::string joined = "GUILD_CHAT_1@....@" + engine::crypto::Base64Encode("Guild Seeker") + "@";
  ASSERT_EQ(client_->Post("/chat/set.chatting.php", {{"world", "1"},
                                                     {"chat_type", "guild"},
                                                     {"guild_no", "230"},
                                                     {"message", engine::crypto::Base64Encode(joined)},
                                                     {"index", "0"}})["result"],
            1);
  ASSERT_EQ(Send(1901, "guild.set.notice.php", "notice=" + engine::crypto::Base64Encode("Kept"))["result"], 1);
  Start(store_);
  const json own = Send(1903, "guild.main.php");
  ASSERT_EQ(own["result"], 1) << own.dump();
  EXPECT_EQ(Ranks(own), "1901:1,1904:2,1907:2,1902:3,190001:3,190002:3,1903:3");
  EXPECT_EQ(Send(1903, "guild.get.notice.php", "guildno=230")["guild_data"]["NOTICE"], "Kept");
  ASSERT_FALSE(Room(230).empty());
  EXPECT_EQ(Room(230).back(), joined);
}

}  // namespace
