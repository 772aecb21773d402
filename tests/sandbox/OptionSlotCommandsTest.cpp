// The option-card slot commands on the sample account 1301 (hero 11004 wears 12320 in slot 1
// and 20126 in slot 2; 12320 x3 and 10101 x5 held; two release items; a running release event
// at 150 gems): the release price is the sandbox's own whatever the client writes, a card
// goes only into a slot of its colour, and every refusal or broken request leaves the holdings
// as they were.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class OptionSlotCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1301, "sandbox-token-1301"));
  }
  json Stored() { return Send("profile.pocket.php", "").value("user_data", json::object()); }
  json Holdings() {
    const json d = Stored();
    json h = json::object();
    for (const char* key : {"invenList", "itemList", "optionList", "GEMS"}) h[key] = d.value(key, json());
    return h;
  }
  static std::int64_t Count(const json& list, const char* key, const json& id, const char* count) {
    for (const json& e : list)
      if (e.value(key, json()) == id) return e.value(count, std::int64_t{0});
    return -1;
  }
  static std::int64_t Cards(const json& d, int id) {
    return Count(d.value("optionList", json::array()), "OPTION_ID", id, "OPTION_CNT");
  }
  static std::int64_t Items(const json& d, const char* code) {
    return Count(d.value("itemList", json::array()), "ITEM_ID", code, "ITEM_CNT");
  }
  static json Hero(const json& d, std::int64_t id) {
    for (const json& h : d["invenList"])
      if (h.value("INVEN_ID", std::int64_t{-1}) == id) return h;
    return json();
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(OptionSlotCommands, ARefusalChangesNothing) {
  const struct {
    const char* command;
    const char* query;
    const char* reason;
    int result = 2;  // 0: a broken request
  } cases[] = {
      {"inven.use.option.php", "optoin_id=12320&inven_id=11004&position=2&hero_id=671", "SERVERERROR_OPTION_SLOT"},
      {"inven.use.option.php", "optoin_id=30121&inven_id=11004&position=3&hero_id=671", "SERVERERROR_OPTION_NOT_FOUND"},
      {"inven.use.option.php", "optoin_id=12320&inven_id=99999&position=1&hero_id=671", "SERVERERROR_HERO_NOT_FOUND"},
      {"inven.use.option.php", "optoin_id=12320&inven_id=11004&position=1&hero_id=429", "SERVERERROR_PARAMS"},
      {"inven.use.option.php", "optoin_id=12320&inven_id=11004&position=5&hero_id=671", "SERVERERROR_PARAMS", 0},
      {"inven.unset.op.php", "item_id=11004&op_type=3&price=150&hero_id=671&option_id=30121",
       "SERVERERROR_OPTION_NOT_EQUIPPED"},
      {"inven.unset.op.php", "item_id=11004&op_type=1&price=150&hero_id=671&option_id=20126",
       "SERVERERROR_OPTION_NOT_EQUIPPED"},
      {"option.rank.php", "hero=671&slot=0", "SERVERERROR_PARAMS", 0},
  };
  const json before = Holdings();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + "?" + c.query);
    const json a = Send(c.command, c.query);
    EXPECT_EQ(a.value("result", -1), c.result);
    if (c.result == 2) {
      EXPECT_EQ(a.value("reason", ""), c.reason);
    }
  }
  EXPECT_EQ(Holdings(), before);
}

// The event's 150 gems are charged whatever price the client names; only "P48" pays with the
// item, and without one the release is refused.
TEST_F(OptionSlotCommands, AReleaseCostsTheSandboxsPriceOrOneItem) {
  const std::int64_t gems = Stored().value("GEMS", std::int64_t{0});
  const json byGems = Send("inven.unset.op.php", "item_id=11004&op_type=1&price=1&hero_id=671&option_id=12320");
  ASSERT_EQ(byGems.value("result", 0), 1) << byGems.dump();
  json d = Stored();
  EXPECT_EQ(d.value("GEMS", std::int64_t{0}), gems - 150);
  EXPECT_EQ(Cards(d, 12320), 4);
  EXPECT_EQ(Hero(d, 11004).value("OP_1", -1), 0);
  EXPECT_EQ(Hero(byGems["user_data"], 11004).value("OP_1", -1), 0);  // the answer carries the hero
  EXPECT_EQ(Cards(byGems["user_data"], 12320), 4);

  // Two items pay two releases of the gold card (worn again in between).
  const std::string release = "item_id=11004&op_type=2&price=P48&hero_id=671&option_id=20126";
  const std::string wear = "optoin_id=20126&inven_id=11004&position=2&hero_id=671";
  ASSERT_EQ(Send("inven.unset.op.php", release).value("result", 0), 1);
  ASSERT_EQ(Send("inven.use.option.php", wear).value("result", 0), 1);
  ASSERT_EQ(Send("inven.unset.op.php", release).value("result", 0), 1);
  d = Stored();
  EXPECT_EQ(Items(d, "P48"), 0);
  EXPECT_EQ(d.value("GEMS", std::int64_t{0}), gems - 150);
  ASSERT_EQ(Send("inven.use.option.php", wear).value("result", 0), 1);
  const json none = Send("inven.unset.op.php", release);
  EXPECT_EQ(none.value("result", 0), 2);
  EXPECT_EQ(none.value("reason", ""), "SERVERERROR_ITEM_COUNT");
  EXPECT_EQ(Hero(Stored(), 11004).value("OP_2", -1), 20126);
}

// Equipping takes one held copy (the last one leaves the list) and the card it replaces is
// gone; the rainbow slot takes any colour.
TEST_F(OptionSlotCommands, EquippingTakesOneCopyAndReplacesTheWornCard) {
  const json a = Send("inven.use.option.php", "optoin_id=10101&inven_id=11004&position=1&hero_id=671");
  ASSERT_EQ(a.value("result", 0), 1) << a.dump();
  EXPECT_EQ(Hero(a["user_data"], 11004).value("OP_1", -1), 10101);
  json d = Stored();
  EXPECT_EQ(Cards(d, 10101), 4);
  EXPECT_EQ(Cards(d, 12320), 3);  // the replaced card does not come back
  for (int k = 0; k < 3; ++k)
    ASSERT_EQ(Send("inven.use.option.php", "optoin_id=12320&inven_id=11004&position=4&hero_id=671").value("result", 0),
              1);
  d = Stored();
  EXPECT_EQ(Cards(d, 12320), -1);
  EXPECT_EQ(Hero(d, 11004).value("OP_4", -1), 12320);
  const json gone = Send("inven.use.option.php", "optoin_id=12320&inven_id=11004&position=1&hero_id=671");
  EXPECT_EQ(gone.value("reason", ""), "SERVERERROR_OPTION_NOT_FOUND");
}

TEST_F(OptionSlotCommands, TheRecommendationListsTheSlotsColourRarestFirst) {
  const struct {
    int slot;
    json kinds;
  } cases[] = {
      {1, json::array({101, 123})},
      {3, json::array({301})},
      {4, json::array({101, 123, 201, 301, 401})},
  };
  for (const auto& c : cases) {
    const json a = Send("option.rank.php", "hero=671&slot=" + std::to_string(c.slot));
    ASSERT_EQ(a.value("result", 0), 1) << a.dump();
    EXPECT_EQ(a["olist"], c.kinds) << c.slot;
  }
}

}  // namespace
