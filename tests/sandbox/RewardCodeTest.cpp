// The one payer of reward codes every calendar, stamp board, guild reward, mail, mission and
// chapter clear pays through: each prefix the game's reward codes name pays what it names into
// the account (sample account 1301), and a code it cannot pay answers as unpaid with nothing
// changed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Holdings.h"
#include "Server.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class RewardCode : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Stands for any reward that pays a code: "times" of "code", result 1 when it paid.
    server_->AddCommand("test.pay.php", [](sandbox::CommandContext& c) -> json {
      json changed = json::object();
      const bool paid = sandbox::PayRewardCode(c.account, c.state, c.Require("code"),
                                               sandbox::WholeNumber(c.Require("times"), "times"), c.state.clock.Now(),
                                               changed);
      return {{"result", paid ? 1 : 2}, {"user_data", changed}};
    });
    // The same with the draws' lists a result screen reads, as "shown".
    server_->AddCommand("test.draw.php", [](sandbox::CommandContext& c) -> json {
      json changed = json::object(), shown = json::object();
      const bool paid = sandbox::PayRewardCode(c.account, c.state, c.Require("code"),
                                               sandbox::WholeNumber(c.Require("times"), "times"), c.state.clock.Now(),
                                               changed, &shown);
      return {{"result", paid ? 1 : 2}, {"user_data", changed}, {"shown", shown}};
    });
    server_->AddCommand("test.held.php", [](sandbox::CommandContext& c) -> json {
      return {{"result", 1}, {"held", c.account.userData}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1301, "sandbox-token-1301"));
  }

  // What a reward can change, as one number each: counters, items, heroes of two kinds,
  // weapons and option cards.
  std::map<std::string, std::int64_t> Tally() {
    const json d = Send("test.held.php", "").value("held", json::object());
    std::map<std::string, std::int64_t> t;
    for (const char* key : {"COINS", "GEMS", "FRIENDSHIP_POINT", "EXP", sandbox::kFreeSummons})
      t[key] = sandbox::HeldNumber(d, key);
    for (const char* item : {"P96", "P99", "P13", "J130"}) {
      t[item] = 0;
      for (const json& e : d.value("itemList", json::array()))
        if (e.value("ITEM_ID", std::string()) == item) t[item] = sandbox::HeldNumber(e, "ITEM_CNT");
    }
    t["H19"] = t["H728"] = 0;
    for (const json& h : d.value("invenList", json::array())) {
      const std::int64_t id = sandbox::HeldNumber(h, "ITEM_ID");
      if (id == 19 || id == 728) ++t["H" + std::to_string(id)];
    }
    t["weapons"] = static_cast<std::int64_t>(d.value("weaponList", json::array()).size());
    t["cards"] = 0;
    for (const json& e : d.value("optionList", json::array())) t["cards"] += sandbox::HeldNumber(e, "OPTION_CNT");
    return t;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

// Every prefix pays what it names, `times` over, and nothing else changes.
TEST_F(RewardCode, EachPrefixPaysWhatItNames) {
  const struct {
    const char* code;
    int times;
    std::map<std::string, std::int64_t> gained;
  } cases[] = {
      {"C5000", 1, {{"COINS", 5000}}},
      {"C_500", 2, {{"COINS", 1000}}},
      {"G20", 1, {{"GEMS", 20}}},
      {"G_100", 1, {{"GEMS", 100}}},
      {"F_500", 1, {{"FRIENDSHIP_POINT", 500}}},
      {"F10", 3, {{"FRIENDSHIP_POINT", 30}}},
      {"EXP120", 1, {{"EXP", 120}}},
      {"P96_1", 1, {{"P96", 1}}},
      {"P13_2", 3, {{"P13", 6}}},
      {"J130_10", 1, {{"J130", 10}}},
      {"H19", 1, {{"H19", 1}}},
      {"H728_2", 1, {{"H728", 2}}},
      {"W101@3_2", 1, {{"weapons", 2}}},
      {"O1201", 1, {{"cards", 1}}},
      {"O1201_2", 1, {{"cards", 2}}},
      {"OP", 1, {{"cards", 1}}},
      {"OP_1", 1, {{"cards", 1}}},
      {"OP_102_3", 1, {{"cards", 3}}},
      {"GACHA_1", 1, {{sandbox::kFreeSummons, 1}}},
      {"GACHA_28", 1, {{sandbox::kFreeSummons, 28}}},
      {"GACHA_5_2", 1, {{"P96", 2}}},
      {"GACHA_4_3", 1, {{"P99", 3}}},
      {"GACHA_3_2", 1, {{sandbox::kFreeSummons, 2}}},
      // An event box opens as a gold box: the first of the gold box's contents, 50,000 coins.
      {"EBOX4_1", 1, {{"COINS", 50000}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    const auto before = Tally();
    const json r = Send("test.pay.php", std::string("code=") + k.code + "&times=" + std::to_string(k.times) + "&");
    EXPECT_EQ(r.value("result", 0), 1) << r.dump();
    auto expected = before;
    for (const auto& [key, n] : k.gained) expected[key] += n;
    EXPECT_EQ(Tally(), expected);
  }
}

// A code of no payable form answers as unpaid and changes nothing: the place that pays it never reports it as given.
TEST_F(RewardCode, ACodeItCannotPayIsNotPaid) {
  for (const char* code : {"JGACHA_x", "JGACHA_0", "RGACHA_3_1", "EGACHA_-2", "WGACHA", "EBOXx_1", "GACHA", "GACHA_0",
                           "C",        "Cabc",     "C_5_5",      "P96",       "P96_x",  "Pxx_1",   "J130",  "H",
                           "Habc",     "W1001_1",  "Oabc",       "OP_x",      "X5",     "_5",      "C-5"}) {
    SCOPED_TRACE(code);
    const auto before = Tally();
    const json r = Send("test.pay.php", std::string("code=") + code + "&times=1&");
    EXPECT_EQ(r.value("result", 0), 2) << r.dump();
    EXPECT_EQ(Tally(), before);
  }
}

// A hero-piece draw gives its pieces (the code's number, 1 without) of one hero drawn from its
// kind's summon row, `times` over, each draw in its answer list; a weapon ticket one weapon of a
// hero of the premium row at its grade's level.
TEST_F(RewardCode, DrawsGiveWhatTheirListsShow) {
  // The base heroes of the sample's friendship (4) and premium (2) summon rows: the pieces and
  // weapons of a hero are its base's (premium 19 is of base 17, 417 of 416, 188 of 187, 365 of
  // 364, 449 of 448).
  const std::set<std::int64_t> friendshipRow = {101, 102, 103, 201, 202, 17, 416, 187};
  const std::set<std::int64_t> premiumRow = {17, 359, 400, 184, 416, 187, 364, 448, 101, 102, 103, 201, 202};
  const struct {
    const char* code;
    int times;
    const char* list;
    std::int64_t pieces;
    const std::set<std::int64_t>* row;
  } cases[] = {
      {"JGACHA_10", 1, "j_gacha_list", 10, &friendshipRow},
      {"RGACHA_50", 1, "r_gacha_list", 50, &premiumRow},
      {"EGACHA", 2, "e_gacha_list", 1, &premiumRow},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    const json r = Send("test.draw.php", std::string("code=") + k.code + "&times=" + std::to_string(k.times) + "&");
    ASSERT_EQ(r.value("result", 0), 1) << r.dump();
    const json& list = r["shown"][k.list];
    ASSERT_EQ(list.size(), static_cast<std::size_t>(k.times)) << r.dump();
    EXPECT_EQ(r["shown"].size(), 1u) << r.dump();
    std::map<std::string, std::int64_t> drawn;
    for (const json& e : list) {
      const std::string key = e.value("key", "");
      ASSERT_GT(key.size(), 1u);
      EXPECT_EQ(e.value("value", 0), k.pieces);
      EXPECT_TRUE(k.row->contains(std::stoll(key.substr(1)))) << key;
      drawn[key] += k.pieces;
    }
    // The account holds what the list shows: its answer's item entries carry the new counts.
    for (const auto& [key, n] : drawn) {
      std::int64_t held = -1;
      for (const json& e : r["user_data"]["itemList"])
        if (e.value("ITEM_ID", "") == key) held = sandbox::HeldNumber(e, "ITEM_CNT");
      EXPECT_GE(held, n) << key;
    }
  }
  const struct {
    const char* code;
    std::int64_t level;
  } weapons[] = {{"WGACHA_101", 2}, {"WGACHA_102", 3}, {"WGACHA_103", 6}, {"WGACHA_104", 1}};
  for (const auto& w : weapons) {
    SCOPED_TRACE(w.code);
    const auto before = Tally();
    const json r = Send("test.draw.php", std::string("code=") + w.code + "&times=1&");
    ASSERT_EQ(r.value("result", 0), 1) << r.dump();
    ASSERT_EQ(r["user_data"]["weaponList"].size(), 1u) << r.dump();
    const json& weapon = r["user_data"]["weaponList"][0];
    EXPECT_EQ(weapon["LEVEL"], w.level);
    EXPECT_TRUE(premiumRow.contains(weapon.value("HERO", 0))) << weapon.dump();
    EXPECT_EQ(Tally()["weapons"], before.at("weapons") + 1);
  }
}

}  // namespace
