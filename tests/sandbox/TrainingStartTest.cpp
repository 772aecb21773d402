// "training.set.room.php" on the training sample account: the sandbox prices and charges each
// run from its own tables whatever "coins=" says, starts it on its clock, and refuses a run its
// rules do not allow with a reason, taking nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

// Each test gets its own server, a client for it and a first reading of the training rooms. The
// tests measure what a run cost as the difference from that reading, so they don't depend on the
// account's absolute amounts.
class TrainingStart : public ::testing::Test {
 protected:
  void SetUp() override { Serve(sandbox::ServerOptions{}); }
  // May be called again in a test to swap in a server with other options; client and baseline are
  // then replaced too, since both belong to the earlier server. The address is read only after
  // Start has succeeded. The ASSERT macros need a void function and leave only this one; when
  // SetUp made the call, gtest then skips the test body.
  void Serve(const sandbox::ServerOptions& options) {
    server_ = std::make_unique<sandbox::Server>(options);
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
    rooms_ = Run("training.get.rooms.php");
    ASSERT_EQ(rooms_["result"], 1) << rooms_.dump();
  }
  // The account's parameters go after the query, so a test names only what its command needs.
  json Run(const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(1102, "sandbox-token-1102"));
  }
  // The result points into the answer passed in, so that answer must be a named value that
  // outlives it. Null means the list has no such room.
  static const json* RoomOf(const json& answer, int id) {
    for (const json& r : answer["user_data"]["trainingList"])
      if (r["ROOM_NO"] == id) return &r;
    return nullptr;
  }
  // An item missing from the list counts as 0, so a stock used up and one never held read the
  // same.
  static std::int64_t Item(const json& answer, const std::string& key) {
    for (const json& e : answer["user_data"]["itemList"])
      if (e["ITEM_ID"] == key) return e["ITEM_CNT"].get<std::int64_t>();
    return 0;
  }
  static std::int64_t Coins(const json& answer) { return answer["user_data"]["COINS"].get<std::int64_t>(); }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
  json rooms_;
};

TEST_F(TrainingStart, AnAlteredCoinsPieceIsChargedTheSandboxsOwnRowPrice) {
  // 416 is fully fused, so "enchant" evolves it: row 46LE, 20,000 coins, 14,400 s, items 1 x5,
  // 52 x2 and, for a beast-kin hero, 60 for item 7 and again beside 52, and 50 own pieces.
  const json a = Run("training.set.room.php", "coins=1&inven_id=11007&room_no=4&training_type=enchant&prism_cnt=0");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Coins(a), Coins(rooms_) - 20000);
  EXPECT_EQ(Item(a, "P1"), Item(rooms_, "P1") - 5);
  EXPECT_EQ(Item(a, "P52"), Item(rooms_, "P52") - 2);
  EXPECT_EQ(Item(a, "P60"), Item(rooms_, "P60") - 7);
  EXPECT_EQ(Item(a, "J416"), Item(rooms_, "J416") - 50);
  const json& room = *RoomOf(a, 4);
  EXPECT_EQ(room["TRAINING_STATUS"], 1);
  // The room records what the run turned out to be, not the "enchant" that was asked for.
  EXPECT_EQ(room["TRAINING_TYPE"], "evolution");
  EXPECT_EQ(room["INVEN_ID"], 11007);
  // Only the span is compared, because the start itself depends on the server's clock.
  EXPECT_EQ(room["TRAINING_ETIME"].get<std::int64_t>() - room["TRAINING_STIME"].get<std::int64_t>(), 14400);
}

TEST_F(TrainingStart, APrismRunTakesItsCountAndIsCollectedWithIt) {
  const json a = Run("training.set.room.php", "room_no=4&training_type=prism&inven_id=11009&prism_cnt=2&coins=0");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Coins(a), Coins(rooms_) - 2000);  // "TRAINING_PRIZM" is C1000 a prism
  EXPECT_EQ(Item(a, "P47"), Item(rooms_, "P47") - 2);
  const json& room = *RoomOf(a, 4);
  // The count is kept in the type's name, which is how the collecting call below can do without a
  // prism_cnt.
  EXPECT_EQ(room["TRAINING_TYPE"], "prism_2");
  // An hour a prism: 2 x 3600 = 7200.
  EXPECT_EQ(room["TRAINING_ETIME"].get<std::int64_t>() - room["TRAINING_STIME"].get<std::int64_t>(), 7200);
  // One second past the end, so the run is over without any real waiting.
  server_->AdvanceClock(7201);
  const json b = Run("training.success.prism.php", "room_no=4");
  ASSERT_EQ(b["result"], 1) << b.dump();
  for (const json& h : b["user_data"]["invenList"]) {
    if (h["INVEN_ID"] == 11009) {
      EXPECT_EQ(h["SKIN"], 2);
    }
  }
}

