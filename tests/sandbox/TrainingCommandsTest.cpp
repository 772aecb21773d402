// The training commands on the sandbox clock: the sample rooms are laid on the clock at the
// first look, a room is bought at the sandbox's own price whatever the client says, and only
// a finished run can be collected, once.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class TrainingCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  static const json* RoomOf(const json& answer, int id) {
    for (const json& r : answer["user_data"]["trainingList"])
      if (r["ROOM_NO"] == id) return &r;
    return nullptr;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(TrainingCommands, TheSampleRoomsAreLaidOnTheClockOnce) {
  const std::int64_t now = server_->Now();
  const json a = Run("training.get.rooms.php");
  ASSERT_EQ(a["result"], 1) << a.dump();
  ASSERT_EQ(a["user_data"]["trainingList"].size(), 4u);
  EXPECT_EQ(a["user_data"]["trainingList"].back()["ROOM_NO"], 100);
  const json& room1 = *RoomOf(a, 1);
  EXPECT_EQ(room1["TRAINING_ETIME"].get<std::int64_t>() - room1["TRAINING_STIME"].get<std::int64_t>(), 3600);
  EXPECT_NEAR(static_cast<double>(room1["TRAINING_STIME"].get<std::int64_t>()), static_cast<double>(now - 1800), 2.0);
  EXPECT_EQ(a["user_data"]["trainingBooster"]["BOOSTER_TYPE"], 3);
  server_->AdvanceClock(100);
  const json b = Run("training.get.rooms.php");
  EXPECT_EQ((*RoomOf(b, 1))["TRAINING_STIME"], room1["TRAINING_STIME"]);
}

// The special room takes no upgrade, so it stands at the top level whatever its seed says
// (this sample seeds it at level 1): a hero of any rarity fits its kinds.
TEST_F(TrainingCommands, TheSpecialRoomStandsAtTheTopLevel) {
  const json a = Run("training.get.rooms.php");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ((*RoomOf(a, 1))["ROOM_LV"], 2);  // a numbered room keeps its seed's level
  ASSERT_NE(RoomOf(a, 100), nullptr);
  EXPECT_EQ((*RoomOf(a, 100))["ROOM_LV"], 5);
  // Its level is not raised any further.
  const json up = Run("training.upgrade.room.php", "room_no=100");
  EXPECT_EQ(up["result"], 2) << up.dump();
}

TEST_F(TrainingCommands, ARoomIsBoughtAtTheSandboxsPriceWhateverTheClientSends) {
  const std::int64_t gems = Run("training.get.rooms.php")["user_data"]["GEMS"].get<std::int64_t>();
  const json a = Run("training.buy.room.php", "gems=0");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["GEMS"], gems - 300);  // room 4
  const json& list = a["user_data"]["trainingList"];
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[3]["ROOM_NO"], 4);
  EXPECT_EQ(list[3]["ROOM_LV"], 1);
  EXPECT_EQ(list[4]["ROOM_NO"], 100);
  // 500 gems left: room 5 (400) can be bought, room 6 (500) then cannot.
  EXPECT_EQ(Run("training.buy.room.php", "gems=0")["result"], 1);
  const json c = Run("training.buy.room.php", "gems=99999");
  EXPECT_EQ(c["result"], 2);
  EXPECT_EQ(Run("training.get.rooms.php")["user_data"]["trainingList"].size(), 6u);
}

TEST_F(TrainingCommands, OnlyAFinishedRunIsCollectedAndOnlyOnce) {
  Run("training.get.rooms.php");
  // Room 1 has 1,800 s left; room 3 finished before the first look.
  EXPECT_EQ(Run("training.success.exp.php", "room_no=1")["result"], 2);
  const json a = Run("training.success.skill.php", "room_no=3");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_GE(a["trainingBonus"].get<int>(), 0);
  EXPECT_LE(a["trainingBonus"].get<int>(), 2);
  EXPECT_EQ((*RoomOf(a, 3))["TRAINING_STATUS"], 0);
  EXPECT_EQ(Run("training.success.skill.php", "room_no=3")["result"], 2);
  EXPECT_EQ(Run("training.success.exp.php", "room_no=77")["result"], 2);
  EXPECT_EQ(Run("training.success.exp.php", "room_no=x")["result"], 0);
  // The x3 booster takes 1,800 s of the run in 600 s.
  server_->AdvanceClock(601);
  EXPECT_EQ(Run("training.success.exp.php", "room_no=1")["result"], 1);
}

}  // namespace

