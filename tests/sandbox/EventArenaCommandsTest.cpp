// The event and test arenas' commands against account 1601: the event main answer from the
// account's season (a week from its first look), a start that needs an open season and an ended cool time, a result
// that counts only for the started match and only once, a win's event coins under the day's cap, the cool-time video
// reward once per cool time, and test runs that are scheduled for known setups only, served from the sandbox's own
// setups whatever team was sent, and that grant nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "State.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/RivalMana.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

const std::string kPost =
    "&arena_status=1&defense_team=429,10,1,1,1,1,0,0,0,0,1,0,,0|#31&defense_power=100&hero_log=6,11001,0,0,0,0"
    "&log=0&a_damage=-402&a_multi=1.5&a_hit=3&a_critical=1";

class EventArenaCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    server_->AddCommand("test.set.event.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData["EVENT_ARENA"][c.Require("key")] = json::parse(c.Require("value"));
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1601, "sandbox-token-1601"));
  }
  json SetSeason(const std::string& key, const std::string& value) {
    return Send("test.set.event.php", "key=" + key + "&value=" + value);
  }
  static void Refused(const json& a, const std::string& reason) {
    EXPECT_EQ(a.value("result", -1), 2) << a.dump();
    EXPECT_EQ(a.value("reason", ""), reason) << a.dump();
    EXPECT_FALSE(a.contains("user_data")) << a.dump();
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(EventArenaCommands, TheMainAnswerShowsTheSeason) {
  const json m = Send("event.arena.main.php", "");
  ASSERT_EQ(m["result"], 1) << m.dump();
  EXPECT_EQ(m["arenaCost"], 90);
  EXPECT_EQ(m["arena_data"]["ARENA_LEVEL"], 0);
  EXPECT_EQ(m["arena_data"]["ARENA_RANK"], 3);
  EXPECT_EQ(m["arena_data"]["PLAY_TIME"], 0);
  EXPECT_EQ(m["slot"].size(), 5u);
  EXPECT_FALSE(m["rent"].get<std::string>().empty());
  EXPECT_GT(m["end_time"].get<long long>(), 0);
  SetSeason("END", "1");
  Refused(Send("event.arena.main.php", ""), "SERVERERROR_EVENT_ARENA_UNOPENED");
  Refused(Send("event.arena.start.php", ""), "SERVERERROR_EVENT_ARENA_UNOPENED");
}

// The sample season runs a week from the first look at it (as the other seasons end within
// theirs), not to a fixed date years away: the end stays where the first look put it, counts
// down with the clock and closes the season when it passes.
TEST_F(EventArenaCommands, TheSampleSeasonEndsAWeekAfterItsFirstLook) {
  const std::int64_t t0 = 1'800'000'000;
  server_->FollowClock(t0);
  const json first = Send("event.arena.main.php", "");
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["end_time"], 7 * 86400);
  server_->FollowClock(t0 + 3600);
  EXPECT_EQ(Send("event.arena.main.php", "")["end_time"], 7 * 86400 - 3600);
  server_->FollowClock(t0 + 7 * 86400);
  Refused(Send("event.arena.main.php", ""), "SERVERERROR_EVENT_ARENA_UNOPENED");
  Refused(Send("event.arena.start.php", ""), "SERVERERROR_EVENT_ARENA_UNOPENED");
}

TEST_F(EventArenaCommands, AResultCountsOnlyForTheStartedMatchOnce) {
  Refused(Send("event.arena.set.status.php", "arena_user=9101" + kPost), "SERVERERROR_EVENT_ARENA_NO_MATCH");
  const json s = Send("event.arena.start.php", "");
  ASSERT_EQ(s["result"], 1) << s.dump();
  const long long opponent = s["match_data"]["USER_ID"];
  EXPECT_FALSE(s["match_data"]["DEFENSE_TEAM"].get<std::string>().empty());
  Refused(Send("event.arena.set.status.php", "arena_user=1" + kPost), "SERVERERROR_EVENT_ARENA_NO_MATCH");
  const json first = Send("event.arena.set.status.php", "arena_user=" + std::to_string(opponent) + kPost);
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["get_coin"], 20);
  Refused(Send("event.arena.set.status.php", "arena_user=" + std::to_string(opponent) + kPost),
          "SERVERERROR_EVENT_ARENA_NO_MATCH");
}

