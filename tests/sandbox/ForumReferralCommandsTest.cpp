// The forum and referral commands against the mentoring sample 2002 (sample comments in the
// forum of hero 429, some of them its own; four referrals counted, the first step claimed) and
// the lobby sample 1101: pages, pins and likes counted once per player, deletion of one's own
// comments only, the write's length rule, grades averaged per player, and the referral ladder
// with its three entries.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

// Each test gets its own fixture object and so its own server, which is why the tests can expect
// exact totals: the likes, deletions and grades of one test do not reach the next.
class ForumReferralCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // The client needs the address of a started server. A fatal failure here also keeps the test
    // body from running, so client_ is not used while null.
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  // The token is built from the account number, so this works for sample accounts whose token
  // follows that pattern. The query goes first, without a trailing separator.
  json Run(long long account, const std::string& command, const std::string& query) {
    return client_->World(command,
                          query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  }
  // The index is a row offset, not a page number: 0, 10 and 20 give successive pages of ten. Type
  // "0" sorts newest first, "1" by likes.
  json List(long long account, int from, const char* type = "0") {
    return Run(account, "board.get.list.php",
               "forum_id=429&board_index=" + std::to_string(from) + "&list_type=" + type);
  }
  // Looks through the pins, then the page's own rows, and gives -1 when the comment is on neither,
  // so an absent comment is not taken for one with no likes. Both lists must be in the answer,
  // since a const json may not be indexed by a missing key.
  static int Likes(const json& page, int board) {
    for (const char* key : {"recommTop_list", "board_list"})
      for (const json& e : page[key])
        if (e["BOARD_NO"] == board) return e["RECOMM_COUNT"].get<int>();
    return -1;
  }

  // Declared before the client so that it is destroyed after it.
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(ForumReferralCommands, PagesPinTheMostLikedOnTheFirstPageOnly) {
  const json first = List(2002, 0);
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["board_total"], 25);
  EXPECT_EQ(first["recommTop_list"].size(), 3u);
  EXPECT_EQ(first["board_list"].size(), 10u);
  EXPECT_EQ(first["board_list"][0]["BOARD_NO"], 25);  // newest first
  // insert().second is false for a number already seen, so the three pages must hold 10 + 10 + 5 =
  // 25 different comments. A pinned comment therefore still appears in its normal place too.
  std::set<int> seen;
  for (int from : {0, 10, 20}) {
    const json page = List(2002, from);
    for (const json& e : page["board_list"]) EXPECT_TRUE(seen.insert(e["BOARD_NO"].get<int>()).second);
  }
  EXPECT_EQ(seen.size(), 25u);
  EXPECT_TRUE(List(2002, 10)["recommTop_list"].empty());
  const json liked = List(2002, 0, "1");
  EXPECT_GE(liked["board_list"][0]["RECOMM_COUNT"].get<int>(), liked["board_list"][9]["RECOMM_COUNT"].get<int>());
  EXPECT_EQ(List(2002, 0)["grade"], 3.5);  // nobody graded yet
}

TEST_F(ForumReferralCommands, ALikeAndAReportCountOncePerPlayer) {
  // Comment 25 is the newest, so the first page holds it whatever its likes. The later checks are
  // relative to this count.
  const int before = Likes(List(1101, 0), 25);
  ASSERT_EQ(Run(1101, "board.set.recommend.php", "forum_id=429&recomm_list=25|24&notify_list=23")["result"], 1);
  EXPECT_EQ(Likes(List(1101, 0), 25), before + 1);
  // The same batch again changes nothing: refused, the counts stay.
  const json again = Run(1101, "board.set.recommend.php", "forum_id=429&recomm_list=25|24&notify_list=23");
  EXPECT_EQ(again["result"], 2) << again.dump();
  EXPECT_FALSE(again.value("reason", "").empty());
  EXPECT_EQ(Likes(List(1101, 0), 25), before + 1);
  // Another player's like counts too; a withdrawal takes the player's own back.
  ASSERT_EQ(Run(2002, "board.set.recommend.php", "forum_id=429&recomm_list=25")["result"], 1);
  // One like from 1101 and one from 2002 make before + 2; the withdrawal below takes off just the
  // first.
  EXPECT_EQ(Likes(List(2002, 0), 25), before + 2);
  ASSERT_EQ(Run(1101, "board.set.recommend.php", "forum_id=429&cancel_list=25")["result"], 1);
  EXPECT_EQ(Likes(List(1101, 0), 25), before + 1);
  // This list holds the likes of the account that asks, so 2002's like must have outlived 1101's
  // withdrawal.
  const json mine = List(2002, 0);
  EXPECT_NE(std::find(mine["userRecomm_list"].begin(), mine["userRecomm_list"].end(), 25),
            mine["userRecomm_list"].end());
}

