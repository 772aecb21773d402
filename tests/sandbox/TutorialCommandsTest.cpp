// The quest save with its rewards, the end of the main tutorial and the tutorial's own start of
// its two battles.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class TutorialCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox::ServerOptions options;
    // A folder of each test's own: ctest runs the cases side by side.
    options.dataDir = sandbox_test::SampleDataWith(
        std::string("tessar-tutorial-commands-") + ::testing::UnitTest::GetInstance()->current_test_info()->name(),
        1001, {{"questList", json::array({{{"QUEST_ID", "M0"}, {"QUEST_DATA", 0}}})}, {"CURRENT_STAMINA", 3}});
    server_ = std::make_unique<sandbox::Server>(options);
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  json Pocket() { return Run("profile.pocket.php", "")["user_data"]; }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(TutorialCommands, AQuestIsPaidOnceAndOnlyWhenItsStoredProgressReachedTheGoal) {
  const std::int64_t gems = Pocket().value("GEMS", std::int64_t{0});
  // M0 (the tutorial's quest: the step shown is its progress, goal step 2304, G50) is stored at
  // 0, then at a step short of the goal: naming it complete is refused and stores nothing.
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=M0&quest_data=M0_2304")["reason"],
            "SERVERERROR_QUEST_NOT_COMPLETE");
  ASSERT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M0_2117")["result"], 1);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=M0&quest_data=M1_-1")["reason"],
            "SERVERERROR_QUEST_NOT_COMPLETE");
  const json saved = Run("profile.update.quest.php", "quest_complete=&quest_data=M0_2304,S1_-1");
  ASSERT_EQ(saved["result"], 1) << saved.dump();
  EXPECT_EQ(saved["user_data"]["questList"],
            json::parse(R"([{"QUEST_ID":"M0","QUEST_DATA":2304},{"QUEST_ID":"S1","QUEST_DATA":-1}])"));
  const json paid = Run("profile.update.quest.php", "quest_complete=M0&quest_data=M1_-1");
  ASSERT_EQ(paid["result"], 1) << paid.dump();
  EXPECT_EQ(paid["user_data"]["GEMS"], gems + 50);
  EXPECT_EQ(Pocket()["questList"], json::parse(R"([{"QUEST_ID":"M1","QUEST_DATA":-1}])"));
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=M0&quest_data=M1_-1")["reason"],
            "SERVERERROR_QUEST_REWARDED");
  EXPECT_EQ(Pocket().value("GEMS", std::int64_t{0}), gems + 50);
  // Malformed lists are parameter errors.
  for (const char* bad : {"quest_complete=&quest_data=M1", "quest_complete=&quest_data=M1_x"})
    EXPECT_EQ(Run("profile.update.quest.php", bad)["result"], 0) << bad;
  // A main or sub quest the tables lack is not kept.
  const json unknown = Run("profile.update.quest.php", "quest_complete=&quest_data=M99_1,S1_2,T5_1");
  ASSERT_EQ(unknown["result"], 1);
  EXPECT_EQ(unknown["user_data"]["questList"],
            json::parse(R"([{"QUEST_ID":"S1","QUEST_DATA":2},{"QUEST_ID":"T5","QUEST_DATA":1}])"));
}

// The tutorial quest's progress is the step shown, which a battle's own steps (901 on) take
// back below the lobby's: a lower step is stored, while a counted quest's progress never falls.
TEST_F(TutorialCommands, TheTutorialQuestsStepMayGoBackWhereACountedProgressMayNot) {
  ASSERT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M0_2117")["result"], 1);
  const json back = Run("profile.update.quest.php", "quest_complete=&quest_data=M0_905");
  ASSERT_EQ(back["result"], 1) << back.dump();
  EXPECT_EQ(Pocket()["questList"], json::parse(R"([{"QUEST_ID":"M0","QUEST_DATA":905}])"));
  ASSERT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M1_1")["result"], 1);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M1_0")["reason"], "SERVERERROR_QUEST_PROGRESS");
}

