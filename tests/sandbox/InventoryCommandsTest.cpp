// The inventory's multi-sales, weapon sale and weapon equip on the sample account 1301, by the
// raw command texts the client sends: coins and mileage are the sandbox's own rows and events,
// one id the account lacks or may not sell refuses the whole sale with nothing sold, a weapon
// fits only heroes of its own kind, and a legendary weapon's world broadcast posts only for a
// weapon the sandbox gave.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "Server.h"
#include "WorldCommands.h"
#include "engine/crypto/Crypto.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class InventoryCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    // Stands for any reward that pays a weapon code ("W<hero>@<level>").
    server_->AddCommand("test.give.php", [](sandbox::CommandContext& c) -> json {
      json changed = json::object();
      sandbox::GiveReward(c.account, c.Require("code"), 1, changed);
      return {{"result", 1}, {"user_data", changed}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1301, "sandbox-token-1301"));
  }
  json Stored() { return Send("profile.pocket.php", "").value("user_data", json::object()); }
  // What a sale may change: heroes, items, cards, weapons, coins and teams.
  json Holdings() {
    const json d = Stored();
    json h = json::object();
    for (const char* key : {"invenList", "itemList", "optionList", "weaponList", "COINS", "teamList"})
      h[key] = d.value(key, json());
    return h;
  }
  static std::int64_t Count(const json& list, const char* key, const json& id, const char* count) {
    for (const json& e : list)
      if (e.value(key, json()) == id) return e.value(count, std::int64_t{0});
    return -1;
  }
  static std::int64_t Items(const json& data, const std::string& code) {
    return Count(data.value("itemList", json::array()), "ITEM_ID", code, "ITEM_CNT");
  }
  static const json* Weapon(const json& data, std::int64_t id) {
    for (const json& w : data["weaponList"])
      if (w.value("WEAPON_ID", std::int64_t{-1}) == id) return &w;
    return nullptr;
  }
  static const json* Hero(const json& data, std::int64_t id) {
    for (const json& h : data["invenList"])
      if (h.value("INVEN_ID", std::int64_t{-1}) == id) return &h;
    return nullptr;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

// Every refused sale answers result 2 with its reason and leaves the holdings as they were.
TEST_F(InventoryCommands, ARefusedSaleSellsNothing) {
  const struct {
    const char* command;
    const char* query;
    const char* reason;
  } cases[] = {
      {"inven.sell.multi.php", "sell_item_ids=11010|11009", "SERVERERROR_HERO_LOCK"},
      {"inven.sell.multi.php", "sell_item_ids=11010|11005", "SERVERERROR_HERO_RENTED"},
      {"inven.sell.multi.php", "sell_item_ids=11002", "SERVERERROR_HERO_TRAINING"},
      {"inven.sell.multi.php", "sell_item_ids=11010|11001", "SERVERERROR_HERO_REPRESENTATIVE"},
      {"inven.sell.multi.php", "sell_item_ids=11004|11010", "SERVERERROR_HERO_IN_TEAM"},  // story team 1
      {"inven.sell.multi.php", "sell_item_ids=11006", "SERVERERROR_HERO_IN_TEAM"},        // PvP team 9
      {"inven.sell.multi.php", "sell_item_ids=11010|99999", "SERVERERROR_HERO_NOT_FOUND"},
      {"inven.sell.item.multi.php", "sell_item_ids=P21_1/J999_1", "SERVERERROR_ITEM_COUNT"},
      {"inven.sell.item.multi.php", "sell_item_ids=P21_4", "SERVERERROR_ITEM_COUNT"},
      {"inven.sell.item.multi.php", "sell_item_ids=P21_1/P54_1", "SERVERERROR_ITEM_NOT_SELLABLE"},  // priced 0
      {"inven.sell.item.multi.php", "sell_item_ids=P13_1", "SERVERERROR_ITEM_NOT_SELLABLE"},        // no row
      {"inven.sell.op.multi.php", "sell_item_ids=12320|77777", "SERVERERROR_OPTION_NOT_FOUND"},
      {"inven.sell.weapon.php", "sell_weapon_ids=1|42", "SERVERERROR_WEAPON_NOT_FOUND"},
      {"inven.sell.weapon.php", "sell_weapon_ids=1|4", "SERVERERROR_WEAPON_LEGENDARY"},
  };
  const json before = Holdings();
  for (const auto& k : cases) {
    const json a = Send(k.command, k.query);
    EXPECT_EQ(a["result"], sandbox::kRefusedResult) << k.query << " " << a.dump();
    EXPECT_EQ(a["reason"], std::string(k.reason)) << k.query;
    EXPECT_EQ(Holdings(), before) << k.query;
  }
  // Broken texts are broken requests (result 0), not refusals.
  for (const char* q : {"sell_item_ids=", "sell_item_ids=11010|11010", "sell_item_ids=11010|x"})
    EXPECT_EQ(Send("inven.sell.multi.php", q)["result"], 0) << q;
  for (const char* q : {"sell_item_ids=P21", "sell_item_ids=P21_0", "sell_item_ids=P21_1/P21_1"})
    EXPECT_EQ(Send("inven.sell.item.multi.php", q)["result"], 0) << q;
  EXPECT_EQ(Holdings(), before);
}

TEST_F(InventoryCommands, HeroesSellForTheirRowsAndMileageByTheSaleEvent) {
  const json a = Send("inven.sell.multi.php", "sell_item_ids=11010|11011|11012&sell_coins=999999");
  ASSERT_EQ(a["result"], 1) << a.dump();
  // Heroes 102 and 103 (300 and 10 a level) and 201 (400 and 10).
  EXPECT_EQ(a["sell_coins"], 1030);
  // Mileage 100 + 5 + 100 (three-star heroes rising to six stars; hero 201 its fixed 5),
  // doubled by the account's running sale event for P25.
  EXPECT_EQ(a["sell_items"], json::parse(R"([{"itemKey":"C","itemVal":1030},{"itemKey":"P25","itemVal":410}])"));
  EXPECT_EQ(a["user_data"]["deleteList"], json::parse("[11010,11011,11012]"));
  const json d = Stored();
  EXPECT_EQ(d["COINS"], 24000 + 1030);
  EXPECT_EQ(Items(d, "P25"), 120 + 410);
  for (std::int64_t id : {11010, 11011, 11012}) EXPECT_EQ(Hero(d, id), nullptr) << id;
  // The guild-war and Sanc teams they stood in are left empty there.
  EXPECT_EQ(Count(d["teamList"], "TEAM_ID", 7, "INDEX_1"), 0);
  EXPECT_EQ(Count(d["teamList"], "TEAM_ID", 16, "INDEX_1"), 0);
  // Sold heroes are gone: a second sale of one is refused.
  EXPECT_EQ(Send("inven.sell.multi.php", "sell_item_ids=11010")["reason"], "SERVERERROR_HERO_NOT_FOUND");
}

TEST_F(InventoryCommands, MileageIsPlainOnceTheSaleEventHasEnded) {
  server_->SetClockOffset(100LL * 365 * 24 * 3600);  // past the event's end in 2099
  const json a = Send("inven.sell.multi.php", "sell_item_ids=11010|11011");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["sell_items"][1], json::parse(R"({"itemKey":"P25","itemVal":105})"));
}

