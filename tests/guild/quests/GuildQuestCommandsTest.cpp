// The sandbox's guild quest commands by the raw texts the client sends: the offers, a start by
// the senior of guild 231 (1910) and its refusals (a plain member, a kind not offered, a second
// start while one runs), the running quest in the guild answer, the open answer and the lobby's
// alarm, and the running quests kept across a restart of a stored world.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class GuildQuestCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  void TearDown() override {
    client_.reset();
    if (server_) server_->Stop();
  }
  json Send(int member, const std::string& command, const std::string& query = "") {
    const std::string account = LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member));
    return client_->World(command, query.empty() ? account.substr(1) : query + account);
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(GuildQuestCommands, TheOffersAndTheRunningQuestAreAnswered) {
  const json list = Send(1910, "guild.get.quest.php");
  ASSERT_EQ(list["result"], 1) << list.dump();
  ASSERT_EQ(list["guild_temp_quest"].size(), 6u);
  EXPECT_EQ(list["guild_temp_quest"][1]["QUEST_REWARD_TOP"], 0);
  // Guild 230 runs quest 7 below its goal; the lobby answer and the open answer carry it.
  const json own = Send(1902, "guild.main.php");
  EXPECT_EQ(own["guild_data"]["QUEST_ID"], 7);
  EXPECT_EQ(own["guild_quest"]["QUEST_NAME"], "GMISSION_STAGE_CLEAR");
  EXPECT_EQ(own["guild_quest"]["QUEST_COUNT"], 55);
  const json open = Send(1902, "guild.open.quest.php");
  ASSERT_EQ(open["result"], 1);
  EXPECT_EQ(open["guild_data"]["guildMemberList"].size(), 6u);
  EXPECT_EQ(open["guild_quest"]["QUEST_ID"], 7);
  // Guild 231 runs none.
  EXPECT_EQ(Send(1910, "guild.main.php")["guild_data"]["QUEST_ID"], 0);
  EXPECT_FALSE(Send(1910, "guild.open.quest.php").contains("guild_quest"));
  // Without a guild there is nothing to ask.
  EXPECT_EQ(Send(1903, "guild.get.quest.php")["reason"], "SERVERERROR_GUILDNO");
}

TEST_F(GuildQuestCommands, AStartNeedsARightAnOfferedKindAndNoQuestRunning) {
  const struct {
    int member;
    const char* query;
    const char* reason;
  } refusals[] = {{1902, "quest_type=0", "SERVERERROR_GUILD_RANK"},
                  {1901, "quest_type=0", "SERVERERROR_GUILD_QUEST_RUNNING"},
                  {1910, "quest_type=5", "SERVERERROR_GUILD_QUEST_TYPE"},
                  {1903, "quest_type=0", "SERVERERROR_GUILDNO"}};
  for (const auto& r : refusals) {
    const json a = Send(r.member, "guild.unlock.quest.php", r.query);
    EXPECT_EQ(a["result"], 2) << r.member << " " << r.query;
    EXPECT_EQ(a["reason"], r.reason) << r.member;
  }
  EXPECT_EQ(Send(1901, "guild.main.php")["guild_data"]["QUEST_ID"], 7);

  const json started = Send(1910, "guild.unlock.quest.php", "quest_type=11");
  ASSERT_EQ(started["result"], 1) << started.dump();
  const json& q = started["guild_selected_quest"];
  EXPECT_EQ(q["QUEST_TYPE"], 11);
  EXPECT_EQ(q["QUEST_NAME"], "GMISSION_ARENA_WIN");
  EXPECT_EQ(q["QUEST_COUNT"], 0);
  EXPECT_GT(q["QUEST_ID"].get<int>(), 7);
  // A second start while it runs is refused and the running quest stays.
  const json again = Send(1910, "guild.unlock.quest.php", "quest_type=0");
  EXPECT_EQ(again["result"], 2);
  EXPECT_EQ(again["reason"], "SERVERERROR_GUILD_QUEST_RUNNING");
  const json own = Send(1910, "guild.main.php");
  EXPECT_EQ(own["guild_data"]["QUEST_ID"], q["QUEST_ID"]);
  EXPECT_EQ(own["guild_quest"]["QUEST_TYPE"], 11);
}

// The lobby's alarm names the quest the player's guild runs now, so the header can mark a quest
// the player has not looked at: guild 230's quest 7, none for guild 231 until its senior starts
// one, and none without a guild.
TEST_F(GuildQuestCommands, TheAlarmNamesTheGuildsRunningQuest) {
  const struct {
    int member;
    int quest;
  } alarms[] = {{1902, 7}, {1901, 7}, {1910, 0}, {1903, 0}};
  for (const auto& a : alarms) {
    const json alarm = Send(a.member, "profile.check.alarm.php");
    ASSERT_EQ(alarm["result"], 1) << alarm.dump();
    EXPECT_EQ(alarm["quest_is_on"], a.quest) << a.member;
  }
  const json started = Send(1910, "guild.unlock.quest.php", "quest_type=11");
  ASSERT_EQ(started["result"], 1) << started.dump();
  EXPECT_EQ(Send(1910, "profile.check.alarm.php")["quest_is_on"], started["guild_selected_quest"]["QUEST_ID"]);
  EXPECT_EQ(Send(1902, "profile.check.alarm.php")["quest_is_on"], 7);
}