// A well-formed save the rules refuse is answered result 2 with its reason, which the client
// shows and goes on with (a result 0 would log the player out or retry it), and stores nothing.
TEST_F(TutorialCommands, ARefusedQuestSaveAnswersItsReasonAndStoresNothing) {
  ASSERT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M0_2117,S1_1")["result"], 1);
  const json before = Pocket()["questList"];
  struct Case {
    const char* query;
    const char* reason;
  };
  const Case cases[] = {
      {"quest_complete=&quest_data=M0_2305,S1_1", "SERVERERROR_QUEST_PROGRESS"},     // past the tutorial's goal
      {"quest_complete=&quest_data=M0_2304,S1_0", "SERVERERROR_QUEST_PROGRESS"},     // a count that falls
      {"quest_complete=&quest_data=M0_2304,S1_4", "SERVERERROR_QUEST_PROGRESS"},     // a count past its goal
      {"quest_complete=X1&quest_data=M0_2304,S1_1", "SERVERERROR_QUEST_NOT_FOUND"},  // no such quest
      {"quest_complete=M0&quest_data=M0_2304,S1_1", "SERVERERROR_QUEST_NOT_COMPLETE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const json a = Run("profile.update.quest.php", c.query);
    EXPECT_EQ(a["result"], 2) << a.dump();
    EXPECT_EQ(a["reason"], c.reason);
    EXPECT_FALSE(a.contains("user_data"));
    EXPECT_EQ(Pocket()["questList"], before);
  }
}

TEST_F(TutorialCommands, TheTutorialEndsOncePerAccount) {
  const std::string query = "palmor_connection=0&is_skip=1&is_new=1";
  const json first = Run("profile.success.tutorial.php", query);
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["user_data"]["STATUS"], 1);
  EXPECT_EQ(Pocket()["questList"], json::parse(R"([{"QUEST_ID":"M1","QUEST_DATA":-1}])"));
  EXPECT_EQ(Run("profile.success.tutorial.php", query)["reason"], "SERVERERROR_TUTORIAL_DONE");
  EXPECT_EQ(Run("profile.success.tutorial.php", "palmor_connection=2&is_skip=1&is_new=1")["result"], 0);
}

TEST_F(TutorialCommands, TheTutorialBattlesStartFreeOnlyWhileTheTutorialRuns) {
  const std::string tutorial =
      "&stage_stamina=5&item_count=0&use_coins=0&use_gems=0&stage_type=NORMAL&bonus_reward=NONE&stage_mode=0"
      "&current_team=0&leader_coin=1&leader_exp=1";
  // Three stamina points, stages of five: only the tutorial's own start goes.
  const json a = Run("stage.start.php", "stage_id=1011" + tutorial);
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["stage_info"]["stage_id"], 1011);
  EXPECT_EQ(a["user_data"]["CURRENT_STAMINA"], 3);
  EXPECT_EQ(Run("stage.start.php", "stage_id=1012" + tutorial)["result"], 1);
  EXPECT_EQ(Run("stage.start.php", "stage_id=1013" + tutorial)["reason"], "SERVERERROR_STAMINA");
  ASSERT_EQ(Run("profile.success.tutorial.php", "palmor_connection=1&is_skip=0&is_new=1")["result"], 1);
  EXPECT_EQ(Run("stage.start.php", "stage_id=1011" + tutorial)["reason"], "SERVERERROR_STAMINA");
}

}  // namespace

// The tutorial's end gives a player who has no hero the tutorial battle's four heroes, the first
// three as team 1 (its fourth place opens at player level 5, so a fourth hero would stand behind
// the lock), a leader for each other story team and the cost they need; a player who holds
// heroes keeps exactly those.
TEST(TutorialFirstTeam, ThePlayerWithoutHeroesGetsTheFirstTeamAndNoOneElseDoes) {
  struct Case {
    const char* name;
    json heroes;
    std::size_t kept;
  };
  const Case cases[] = {
      {"without", json::array(), 4},
      {"with", json::array({{{"INVEN_ID", 7}, {"ITEM_ID", 905}, {"EXP", 0}, {"FUSION_COUNT", 1}, {"SKIN", 1}}}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sandbox::ServerOptions options;
    options.dataDir = sandbox_test::SampleDataWith(std::string("tessar-first-team-") + c.name, 1001,
                                                   {{"invenList", c.heroes}, {"COST", 0}});
    sandbox::Server server(options);
    ASSERT_GT(server.Start(0), 0) << server.error();
    LoopbackClient client(server.BaseAddress());
    const std::string account = LoopbackClient::Account(1001, "sandbox-token-1001");
    const json a = client.World("profile.success.tutorial.php", "palmor_connection=0&is_skip=0&is_new=1" + account);
    ASSERT_EQ(a["result"], 1) << a.dump();
    const json data = client.World("profile.pocket.php", account)["user_data"];
    ASSERT_EQ(data["invenList"].size(), c.kept) << data.dump();
    if (c.kept == 4) {
      EXPECT_EQ(a["user_data"]["invenList"], data["invenList"]);
      EXPECT_EQ(data["teamList"][0], json::parse(R"({"TEAM_ID":1,"INDEX_1":1,"INDEX_2":2,"INDEX_3":3,"INDEX_4":0})"));
      // Every story team has a leader, so the client may save a change of team 1.
      ASSERT_EQ(data["teamList"].size(), 5u) << data.dump();
      for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(data["teamList"][i]["TEAM_ID"], i + 1);
        EXPECT_GE(data["teamList"][i]["INDEX_1"].get<int>(), 1) << i;
      }
      EXPECT_EQ(data["COST"], 60);
      EXPECT_EQ(data["invenList"][0]["ITEM_ID"], 429);
    } else {
      EXPECT_FALSE(a["user_data"].contains("invenList"));
      EXPECT_EQ(data["COST"], 0);
    }
  }
}