TEST_F(InventoryCommands, ItemsAndCardsSellByTheirPriceRows) {
  const json items = Send("inven.sell.item.multi.php", "sell_item_ids=P21_2/J201_12");
  ASSERT_EQ(items["result"], 1) << items.dump();
  EXPECT_EQ(items["sell_coins"], 2 * 1000 + 12 * 100);  // ITEM_PRICE_21, ITEM_PRICE_J
  EXPECT_EQ(items["sell_items"].size(), 1u);            // coins only, no mileage
  json d = Stored();
  EXPECT_EQ(Items(d, "P21"), 1);
  EXPECT_EQ(Items(d, "J201"), 0);
  EXPECT_EQ(d["COINS"], 24000 + 3200);

  const json cards = Send("inven.sell.op.multi.php", "sell_item_ids=10101|12320");
  ASSERT_EQ(cards["result"], 1) << cards.dump();
  // Every copy sells: 5 + 3 at ITEM_PRICE_OP; mileage 5 a copy at two stars, 100 at four.
  EXPECT_EQ(cards["sell_coins"], 8 * 200);
  EXPECT_EQ(cards["sell_items"][1], json::parse(R"({"itemKey":"P25","itemVal":325})"));
  EXPECT_EQ(cards["user_data"]["deleteOptionList"], json::parse("[10101,12320]"));
  d = Stored();
  EXPECT_EQ(Count(d["optionList"], "OPTION_ID", 10101, "OPTION_CNT"), -1) << d["optionList"].dump();
  EXPECT_EQ(Count(d["optionList"], "OPTION_ID", 12320, "OPTION_CNT"), -1) << d["optionList"].dump();
  EXPECT_EQ(Items(d, "P25"), 120 + 325);
}

TEST_F(InventoryCommands, WeaponsSellByGradeAndALegendaryOneOnlyAlone) {
  const json a = Send("inven.sell.weapon.php", "sell_weapon_ids=1|2|3");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["sell_coins"], 500 + 2500 + 10000);
  EXPECT_EQ(a["del_weapons"], json::parse("[1,2,3]"));
  const json legendary = Send("inven.sell.weapon.php", "sell_weapon_ids=4");
  ASSERT_EQ(legendary["result"], 1) << legendary.dump();
  EXPECT_EQ(legendary["sell_coins"], 50000);
  const json d = Stored();
  ASSERT_EQ(d["weaponList"].size(), 1u);
  EXPECT_EQ(d["weaponList"][0]["WEAPON_ID"], 5);
  EXPECT_EQ(d["COINS"], 24000 + 63000);
}

