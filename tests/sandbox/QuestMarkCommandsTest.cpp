// The quest save against the marks the client holds without a table row: account 2102 holds the
// level-up reward mark "L1" (1), which the client reads as a bare row and sends back as 0 with
// every save (the lecture's first step, for one). The save goes through and the mark is kept;
// a counted quest still may not fall.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class QuestMarkCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(2102, "sandbox-token-2102"));
  }
  json Save(const std::string& data) { return Send("profile.update.quest.php", "quest_complete=&quest_data=" + data); }
  // The stored progress of a quest; -100 when the account does not hold it.
  int Held(const std::string& id) {
    const json stored = Send("profile.pocket.php").value("user_data", json::object());
    for (const json& q : stored.value("questList", json::array()))
      if (q.value("QUEST_ID", "") == id) return q.value("QUEST_DATA", 0);
    return -100;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(QuestMarkCommands, ASaveThatSendsAMarkBackAsZeroKeepsTheMark) {
  ASSERT_EQ(Held("L1"), 1);
  const json a = Save("L1_0,M2_0,S11_1");
  EXPECT_EQ(a.value("result", -1), 1) << a.dump();
  EXPECT_EQ(Held("L1"), 1);
  EXPECT_EQ(Held("S11"), 1);
  // The answer's list, which the client applies, holds the mark as stored too.
  bool sawMark = false;
  for (const json& q : a["user_data"]["questList"])
    if (q.value("QUEST_ID", "") == "L1") sawMark = q.value("QUEST_DATA", 0) == 1;
  EXPECT_TRUE(sawMark) << a.dump();
  // A counted quest still never falls.
  EXPECT_EQ(Save("L1_0,M2_0,S11_0").value("result", -1), 2);
  EXPECT_EQ(Held("S11"), 1);
}

// A completed sub quest pays its table reward whatever its kind: "S8" gives two of item 13, not
// only the coin and gem rewards.
TEST_F(QuestMarkCommands, ACompletedQuestPaysAnItemReward) {
  const auto items = [](const json& data) {
    for (const json& e : data.value("itemList", json::array()))
      if (e.value("ITEM_ID", "") == "P13") return e.value("ITEM_CNT", std::int64_t{0});
    return std::int64_t{0};
  };
  const std::int64_t before = items(Send("profile.pocket.php").value("user_data", json::object()));
  ASSERT_EQ(Save("L1_0,M2_0,S8_1").value("result", -1), 1);
  const json paid = Send("profile.update.quest.php", "quest_complete=S8&quest_data=L1_0,M2_0,S8_1");
  ASSERT_EQ(paid.value("result", -1), 1) << paid.dump();
  EXPECT_EQ(items(Send("profile.pocket.php").value("user_data", json::object())), before + 2);
}

// The lecture's step "S19" pays its rare piece draw, 50 pieces of one hero, and answers them in
// "r_gacha_list", the list the lesson board's claim opens the piece result by.
TEST_F(QuestMarkCommands, ACompletedQuestsPieceDrawIsAnsweredAsShown) {
  ASSERT_EQ(Save("L1_0,M2_0,S19_1").value("result", -1), 1);
  const json paid = Send("profile.update.quest.php", "quest_complete=S19&quest_data=L1_0,M2_0,S20_-1");
  ASSERT_EQ(paid.value("result", -1), 1) << paid.dump();
  ASSERT_EQ(paid["r_gacha_list"].size(), 1u) << paid.dump();
  const std::string piece = paid["r_gacha_list"][0].value("key", "");
  EXPECT_EQ(paid["r_gacha_list"][0]["value"], 50);
  std::int64_t held = 0;
  for (const json& e : Send("profile.pocket.php")["user_data"].value("itemList", json::array()))
    if (e.value("ITEM_ID", "") == piece) held = e.value("ITEM_CNT", std::int64_t{0});
  EXPECT_GE(held, 50) << piece;
}

}  // namespace
