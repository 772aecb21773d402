// The PvP result posts: a battle whose team holds only the account's heroes is accepted (a win
// paid, its soul stones up to the day's limit), one naming a hero the account lacks or an
// unreadable outcome is refused.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/DuelPosts.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class PvpCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    sandbox_test::AddUserDataSetter(*server_, "test.set.pvp.php");
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Post(const char* command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  // A result is posted for a match searched and started first: `match` names its opponent.
  std::string Match() {
    return sandbox_test::StartedPvpMatch([this](const char* command, const std::string& query) {
      return Post(command, query);
    });
  }
  static std::string Battle(const std::string& status, const std::string& records) {
    return "isNPC=1&battle_status=" + status + "&battle_data=1101,12,,31#" + records +
           "&hero_log=0,429,664,0,0,0&team_power=10&battle_power=10&leader_coin=1&log=0&current_team=0&herolist_id=";
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(PvpCommands, TheAccountsOwnTeamIsAcceptedAndPaid) {
  const json win = Post("battle.set.status.php",
                        Match() + Battle("1", "429,10,1,0,1,1,0,0,0,0,1,0,,0|664,10,1,0,1,1,0,0,0,0,1,0,,0|"));
  ASSERT_EQ(win["result"], 1) << win.dump();
  EXPECT_EQ(win["battle_status"], 1);
  EXPECT_EQ(win["battle_reward"]["coins"], 300);
  const json loss = Post("battle.set.status.php", Match() + Battle("0", "429,10,1,0,1,1,0,0,0,0,1,0,,0|"));
  EXPECT_EQ(loss["result"], 1);
  EXPECT_EQ(loss["battle_status"], 0);
  EXPECT_FALSE(loss.contains("battle_reward"));
  // A revenge's result needs its revenge started (PlayProgressTest plays one through).
  const json revenge = Post("battle.set.revenge.php", "message_id=4&" + Battle("1", "429,10,1,0,1,1,0,0,0,0,1,0,,0|"));
  EXPECT_EQ(revenge["result"], 2) << revenge.dump();
}

// A win's soul stones (item 7) join the inventory and the panel's loot of the day, up to its
// limit: a win beyond it loots none and says so with "items" 0; a new UTC day starts the loot,
// the points and the wins again.
TEST_F(PvpCommands, AWinsSoulStonesArePaidUpToTheDaysLimit) {
  const auto stones = [&] {
    const json pocket = Post("profile.pocket.php", "");
    for (const json& item : pocket["user_data"]["itemList"])
      if (item["ITEM_ID"] == "P7") return item["ITEM_CNT"].get<std::int64_t>();
    return std::int64_t{0};
  };
  const auto daily = [&] { return Post("battle.main.php", "")["battle_info"]; };
  ASSERT_EQ(daily()["DAILY_ITEM"], 0);
  const std::string won = Battle("1", "429,10,1,0,1,1,0,0,0,0,1,0,,0|");
  struct Case {
    std::int64_t lootedBefore, paid;
  } cases[] = {{0, 2}, {9, 1}, {10, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lootedBefore);
    ASSERT_EQ(Post("test.set.pvp.php", "key=PVP_DAILY_ITEM&value=" + std::to_string(k.lootedBefore))["result"], 1);
    const std::int64_t held = stones();
    const json win = Post("battle.set.status.php", Match() + won);
    ASSERT_EQ(win["result"], 1) << win.dump();
    EXPECT_EQ(win["battle_reward"]["items"], k.paid);
    EXPECT_EQ(stones(), held + k.paid);
    EXPECT_EQ(daily()["DAILY_ITEM"], k.lootedBefore + k.paid);
  }
  EXPECT_GT(daily()["DAILY_POINT"].get<int>(), 0);
  ASSERT_EQ(Post("test.set.pvp.php", "key=PVP_DAY&value=0")["result"], 1);
  const json nextDay = daily();
  EXPECT_EQ(nextDay["DAILY_ITEM"], 0);
  EXPECT_EQ(nextDay["DAILY_POINT"], 0);
}

TEST_F(PvpCommands, AForeignHeroOrAnUnknownOutcomeIsRefused) {
  const struct {
    std::string query;
    int result;
  } cases[] = {
      {Battle("1", "429,10,1,0,1,1,0,0,0,0,1,0,,0|999,10,1,0,1,1,0,0,0,0,1,0,,0|"), 2},  // not the account's
      {Battle("1", "x429,10|"), 0},                                                      // no hero id
      {Battle("3", "429,10|"), 0},                                                       // no such outcome
      {"isNPC=1&battle_status=1&battle_data=no-team", 0},
  };
  // A refused result leaves its match open: one match serves every case and the win after them.
  const std::string match = Match();
  for (const auto& c : cases) EXPECT_EQ(Post("battle.set.status.php", match + c.query)["result"], c.result) << c.query;
  // Refusals pay nothing: the next win is the first.
  const json win = Post("battle.set.status.php", match + Battle("1", "429,10|"));
  EXPECT_EQ(win["battle_info"]["DAILY_WIN"], 1);
}

}  // namespace