// The quests are renewed daily at the hour the client names as their reset, "ARENA_OPEN_TIME"
// (09:00 UTC in the sample settings): a running quest, the sample's or one started later, lasts
// across the server's midnight (15:00 UTC) up to a minute before that hour and is over a minute
// after it, when a senior may start the next.
TEST_F(GuildQuestCommands, TheQuestsAreRenewedAtTheHourTheClientShows) {
  constexpr std::int64_t kRenewal = 1798794000;  // 2026-12-31 09:00 UTC
  constexpr std::int64_t kHour = 3600, kDay = 86400;
  const auto running = [this](int member) {
    const json own = Send(member, "guild.main.php");
    const json open = Send(member, "guild.open.quest.php");
    EXPECT_EQ(own["guild_data"]["QUEST_ID"], open.contains("guild_quest") ? open["guild_quest"]["QUEST_ID"] : json(0))
        << "the lobby and the quest view agree";
    return own["guild_data"]["QUEST_ID"].get<int>();
  };
  const struct {
    const char* when;
    std::int64_t at;
    int quest;  // the running quest's number; -1 the one started at the renewal
  } moments[] = {
      {"the day before, a minute before the server's midnight", kRenewal - 18 * kHour - 60, 7},
      {"a minute after the server's midnight", kRenewal - 18 * kHour + 60, 7},
      {"a minute before the renewal", kRenewal - 60, 7},
      {"a minute after the renewal", kRenewal + 60, 0},
      {"the next day, a minute before the renewal", kRenewal + kDay - 60, -1},
      {"the next day, a minute after the renewal", kRenewal + kDay + 60, 0},
  };
  int started = 0;
  for (const auto& m : moments) {
    SCOPED_TRACE(m.when);
    server_->FollowClock(m.at);
    EXPECT_EQ(running(1901), m.quest == -1 ? started : m.quest);
    if (m.at == kRenewal + 60) {
      const json a = Send(1901, "guild.unlock.quest.php", "quest_type=0");
      ASSERT_EQ(a["result"], 1) << a.dump();
      EXPECT_EQ(a["guild_selected_quest"]["QUEST_COUNT"], 0);
      started = a["guild_selected_quest"]["QUEST_ID"].get<int>();
      EXPECT_EQ(running(1902), started) << "every member sees the new quest";
    }
  }
}

// A started quest is the guild's after a restart of a stored world, the sample's running quest
// of another guild too, and the next start takes a new number; both keep their start, so a
// world started again after the next renewal (09:00 UTC) finds them over, as they would have
// been without the restart.
TEST(GuildQuestStore, RunningQuestsOutliveARestart) {
  const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                      ("guild-quest-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(store);
  const auto send = [](LoopbackClient& client, int member, const std::string& command, const std::string& query) {
    const std::string account = LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member));
    return client.World(command, query.empty() ? account.substr(1) : query + account);
  };
  constexpr std::int64_t kRenewal = 1798794000;  // 2026-12-31 09:00 UTC
  const struct {
    const char* when;
    std::int64_t at;
  } runs[] = {{"first start", kRenewal - 3600},
              {"after a restart", kRenewal - 60},
              {"after a restart past the renewal", kRenewal + 60}};
  int started = 0;
  for (const auto& run : runs) {
    SCOPED_TRACE(run.when);
    sandbox::ServerOptions o;
    o.storeDir = store;
    sandbox::Server server(o);
    ASSERT_GT(server.Start(0), 0) << server.error();
    server.FollowClock(run.at);
    LoopbackClient client(server.BaseAddress());
    if (run.at > kRenewal) {
      EXPECT_EQ(send(client, 1910, "guild.main.php", "")["guild_data"]["QUEST_ID"], 0);
      EXPECT_EQ(send(client, 1901, "guild.main.php", "")["guild_data"]["QUEST_ID"], 0);
    } else if (started == 0) {
      EXPECT_EQ(send(client, 1901, "guild.main.php", "")["guild_data"]["QUEST_ID"], 7);
      const json a = send(client, 1910, "guild.unlock.quest.php", "quest_type=11");
      ASSERT_EQ(a["result"], 1) << a.dump();
      started = a["guild_selected_quest"]["QUEST_ID"].get<int>();
    } else {
      EXPECT_EQ(send(client, 1901, "guild.main.php", "")["guild_data"]["QUEST_ID"], 7);
      const json own = send(client, 1910, "guild.main.php", "");
      EXPECT_EQ(own["guild_data"]["QUEST_ID"], started);
      EXPECT_EQ(own["guild_quest"]["QUEST_NAME"], "GMISSION_ARENA_WIN");
      EXPECT_EQ(send(client, 1910, "guild.unlock.quest.php", "quest_type=0")["reason"],
                "SERVERERROR_GUILD_QUEST_RUNNING");
    }
    server.Stop();
  }
  std::filesystem::remove_all(store);
}

}  // namespace
