// The special challenge board's commands on the benefits sample account 2102 (which owns the
// beginner package): the list holds every grade, package rows owned and not and every status; a
// claim pays the sample row's reward once (a summon ticket as the item its row shows, a piece
// draw as its pieces), and a claim that is unknown, claimed already, unfinished or of a package
// the account does not own answers result 2 with nothing paid.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class ChallengeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Gives the account one more package of the gem shop.
    server_->AddCommand("test.own.package.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData["epurchasedList"].push_back({{"PURCHASE_KEY", c.Require("key")}});
      return {{"result", 1}};
    });
    // Sets the account's counted progress of one challenge.
    server_->AddCommand("test.progress.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData["challengeProgress"][c.Require("no")] = sandbox::WholeNumber(c.Require("count"), "count");
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(2102, "sandbox-token-2102"));
  }
  json Claim(int no) { return Send("challenge.set.status.php", "challenge_no=" + std::to_string(no)); }
  // The account's count of each item whose code starts with `prefix`, by code.
  std::map<std::string, std::int64_t> Items(const std::string& prefix) {
    std::map<std::string, std::int64_t> out;
    for (const json& e : Send("profile.pocket.php", "")["user_data"].value("itemList", json::array()))
      if (const std::string id = e.value("ITEM_ID", ""); id.rfind(prefix, 0) == 0)
        out[id] = e.value("ITEM_CNT", std::int64_t{0});
    return out;
  }
  std::int64_t Gems() {
    return Send("profile.pocket.php", "").value("user_data", json::object()).value("GEMS", std::int64_t{-1});
  }
  // The listed status of each challenge number.
  std::map<int, int> Statuses() {
    std::map<int, int> out;
    const json list = Send("challenge.list.php", "");
    for (const json& r : list["challenge_list"]) out[r["NO"].get<int>()] = r["STATUS"].get<int>();
    return out;
  }
  static void ExpectRefused(const json& answer, const char* reason) {
    EXPECT_EQ(answer.value("result", -1), sandbox::kRefusedResult) << answer.dump();
    EXPECT_EQ(answer.value("reason", ""), reason) << answer.dump();
    EXPECT_FALSE(answer.contains("user_data")) << answer.dump();
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(ChallengeCommands, TheListHoldsEveryGradeStatusAndPackageRow) {
  const json list = Send("challenge.list.php", "");
  ASSERT_EQ(list["result"], 1) << list.dump();
  std::set<int> groups, statuses;
  int gradeWide = 0, packageRows = 0;
  for (const json& r : list["challenge_list"]) {
    groups.insert(r["GROUP"].get<int>());
    statuses.insert(r["STATUS"].get<int>());
    if (r["GROUP"] == 5) ++gradeWide;
    if (r["IS_PURCHASE"] == 1) ++packageRows;
    EXPECT_FALSE(r["REWARD"].get<std::string>().empty()) << r.dump();
  }
  EXPECT_EQ(groups, (std::set<int>{1, 2, 3, 5})) << "the master grade has no rows";
  EXPECT_EQ(statuses, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(gradeWide, 1);
  EXPECT_GE(packageRows, 3);
}

TEST_F(ChallengeCommands, AClaimPaysOnceAndTheListShowsItClaimed) {
  const std::int64_t gems = Gems();
  const json claimed = Claim(102);  // hero level-ups, 50 gems
  ASSERT_EQ(claimed["result"], 1) << claimed.dump();
  EXPECT_EQ(claimed["user_data"]["GEMS"], gems + 50);
  EXPECT_EQ(Statuses()[102], 2);
  ExpectRefused(Claim(102), "SERVERERROR_CHALLENGE_ALREADY_CLEAR");
  EXPECT_EQ(Gems(), gems + 50);
  // The owned beginner package's row pays too.
  ASSERT_EQ(Claim(106)["result"], 1);
  EXPECT_EQ(Gems(), gems + 150);
}

TEST_F(ChallengeCommands, RefusedClaimsPayNothing) {
  const std::int64_t gems = Gems();
  ExpectRefused(Claim(999), "SERVERERROR_CHALLENGE_UNKNOWN");
  ExpectRefused(Claim(101), "SERVERERROR_CHALLENGE_ALREADY_CLEAR");  // claimed in the sample
  ExpectRefused(Claim(103), "SERVERERROR_CHALLENGE_NOT_CLEAR");      // in progress
  ExpectRefused(Claim(203), "SERVERERROR_CHALLENGE_NO_PACKAGE");     // the middle package is not owned
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Statuses()[203], 1);
  // Once the package is owned, its row pays.
  ASSERT_EQ(Send("test.own.package.php", "key=CHALLENGE_2")["result"], 1);
  ASSERT_EQ(Claim(203)["result"], 1);
  EXPECT_EQ(Gems(), gems + 200);
}

// The grade-wide row's "GACHA_28" pays one five-star hero gift (item 96), the ticket its cell
// shows; the blitz row's "RGACHA_50" fifty pieces of one hero. Both were refused unpaid.
TEST_F(ChallengeCommands, DrawRewardsPayAsTheirRowsShowThem) {
  ASSERT_EQ(Send("test.progress.php", "no=107&count=10")["result"], 1);
  ASSERT_EQ(Send("test.progress.php", "no=501&count=20")["result"], 1);
  const auto gifts = Items("P96")["P96"];
  const json grade = Claim(501);
  ASSERT_EQ(grade["result"], 1) << grade.dump();
  EXPECT_EQ(Items("P96")["P96"], gifts + 1);
  const auto before = Items("J");
  const json blitz = Claim(107);
  ASSERT_EQ(blitz["result"], 1) << blitz.dump();
  std::int64_t gained = 0;
  for (const auto& [code, n] : Items("J")) gained += n - (before.contains(code) ? before.at(code) : 0);
  EXPECT_EQ(gained, 50);
  EXPECT_EQ(Statuses()[107], 2);
  EXPECT_EQ(Statuses()[501], 2);
}

TEST_F(ChallengeCommands, AClaimWithoutANumberIsABrokenRequest) {
  EXPECT_EQ(Send("challenge.set.status.php", "")["result"], 0);
}

}  // namespace
