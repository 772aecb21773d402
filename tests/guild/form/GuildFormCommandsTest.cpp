// The guild form's sandbox commands by the texts the client sends: founding a guild (its name
// rules, its own price whatever "gems" says, a founded guild outliving a restart) and the
// master's edit of ribbon, join type and description. 1903 has no guild and 800 gems, 1901
// masters guild 230, 1902 is its plain member, 1908 has 120 gems; the founding price row is
// "G500".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "Server.h"
#include "engine/crypto/Crypto.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

// Base64 of the text with the characters a query would read otherwise escaped.
std::string B64(const std::string& text) {
  std::string out;
  for (char c : engine::crypto::Base64Encode(text)) {
    if (c == '+') out += "%2B";
    else if (c == '/') out += "%2F";
    else if (c == '=') out += "%3D";
    else out += c;
  }
  return out;
}

std::string Creation(const std::string& name, const std::string& gems = "0") {
  return "name=" + B64(name) + "&symbol=5&status=1&title=" + B64("We meet at dusk, badword") + "&gems=" + gems;
}

class GuildFormCommands : public ::testing::Test {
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
  json Find(int member, const std::string& name) { return Send(member, "guild.find.php", "guild_name=" + B64(name)); }

  std::filesystem::path store_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(GuildFormCommands, AFoundedGuildHasItsFounderAsMasterAndOutlivesARestart) {
  store_ = std::filesystem::temp_directory_path() / ("guild-form-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(store_);
  Start(store_);
  // The client's "gems=1" is not the price: the sandbox charges its own 500.
  const json made = Send(1903, "guild.creation.php", Creation("  Night Owls ", "1"));
  ASSERT_EQ(made["result"], 1) << made.dump();
  EXPECT_EQ(made["user_data"]["RANK"], 1);
  EXPECT_EQ(made["user_data"]["GEMS"], 300);
  const json id = made["user_data"]["GUILD_ID"];
  Start(store_);
  const json own = Send(1903, "guild.main.php");
  ASSERT_EQ(own["result"], 1) << own.dump();
  EXPECT_EQ(own["guild_data"]["GUILD_ID"], id);
  EXPECT_EQ(own["guild_data"]["NAME"], "Night Owls");
  EXPECT_EQ(own["guild_data"]["SYMBOL"], 5);
  EXPECT_EQ(own["guild_data"]["STATUS"], 1);
  EXPECT_EQ(own["guild_data"]["TITLE"], "We meet at dusk, *******");
  EXPECT_EQ(own["guild_data"]["guildMemberList"][0]["RANK"], 1);
  EXPECT_EQ(Find(1902, "night owls")["guild_data"]["guildList"].size(), 1u);
  // A second guild of the same founder is refused.
  EXPECT_EQ(Send(1903, "guild.creation.php", Creation("Day Owls"))["reason"], "SERVERERROR_ALREADY_GUILD");
}

TEST_F(GuildFormCommands, RefusedFoundingsLeaveTheGuildsAndTheGemsAsTheyWere) {
  const struct {
    int member;
    std::string name;
    const char* reason;
  } cases[] = {
      {1903, "Abc", "SERVERERROR_GUILD_NAME"},  // three letters
      {1903,
       "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80"
       "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80",
       "SERVERERROR_GUILD_NAME"},                         // eleven wide characters weigh 22
      {1903, "Guild<script>", "SERVERERROR_GUILD_NAME"},  // characters no world takes
      {1903, "The Badword Club", "SERVERERROR_BADWORD"},
      {1903, "Dawn lancers", "SERVERERROR_DUPLICATE_GUILD_NAME"},  // letter case aside
      {1902, "Second Home", "SERVERERROR_ALREADY_GUILD"},
  };
  for (const auto& c : cases) {
    const json a = Send(c.member, "guild.creation.php", Creation(c.name));
    EXPECT_EQ(a["result"], 2) << c.name << " " << a.dump();
    EXPECT_EQ(a["reason"], c.reason) << c.name;
  }
  EXPECT_EQ(Send(1903, "guild.main.php")["reason"], "SERVERERROR_GUILDNO");
  // Four wide characters pass (weighed 8).
  EXPECT_EQ(Send(1903, "guild.creation.php", Creation("\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc"))["result"],
            1);
}

TEST_F(GuildFormCommands, AFoundingShortOfItsPriceIsRefused) {
  // 1908 holds 120 gems, whatever "gems=0" says.
  const json poor = Send(1908, "guild.creation.php", Creation("Empty Purse"));
  EXPECT_EQ(poor["result"], 2) << poor.dump();
  EXPECT_EQ(poor["reason"], "SERVERERROR_NOT_ENOUGH_GEMS");
  EXPECT_EQ(Send(1908, "guild.main.php")["reason"], "SERVERERROR_GUILDNO");
  // The founder pays 500 of 800 gems, leaves (the guild closes) and tries again with 300.
  ASSERT_EQ(Send(1903, "guild.creation.php", Creation("First Light"))["result"], 1);
  ASSERT_EQ(Send(1903, "guild.out.php")["result"], 1);
  const json again = Send(1903, "guild.creation.php", Creation("Second Light", "500"));
  EXPECT_EQ(again["result"], 2) << again.dump();
  EXPECT_EQ(again["reason"], "SERVERERROR_NOT_ENOUGH_GEMS");
  EXPECT_EQ(Find(1903, "Second Light")["guild_data"]["guildList"].size(), 0u);
  EXPECT_EQ(Send(1903, "guild.main.php")["reason"], "SERVERERROR_GUILDNO");
  // The gems stayed at 300, so a third try is refused the same way.
  const json third = Send(1903, "guild.creation.php", Creation("Third Light"));
  EXPECT_EQ(third["reason"], "SERVERERROR_NOT_ENOUGH_GEMS");
}

TEST_F(GuildFormCommands, OnlyTheMasterEditsTheGuild) {
  const std::string edit = "name=&color=&symbol=9&status=2&title=" + B64("Closed for now") + "&free=0";
  const json refused = Send(1902, "guild.set.status.php", edit);
  EXPECT_EQ(refused["result"], 2);
  EXPECT_EQ(refused["reason"], "SERVERERROR_GUILD_RANK");
  EXPECT_EQ(Send(1902, "guild.main.php")["guild_data"]["SYMBOL"], Send(1901, "guild.main.php")["guild_data"]["SYMBOL"]);
  ASSERT_EQ(Send(1901, "guild.set.status.php", edit)["result"], 1);
  const json own = Send(1902, "guild.main.php");
  EXPECT_EQ(own["guild_data"]["SYMBOL"], 9);
  EXPECT_EQ(own["guild_data"]["STATUS"], 2);
  EXPECT_EQ(own["guild_data"]["TITLE"], "Closed for now");
  EXPECT_EQ(own["guild_data"]["NAME"], "Dawn Lancers");
  EXPECT_EQ(Send(1901, "guild.set.status.php", "name=&color=&symbol=18&status=0&title=&free=0")["result"], 0);
}

}  // namespace