TEST_F(InventoryCommands, AWeaponFitsOnlyAHeroOfItsKind) {
  // Weapon 2 is hero 664's; hero 11001 is a 429.
  const json wrong = Send("inven.set.weapon.php", "weapon_id=2&hero_id=11001");
  EXPECT_EQ(wrong["result"], sandbox::kRefusedResult);
  EXPECT_EQ(wrong["reason"], "SERVERERROR_WEAPON_KIND");
  EXPECT_EQ(Send("inven.set.weapon.php", "weapon_id=42&hero_id=11001")["reason"], "SERVERERROR_WEAPON_NOT_FOUND");
  EXPECT_EQ(Send("inven.set.weapon.php", "weapon_id=1&hero_id=42")["reason"], "SERVERERROR_HERO_NOT_FOUND");
  ASSERT_NE(Weapon(Stored(), 2), nullptr);

  // Equipping moves the weapon onto the hero's text.
  const json on = Send("inven.set.weapon.php", "weapon_id=1&hero_id=11001");
  ASSERT_EQ(on["result"], 1) << on.dump();
  EXPECT_EQ(on["del_weapons"], json::array({1}));
  EXPECT_EQ(on["user_data"]["invenList"][0]["HERO_ETC_2"], "1@1@2@0@0");
  EXPECT_EQ(on["user_data"]["invenList"][0]["EXP"], 0);  // the whole hero entry travels
  // A second weapon takes its place; the first comes back to the list under a new id.
  const json swap = Send("inven.set.weapon.php", "weapon_id=4&hero_id=11001");
  ASSERT_EQ(swap["result"], 1) << swap.dump();
  EXPECT_EQ(swap["user_data"]["invenList"][0]["HERO_ETC_2"], "6@1@12@3@2.5");
  ASSERT_EQ(swap["user_data"]["weaponList"].size(), 1u);
  const json back = swap["user_data"]["weaponList"][0];
  EXPECT_EQ(back["LEVEL"], 1);
  EXPECT_EQ(back["HERO"], 429);
  EXPECT_GT(back["WEAPON_ID"].get<std::int64_t>(), 5);

  const json off = Send("inven.unset.weapon.php", "hero_id=11001");
  ASSERT_EQ(off["result"], 1) << off.dump();
  EXPECT_EQ(off["user_data"]["weaponList"][0]["LEVEL"], 6);
  EXPECT_EQ(off["user_data"]["weaponList"][0]["SUB_VALUE"], 2.5);
  const json d = Stored();
  EXPECT_EQ((*Hero(d, 11001))["HERO_ETC_2"], "");
  EXPECT_EQ(d["weaponList"].size(), 5u);
  EXPECT_EQ(Send("inven.unset.weapon.php", "hero_id=11001")["reason"], "SERVERERROR_WEAPON_NOT_EQUIPPED");
}

TEST_F(InventoryCommands, SeenMarksOnlyOwnedWeapons) {
  EXPECT_EQ(Send("inven.view.weapon.php", "view_weapon_ids=2|42")["reason"], "SERVERERROR_WEAPON_NOT_FOUND");
  EXPECT_EQ((*Weapon(Stored(), 2))["IS_VIEW"], 0);
  const json a = Send("inven.view.weapon.php", "view_weapon_ids=2|5");
  ASSERT_EQ(a["result"], 1) << a.dump();
  const json d = Stored();
  EXPECT_EQ((*Weapon(d, 2))["IS_VIEW"], 1);
  EXPECT_EQ((*Weapon(d, 5))["IS_VIEW"], 1);
  EXPECT_EQ((*Weapon(d, 3))["IS_VIEW"], 0);
}

TEST_F(InventoryCommands, ALegendaryWeaponBroadcastNeedsAWeaponTheSandboxGave) {
  auto notice = [&](const std::string& message, int type) {
    return Send("notice.set.message.php",
                "message=" + engine::crypto::EscapeCommandValue(message) + "&type=" + std::to_string(type));
  };
  // The seeded level-7 weapon of hero 664 was never given by a reward.
  EXPECT_EQ(notice("Summon Seeker@@WEAPON_664_99", 25)["reason"], "SERVERERROR_NOTICE_NOT_GIVEN");
  ASSERT_EQ(Send("test.give.php", "code=W664@5")["result"], 1);
  EXPECT_EQ(notice("Summon Seeker@@WEAPON_664_99", 25)["reason"], "SERVERERROR_NOTICE_NOT_GIVEN");  // not legendary
  const json given = Send("test.give.php", "code=W664@7");
  ASSERT_EQ(given["user_data"]["weaponList"][0]["LEVEL"], 7);
  EXPECT_EQ(notice("Summon Seeker@@WEAPON_429_99", 25)["reason"], "SERVERERROR_NOTICE_NOT_GIVEN");  // another kind
  EXPECT_EQ(notice("Someone Else@@WEAPON_664_99", 25)["reason"], "SERVERERROR_NOTICE_NOT_GIVEN");
  EXPECT_EQ(notice("[ff0000]Summon Seeker[-]@@WEAPON_664_99", 24)["result"], 1);
  // Used up by its one broadcast.
  EXPECT_EQ(notice("Summon Seeker@@WEAPON_664_99", 25)["reason"], "SERVERERROR_NOTICE_NOT_GIVEN");
}

}  // namespace