// The result moves the season's own ladder, not the league's: the master rank 3 of the season
// rises to 2 on a win and falls back to 3 on a loss, the answer naming the rank, and the main
// answer shows it.
TEST_F(EventArenaCommands, AResultMovesTheSeasonsMasterRank) {
  // The league's standing (the day's first answer also pays the daily coins, so only its data).
  const std::string league = Send("arena.main.php", "")["arena_data"].dump();
  for (const auto& [status, rank] : {std::pair<const char*, int>{"1", 2}, {"0", 3}}) {
    const json s = Send("event.arena.start.php", "");
    ASSERT_EQ(s["result"], 1) << s.dump();
    std::string post = kPost;
    post.replace(post.find("arena_status=1"), 14, std::string("arena_status=") + status);
    const json r = Send("event.arena.set.status.php",
                        "arena_user=" + std::to_string(s["match_data"]["USER_ID"].get<long long>()) + post);
    ASSERT_EQ(r["result"], 1) << r.dump();
    EXPECT_EQ(r["arena_data"]["ARENA_LEVEL"], 0) << status;
    EXPECT_EQ(r["arena_data"]["ARENA_RANK"], rank) << status;
    EXPECT_EQ(Send("event.arena.main.php", "")["arena_data"]["ARENA_RANK"], rank) << status;
  }
  EXPECT_EQ(Send("arena.main.php", "")["arena_data"].dump(), league);
}

// A won event battle pays its event coins (item 33) into the account, as many as its
// "get_coin" says, and the day's points on the panel count them; the last win under the
// daily cap pays what is left of it, a win at the cap pays none, and a loss pays nothing.
TEST_F(EventArenaCommands, AWinPaysEventCoinsUpToTheDaysCap) {
  auto held = [this] {
    const json data = Send("profile.pocket.php", "")["user_data"];
    for (const json& e : data["itemList"])
      if (e["ITEM_ID"] == "P33") return e["ITEM_CNT"].get<int>();
    return 0;
  };
  auto fight = [this](const char* status) {
    const json s = Send("event.arena.start.php", "");
    EXPECT_EQ(s["result"], 1) << s.dump();
    std::string post = kPost;
    post.replace(post.find("arena_status=1"), 14, std::string("arena_status=") + status);
    return Send("event.arena.set.status.php",
                "arena_user=" + std::to_string(s["match_data"]["USER_ID"].get<long long>()) + post);
  };
  auto points = [this] { return Send("event.arena.main.php", "")["arena_data"]["DAILY_POINT"].get<int>(); };
  SetSeason("MAX_POINT", "70");
  const struct {
    const char* status;
    int coins;   // what the post pays
    int points;  // the day's points after it
  } posts[] = {{"1", 20, 60}, {"0", 0, 60}, {"2", 0, 60}, {"1", 10, 70}, {"1", 0, 70}};
  ASSERT_EQ(points(), 40) << "the sample's day's points";
  for (const auto& p : posts) {
    SCOPED_TRACE(std::string("status ") + p.status + ", day's points before " + std::to_string(points()));
    const int before = held();
    const json r = fight(p.status);
    ASSERT_EQ(r["result"], 1) << r.dump();
    EXPECT_EQ(r["get_coin"], p.coins) << r.dump();
    EXPECT_EQ(held(), before + p.coins);
    EXPECT_EQ(points(), p.points);
    if (p.coins > 0) {
      ASSERT_TRUE(r.contains("user_data")) << r.dump();
      EXPECT_EQ(r["user_data"]["itemList"][0]["ITEM_ID"], "P33") << "the client's model learns the coins";
      EXPECT_EQ(r["user_data"]["itemList"][0]["ITEM_CNT"], held());
    } else {
      EXPECT_FALSE(r.contains("user_data") && r["user_data"].contains("itemList")) << r.dump();
    }
  }
  // The points of a day gone by count none: a new day's first win starts from 0.
  SetSeason("POINT_DAY", "1");
  EXPECT_EQ(points(), 0) << "a new day";
  EXPECT_EQ(fight("1")["get_coin"], 20);
  EXPECT_EQ(points(), 20);
}

