// The benefits board's, the level-up event's and the watch-ad board's commands on the board
// account 2102: the board's banners by group, the level-up rows claimed only in order and at the
// account's level, and video slots paid once a watched video; every refusal answers result 2
// with its reason and pays nothing.
#include <gtest/gtest.h>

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

class EventBoardCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    server_->AddCommand("test.set.level.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData["LEVEL"] = std::stoll(c.Require("level"));
      return {{"result", 1}};
    });
    server_->AddCommand("test.end.levelup.php", [](sandbox::CommandContext& c) -> json {
      for (json& e : c.account.userData["eventList"])
        if (e.value("OPTION_KEY", "") == "EVENT_QUEST") e["ETIME"] = 2020010200;
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(2102, "sandbox-token-2102"));
  }
  json Stored() { return Send("profile.pocket.php").value("user_data", json::object()); }
  static void ExpectRefused(const json& answer, const char* reason) {
    EXPECT_EQ(answer.value("result", -1), sandbox::kRefusedResult) << answer.dump();
    EXPECT_EQ(answer.value("reason", ""), reason) << answer.dump();
  }
  std::set<std::string> QuestIds() {
    std::set<std::string> out;
    const json stored = Stored();
    for (const json& q : stored["questList"]) out.insert(q.value("QUEST_ID", ""));
    return out;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(EventBoardCommands, TheBoardListsItsThreeGroupsWithMarksOpenEndsAndDates) {
  const json a = Send("epopup.main.php");
  ASSERT_EQ(a["result"], 1) << a.dump();
  const json& list = a["popuplist"];
  std::set<std::string> keys;
  bool open = false, dated = false, marked = false;
  for (const char* g : {"1", "2", "3"}) {
    ASSERT_TRUE(list[g].is_array()) << g;
    for (const json& b : list[g]) {
      keys.insert(b["ekey"].get<std::string>());
      const std::int64_t retime = b["retime"].get<std::int64_t>();
      open = open || retime == -1;
      dated = dated || retime > 2020010100;
      marked = marked || b["mark"] == 1;
    }
  }
  // Every key the client draws (24: kinds 17 and 20 have none) and one it does not know.
  EXPECT_EQ(keys.size(), 25u);
  EXPECT_TRUE(keys.count("GOLDEN") && keys.count("SP_CHALLENGE") && keys.count("EVENT_CALENDER"));
  EXPECT_TRUE(open && dated && marked);
}

TEST_F(EventBoardCommands, LevelRowsAreClaimedInOrderAtTheAccountsLevelAndPaidOnce) {
  const json rows = Send("event.get.lquest.php");
  ASSERT_EQ(rows["result"], 1) << rows.dump();
  ASSERT_GE(rows["qevent_list"].size(), 3u);
  EXPECT_EQ(rows["qevent_list"][0]["rkey"], "L5");
  const std::int64_t gems = Stored()["GEMS"].get<std::int64_t>();

  // Not the first unclaimed row.
  ExpectRefused(Send("profile.event.quest.php", "quest_data=L10"), "FESTIVAL_EVENT_NOT_TARGET");
  const json first = Send("profile.event.quest.php", "quest_data=L5");
  ASSERT_EQ(first["result"], 1) << first.dump();
  EXPECT_EQ(first["user_data"]["GEMS"], gems + 50);
  EXPECT_TRUE(QuestIds().count("L5"));
  // A second claim of the same row.
  ExpectRefused(Send("profile.event.quest.php", "quest_data=L5"), "FESTIVAL_EVENT_NOT_TARGET");
  // The next row is above the level (10 is reached, 15 is not).
  ASSERT_EQ(Send("profile.event.quest.php", "quest_data=L10")["result"], 1);
  ExpectRefused(Send("profile.event.quest.php", "quest_data=L15"), "FESTIVAL_EVENT_LEVEL_LOW");
  Send("test.set.level.php", "level=15");
  const json coins = Send("profile.event.quest.php", "quest_data=L15");
  ASSERT_EQ(coins["result"], 1) << coins.dump();
  EXPECT_TRUE(coins["user_data"].contains("COINS"));
  EXPECT_EQ(Stored()["GEMS"], gems + 50);
}

TEST_F(EventBoardCommands, NoLevelRowIsListedOrPaidOnceTheEventIsOver) {
  Send("test.end.levelup.php");
  ExpectRefused(Send("event.get.lquest.php"), "EVENT_END_ERROR");
  ExpectRefused(Send("profile.event.quest.php", "quest_data=L5"), "EVENT_END_ERROR");
  EXPECT_FALSE(QuestIds().count("L5"));
}

TEST_F(EventBoardCommands, EachWatchedVideoDealsSlotsThatPayOncePick) {
  EXPECT_EQ(Send("promotion.get.info.php")["p_current_cnt"], 3);
  // A pick without a watched video.
  ExpectRefused(Send("promotion.set.reward.php", "slot=1"), "ALBA_NO_VIDEO_ERROR");
  const json deal = Send("promotion.reset.reward.php");
  ASSERT_EQ(deal["result"], 1) << deal.dump();
  ASSERT_EQ(deal["slot_data"].size(), 3u);
  EXPECT_EQ(deal["slot_data"][0], "C_0_0_0_500_0");
  EXPECT_EQ(Send("promotion.get.info.php")["p_current_cnt"], 2);
  // A slot that was not dealt, then the coin slot, then the same deal again.
  ExpectRefused(Send("promotion.set.reward.php", "slot=9"), "PROMOTION_UNKNOWN");
  const std::int64_t coins = Stored()["COINS"].get<std::int64_t>();
  const json paid = Send("promotion.set.reward.php", "slot=1");
  ASSERT_EQ(paid["result"], 1) << paid.dump();
  EXPECT_EQ(paid["user_data"]["COINS"], coins + 500);
  ExpectRefused(Send("promotion.set.reward.php", "slot=2"), "ALBA_NO_VIDEO_ERROR");
  EXPECT_EQ(Stored()["COINS"], coins + 500);
  // The last two videos, then none.
  ASSERT_EQ(Send("promotion.reset.reward.php")["result"], 1);
  ASSERT_EQ(Send("promotion.reset.reward.php")["result"], 1);
  EXPECT_EQ(Send("promotion.get.info.php")["p_current_cnt"], 0);
  ExpectRefused(Send("promotion.reset.reward.php"), "ALBA_COUNT_OVER_ERROR");
}

}  // namespace
