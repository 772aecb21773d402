// The Sanc ladder's commands on the arena account 1601 (an open season, 3 of 5 entries used,
// a first Sanc team of five) by the raw command texts the client sends: the main answer, the
// opponent lists and their self-priced refresh, and the start's checks of battle number,
// entries and teams. Every refusal is result 2 and leaves the account as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

// gtest builds a new fixture object for each test, so each one talks to its own server through its
// own client. What a test sets with Set is read by its later commands, which makes the order of
// calls inside a test matter.
class SancCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // This command and the one below exist for the tests alone: one writes a single user-data key,
    // the other returns the whole user data, so a test can arrange a state and compare it
    // afterwards.
    sandbox_test::AddUserDataSetter(*server_, "test.set.sanc.php");
    server_->AddCommand("test.get.sanc.php", [](sandbox::CommandContext& c) -> json {
      return {{"result", 1}, {"data", c.account.userData}};
    });
    // A failed start ends SetUp here, before a client is built on an address that nobody serves.
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  // The account's part is appended directly to the query, so callers pass theirs without a
  // trailing separator, and an empty query works too.
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1601, "sandbox-token-1601"));
  }
  // The value goes into the query as it stands, without escaping. A failed ASSERT in here returns
  // from this helper only; the calling test runs on.
  void Set(const std::string& key, const std::string& value) {
    ASSERT_EQ(Send("test.set.sanc.php", "key=" + key + "&value=" + value)["result"], 1);
  }
  json Data() { return Send("test.get.sanc.php", "")["data"]; }
  // The battle number of card 1 of the current list.
  int FirstBattle() {
    // Asking for the list also creates one when the account has none yet, so a test can start with
    // this call. The check below is an EXPECT because gtest's fatal assertions need a function
    // returning void.
    const json list = Send("sanc.get.battle.php", "");
    EXPECT_EQ(list["result"], 1) << list.dump();
    return list["battle_list"][0]["SANC_BATTLE_NO"].get<int>();
  }

  // Members are destroyed in reverse order, so the client goes before the server it talks to.
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(SancCommands, TheMainAnswerCarriesTheSeasonEntriesAndPoints) {
  const json main = Send("sanc.main.php", "");
  ASSERT_EQ(main["result"], 1) << main.dump();
  EXPECT_EQ(main["check_season"], 1);
  EXPECT_EQ(main["user_cnt"]["EVENT_SANC_CNT"], 3);
  EXPECT_EQ(main["max_cnt"], 5);
  EXPECT_EQ(main["user_info"]["NEW_POINT"], 420);
  EXPECT_EQ(main["user_info"]["SANC_LEVEL"], 2);
  EXPECT_EQ(main["season_info"]["BAN"], "3_20_429_30");
  EXPECT_EQ(main["set_match"], 1);  // no list yet
  EXPECT_GT(main["end_time"].get<int>(), 0);
  // A season's reward list is announced once, with "rewardKey" and "rewardValue".
  Set("SANC_REWARD_LIST", R"([{"rewardKey":"G","rewardValue":"100"}])");
  // Reading the main answer uses the list up, so this first call has to be the one that checks its
  // content.
  EXPECT_EQ(Send("sanc.main.php", "")["reward_list"][0]["rewardValue"], "100");
  EXPECT_TRUE(Send("sanc.main.php", "")["reward_list"].empty());
}

TEST_F(SancCommands, ListsHoldFiveOpponentsOfASecondWorldEndingInABarAndMana) {
  const json list = Send("sanc.set.battle.php", "is_refresh=0");
  ASSERT_EQ(list["result"], 1) << list.dump();
  ASSERT_EQ(list["battle_list"].size(), 5u);
  for (const json& e : list["battle_list"]) {
    const std::string team = e["SANC_DATA"];
    // The heroes are the text before the first '#'. Each entry is closed by its own bar, so
    // "a|b|c|d|e|#9" gives "a|b|c|d|e|": five bars, the last character among them. Without a '#'
    // the whole text is taken, which the check for '#' below reports.
    const std::string heroes = team.substr(0, team.find('#'));
    EXPECT_EQ(std::count(heroes.begin(), heroes.end(), '|'), 5) << team;
    EXPECT_EQ(heroes.back(), '|');
    EXPECT_NE(team.find('#'), std::string::npos);
    EXPECT_EQ(e["WORLD"], 2);
  }
  // The list stays until a refresh; the main answer no longer asks for one to be set.
  EXPECT_EQ(Send("sanc.get.battle.php", "")["battle_list"], list["battle_list"]);
  EXPECT_EQ(Send("sanc.main.php", "")["set_match"], 0);
}

TEST_F(SancCommands, ARefreshIsPricedByTheSandboxAndRefusedWithTooFewGems) {
  const json first = Send("sanc.get.battle.php", "");
  const int price = first["refresh_expense"];
  ASSERT_GT(price, 0);
  // The client's word on the price is never read.
  const json paid = Send("sanc.set.battle.php", "is_refresh=1&refresh_expense=0");
  ASSERT_EQ(paid["result"], 1) << paid.dump();
  // The account starts with 800 gems, and the charge must equal the price quoted with the previous
  // list, although the query claimed 0.
  EXPECT_EQ(paid["user_data"]["GEMS"], 800 - price);
  EXPECT_NE(paid["battle_list"], first["battle_list"]);
  EXPECT_GT(paid["refresh_expense"].get<int>(), price);

  // Ten gems must stay below the price after one paid refresh for the refusal to come about.
  Set("GEMS", "10");
  const json before = Data();
  const json poor = Send("sanc.set.battle.php", "is_refresh=1");
  EXPECT_EQ(poor["result"], 2);
  EXPECT_EQ(poor["reason"], "SERVERERROR_NOT_ENOUGH_GEMS");
  EXPECT_EQ(Data(), before);
}