TEST_F(ForumReferralCommands, OnlyOnesOwnCommentIsDeleted) {
  // Board 2 is a sample comment of 2002.
  const json refused = Run(1101, "board.del.message.php", "board_no=2");
  EXPECT_EQ(refused["result"], 2);
  EXPECT_EQ(refused["reason"], "SERVERERROR_FORUM_NOT_MINE");
  EXPECT_EQ(List(1101, 0)["board_total"], 25);
  ASSERT_EQ(Run(2002, "board.del.message.php", "board_no=2")["result"], 1);
  // Read by the other account, so the deletion shows for everyone and not just for the comment's
  // owner.
  EXPECT_EQ(List(1101, 0)["board_total"], 24);
  EXPECT_EQ(Run(2002, "board.del.message.php", "board_no=2")["result"], 2);
}

TEST_F(ForumReferralCommands, AWrittenCommentHoldsOneToAHundredUnits) {
  const std::string hundred(100, 'a');
  // Two encoded spaces are refused although they are two units long, so blanks alone make no
  // message. The order matters: the last two posts are read back below as the newest rows.
  const struct {
    std::string message;
    int result;
  } cases[] = {{hundred, 1}, {hundred + "a", 2}, {"%20%20", 2}, {"An%20IDIOT%20tank", 1}, {"Nice%20hero%3D%26", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Run(1101, "board.set.message.php", "forum_id=429&message=" + c.message)["result"], c.result) << c.message;
  const json page = List(1101, 0);
  // 25 sample comments plus the three accepted posts; the two refused ones add nothing.
  EXPECT_EQ(page["board_total"], 28);
  EXPECT_EQ(page["board_list"][0]["MESSAGE"], "Nice hero=&");    // decoded as sent
  EXPECT_EQ(page["board_list"][1]["MESSAGE"], "An ***** tank");  // a banned word masked
  EXPECT_EQ(page["board_list"][0]["USER_ID"], 1101);
  // A post with no message field is refused as well.
  EXPECT_EQ(Run(1101, "board.set.message.php", "forum_id=429&board_index=0&list_type=0")["result"], 2);
}

TEST_F(ForumReferralCommands, GradesAreOnePerPlayerAndAveraged) {
  EXPECT_EQ(Run(1101, "grade.set.php", "heroes_no=429&point=6")["result"], 2);
  EXPECT_EQ(Run(1101, "grade.set.php", "heroes_no=429&point=0")["result"], 2);
  ASSERT_EQ(Run(1101, "grade.set.php", "heroes_no=429&point=2")["result"], 1);
  ASSERT_EQ(Run(1101, "grade.set.php", "heroes_no=429&point=4")["result"], 1);  // replaces the 2
  ASSERT_EQ(Run(2002, "grade.set.php", "heroes_no=429&point=5")["result"], 1);
  const json page = List(1101, 0);
  // (4 + 5) / 2 = 4.5. Were the replaced 2 still counted it would be 11 / 3, and the 3.5 shown for
  // an ungraded hero does not enter the average either.
  EXPECT_DOUBLE_EQ(page["grade"].get<double>(), 4.5);
  EXPECT_EQ(page["user_grade"][0]["G_POINT"], 4);
}

TEST_F(ForumReferralCommands, TheLadderPaysTheDueStepOnce) {
  const json state = Run(2002, "recommend.get.php", "");
  ASSERT_EQ(state["result"], 1) << state.dump();
  EXPECT_EQ(state["recommend"]["code"], 2002);
  EXPECT_EQ(state["recommend"]["tcnt"], 4);
  // The number is the referral count of the last step paid, not the next one due: the claim below
  // moves it from 1 to 3, which four referrals cover.
  EXPECT_EQ(state["recommend"]["rewardno"], 1);
  ASSERT_EQ(state["recommend"]["rewards"].size(), 5u);
  const json claim = Run(2002, "recommend.set.php", "");
  ASSERT_EQ(claim["result"], 1) << claim.dump();
  EXPECT_TRUE(claim["user_data"].contains("COINS"));
  EXPECT_EQ(Run(2002, "recommend.get.php", "")["recommend"]["rewardno"], 3);
  // Step 5 is not reached with four referrals.
  EXPECT_EQ(Run(2002, "recommend.set.php", "")["result"], 2);
}

TEST_F(ForumReferralCommands, ThreeEntriesNeverOnesOwnCode) {
  // Looking up a name uses up no entry: three writes still succeed after these lookups.
  EXPECT_EQ(Run(1101, "recommend.name.php", "code=2002")["name"], "Elder Rowan");
  EXPECT_EQ(Run(1101, "recommend.name.php", "code=1101")["reason"], "SERVERERROR_RECOMMEND_MYSELF");
  EXPECT_EQ(Run(1101, "recommend.name.php", "code=99999")["result"], 2);
  for (const char* code : {"2002", "1102", "1103"})
    ASSERT_EQ(Run(1101, "recommend.write.php", std::string("code=") + code)["result"], 1) << code;
  const json fourth = Run(1101, "recommend.write.php", "code=1104");
  EXPECT_EQ(fourth["result"], 2);
  EXPECT_EQ(fourth["reason"], "SERVERERROR_RECOMMEND_DAILY_END");
  // The refused fourth code is not counted.
  EXPECT_EQ(Run(1101, "recommend.get.php", "")["recommend"]["mcnt"], 3);
  // The owner of an entered code counts one more referral.
  EXPECT_EQ(Run(2002, "recommend.get.php", "")["recommend"]["tcnt"], 5);
}

}  // namespace
