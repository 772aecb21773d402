// The duel modes' result commands: the sandbox moves each account's ladder by its own rule from
// the reported outcome (arena stars and grades with the double win, Sanc and war points that
// never fall below 0, PvP loot paid once per win) and refuses an outcome it does not know, and a
// post that names its outcome in another form than the client's.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/DuelPosts.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class DuelResultCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    sandbox_test::AddUserDataSetter(*server_, "test.set.duel.php");
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const char* command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  // A PvP result is posted for a match searched and started first.
  json Run(const char* command, int outcome) {
    const std::string match = std::string_view(command) == "battle.set.status.php"
                                  ? sandbox_test::StartedPvpMatch([this](const char* c, const std::string& q) {
                                      return Send(c, q);
                                    })
                                  : std::string();
    return Send(command, match + sandbox_test::DuelPost(command, outcome));
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(DuelResultCommands, TheArenaLadderClimbsWithTheDoubleWinAndFalls) {
  struct Step {
    int outcome;
    int level, star, oldLevel, streak;
  };
  // Grade 10 has two stars: a win lights one, the second win in a row two (promoting with the
  // star left over); a loss puts one out, and with none left the grade falls.
  const Step steps[] = {{0, 10, 1, 10, 1}, {0, 9, 0, 10, 2}, {0, 9, 2, 9, 2}, {1, 9, 1, 9, 0},
                        {2, 9, 1, 9, 0},   {1, 9, 0, 9, 0},  {1, 10, 1, 9, 0}};
  for (const Step& s : steps) {
    const json a = Run("arena.set.status.php", s.outcome);
    ASSERT_EQ(a["result"], 1) << a.dump();
    const json& d = a["arena_data"];
    EXPECT_EQ(d["ARENA_LEVEL"], s.level) << a.dump();
    EXPECT_EQ(d["ARENA_STAR"], s.star) << a.dump();
    EXPECT_EQ(d["OLD_ARENA_LEVEL"], s.oldLevel) << a.dump();
    EXPECT_EQ(d["ARENA_CONTINUE_WIN"], s.streak) << a.dump();
    EXPECT_FALSE(d.contains("ARENA_RANK"));  // only the master grade has a rank
  }
}

// The master grade (0) climbs and falls by rank and never leaves the grade; grade 1 next to
// it still counts stars and has no rank.
TEST_F(DuelResultCommands, TheMasterGradeMovesByRankAndGradeOneByStars) {
  const auto set = [this](const char* key, int value) {
    return client_->World("test.set.duel.php", std::string("key=") + key + "&value=" + std::to_string(value) +
                                                   LoopbackClient::Account(1001, "sandbox-token-1001"));
  };
  ASSERT_EQ(set("ARENA_LEVEL", 0)["result"], 1);
  ASSERT_EQ(set("ARENA_RANK", 5)["result"], 1);
  const struct {
    int outcome;
    int rank;
  } master[] = {{0, 4}, {1, 5}, {1, 6}, {2, 6}};
  for (const auto& s : master) {
    const json a = Run("arena.set.status.php", s.outcome);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(a["arena_data"]["ARENA_LEVEL"], 0) << a.dump();
    EXPECT_EQ(a["arena_data"]["ARENA_RANK"], s.rank) << a.dump();
  }
  ASSERT_EQ(set("ARENA_LEVEL", 1)["result"], 1);
  ASSERT_EQ(set("ARENA_STAR", 1)["result"], 1);
  const json loss = Run("arena.set.status.php", 1);
  EXPECT_EQ(loss["arena_data"]["ARENA_LEVEL"], 1) << loss.dump();
  EXPECT_EQ(loss["arena_data"]["ARENA_STAR"], 0) << loss.dump();
  EXPECT_FALSE(loss["arena_data"].contains("ARENA_RANK"));
}

TEST_F(DuelResultCommands, PointsLootAndRefusals) {
  EXPECT_EQ(Run("sanc.set.status.php", 1)["sanc_point"], 0);
  const json s = Run("sanc.set.status.php", 0);
  EXPECT_EQ(s["status"], 1);
  EXPECT_EQ(s["sanc_point"], 25);
  const json w = Run("defense.set.status.php", 0);
  EXPECT_EQ(w["d_status"], 1);
  EXPECT_EQ(w["point"], 20);
  EXPECT_EQ(w["tpoint"], 20);
  EXPECT_EQ(w["d_level"], 12);
  EXPECT_EQ(w["coin"], "C0_500");
  const json l = Run("defense.set.status.php", 1);
  EXPECT_EQ(l["d_status"], 3);
  EXPECT_EQ(l["point"], -15);
  EXPECT_EQ(l["coin"], "");
  const json p = Run("battle.set.status.php", 0);
  EXPECT_EQ(p["battle_status"], 1);
  EXPECT_EQ(p["battle_reward"]["coins"], 300);
  EXPECT_EQ(p["battle_info"]["DAILY_WIN"], 1);
  const json q = Run("battle.set.status.php", 1);
  EXPECT_EQ(q["battle_status"], 0);
  EXPECT_EQ(q["battle_info"]["DAILY_POINT"], 10);
  EXPECT_FALSE(q.contains("battle_reward"));
  for (const char* command : {"arena.set.status.php", "sanc.set.status.php", "battle.set.status.php"})
    EXPECT_EQ(Run(command, 7)["result"], 0) << command;
}

// A post that names its outcome "result" and not in the mode's own key is refused by the rules
// (result 2, so the session goes on) with a reason, and moves no ladder.
TEST_F(DuelResultCommands, AnOutcomeInAnotherFormIsRefused) {
  for (const char* command : {"arena.set.status.php", "sanc.set.status.php", "defense.set.status.php",
                              "battle.set.status.php", "sky.arena.set.status.php"}) {
    const json a = client_->World(command, "result=0" + LoopbackClient::Account(1001, "sandbox-token-1001"));
    EXPECT_EQ(a["result"], 2) << command << " " << a.dump();
    EXPECT_EQ(a["reason"], "SERVERERROR_PARAMS") << command;
  }
  // Nothing moved: the first win in the client's form lights the first star of grade 10.
  const json first = Run("arena.set.status.php", 0);
  EXPECT_EQ(first["arena_data"]["ARENA_STAR"], 1) << first.dump();
  EXPECT_EQ(first["arena_data"]["ARENA_CONTINUE_WIN"], 1) << first.dump();
  EXPECT_EQ(Run("sanc.set.status.php", 0)["sanc_point"], 25);
}

// An account that holds a grade ("D_LEVEL") and no points yet: its points count from the
// grade's floor, so a victory or a draw answers that grade or a better one, never the lowest.
TEST(DefenceWarGrade, AVictoryNeverAnswersALowerGrade) {
  sandbox::ServerOptions options;
  options.dataDir = sandbox_test::SampleDataWith("tessar-defence-grade", 1001, {{"D_LEVEL", 3}});
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  auto post = [&](int result) {
    return client.World("defense.set.status.php", sandbox_test::DuelPost("defense.set.status.php", result) +
                                                      LoopbackClient::Account(1001, "sandbox-token-1001"));
  };
  const json win = post(0);
  ASSERT_EQ(win["result"], 1) << win.dump();
  EXPECT_EQ(win["d_level"], 3) << win.dump();
  EXPECT_EQ(win["tpoint"], 920);
  EXPECT_EQ(post(2)["d_level"], 3);
  EXPECT_EQ(post(1)["d_level"], 3);  // 905 points
  const json fall = post(1);         // 890: a loss below the grade's floor demotes
  EXPECT_EQ(fall["tpoint"], 890);
  EXPECT_EQ(fall["d_level"], 4);
  EXPECT_EQ(post(0)["d_level"], 3);  // 910
}

}  // namespace