TEST_F(SancCommands, AStartTakesAListedOpenBattleAndCountsTheEntry) {
  const int battle = FirstBattle();
  // The first number of hero_ids is the team's own index, 16, and the heroes follow it, so 11002
  // is the one expected in INDEX_1.
  const json ok = Send("sanc.start.php", "sanc_battle_no=" + std::to_string(battle) +
                                             "&current_team=16&hero_ids=16,11002,11001,11003,11004,11006");
  ASSERT_EQ(ok["result"], 1) << ok.dump();
  EXPECT_EQ(ok["user_data"]["CURRENT_TEAM_LIST"]["SANC_TEAM"], 16);
  EXPECT_EQ(ok["user_data"]["teamList"][0]["INDEX_1"], 11002);
  EXPECT_EQ(Send("sanc.main.php", "")["user_cnt"]["EVENT_SANC_CNT"], 4);
  // The battle is fought once.
  EXPECT_EQ(Send("sanc.get.battle.php", "")["battle_list"][0]["CLEAR"], 1);
  // The count now stands at 4 of 5, so an entry is still left and the refusal comes from the
  // battle being cleared.
  const json again = Send("sanc.start.php", "sanc_battle_no=" + std::to_string(battle) + "&current_team=16&hero_ids=");
  EXPECT_EQ(again["result"], 2);
  EXPECT_EQ(again["reason"], "SERVERERROR_NOT_MATCH");
}

TEST_F(SancCommands, RefusedStartsLeaveTheAccountAsItWas) {
  // One number serves all the cases, since a refused start leaves the list and its open battle in
  // place.
  const int battle = FirstBattle();
  const std::string no = "sanc_battle_no=" + std::to_string(battle);
  struct Case {
    const char* name;
    const char* key;  // a user-data key set before the start, or none
    const char* value;
    std::string query;
    const char* reason;
  };
  // Each row breaks one rule, so the reason shows which check refused it. A count of 5 is already
  // the full day, which makes this start the sixth. In the last row the first slot after index 17
  // is 0, so the team has no leader even though 11001 stands in the second.
  const std::vector<Case> cases = {
      {"an unlisted battle number", nullptr, nullptr,
       "sanc_battle_no=1&current_team=16&hero_ids=", "SERVERERROR_NOT_MATCH"},
      {"a sixth entry of the day", "SANC_CNT", "5", no + "&current_team=16&hero_ids=", "SERVERERROR_SANC_CNT"},
      {"a closed season", "SANC_SEASON_OPEN", "0", no + "&current_team=16&hero_ids=", "SERVERERROR_SANC_UNOPENED"},
      {"two heroes of one base hero", nullptr, nullptr, no + "&current_team=16&hero_ids=16,11003,11005,0,0,0",
       "SERVERERROR_TEAM_SAME_BASE_HERO"},
      {"a hero not owned", nullptr, nullptr, no + "&current_team=16&hero_ids=16,99999,0,0,0,0",
       "SERVERERROR_HERO_NOT_FOUND"},
      {"a current team without a leader", nullptr, nullptr, no + "&current_team=17&hero_ids=17,0,11001,0,0,0",
       "SERVERERROR_SANC_TEAM_EMPTY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.key) Set(c.key, c.value);
    // The snapshot is taken after the case's own Set, so the comparison sees only what the start
    // changed.
    const json before = Data();
    const json refused = Send("sanc.start.php", c.query);
    EXPECT_EQ(refused["result"], 2) << refused.dump();
    EXPECT_EQ(refused["reason"], c.reason);
    EXPECT_EQ(Data(), before);
    // Both keys are put back after every case; otherwise the full count or the closed season would
    // carry over and could refuse the later rows for the wrong reason.
    Set("SANC_CNT", "3");
    Set("SANC_SEASON_OPEN", "1");
  }
}

TEST_F(SancCommands, TheRankingCountsFromOneAndJoinsItsRowsToTheirDetailsById) {
  const json rank = Send("sanc.rank.php", "");
  ASSERT_EQ(rank["result"], 1);
  // An empty ranking would let both loops below pass without checking a row.
  ASSERT_FALSE(rank["total_ranking"].empty());
  // Ranked from 1 in falling score.
  int expected = 1;
  // Starting at the largest value lets the first row pass with any lower score. The comparison is
  // strict, so scores of 900 and 900 in a row fail at the second.
  std::int64_t above = std::numeric_limits<std::int64_t>::max();
  for (const json& r : rank["total_ranking"]) {
    EXPECT_EQ(r["ranking"], expected++) << r.dump();
    EXPECT_LT(r["score"].get<std::int64_t>(), above) << r.dump();
    above = r["score"].get<std::int64_t>();
  }
  // The details may come in any order, as each row is looked up by id. Details without a ranking
  // row are not checked.
  for (const json& r : rank["total_ranking"]) {
    bool found = false;
    for (const json& d : rank["detail_ranking"]) found = found || d["id"] == r["id"];
    EXPECT_TRUE(found) << r.dump();
  }
}

}  // namespace
