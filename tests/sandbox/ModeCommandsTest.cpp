// The arena-family result posts as the battles send them: the league moves the ladder by
// "arena_status" (1 win, 0 loss, 2 draw); the
// test arena answers its post and serves its stored opponent; Sanc reads "status"; the sky
// arena refuses a bonus on a defeat; a closed season answers a result other than 0 and 1 with
// its reason; out-of-range outcomes are refused.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "State.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

const std::string kArenaTail =
    "&defense_team=429,10,1,1,1,1,0,0,0,0,1,0,,0|#31&defense_power=100&hero_log=6,11001,0,0,0,0&log=0"
    "&a_damage=-402&a_multi=1.5&a_hit=3&a_critical=1";

class ModeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Sets one value of the account's user data, as a test's fixture needs it.
    server_->AddCommand("test.set.user.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData[c.Require("key")] = json::parse(c.Require("value"));
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query, int account = 1001) {
    return client_->World(command,
                          query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

// A league win pays its arena coins into the account, so the arena shop can sell for them; a
// loss or a draw pays none.
TEST_F(ModeCommands, ALeagueWinPaysArenaCoinsTheShopTakes) {
  const int account = 1601;
  auto held = [](const json& a) -> int {
    for (const json& e : a["user_data"]["itemList"])
      if (e["ITEM_ID"] == "P17") return e["ITEM_CNT"].get<int>();
    return -1;
  };
  for (int status : {0, 2}) {
    const json a = Run("arena.set.status.php", "&arena_user=9001&arena_status=" + std::to_string(status) + kArenaTail,
                       account);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_FALSE(a.contains("user_data") && a["user_data"].contains("itemList")) << a.dump();
  }
  const json priced = Run("arena.buy.item.php", "&product_id=1705&product_key=C10000&product_value=1", account);
  EXPECT_EQ(priced["reason"], "SERVERERROR_USERPOINT") << "no coins before a win";
  int before = 0;
  for (int win = 1; win <= 2; ++win) {
    const json a = Run("arena.set.status.php", "&arena_user=9001&arena_status=1" + kArenaTail, account);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(held(a), before + a["get_coin"].get<int>()) << a.dump();
    before = held(a);
  }
  const json bought = Run("arena.buy.item.php", "&product_id=1705&product_key=C10000&product_value=1", account);
  EXPECT_EQ(bought["result"], 1) << bought.dump();
}

// The league's wins pay their arena coins up to the day's cap, which the main answer's day's
// points count: the win that reaches the cap pays what is left of it, a win at the cap none, and
// a new day counts from 0 again.
TEST_F(ModeCommands, ALeagueWinPaysArenaCoinsUpToTheDaysCap) {
  const int account = 1601;
  auto set = [&](const std::string& key, const std::string& value) {
    ASSERT_EQ(Run("test.set.user.php", "key=" + key + "&value=" + value, account)["result"], 1);
  };
  auto points = [&] {
    const json m = Run("arena.main.php", "", account);
    EXPECT_EQ(m["arena_data"]["MAX_POINT"], 70) << m.dump();
    return m["arena_data"]["DAILY_POINT"].get<int>();
  };
  set("ARENA_MAX_POINT", "70");
  ASSERT_EQ(points(), 40) << "the sample's day's points";
  const struct {
    int status;
    int coins;   // what the post pays
    int points;  // the day's points after it
  } posts[] = {{1, 20, 60}, {0, 0, 60}, {2, 0, 60}, {1, 10, 70}, {1, 0, 70}};
  for (const auto& p : posts) {
    SCOPED_TRACE("status " + std::to_string(p.status) + ", day's points before " + std::to_string(points()));
    const json a = Run("arena.set.status.php", "&arena_user=9001&arena_status=" + std::to_string(p.status) + kArenaTail,
                       account);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(a["get_coin"], p.coins) << a.dump();
    EXPECT_EQ(a.contains("user_data") && a["user_data"].contains("itemList"), p.coins > 0) << a.dump();
    EXPECT_EQ(points(), p.points);
  }
  set("ARENA_POINT_DAY", "1");
  EXPECT_EQ(points(), 0) << "a new day";
  EXPECT_EQ(Run("arena.set.status.php", "&arena_user=9001&arena_status=1" + kArenaTail, account)["get_coin"], 20);
  EXPECT_EQ(points(), 20);
}

TEST_F(ModeCommands, TheLeagueReadsArenaStatus) {
  struct Case {
    int status;
    int level, star, coin;
  };
  // From grade 10 with no star: a win lights one, a draw keeps it, a loss puts it out.
  const Case cases[] = {{1, 10, 1, 20}, {2, 10, 1, 0}, {0, 10, 0, 0}};
  for (const Case& c : cases) {
    const json a = Run("arena.set.status.php",
                       "&arena_user=9001&arena_status=" + std::to_string(c.status) + kArenaTail);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(a["arena_status"], c.status);
    EXPECT_EQ(a["get_coin"], c.coin);
    EXPECT_EQ(a["arena_data"]["ARENA_LEVEL"], c.level) << a.dump();
    EXPECT_EQ(a["arena_data"]["ARENA_STAR"], c.star) << a.dump();
  }
  EXPECT_EQ(Run("arena.set.status.php", "&arena_user=9001&arena_status=3" + kArenaTail)["result"], 0);
  EXPECT_EQ(Run("arena.set.status.php", "&arena_user=x&arena_status=1" + kArenaTail)["result"], 0);
  // The largest hit is sent as the most negative HP change: a positive one is no client's.
  std::string positive = kArenaTail;
  positive.replace(positive.find("a_damage=-402"), 13, "a_damage=402");
  EXPECT_EQ(Run("arena.set.status.php", "&arena_user=9001&arena_status=1" + positive)["result"], 0);
  // The event arena's post follows its start, against the opponent the start named.
  const json started = Run("event.arena.start.php", "", 1101);
  ASSERT_EQ(started["result"], 1) << started.dump();
  // The rival fields the account's own first heroes at their own levels (429 at level 1), a
  // match the player's team can beat.
  const std::string rivals = started["match_data"]["DEFENSE_TEAM"];
  EXPECT_EQ(rivals.rfind("429,1,1,", 0), 0u) << rivals;
  // One of each base hero, as a player's team must be: the account's second 531 (a rented copy)
  // stays out and the next hero of another kind takes the fifth place.
  EXPECT_EQ(rivals.find("531,", rivals.find("531,") + 1), std::string::npos) << rivals;
  EXPECT_NE(rivals.find("|905,"), std::string::npos) << rivals;
  const std::string rival = std::to_string(started["match_data"]["USER_ID"].get<long long>());
  const json e = Run("event.arena.set.status.php", "&arena_user=" + rival + "&arena_status=2" + kArenaTail, 1101);
  EXPECT_EQ(e["result"], 1);
  EXPECT_EQ(e["arena_status"], 2);
}

TEST_F(ModeCommands, TheTestArenaAnswersItsPostAndServesItsStoredTeam) {
  EXPECT_EQ(Run("Rts/rts.set.status.php", "&idx=4&arena_user=7004&arena_status=1" + kArenaTail)["result"], 1);
  const json t = Run("Rts/rts.get.team.php", "&idx=4", 1101);  // an account with heroes
  ASSERT_EQ(t["result"], 1) << t.dump();
  const json& m = t["match_data"];
  EXPECT_EQ(m["USER_ID"], 7004);
  const std::string team = m["DEFENSE_TEAM"];
  EXPECT_EQ(team.rfind("429,10,1,1,1,1,0,0,0,0,1,0,,0|", 0), 0u) << team;  // the account's first hero
  // The account's own mana pool (1101's 300), which pays for its heroes' skills.
  EXPECT_EQ(team.substr(team.size() - 5), "|#300") << team;
  EXPECT_EQ(Run("Rts/rts.get.team.php", "&idx=-1")["result"], 0);
}

TEST_F(ModeCommands, SancAndTheSkyArenaReadTheirOwnOutcomes) {
  const json s = Run("sanc.set.status.php", "&sanc_battle_no=12&status=1&sanc_data=1|#3&team_power=10&log=0");
  ASSERT_EQ(s["result"], 1) << s.dump();
  EXPECT_EQ(s["status"], 1);
  EXPECT_EQ(s["sanc_point"], 25);
  EXPECT_EQ(Run("sanc.set.status.php", "&sanc_battle_no=12&status=0&sanc_data=1|#3&team_power=10&log=0")["status"], 0);
  const std::string sky = "&teams=1|#3&defense_power=10&hero_log=0,1,0,0,0,0&log=0";
  const json win = Run("sky.arena.set.status.php", "&bonus=2&status=1" + sky);
  ASSERT_EQ(win["result"], 1) << win.dump();
  EXPECT_EQ(win["status"], 1);
  EXPECT_EQ(win["bonus"], 2);
  EXPECT_EQ(win["acoin"], 30);
  EXPECT_EQ(Run("sky.arena.set.status.php", "&bonus=0&status=0" + sky)["status"], 0);
  EXPECT_EQ(Run("sky.arena.set.status.php", "&bonus=1&status=0" + sky)["result"], 0);  // no bonus on a defeat
  EXPECT_EQ(Run("sky.arena.set.status.php", "&bonus=3&status=1" + sky)["result"], 0);
}

}  // namespace

namespace {

// The sky arena's record: each post counts its outcome, and the answer names the grade's marks
// before and after it as the panel draws them (three slots a row): every third win climbs a grade
// and every third loss falls one, the marks counting again from there.
TEST_F(ModeCommands, TheSkyArenaMarksWinsAndLossesAndMovesOnEveryThird) {
  const std::string sky = "&teams=1|#3&defense_power=10&hero_log=0,1,0,0,0,0&log=0";
  const struct {
    int status;
    int win, lose, level;  // the marks and the grade after the post
  } posts[] = {{1, 1, 0, 6}, {0, 1, 1, 6}, {0, 1, 2, 6}, {1, 2, 2, 6}, {1, 0, 2, 5},
               {0, 0, 0, 6}, {0, 0, 1, 6}, {0, 0, 2, 6}, {0, 0, 0, 7}};
  // Account 1641 stands at grade 6 of the gold league with no marks.
  const int account = 1641;
  int win = 0, lose = 0, level = 6;
  for (const auto& p : posts) {
    SCOPED_TRACE("status " + std::to_string(p.status) + " from marks " + std::to_string(win) + "/" +
                 std::to_string(lose) + " at grade " + std::to_string(level));
    const json a = Run("sky.arena.set.status.php", "&bonus=0&status=" + std::to_string(p.status) + sky, account);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(a["old_awin"], win) << a.dump();
    EXPECT_EQ(a["old_alose"], lose) << a.dump();
    EXPECT_EQ(a["awin"], p.win) << a.dump();
    EXPECT_EQ(a["alose"], p.lose) << a.dump();
    for (const char* key : {"amax_win", "amax_lose", "old_amax_win", "old_amax_lose"}) EXPECT_EQ(a[key], 3) << key;
    EXPECT_EQ(a["alevel"], p.level) << a.dump();
    EXPECT_EQ(a["is_change"], p.level != level ? 1 : 0) << a.dump();
    const json main = Run("sky.arena.main.php", "", account);
    EXPECT_EQ(main["awin"], p.win) << "the panel draws the same marks";
    EXPECT_EQ(main["alose"], p.lose);
    win = p.win, lose = p.lose, level = p.level;
  }
}

}  // namespace
