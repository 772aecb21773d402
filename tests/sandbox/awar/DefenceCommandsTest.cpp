// The defence war's commands on the sample account 1702: the main answer from the account's
// season, tower and tickets; the refusals (a purchase without gems, a start with a hero the
// account lacks, a result post without a started battle) leave the account as it was; a start
// spends a ticket and answers its opponent's fifteen heroes; a won post that reaches a better
// grade answers the rise, not a fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class DefenceCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    // The server's clock stands still between the test's steps, so a second of real time
    // passing between two asks cannot tick a ticket early.
    server_->FollowClock(server_->Now());
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(1702, "sandbox-token-1702"));
  }
  std::string Roster(const std::string& first) {
    return "herolist_id=201," + first + ",|202,0,0,0,0,0,|203,0,0,0,0,0&";
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(DefenceCommands, TheMainAnswerDrawsTheAccountsSeason) {
  const json m = Run("defense.main.php");
  ASSERT_EQ(m["result"], 1) << m.dump();
  EXPECT_EQ(m["d_point"], 530);
  EXPECT_EQ(m["d_level"], 7);
  EXPECT_EQ(m["t_power"], 3);
  EXPECT_EQ(m["t_slot"], 2);
  EXPECT_EQ(m["play_cnt"], 3);
  EXPECT_EQ(m["mplay_cnt"], 5);
  EXPECT_EQ(m["re_cnt"], 1);
  EXPECT_GT(m["end_time"].get<int>(), 0);
  EXPECT_GT(m["play_time"].get<std::int64_t>(), m["now"].get<std::int64_t>());
}

// The place in the grade the panel shows is the one the grade's ranking list gives the account.
TEST_F(DefenceCommands, TheMainAnswersPlaceInTheGradeIsTheGradeRankings) {
  const json m = Run("defense.main.php");
  const json list = Run("ranking.list.php", "ranking_type=defense&all=0&index=0");
  ASSERT_EQ(list["result"], 1) << list.dump();
  const json& own = list["user_ranking"]["myRank"];
  ASSERT_GT(own.get<int>(), 0) << list.dump();
  EXPECT_EQ(m["d_rank"], own) << m.dump();
}

// The tickets refill one a cool time (1800 s on the sample) on the server's clock, from the
// first look at them, up to the most (5) and no further: one second short of a cool time
// leaves them where they were.
TEST_F(DefenceCommands, TicketsRefillOneACoolTimeUpToTheMost) {
  const json first = Run("defense.main.php");
  ASSERT_EQ(first["play_cnt"], 3) << first.dump();
  ASSERT_EQ(first["play_time"].get<std::int64_t>() - first["now"].get<std::int64_t>(), 1800) << first.dump();
  const struct {
    std::int64_t wait;
    int tickets;
  } steps[] = {{1799, 3}, {1, 4}, {1799, 4}, {1, 5}, {3600, 5}};
  for (const auto& step : steps) {
    server_->AdvanceClock(step.wait);
    const json m = Run("defense.main.php");
    EXPECT_EQ(m["play_cnt"], step.tickets) << step.wait << " " << m.dump();
  }
}

TEST_F(DefenceCommands, RefusalsLeaveTheAccountAsItWas) {
  const json before = Run("defense.main.php");
  struct Case {
    const char* command;
    std::string query;
    const char* reason;
  };
  const Case cases[] = {
      // The water guardian at level 2 needs three of item 102; the account holds one.
      {"defense.shop.php", "s_type=0&s_detail=6&", "AWAR_UPGRADE_COUNT_ERROR"},
      {"defense.start.php", Roster("11001,11002,11003,11004,99999"), "SERVERERROR_HERO_NOT_FOUND"},
      {"defense.start.php", Roster("11001,11002,11003,11005,11006"), "SERVERERROR_TEAM_SAME_BASE_HERO"},
      {"defense.start.php", Roster("11001,11002,11003,11004,0"), "ERROR_AWAR_TEAM_COUNT"},
      {"defense.set.status.php", "d_status=1&d_team=a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|#100&",
       "SERVERERROR_DEFENSE_NOT_STARTED"},
  };
  for (const Case& c : cases) {
    const json a = Run(c.command, c.query);
    EXPECT_EQ(a["result"], 2) << c.command << " " << a.dump();
    EXPECT_EQ(a["reason"], c.reason) << c.command << " " << a.dump();
  }
  const json after = Run("defense.main.php");
  for (const char* key : {"d_point", "d_level", "play_cnt", "t_slot", "t_wattribute"})
    EXPECT_EQ(after[key], before[key]) << key;
}

TEST_F(DefenceCommands, APurchaseWithoutGemsIsRefused) {
  // 800 gems: the refill (50) and slots 3 (300) and 4 (400) are paid, slot 5 (500) is not.
  EXPECT_EQ(Run("defense.shop.php", "s_type=0&s_detail=0&")["result"], 1);
  EXPECT_EQ(Run("defense.shop.php", "s_type=0&s_detail=1&")["t_slot"], 3);
  EXPECT_EQ(Run("defense.shop.php", "s_type=0&s_detail=1&")["t_slot"], 4);
  const json refused = Run("defense.shop.php", "s_type=0&s_detail=1&");
  EXPECT_EQ(refused["result"], 2) << refused.dump();
  EXPECT_EQ(refused["reason"], "SERVERERROR_NOT_ENOUGH_GEMS");
  EXPECT_EQ(Run("defense.main.php")["t_slot"], 4);
}

TEST_F(DefenceCommands, AStartSpendsATicketAndItsWonPostAnswersTheRise) {
  const json s = Run("defense.start.php", "herolist_id=&");
  ASSERT_EQ(s["result"], 1) << s.dump();
  const std::string team = s["md_team"];
  EXPECT_EQ(std::count(team.begin(), team.end(), '|'), 14) << team;
  EXPECT_NE(team.find("#120"), std::string::npos);
  EXPECT_EQ(s["user_data"]["DEFENSE_TICKET"], 2);
  // 530 points at grade 7: each win adds 20; the fourth (610 points, after a refill of the
  // tickets) reaches grade 6 and is answered as a rise.
  json post;
  for (int i = 0; i < 4; ++i) {
    if (i == 3) {
      ASSERT_EQ(Run("defense.shop.php", "s_type=0&s_detail=0&")["result"], 1);
    }
    if (i > 0) {
      ASSERT_EQ(Run("defense.start.php", "herolist_id=&")["result"], 1) << i;
    }
    post = Run("defense.set.status.php", "d_status=1&d_team=a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|#100&");
    ASSERT_EQ(post["result"], 1) << post.dump();
    if (i < 3) {
      EXPECT_EQ(post["cstatus"], -1) << post.dump();
    }
  }
  EXPECT_EQ(post["d_level"], 6) << post.dump();
  EXPECT_EQ(post["cstatus"], 1) << post.dump();
  // The post used its start up: another post is refused.
  EXPECT_EQ(Run("defense.set.status.php", "d_status=1&d_team=a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|#100&")["result"], 2);
}

}  // namespace