namespace {

TEST_F(TrainingCommands, UpgradesAreChargedByTheSandboxsRowAndStopAtLevelFive) {
  const std::int64_t coins = Run("training.get.rooms.php")["user_data"]["COINS"].get<std::int64_t>();
  const json a = Run("training.upgrade.room.php", "room_no=2&coins=0&gems=0");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["COINS"], coins - 10000);
  const json& room = *RoomOf(a, 2);
  EXPECT_EQ(room["TRAINING_STATUS"], 1);
  EXPECT_EQ(room["TRAINING_TYPE"], "upgrade");
  // Room 3 is at level 6: no upgrade above level 5; the busy room 1 cannot be upgraded.
  EXPECT_EQ(Run("training.upgrade.room.php", "room_no=3&coins=1&gems=0")["reason"], "TRAINING_LV_ERROR");
  EXPECT_EQ(Run("training.upgrade.room.php", "room_no=1&coins=1&gems=0")["result"], 2);
}

TEST_F(TrainingCommands, AFinishIsPricedOnTheSandboxsClockAndAPromotionOnlyInTheLastHourOnce) {
  Run("training.get.rooms.php");
  // Room 1 with tickets at 1,800 s left of 3,600: 3 gems, one ticket; the client's "ticket="
  // only chooses the way to pay.
  const json t = Run("training.modify.room.php", "room_no=1&modify_type=success&gems=0&ticket=99&is_promotion=0");
  ASSERT_EQ(t["result"], 1) << t.dump();
  EXPECT_EQ(t["user_data"]["itemList"][0]["ITEM_CNT"], 4);
  EXPECT_EQ(Run("training.success.exp.php", "room_no=1")["result"], 1);
  // Room 100: 6,600 s left at the first look, the x3 booster running.
  const char* promo = "room_no=100&modify_type=success&gems=0&ticket=0&is_promotion=1";
  EXPECT_EQ(Run("training.modify.room.php", promo)["result"], 2);
  // The clock is the system's moved by an offset: the margins leave room for the real seconds
  // a slow run takes between the requests.
  server_->AdvanceClock(990);  // 6,600 - 3 x 990 = 3,630 left
  EXPECT_EQ(Run("training.modify.room.php", promo)["result"], 2);
  server_->AdvanceClock(10);  // 3,600 left (or less, as real time runs on)
  ASSERT_EQ(Run("training.modify.room.php", promo)["result"], 1);
  // A second promotion of the same run (a double tap) is refused with its reason.
  const json again = Run("training.modify.room.php", promo);
  EXPECT_EQ(again["result"], 2) << again.dump();
  EXPECT_EQ(again.value("reason", ""), "SERVERERROR_TRAINING_PROMOTION");
  EXPECT_EQ(Run("training.success.fusion.php", "room_no=100")["result"], 1);
  // A cancel frees the room.
  Run("training.upgrade.room.php", "room_no=2&coins=0&gems=0");
  const json c = Run("training.modify.room.php", "room_no=2&modify_type=cancel&gems=0&ticket=0&is_promotion=0");
  EXPECT_EQ((*RoomOf(c, 2))["TRAINING_STATUS"], 0);
}

}  // namespace

namespace {

const json* HeroOf(const json& answer, int id) {
  for (const json& h : answer["user_data"]["invenList"])
    if (h["INVEN_ID"] == id) return &h;
  return nullptr;
}

TEST_F(TrainingCommands, ACollectAppliesTheRunToItsHeroAndOnlyThroughItsKindsCommand) {
  Run("training.get.rooms.php");
  // Room 3 runs skill training: the exp command cannot collect it.
  EXPECT_EQ(Run("training.success.exp.php", "room_no=3")["reason"], "SERVERERROR_TRAINING_KIND");
  const json s = Run("training.success.skill.php", "room_no=3");
  ASSERT_EQ(s["result"], 1) << s.dump();
  const int bonus = s["trainingBonus"].get<int>();
  EXPECT_EQ((*HeroOf(s, 11002))["ACTIVE_SKILL"], 2 + bonus);
  // Room 1: exp_1 in a level-2 room gives 660, with half again for a great run and double
  // for a perfect one.
  server_->AdvanceClock(601);
  const json e = Run("training.success.exp.php", "room_no=1");
  ASSERT_EQ(e["result"], 1) << e.dump();
  EXPECT_EQ((*HeroOf(e, 11001))["EXP"], 660 * (2 + e["trainingBonus"].get<int>()) / 2);
  // Room 100 fuses: one more red star, and no bonus for the kind.
  server_->AdvanceClock(2200);
  const json f = Run("training.success.fusion.php", "room_no=100");
  ASSERT_EQ(f["result"], 1) << f.dump();
  EXPECT_EQ(f["trainingBonus"], 0);
  EXPECT_EQ((*HeroOf(f, 11003))["FUSION_COUNT"], 2);
}

}  // namespace

