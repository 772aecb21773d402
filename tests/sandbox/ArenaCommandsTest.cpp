// The league arena's commands on the arena accounts 1601 (GOLD, master grade) and 1602 (no
// league), by the raw command texts the client sends: the main answer's standing and entries,
// the league choice offered leagues only, the start's team checks, cool time and opponent, and
// the video rewards by slot (4, once per cool time) and by promotion type (8).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/RivalMana.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

constexpr const char* kFullTeam = "6,11001,11002,11003,11004,11006,11008";

class ArenaCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    server_->AddCommand("test.set.arena.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData[c.Require("key")] = json::parse(c.Require("value"));
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(int member, const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(member, "sandbox-token-" + std::to_string(member)));
  }
  json Set(int member, const std::string& key, const std::string& value) {
    return Send(member, "test.set.arena.php", "key=" + key + "&value=" + value);
  }
  json Start(int member, const std::string& teams) {
    return Send(member, "arena.start.php", "current_team=6&hero_ids=" + teams);
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(ArenaCommands, TheMainAnswerCarriesTheStandingEntriesAndShopList) {
  const json main = Send(1601, "arena.main.php", "");
  ASSERT_EQ(main["result"], 1) << main.dump();
  EXPECT_EQ(main["a_cnt"], 2);
  EXPECT_EQ(main["a_max_cnt"], 5);
  EXPECT_EQ(main["arena_data"]["ARENA_TYPE"], 1);
  EXPECT_EQ(main["arena_data"]["ARENA_LEVEL"], 0);
  EXPECT_EQ(main["arena_data"]["ARENA_RANK"], 15);
  EXPECT_EQ(main["arena_data"]["ARENA_CNT"], 200);
  EXPECT_EQ(main["arena_data"]["PLAY_TIME"], 0);
  EXPECT_EQ(main["arena_shop_list"].size(), 7u);
  EXPECT_GT(main["end_time"].get<int>(), 0);
  // A closed season has no time left.
  Set(1601, "ARENA_SEASON_CLOSED", "1");
  EXPECT_EQ(Send(1601, "arena.main.php", "")["end_time"], 0);
}

// The first main answer of a server day pays a player in a league the day's arena coins, which
// the arena shop then takes; later answers that day, and a player without a league, get none.
TEST_F(ArenaCommands, TheDaysFirstMainAnswerPaysTheDailyArenaCoins) {
  auto coins = [](const json& a) -> int {
    if (!a.contains("user_data") || !a["user_data"].contains("itemList")) return -1;
    for (const json& e : a["user_data"]["itemList"])
      if (e["ITEM_ID"] == "P17") return e["ITEM_CNT"].get<int>();
    return -1;
  };
  const json first = Send(1601, "arena.main.php", "");
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(coins(first), 30) << first.dump();
  EXPECT_EQ(first["arena_data"]["arena_reward"][0]["rewardVal"], "30");
  EXPECT_EQ(coins(Send(1601, "arena.main.php", "")), -1) << "paid twice in a day";
  // The next day (the paid day moved back) pays again, on top of what is held.
  Set(1601, "ARENA_DAILY_PAID_DAY", "1");
  EXPECT_EQ(coins(Send(1601, "arena.main.php", "")), 60);
  const json bought = Send(1601, "arena.buy.item.php", "product_id=1705&product_key=C10000&product_value=1");
  EXPECT_EQ(bought["result"], 1) << bought.dump();
  // No league this season: nothing is paid.
  EXPECT_EQ(coins(Send(1602, "arena.main.php", "")), -1);
}

TEST_F(ArenaCommands, NoLeagueIsRefusedWithTheChoiceAndOnlyOfferedLeaguesAreTaken) {
  const json main = Send(1602, "arena.main.php", "");
  EXPECT_EQ(main["result"], 2);
  EXPECT_EQ(main["reason"], "SERVERERROR_ARENA_SET_TYPE");
  EXPECT_EQ(main["type_list"], json::array({1, 1, 0, -1}));
  EXPECT_EQ(main["arena_reward"]["ARENA_LEVEL"], 4);
  EXPECT_GT(main["arena_reward"]["ARENA_RVAL"], 0) << "the season's coins are what its result shows";
  for (const char* key : {"a_cnt", "a_max_cnt", "arenaCost", "end_time", "ban_list", "arena_shop_list", "arena_data"})
    EXPECT_TRUE(main.contains(key)) << key;
  // GOLD is shown closed and CHAMPION not offered (refusals); a type past 1 to 4 is a bad
  // parameter. NEWBIE is taken.
  const struct {
    const char* type;
    int result;
    const char* reason;
  } refused[] = {{"0", 0, "SERVERERROR_PARAMS"},
                 {"1", 2, "SERVERERROR_ARENA_TYPE_NOT_OFFERED"},
                 {"3", 2, "SERVERERROR_ARENA_TYPE_NOT_OFFERED"},
                 {"5", 0, "SERVERERROR_PARAMS"}};
  for (const auto& r : refused) {
    const json a = Send(1602, "arena.set.type.php", std::string("arena_type=") + r.type);
    EXPECT_EQ(a["result"], r.result) << r.type;
    EXPECT_EQ(a["reason"], r.reason) << r.type;
  }
  ASSERT_EQ(Send(1602, "arena.set.type.php", "arena_type=4")["result"], 1);
  EXPECT_EQ(Send(1602, "arena.main.php", "")["arena_data"]["ARENA_TYPE"], 4);
}

TEST_F(ArenaCommands, AStartChecksEveryTeamItCarries) {
  struct Case {
    const char* teams;
    const char* reason;
  } cases[] = {
      {"6,11001,11002,99999,0,0,0", "SERVERERROR_HERO_NOT_FOUND"},
      {"6,11003,11005,0,0,0,0", "SERVERERROR_TEAM_SAME_BASE_HERO"},  // two forms of one hero
      {"6,0,11002,0,0,0,0", "SERVERERROR_ARENA_TEAM_EMPTY"},
  };
  for (const Case& c : cases) {
    const json a = Start(1601, c.teams);
    EXPECT_EQ(a["result"], 2) << c.teams;
    EXPECT_EQ(a["reason"], c.reason) << c.teams;
  }
  // Five slots is a broken request.
  EXPECT_EQ(Start(1601, "6,11001,0,0,0,0")["result"], 0);
  // A banned hero (rarity above 4 under rule 12), and a cost over the league's cap.
  Set(1601, "ban_list", "[12]");
  EXPECT_EQ(Start(1601, kFullTeam)["reason"], "SERVERERROR_ARENA_BAN_HERO");
  Set(1601, "ban_list", "[0]");
  Set(1601, "ARENA_TYPE", "4");
  EXPECT_EQ(Start(1601, kFullTeam)["reason"], "SERVERERROR_ARENA_TEAM_COST");
  // Nothing refused was kept.
  EXPECT_EQ(Send(1601, "arena.main.php", "")["a_cnt"], 2);
}

// The league's sample rival casts its heroes' skills as the player's side does: its mana pool
// pays for each of its heroes' active skills.
TEST_F(ArenaCommands, TheRivalsManaPaysForItsHeroesSkills) {
  const json a = Start(1601, "");
  ASSERT_EQ(a["result"], 1) << a.dump();
  const std::string team = a["match_data"]["DEFENSE_TEAM"];
  EXPECT_EQ(sandbox_test::UnpaidSkills(team), std::vector<std::string>{}) << team;
}

TEST_F(ArenaCommands, StartsUseFreeEntriesThenACoolTimeThatOneVideoEnds) {
  for (int i = 0; i < 2; ++i) {
    const json a = Start(1601, i == 0 ? kFullTeam : "");
    ASSERT_EQ(a["result"], 1) << a.dump();
    const std::string team = a["match_data"]["DEFENSE_TEAM"];
    EXPECT_NE(team.find("|#"), std::string::npos) << team;
    // The master-grade player meets the ranked player just above (1601 stands at 15).
    EXPECT_EQ(a["match_data"]["ARENA_LEVEL"], 0);
    EXPECT_EQ(a["match_data"]["ARENA_RANK"], 14);
  }
  const json paid = Start(1601, "");
  ASSERT_EQ(paid["result"], 1);
  // Ten minutes of cool time, counted in whole seconds of the server's clock: the main answer
  // can come a second after the start.
  const int coolLeft = Send(1601, "arena.main.php", "")["arena_data"]["PLAY_TIME"];
  EXPECT_TRUE(coolLeft == 600 || coolLeft == 599) << coolLeft;
  EXPECT_EQ(Start(1601, "")["reason"], "SERVERERROR_ARENA_COOL_TIME");
  // Slot 4 ends the cool time once.
  ASSERT_EQ(Send(1601, "promotion.set.reward.php", "slot=4")["result"], 1);
  EXPECT_EQ(Send(1601, "arena.main.php", "")["arena_data"]["PLAY_TIME"], 0);
  EXPECT_EQ(Send(1601, "promotion.set.reward.php", "slot=4")["result"], 2);
  EXPECT_EQ(Start(1601, "")["result"], 1);
  // The stage's video retry still pays; an unknown kind is refused.
  EXPECT_EQ(Send(1601, "promotion.set.reward.php", "promotion_type=8")["result"], 1);
  EXPECT_EQ(Send(1601, "promotion.set.reward.php", "slot=9")["result"], 2);
}

}  // namespace
