// The mentoring commands on the mentor samples: 2002 (level 80, mentor of 2004), 2003 (level
// 60, no relation) and 2004 (level 45, mentee of 2002). The relation moves only by the rules
// (a request below level 50, an accept by a mentor of level 80 or more, an end by a partner),
// a first reward pays once, a gift costs the sender's own stock, the mentor room takes only
// its partners' lines, and every refusal answers result 2 with its reason and changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "engine/crypto/Crypto.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class MentorCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    server_->AddCommand("test.set.level.php", [](sandbox::CommandContext& c) -> json {
      c.account.userData["LEVEL"] = std::stoll(c.Require("level"));
      return {{"result", 1}};
    });
    server_->AddCommand("test.set.item13.php", [](sandbox::CommandContext& c) -> json {
      for (json& e : c.account.userData["itemList"])
        if (e.value("ITEM_ID", "") == "P13") e["ITEM_CNT"] = std::stoll(c.Require("count"));
      return {{"result", 1}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(std::int64_t who, const std::string& command, const std::string& query = "") {
    return client_->World(command, query + LoopbackClient::Account(who, "sandbox-token-" + std::to_string(who)));
  }
  json Main(std::int64_t who) { return Send(who, "mentor.main.php"); }
  json Purse(std::int64_t who) {
    const json d = Send(who, "profile.pocket.php").value("user_data", json::object());
    return {{"GEMS", d.value("GEMS", json())},
            {"COINS", d.value("COINS", json())},
            {"itemList", d.value("itemList", json())}};
  }
  static void ExpectRefused(const json& answer, const char* reason) {
    EXPECT_EQ(answer.value("result", -1), sandbox::kRefusedResult) << answer.dump();
    EXPECT_EQ(answer.value("reason", ""), reason) << answer.dump();
  }
  json PostLine(const std::string& room, std::int64_t sender) {
    const std::string line = engine::crypto::Base64Encode("hello") + "#Name#" + std::to_string(sender) +
                             "#0#1_1_1_0#429#CHAT_MENTOR";
    return client_->Post("/chat/set.chatting.php", {{"world", "1"},
                                                    {"chat_type", "ch"},
                                                    {"ch_no", room},
                                                    {"guild_no", ""},
                                                    {"message", engine::crypto::Base64Encode(line)},
                                                    {"index", "0"}});
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(MentorCommands, TheMentorSeesTheMenteeTeamRewardsAndGifts) {
  const json m = Main(2002);
  ASSERT_EQ(m["result"], 1) << m.dump();
  EXPECT_EQ(m["mentor_type"], 1);
  ASSERT_TRUE(m.contains("mentor_data"));
  EXPECT_EQ(m["mentor_data"]["USER_ID"], 2004);
  EXPECT_EQ(m["mentor_data"]["LEVEL"], 45);
  EXPECT_EQ(m["mentor_data"]["minvenList"].size(), 4u);  // the mentee's current team
  // The mentee at 45 reached levels 10 to 40; level 10 was claimed before.
  ASSERT_EQ(m["mentor_rhistory"].size(), 4u);
  EXPECT_EQ(m["mentor_rhistory"][0]["STATUS"], 1);
  EXPECT_EQ(m["mentor_rhistory"][1]["STATUS"], 0);
  EXPECT_FALSE(m["mentor_rlist"].empty());
  EXPECT_FALSE(m["mentor_glist"].empty());
  // The mentee sees its mentor, and no history of its own.
  const json e = Main(2004);
  EXPECT_EQ(e["mentor_type"], 2);
  EXPECT_EQ(e["mentor_data"]["USER_ID"], 2002);
  EXPECT_TRUE(e["mentor_rhistory"].empty());
  // No relation: no partner.
  const json n = Main(2003);
  EXPECT_EQ(n["mentor_type"], 0);
  EXPECT_FALSE(n.contains("mentor_data"));
}

TEST_F(MentorCommands, AFirstRewardPaysOnceAndOnlyWhenDue) {
  const json before = Purse(2002);
  const json paid = Send(2002, "mentor.reward.php", "rno=20");
  ASSERT_EQ(paid["result"], 1) << paid.dump();
  EXPECT_EQ(paid["user_data"]["GEMS"], before["GEMS"].get<std::int64_t>() + 100);
  const json after = Purse(2002);
  ExpectRefused(Send(2002, "mentor.reward.php", "rno=20"), "SERVERERROR_MENTOR_REWARD_DONE");
  ExpectRefused(Send(2002, "mentor.reward.php", "rno=10"), "SERVERERROR_MENTOR_REWARD_DONE");
  ExpectRefused(Send(2002, "mentor.reward.php", "rno=50"), "SERVERERROR_MENTOR_REWARD_NONE");
  // A mentee has no first rewards to claim.
  ExpectRefused(Send(2004, "mentor.reward.php", "rno=30"), "SERVERERROR_MENTOR_REWARD_NONE");
  EXPECT_EQ(Purse(2002), after);
  EXPECT_EQ(Main(2002)["mentor_rhistory"][1]["STATUS"], 1);
}

TEST_F(MentorCommands, AGiftCostsTheSenderAndCountsTheDay) {
  const json sender = Purse(2002);
  const json partner = Purse(2004);
  const json sent = Send(2002, "mentor.send.gift.php", "gno=1");  // C1000
  ASSERT_EQ(sent["result"], 1) << sent.dump();
  EXPECT_EQ(Purse(2002)["COINS"], sender["COINS"].get<std::int64_t>() - 1000);
  EXPECT_EQ(Purse(2004)["COINS"], partner["COINS"].get<std::int64_t>() + 1000);
  EXPECT_EQ(Main(2002)["gift_cnt"], 2);
  // P13_2: two of the sender's item 13 go to the partner.
  ASSERT_EQ(Send(2002, "mentor.send.gift.php", "gno=7")["result"], 1);
  ASSERT_EQ(Send(2002, "mentor.send.gift.php", "gno=2")["result"], 1);
  EXPECT_EQ(Main(2002)["gift_cnt"], 0);
  const json spent = Purse(2002);
  ExpectRefused(Send(2002, "mentor.send.gift.php", "gno=1"), "SERVERERROR_MENTOR_GIFT_COUNT");
  ExpectRefused(Send(2002, "mentor.send.gift.php", "gno=99"), "SERVERERROR_MENTOR_GIFT_NONE");
  EXPECT_EQ(Purse(2002), spent);
  // Beyond the stock: the mentee holds one of item 13, the gift costs two.
  ASSERT_EQ(Send(2004, "test.set.item13.php", "count=1")["result"], 1);
  const json low = Purse(2004);
  ExpectRefused(Send(2004, "mentor.send.gift.php", "gno=7"), "MENTOR_GIFT_NOT_ENOUGH");
  EXPECT_EQ(Purse(2004), low);
  EXPECT_EQ(Main(2004)["gift_cnt"], 3);
  // No partner, no gift.
  ExpectRefused(Send(2003, "mentor.send.gift.php", "gno=1"), "SERVERERROR_MENTOR_CANCEL_TYPE ");
}

TEST_F(MentorCommands, TheRelationMovesOnlyByItsRules) {
  // A request at level 60 and an accept by a level-60 player are refused.
  ExpectRefused(Send(2003, "mentor.set.apply.php"), "SERVERERROR_MENTEE_LEVEL");
  ExpectRefused(Send(2003, "mentor.set.status.php", "mtype=0&mid=2004"), "SERVERERROR_MENTOR_LEVEL");
  ExpectRefused(Send(2003, "mentor.get.apply.php", "mname="), "SERVERERROR_MENTOR_LEVEL");
  // Only a partner ends a relation; the other side's end reloads with the cancel reason.
  ExpectRefused(Send(2003, "mentor.set.status.php", "mtype=1&mid=2004"), "SERVERERROR_MENTOR_CANCEL_TYPE ");
  EXPECT_EQ(Main(2004)["mentor_type"], 2);
  ASSERT_EQ(Send(2004, "mentor.set.status.php", "mtype=1&mid=2002")["result"], 1);
  EXPECT_EQ(Main(2002)["mentor_type"], 0);
  EXPECT_EQ(Main(2004)["mentor_type"], 0);
  ExpectRefused(Send(2002, "mentor.set.status.php", "mtype=1&mid=2004"), "SERVERERROR_MENTOR_CANCEL_TYPE ");
  // 2004 asks again and waits; it is listed, by name or not.
  ASSERT_EQ(Send(2004, "mentor.set.apply.php")["result"], 1);
  EXPECT_EQ(Main(2004)["mentor_type"], 3);
  ExpectRefused(Send(2004, "mentor.set.apply.php"), "SERVERERROR_MENTOR_ALREADY");
  const json all = Send(2002, "mentor.get.apply.php", "mname=");
  ASSERT_EQ(all["mentee_list"].size(), 1u) << all.dump();
  EXPECT_EQ(all["mentee_list"][0]["USER_ID"], 2004);
  EXPECT_TRUE(Send(2002, "mentor.get.apply.php",
                   "mname=" + engine::crypto::EscapeCommandValue(engine::crypto::Base64Encode("Nobody")))["mentee_list"]
                  .empty());
  // A mentor below 80 cannot accept; at 80 the accept makes the pair.
  ASSERT_EQ(Send(2002, "test.set.level.php", "level=79")["result"], 1);
  ExpectRefused(Send(2002, "mentor.set.status.php", "mtype=0&mid=2004"), "SERVERERROR_MENTOR_LEVEL");
  EXPECT_EQ(Main(2004)["mentor_type"], 3);
  ASSERT_EQ(Send(2002, "test.set.level.php", "level=80")["result"], 1);
  ExpectRefused(Send(2002, "mentor.set.status.php", "mtype=0&mid=2003"), "SERVERERROR_MENTEE_NOT_WAITING");
  ASSERT_EQ(Send(2002, "mentor.set.status.php", "mtype=0&mid=2004")["result"], 1);
  EXPECT_EQ(Main(2002)["mentor_type"], 1);
  EXPECT_EQ(Main(2004)["mentor_data"]["USER_ID"], 2002);
}

TEST_F(MentorCommands, TheMentorRoomTakesOnlyItsPartnersLines) {
  // 2002 and 2004 share room "20042002".
  EXPECT_EQ(PostLine("20042002", 2004).value("result", 0), 1);
  EXPECT_EQ(PostLine("20042002", 2002).value("result", 0), 1);
  const json other = PostLine("20042002", 2003);
  EXPECT_EQ(other.value("result", 0), sandbox::kRefusedResult) << other.dump();
  EXPECT_EQ(other.value("reason", ""), "CHAT_NOT_MENTOR_PARTNER");
  // A world channel takes anyone's line.
  EXPECT_EQ(PostLine("1000", 2003).value("result", 0), 1);
}

}  // namespace