TEST_F(TrainingStart, RefusedStartsGiveTheirReasonAndTakeNothing) {
  struct Case {
    const char* query;
    const char* reason;
  };
  // The cases run in turn on one account with no reset between them. Room 4 must stay free
  // throughout: a start let through by mistake would occupy it and change the answers of later
  // cases.
  const Case cases[] = {
      {"room_no=1&training_type=exp_1&inven_id=11009", "SERVERERROR_TRAINING_BUSY"},
      {"room_no=4&training_type=exp_1&inven_id=11005", "SERVERERROR_TRAINING_HERO"},      // rented
      {"room_no=4&training_type=exp_1&inven_id=99999", "SERVERERROR_TRAINING_HERO"},      // not owned
      {"room_no=4&training_type=exp_1&inven_id=11001", "TRAINING_ALREADY_ERROR"},         // in room 1
      {"room_no=4&training_type=exp_1&inven_id=11008", "SPECIAL_HERO_USE_ERROR"},         // element Z
      {"room_no=4&training_type=exp_1&inven_id=11004", "TRAINING_ROOM_LV_ERROR"},         // rarity 6, level 3
      {"room_no=4&training_type=max_level&inven_id=11009", "TRAINING_ROOM_LV_ERROR"},     // special kind
      {"room_no=4&training_type=enchant&inven_id=11009", "SERVERERROR_NOT_ENOUGH_ITEM"},  // no item 16
      {"room_no=4&training_type=limit_break&inven_id=11009", "TRAINING_ROOM_LV_ERROR"},
      {"room_no=4&training_type=prism&inven_id=11009&prism_cnt=0", "TRAINING_PRIZM_ITEM_ERROR"},
      {"room_no=4&training_type=prism&inven_id=11009&prism_cnt=31", "SERVERERROR_NOT_ENOUGH_ITEM"},
      {"room_no=4&training_type=teleport&inven_id=11009", "SERVERERROR_PARAMS"},
      {"room_no=4&training_type=exp_1&inven_id=x", "SERVERERROR_PARAMS"},
  };
  for (const Case& c : cases) {
    const json a = Run("training.set.room.php", c.query);
    // Unusable parameters answer 0, a rule's refusal 2. The std::string makes this a comparison of
    // text; two char pointers would compare addresses.
    EXPECT_EQ(a["result"], c.reason == std::string("SERVERERROR_PARAMS") ? 0 : 2) << c.query;
    EXPECT_EQ(a.value("reason", std::string()), c.reason) << c.query << " " << a.dump();
  }
  // Read afresh after the last case, so one comparison with the baseline covers every refusal.
  const json after = Run("training.get.rooms.php");
  EXPECT_EQ(Coins(after), Coins(rooms_));
  EXPECT_EQ(Item(after, "P47"), Item(rooms_, "P47"));
  EXPECT_EQ((*RoomOf(after, 4))["TRAINING_STATUS"], 0);
}

TEST_F(TrainingStart, TheExpTutorialCodeIsFreeOncePerAccount) {
  const std::string start = "room_no=4&training_type=exp_1&tutorial_code=T1&inven_id=11009&coins=1500&gems=0";
  const json a = Run("training.set.room.php", start);
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Coins(a), Coins(rooms_));
  EXPECT_EQ((*RoomOf(a, 4))["TRAINING_TYPE"], "exp_1");
  // Cancelling frees room 4, so the next refusal is due to the used code and not to a busy room.
  // It also shows that a cancelled run doesn't give the code back.
  ASSERT_EQ(Run("training.modify.room.php", "room_no=4&modify_type=cancel")["result"], 1);
  const json b = Run("training.set.room.php", start);
  EXPECT_EQ(b.value("reason", std::string()), "SERVERERROR_TUTORIAL_USED") << b.dump();
  // Without the code the tier pays its row: "TRAINING_EXP_3_1" in the level-3 room.
  const json c = Run("training.set.room.php", "room_no=4&training_type=exp_1&inven_id=11009&coins=0&prism_cnt=0");
  ASSERT_EQ(c["result"], 1) << c.dump();
  // The first reading still serves as baseline, since the free run and its cancelling left the
  // coins alone.
  EXPECT_EQ(Coins(c), Coins(rooms_) - 1500);
  EXPECT_EQ((*RoomOf(c, 4))["TRAINING_ETIME"].get<std::int64_t>() -
                (*RoomOf(c, 4))["TRAINING_STIME"].get<std::int64_t>(),
            3600);
}

// The prism cap is the game setting "MAX_PRIZM" the client reads too: with it lowered to 3 in
// the data, a run past it is refused with its reason and one up to it is collected to it.
TEST_F(TrainingStart, ThePrismCapIsTheGameSetting) {
  sandbox::ServerOptions options;
  options.dataDir = sandbox_test::SampleDataWith("tessar-prism-cap", 1102, {});
  const auto settings = options.dataDir / "tables" / "ZLInfoData.tsv";
  std::string text;
  {
    // The inner block closes the input before the same file is opened for writing, which empties
    // it.
    std::ifstream in(settings);
    // The tab in the prefix limits the match to this exact key; a longer key that starts the same
    // is copied unchanged.
    for (std::string line; std::getline(in, line);)
      text += (line.rfind("MAX_PRIZM\t", 0) == 0 ? "MAX_PRIZM\t3" : line) + "\n";
  }
  // The temporary stream is flushed and closed at the end of this statement, so the table is
  // complete before the new server starts on it.
  std::ofstream(settings) << text;
  Serve(options);
  const json refused = Run("training.set.room.php", "room_no=4&training_type=prism&inven_id=11009&prism_cnt=4&coins=0");
  EXPECT_EQ(refused["result"], 2) << refused.dump();
  EXPECT_EQ(refused.value("reason", std::string()), "TRAINING_PRIZM_MAX_ERROR");
  // The cap itself is allowed: 4 was refused, 3 starts.
  const json a = Run("training.set.room.php", "room_no=4&training_type=prism&inven_id=11009&prism_cnt=3&coins=0");
  ASSERT_EQ(a["result"], 1) << a.dump();
  // Three prisms take 3 x 3600 = 10800 s; one more second puts the clock past the end.
  server_->AdvanceClock(3 * 3600 + 1);
  const json b = Run("training.success.prism.php", "room_no=4");
  ASSERT_EQ(b["result"], 1) << b.dump();
  for (const json& h : b["user_data"]["invenList"]) {
    if (h["INVEN_ID"] == 11009) {
      EXPECT_EQ(h["SKIN"], 3);
    }
  }
}

}  // namespace
