// The gold box pays what its page shows, on the event sample account 2101: each box holds the
// next of the page's contents, paid at once and named as the box item with the list of what it
// drew; the stages and battles won during the event earn its points, and the accumulation
// rewards a total passes are paid once each, a piece draw answered in its list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "Server.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

std::string GoldBoxClear(int stage) {
  return "stage_id=" + std::to_string(stage) +
         "&star=3&kill_soldier_count=0&kill_hero_count=0&leader_skill=0&helper_user_id=&helper_type=&hero_log="
         "&blitz_count=0&inven_id=0&defense_team=";
}

class GoldBoxCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Sets the account's gold box total and held points.
    server_->AddCommand("test.goldbox.php", [](sandbox::CommandContext& c) -> json {
      json& p = c.account.userData["goldBox"];
      p["sum"] = sandbox::WholeNumber(c.Require("sum"), "sum");
      p["point"] = sandbox::WholeNumber(c.Require("point"), "point");
      return {{"result", 1}};
    });
    server_->AddCommand("test.held.php", [](sandbox::CommandContext& c) -> json {
      return {{"result", 1}, {"held", c.account.userData}};
    });
    // Posts a mail of a kind and value into the asking account's box.
    server_->AddCommand("test.post.php", [](sandbox::CommandContext& c) -> json {
      const std::int64_t id = sandbox::PostMail(c.state, c.account,
                                                {{"REWARD_KEY", c.Require("kind")},
                                                 {"REWARD_VALUE", c.Require("value")},
                                                 {"TITLE", "Gold box"},
                                                 {"OUTDATE", 604800},
                                                 {"STATUS", 0}});
      return {{"result", 1}, {"id", id}};
    });
    // Pays a reward code into the asking account: result 1 when it was paid.
    server_->AddCommand("test.paycode.php", [](sandbox::CommandContext& c) -> json {
      json changed = json::object();
      const bool paid = sandbox::PayRewardCode(c.account, c.state, c.Require("code"), 1, c.state.clock.Now(), changed);
      return {{"result", paid ? 1 : 2}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query = "", int account = 2101) {
    return client_->World(command,
                          query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  }
  void SetPoints(std::int64_t sum, std::int64_t point) {
    ASSERT_EQ(Send("test.goldbox.php", "sum=" + std::to_string(sum) + "&point=" + std::to_string(point))["result"], 1);
  }
  // What a box or a reward can change, one number each: coins, gems, the items a prize names,
  // hero pieces of every hero, heroes and option cards.
  std::map<std::string, std::int64_t> Tally() {
    const json d = Send("test.held.php").value("held", json::object());
    std::map<std::string, std::int64_t> t;
    for (const char* key : {"COINS", "GEMS"}) t[key] = sandbox::HeldNumber(d, key);
    for (const char* item : {"P13", "P24", "P46", "P96"}) t[item] = 0;
    t["pieces"] = 0;
    for (const json& e : d.value("itemList", json::array())) {
      const std::string id = e.value("ITEM_ID", "");
      if (t.contains(id)) t[id] = sandbox::HeldNumber(e, "ITEM_CNT");
      if (id.size() > 1 && id[0] == 'J') t["pieces"] += sandbox::HeldNumber(e, "ITEM_CNT");
    }
    t["heroes"] = static_cast<std::int64_t>(d.value("invenList", json::array()).size());
    t["cards"] = 0;
    for (const json& e : d.value("optionList", json::array())) t["cards"] += sandbox::HeldNumber(e, "OPTION_CNT");
    return t;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

// Six boxes give the six contents of the page in turn, each paid as its cell shows it.
TEST_F(GoldBoxCommands, EachBoxPaysTheNextContentThePageShowsAndNamesIt) {
  SetPoints(3000, 6000);
  const json page = Send("ebox.main.php");
  ASSERT_EQ(page.value("result", 0), 1) << page.dump();
  const struct {
    const char* code;  // the page's cell
    json item;         // the answer's box item
    const char* list;  // the list of what the box drew, or none
    const char* held;  // what the account gains
    std::int64_t gained;
  } cases[] = {
      {"C_50000", {{"REWARD_KEY", "C"}, {"REWARD_VALUE", 50000}}, nullptr, "COINS", 50000},
      {"GACHA_5", {{"REWARD_KEY", "GACHA"}, {"REWARD_VALUE", 5}}, "gacha_list", "heroes", 1},
      {"P13_10", {{"REWARD_KEY", "P13"}, {"REWARD_VALUE", 10}}, nullptr, "P13", 10},
      {"JGACHA", {{"REWARD_KEY", "JGACHA"}, {"REWARD_VALUE", 1}}, "j_gacha_list", "pieces", 1},
      {"G_100", {{"REWARD_KEY", "G"}, {"REWARD_VALUE", 100}}, nullptr, "GEMS", 100},
      {"OP_2", {{"REWARD_KEY", "OP"}, {"REWARD_VALUE", 2}}, "op_gacha_list", "cards", 1},
  };
  ASSERT_EQ(page["box_reward"].size(), std::size(cases)) << page.dump();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& k = cases[i];
    SCOPED_TRACE(k.code);
    EXPECT_EQ(page["box_reward"][i].value("reward", ""), k.code);
    const auto before = Tally();
    const json open = Send("ebox.reward.php");
    ASSERT_EQ(open.value("result", 0), 1) << open.dump();
    EXPECT_EQ(open["box_item"], k.item);
    auto expected = before;
    expected[k.held] += k.gained;
    EXPECT_EQ(Tally(), expected);
    for (const char* list : {"gacha_list", "op_gacha_list", "j_gacha_list", "r_gacha_list", "e_gacha_list"})
      EXPECT_EQ(open.contains(list), k.list && std::string(k.list) == list) << list;
    if (!k.list) continue;
    ASSERT_EQ(open[k.list].size(), 1u) << open.dump();
    const json& drawn = open[k.list][0];
    const json& data = open["user_data"];
    // The list names what the account now holds: the new hero, the piece's item, the card.
    if (std::string(k.list) == "gacha_list") EXPECT_EQ(drawn, data["invenList"][0]["INVEN_ID"]);
    else if (std::string(k.list) == "j_gacha_list") EXPECT_EQ(drawn["key"], data["itemList"][0]["ITEM_ID"]);
    else EXPECT_EQ(drawn, "O" + std::to_string(data["optionList"][0]["OPTION_ID"].get<int>()));
  }
  // The points are spent: a seventh box is refused and pays nothing.
  const auto spent = Tally();
  EXPECT_EQ(Send("ebox.reward.php").value("reason", ""), "GOLDBOX_NOT_ENOUGH_POINT");
  EXPECT_EQ(Tally(), spent);
}

// A stage won during the event earns its points; a total that passes a threshold pays that
// accumulation reward once, into the clear's answer.
TEST_F(GoldBoxCommands, WonStagesEarnPointsAndPayTheAccumulationRewardsTheyReach) {
  // Stage 1013 drops one hero piece of its own at every clear.
  const struct {
    const char* passing;
    std::int64_t sum;     // the total before the clear
    const char* item;     // the item the reward gives, or none
    std::int64_t pieces;  // the hero pieces the clear gives
  } cases[] = {
      {"5000: a five-star summon ticket", 4600, "P96", 1}, {"8000: a box item", 7700, "P46", 1},
      {"12000: a rare piece draw", 11600, nullptr, 2},     {"none: 12000 was reached before", 12000, nullptr, 1},
      {"none: short of 5000", 4000, nullptr, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.passing);
    SetPoints(k.sum, 0);
    const auto before = Tally();
    const json clear = Send("stage.clear.php", GoldBoxClear(1013));
    ASSERT_EQ(clear.value("result", 0), 1) << clear.dump();
    const json page = Send("ebox.main.php");
    EXPECT_EQ(page.value("sum", 0), k.sum + 500);
    EXPECT_EQ(page.value("point", 0), 500);
    auto expected = before;
    if (k.item) expected[k.item] += 1;
    expected["pieces"] += k.pieces;
    expected["COINS"] = Tally().at("COINS");  // the clear's own coins
    EXPECT_EQ(Tally(), expected);
    const bool drawn = k.pieces == 2;
    EXPECT_EQ(clear.contains("r_gacha_list"), drawn) << clear.dump();
    if (drawn) {
      ASSERT_EQ(clear["r_gacha_list"].size(), 1u);
      const std::string piece = clear["r_gacha_list"][0].value("key", "");
      bool noted = false;
      for (const json& e : clear["user_data"]["itemList"]) noted = noted || e.value("ITEM_ID", "") == piece;
      EXPECT_TRUE(noted) << "the clear's answer carries the piece's new count: " << clear.dump();
    }
  }
  // A clear of a player without a running gold box event earns nothing.
  ASSERT_EQ(Send("stage.clear.php", GoldBoxClear(1013), 1001)["result"], 1);
  EXPECT_FALSE(Send("test.held.php", "", 1001)["held"].contains("goldBox"));
}

}  // namespace

// An event box mail holds gold boxes: its claim opens them as the event's button does, pays the
// content in turn and answers the box result; a second claim finds no mail and pays nothing.
TEST_F(GoldBoxCommands, AnEventBoxMailOpensItsGoldBoxesWhenClaimed) {
  auto post = [&](const std::string& kind, const std::string& value) {
    const json a = Send("test.post.php", "kind=" + kind + "&value=" + value);
    return std::to_string(a.value("id", std::int64_t{0}));
  };
  auto claim = [&](const std::string& id) {
    return Send("message.set.status.php", "message_id=" + id + "&message_status=3");
  };
  // One box: the first content, 50,000 coins, named as the box item.
  const std::string one = post("EBOX", "1");
  auto before = Tally();
  const json a = claim(one);
  ASSERT_EQ(a.value("result", 0), 1) << a.dump();
  EXPECT_EQ(a["box_item"], (json{{"REWARD_KEY", "C"}, {"REWARD_VALUE", 50000}}));
  auto expected = before;
  expected["COINS"] += 50000;
  EXPECT_EQ(Tally(), expected);
  EXPECT_EQ(claim(one).value("reason", ""), "SERVERERROR_MESSAGE_NOT_FOUND");
  EXPECT_EQ(Tally(), expected);

  // Two boxes of the second kind: the next two contents, a summon and ten training tickets.
  const std::string two = post("EBOX2", "2");
  before = Tally();
  const json b = claim(two);
  ASSERT_EQ(b.value("result", 0), 1) << b.dump();
  ASSERT_EQ(b.value("gacha_list", json::array()).size(), 1u) << b.dump();
  expected = before;
  expected["heroes"] += 1;
  expected["P13"] += 10;
  EXPECT_EQ(Tally(), expected);
}

// A mail kind is an event box exactly when the reward code of one such box is: the mail's claim
// and the reward payer read "EBOX<n>" alike, so a kind one of them opens the other opens too.
TEST_F(GoldBoxCommands, AMailAndARewardCodeReadTheSameEventBoxKinds) {
  const struct {
    const char* kind;
    bool box;
  } cases[] = {{"EBOX", true}, {"EBOX2", true}, {"EBOX5", true}, {"EBOX0", false}, {"EBOX-1", false}, {"EBOXx", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    const std::string kind = k.kind;
    EXPECT_EQ(Send("test.paycode.php", "code=" + kind + "_1").value("result", 0), k.box ? 1 : 2);
    const json posted = Send("test.post.php", "kind=" + kind + "&value=1");
    const auto before = Tally();
    const json a = Send("message.set.status.php",
                        "message_id=" + std::to_string(posted.value("id", std::int64_t{0})) + "&message_status=3");
    ASSERT_EQ(a.value("result", 0), 1) << a.dump();
    EXPECT_EQ(a.contains("box_item"), k.box) << a.dump();
    EXPECT_EQ(Tally() != before, k.box) << a.dump();
  }
}