namespace {

TEST_F(TrainingCommands, ATutorialCodeMakesItsStepFreeOncePerAccount) {
  const std::int64_t coins = Run("training.get.rooms.php")["user_data"]["COINS"].get<std::int64_t>();
  const json a = Run("training.upgrade.room.php", "room_no=2&coins=10000&gems=0&tutorial_code=T2");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["COINS"], coins);
  const json t = Run("training.modify.room.php",
                     "room_no=2&modify_type=success&gems=0&ticket=1&tutorial_code=T3&is_promotion=0");
  ASSERT_EQ(t["result"], 1) << t.dump();
  EXPECT_EQ(t["user_data"]["itemList"][0]["ITEM_CNT"], 5);  // no ticket taken
  ASSERT_EQ(Run("training.success.upgrade.php", "room_no=2")["result"], 1);
  EXPECT_EQ(Run("training.upgrade.room.php", "room_no=2&coins=0&gems=0&tutorial_code=T2")["reason"],
            "SERVERERROR_TUTORIAL_USED");
  EXPECT_EQ(Run("training.upgrade.room.php", "room_no=2&coins=0&gems=0&tutorial_code=X9")["result"], 0);
}

// Finished runs of the two kinds that read a table or a count: a max-level run raises its
// hero to the last row of the 15-row level table (its design row's level 70 is past it), and a
// prism room stored without a count is answered with count 0 and collected as 0 prisms.
TEST(TrainingTableRuns, AMaxLevelRunStopsAtTheTableAndABarePrismCountsZero) {
  const json seed = json::array({{{"ROOM_NO", 1},
                                  {"ROOM_LV", 6},
                                  {"TRAINING_STATUS", 1},
                                  {"TRAINING_TYPE", "max_exp"},
                                  {"INVEN_ID", 11001},
                                  {"STARTED_AGO", 4000},
                                  {"LENGTH", 1800}},
                                 {{"ROOM_NO", 2},
                                  {"ROOM_LV", 6},
                                  {"TRAINING_STATUS", 1},
                                  {"TRAINING_TYPE", "PRISM"},
                                  {"INVEN_ID", 11002},
                                  {"STARTED_AGO", 4000},
                                  {"LENGTH", 1800}}});
  sandbox::ServerOptions options;
  options.dataDir = sandbox_test::SampleDataWith("tessar-training-table-runs", 1101, {{"trainingSeed", seed}});
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  auto run = [&](const std::string& command, const std::string& query) {
    return client.World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  };
  auto hero = [](const json& answer, int id) -> json {
    for (const json& h : answer["user_data"]["invenList"])
      if (h["INVEN_ID"] == id) return h;
    return nullptr;
  };
  const json rooms = run("training.get.rooms.php", "");
  ASSERT_EQ(rooms["result"], 1) << rooms.dump();
  EXPECT_EQ(rooms["user_data"]["trainingList"][1]["TRAINING_TYPE"], "prism_0");
  const json maxed = run("training.success.max.level.php", "room_no=1");
  ASSERT_EQ(maxed["result"], 1) << maxed.dump();
  EXPECT_EQ(hero(maxed, 11001)["EXP"], 69300);  // the total of hero 429's top level (70) on the level table
  const json prism = run("training.success.prism.php", "room_no=2");
  ASSERT_EQ(prism["result"], 1) << prism.dump();
  EXPECT_EQ(hero(prism, 11002)["SKIN"], 1);
}

}  // namespace