// The rival of an event match casts its heroes' skills as the player's side does: its mana pool
// pays for each of its five heroes' active skills.
TEST_F(EventArenaCommands, TheRivalsManaPaysForItsHeroesSkills) {
  const json s = Send("event.arena.start.php", "");
  ASSERT_EQ(s["result"], 1) << s.dump();
  const std::string team = s["match_data"]["DEFENSE_TEAM"];
  EXPECT_EQ(std::count(team.begin(), team.end(), '|'), 5) << team;
  EXPECT_EQ(sandbox_test::UnpaidSkills(team), std::vector<std::string>{}) << team;
}

TEST_F(EventArenaCommands, TheCoolTimeBarsStartsAndItsVideoEndsItOnce) {
  Refused(Send("promotion.set.reward.php", "slot=7"), "SERVERERROR_PROMOTION_NOT_READY");  // none runs
  SetSeason("COOL", "600");
  ASSERT_EQ(Send("event.arena.start.php", "")["result"], 1);
  EXPECT_GT(Send("event.arena.main.php", "")["arena_data"]["PLAY_TIME"].get<int>(), 500);
  Refused(Send("event.arena.start.php", ""), "SERVERERROR_EVENT_ARENA_COOL_TIME");
  EXPECT_EQ(Send("promotion.set.reward.php", "slot=7")["result"], 1);
  Refused(Send("promotion.set.reward.php", "slot=7"), "SERVERERROR_PROMOTION_NOT_READY");
  EXPECT_EQ(Send("event.arena.main.php", "")["arena_data"]["PLAY_TIME"], 0);
}

TEST_F(EventArenaCommands, ATestRunFightsTheSandboxsOwnSetupAndGrantsNothing) {
  const json list = Send("Rts/rts.main.php", "");
  ASSERT_EQ(list["rts_list"].size(), 2u) << list.dump();
  EXPECT_EQ(list["rts_list"][0]["no"], 1);
  Refused(Send("Rts/rts.schedule.php", "no=9&team=x&comm="), "SERVERERROR_TEST_ARENA_NO_SETUP");
  // The sent team claims heroes of any strength; the opponent is setup 2 as the sandbox keeps it.
  const json run = Send("Rts/rts.schedule.php", "no=2&team=999,99,99|#999&comm=a%20b%26c%3Dd");
  ASSERT_EQ(run["result"], 1) << run.dump();
  const int idx = run["idx"];
  const json team = Send("Rts/rts.get.team.php", "idx=" + std::to_string(idx));
  ASSERT_EQ(team["result"], 1) << team.dump();
  EXPECT_EQ(team["match_data"]["DEFENSE_TEAM"],
            "531,35,2,1,2,2,0,0,0,0|905,35,2,1,2,2,0,0,0,0|19,35,2,1,2,2,0,0,0,0#300");
  const json post = Send("Rts/rts.set.status.php", "idx=" + std::to_string(idx) + "&arena_user=7002" + kPost);
  ASSERT_EQ(post["result"], 1) << post.dump();
  EXPECT_FALSE(post.contains("user_data")) << post.dump();
  EXPECT_FALSE(post.contains("get_coin")) << post.dump();
}

// The test arena's rivals cast as the other arenas' do: each setup's team, and the team of an
// index no run scheduled, comes with a mana pool that pays for every hero's active skill.
TEST_F(EventArenaCommands, TheTestArenasRivalsManaPaysForTheirHeroesSkills) {
  const json list = Send("Rts/rts.main.php", "");
  ASSERT_EQ(list["rts_list"].size(), 2u) << list.dump();
  std::vector<std::string> teams;
  for (const json& setup : list["rts_list"]) {
    const json run = Send("Rts/rts.schedule.php", "no=" + std::to_string(setup["no"].get<int>()) + "&team=1|#1&comm=");
    ASSERT_EQ(run["result"], 1) << run.dump();
    teams.push_back(Send("Rts/rts.get.team.php",
                         "idx=" + std::to_string(run["idx"].get<int>()))["match_data"]["DEFENSE_TEAM"]);
  }
  teams.push_back(Send("Rts/rts.get.team.php", "idx=900")["match_data"]["DEFENSE_TEAM"]);
  for (const std::string& team : teams) EXPECT_EQ(sandbox_test::UnpaidSkills(team), std::vector<std::string>{}) << team;
}

}  // namespace
