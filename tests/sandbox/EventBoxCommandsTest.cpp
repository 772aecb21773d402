// The pickup board's pick and the beginner, rental and gold box events on the event sample
// account 2101 (60 pickup coins, picks at 10; 2400 gold box points, boxes at 1000; two of the
// three rental missions complete): each pays only what the account holds, refuses a keep
// before the missions and a reward before a draw, and a refusal changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "support/TestTempPath.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class EventBoxCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(2101, "sandbox-token-2101"));
  }
  static void Refused(const json& answer, const std::string& reason) {
    EXPECT_EQ(answer.value("result", 0), 2) << answer.dump();
    EXPECT_EQ(answer.value("reason", ""), reason);
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(EventBoxCommands, PicksArePaidInPickupCoinsUntilTheyRunOutAndTheOpenBoardCoversAgain) {
  const json board = Send("pickup.main.php");
  ASSERT_EQ(board.value("result", 0), 1) << board.dump();
  std::vector<int> covered;
  for (const json& p : board["pick"])
    if (p.value("rval", "").empty()) covered.push_back(p.value("rkey", -1));
  ASSERT_EQ(covered.size(), 6u);
  // An uncovered cell and a cell the board lacks are refused.
  Refused(Send("pickup.reward.php", "no=1"), "PICKUP_ALREADY_OPEN");
  EXPECT_NE(Send("pickup.reward.php", "no=40").value("result", 0), 1);
  for (std::size_t k = 0; k < covered.size(); ++k) {
    const json pick = Send("pickup.reward.php", "no=" + std::to_string(covered[k]));
    ASSERT_EQ(pick.value("result", 0), 1) << pick.dump();
    EXPECT_FALSE(pick.value("reward", "").empty());
  }
  const json after = Send("pickup.main.php");
  EXPECT_EQ(after.value("rcnt", 0), board.value("rcnt", 0) + 6);
  for (const json& p : after["pick"]) EXPECT_EQ(p.value("rval", "x"), "") << "an open board covers again";
  // 60 coins paid six picks; the seventh is refused and the board stays as it was.
  Refused(Send("pickup.reward.php", "no=0"), "SERVERERROR_NOT_ENOUGH_ITEM");
  EXPECT_EQ(Send("pickup.main.php")["rcnt"], after["rcnt"]);
}

TEST_F(EventBoxCommands, AGoldBoxOpensOnlyWithItsPriceInPoints) {
  const json box = Send("ebox.main.php");
  ASSERT_EQ(box.value("result", 0), 1) << box.dump();
  EXPECT_EQ(box.value("point", 0), 2400);
  EXPECT_EQ(box.value("box_point", -1), 0);
  // Each box names its prize, in the order of the contents the page shows.
  const json first = Send("ebox.reward.php");
  ASSERT_EQ(first.value("result", 0), 1) << first.dump();
  EXPECT_EQ(first["box_item"], (json{{"REWARD_KEY", "C"}, {"REWARD_VALUE", 50000}}));
  const json second = Send("ebox.reward.php");
  ASSERT_EQ(second.value("result", 0), 1) << second.dump();
  EXPECT_EQ(second["box_item"], (json{{"REWARD_KEY", "GACHA"}, {"REWARD_VALUE", 5}}));
  Refused(Send("ebox.reward.php"), "GOLDBOX_NOT_ENOUGH_POINT");
  EXPECT_EQ(Send("ebox.main.php").value("point", 0), 400);
  const json rank = Send("ebox.rank.php");
  EXPECT_EQ(rank.value("rank", 0), 4);
  EXPECT_EQ(rank["eranking"].size(), 3u);
}

TEST_F(EventBoxCommands, TheRentalIsKeptOnlyAfterAllThreeMissions) {
  Refused(Send("rental.set.hero.php"), "RENT_EVENT_NOT_CLEAR");
  const json rent = Send("rental.rent.hero.php");
  ASSERT_EQ(rent.value("result", 0), 1) << rent.dump();
  ASSERT_EQ(rent["rinven"].size(), 1u);
  Refused(Send("rental.rent.hero.php"), "RENT_EVENT_ALREADY");
  const json info = Send("rental.main.php");
  EXPECT_EQ(info.value("rent", 0), 1);
  EXPECT_EQ(info.value("cslot_3", -1), 0);
  // Two of three missions complete: the keep is refused and nothing changes.
  Refused(Send("rental.set.hero.php"), "RENT_EVENT_NOT_CLEAR");
  EXPECT_EQ(Send("rental.main.php").value("reward", -1), 0);
}

TEST_F(EventBoxCommands, TheBeginnerRewardNeedsADrawAndTheStatusFollowsTheQuestionMark) {
  Refused(Send("beginner.reward.php", "status=1"), "BEGINNER_NOT_DRAWN");
  const json info = Send("beginner.main.php");
  EXPECT_EQ(info["beginner_reward"].size(), 5u);
  const json draw = Send("beginner.set.status.php");
  ASSERT_EQ(draw.value("result", 0), 1) << draw.dump();
  EXPECT_EQ(draw["gacha_list"].size(), 3u);
  const json keep = Send("beginner.reward.php", "status=1");
  ASSERT_EQ(keep.value("result", 0), 1) << keep.dump();
  EXPECT_EQ(keep["user_data"]["invenList"].size(), 3u);
  // The heroes are kept once: the draw is over for the account.
  Refused(Send("beginner.reward.php", "status=0"), "SERVERERROR_EVENT_TIMEOUT");
  Refused(Send("beginner.set.status.php"), "SERVERERROR_EVENT_TIMEOUT");
}

// A player past the beginner period (the lobby sample 1101) sees the sets but draws none.
TEST_F(EventBoxCommands, TheBeginnerDrawIsRefusedPastTheBeginnerPeriod) {
  const std::string lobby = LoopbackClient::Account(1101, "sandbox-token-1101");
  EXPECT_EQ(client_->World("beginner.main.php", lobby.substr(1))["beginner_reward"].size(), 5u);
  Refused(client_->World("beginner.set.status.php", lobby.substr(1)), "SERVERERROR_EVENT_TIMEOUT");
}

constexpr std::int64_t kWeek = 604800;  // the beginner draw sample's period

// A new player's beginner period starts at its sign-up and lasts the sample's week: its token
// login tells the seconds left (the client counts them down) and the draw is open; a week on, on
// the same world, the login tells 0 and the draw is refused.
TEST(BeginnerPeriod, ANewAccountsPeriodRunsAWeekFromItsSignUp) {
  const std::filesystem::path store = testsupport::TestTempPath("beginner-period");
  const auto play = [&](std::int64_t offset, const std::function<void(LoopbackClient&, const std::string&)>& then) {
    sandbox::ServerOptions options;
    options.storeDir = store;
    options.clockOffsetSeconds = offset;
    sandbox::Server server(options);
    ASSERT_GT(server.Start(0), 0) << server.error();
    LoopbackClient client(server.BaseAddress());
    const auto [no, token] = client.SignIn("beginner-device");
    ASSERT_NE(no, 0);
    then(client, LoopbackClient::Account(no, token));
    server.Stop();
  };
  play(0, [](LoopbackClient& client, const std::string& account) {
    ASSERT_EQ(client.World("profile.join.php", "nickname=Newcomer" + account)["result"], 1);
    const json data = client.World("profile.pocket.php", account.substr(1))["user_data"];
    EXPECT_EQ(data["BEGINNER_STATUS"], 1);
    EXPECT_GE(data["BEGINNER_TIME"].get<std::int64_t>(), kWeek - 5) << data["BEGINNER_TIME"];
    EXPECT_LE(data["BEGINNER_TIME"].get<std::int64_t>(), kWeek);
    EXPECT_EQ(client.World("beginner.set.status.php", account.substr(1))["result"], 1);
  });
  play(kWeek + 60, [](LoopbackClient& client, const std::string& account) {
    const json data = client.World("profile.pocket.php", account.substr(1))["user_data"];
    EXPECT_EQ(data["BEGINNER_TIME"], 0);
    const json draw = client.World("beginner.set.status.php", account.substr(1));
    EXPECT_EQ(draw["result"], 2) << draw.dump();
    EXPECT_EQ(draw["reason"], "SERVERERROR_EVENT_TIMEOUT");
  });
  std::filesystem::remove_all(store);
}

}  // namespace
