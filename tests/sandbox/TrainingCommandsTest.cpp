// The training commands on the sandbox clock: the sample rooms are laid on the clock at the
// first look, a room is bought at the sandbox's own price whatever the client says, and only
// a finished run can be collected, once.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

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
  EXPECT_EQ(c["result"], 0);
  EXPECT_EQ(Run("training.get.rooms.php")["user_data"]["trainingList"].size(), 6u);
}

TEST_F(TrainingCommands, OnlyAFinishedRunIsCollectedAndOnlyOnce) {
  Run("training.get.rooms.php");
  // Room 1 has 1,800 s left; room 3 finished before the first look.
  EXPECT_EQ(Run("training.success.exp.php", "room_no=1")["result"], 0);
  const json a = Run("training.success.skill.php", "room_no=3");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_GE(a["trainingBonus"].get<int>(), 0);
  EXPECT_LE(a["trainingBonus"].get<int>(), 2);
  EXPECT_EQ((*RoomOf(a, 3))["TRAINING_STATUS"], 0);
  EXPECT_EQ(Run("training.success.skill.php", "room_no=3")["result"], 0);
  EXPECT_EQ(Run("training.success.exp.php", "room_no=77")["result"], 0);
  EXPECT_EQ(Run("training.success.exp.php", "room_no=x")["result"], 0);
  // The x3 booster takes 1,800 s of the run in 600 s.
  server_->AdvanceClock(601);
  EXPECT_EQ(Run("training.success.exp.php", "room_no=1")["result"], 1);
}

}  // namespace
