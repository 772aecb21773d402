// The sales and openings of the TEAM menu: the sandbox pays its own prices whatever the client
// sends, refuses a hero that is training, rented, unknown or a second tutorial sale, takes only
// what the account holds and draws box rewards on its own sequence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class SaleCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(SaleCommands, AHeroSellsAtTheSandboxsPriceOnce) {
  const json sold = Run("inven.sell.hero.php", "sell_item_id=11004&sell_coins=99999");
  ASSERT_EQ(sold["result"], 1) << sold.dump();
  EXPECT_EQ(sold["sell_coins"], 610);  // its design row's 600 and 10 a level
  EXPECT_EQ(sold["user_data"]["deleteList"], json::array({11004}));
  EXPECT_EQ(sold["user_data"]["COINS"], 24610);
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=11004&sell_coins=0")["reason"], "SERVERERROR_HERO_NOT_FOUND");
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=11001&sell_coins=0")["reason"], "SERVERERROR_HERO_TRAINING");
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=11005&sell_coins=0")["reason"], "SERVERERROR_HERO_RENTED");
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=x&sell_coins=0")["result"], 0);
  // The tutorial sale is of its stand-in only: naming an owned hero is refused, and its answer
  // takes no hero from the account.
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=11002&sell_coins=0&tutorial_code=T4")["result"], 0);
  // The tutorial sale of its sample hero pays once per account.
  const json tutorial = Run("inven.sell.hero.php", "sell_item_id=-1&sell_coins=0&tutorial_code=T4");
  ASSERT_EQ(tutorial["result"], 1) << tutorial.dump();
  EXPECT_FALSE(tutorial["user_data"].contains("deleteList")) << tutorial.dump();
  // It pays what its stand-in (hero 201: 400 and 10 a level in heroData) sells for at level 1,
  // the price its sale page shows.
  EXPECT_EQ(tutorial["sell_coins"], 410);
  EXPECT_EQ(tutorial["sell_items"], json::parse(R"([{"itemKey": "C", "itemVal": 410},
                                                    {"itemKey": "P25", "itemVal": 5}])"));
  EXPECT_EQ(Run("inven.sell.hero.php", "sell_item_id=-1&sell_coins=0&tutorial_code=T4")["reason"],
            "SERVERERROR_TUTORIAL_DONE");
}

// A hero sells at the level its experience reaches on the hero level table, the price its card
// and sale page show, held at its highest level: alone (hero 671 of 1101: 600 and 10 a level, up
// to 70) and in a sale of several (hero 102 of 1301: 300 and 10 a level, up to 40).
TEST(LevelledHeroSale, PaysThePriceOfTheHerosLevel) {
  struct Sale {
    const char* command;
    int account;
    const char* query;
    const char* inven;
    int base;
  } sales[] = {{"inven.sell.hero.php", 1101, "sell_item_id=11004&sell_coins=0", "11004", 600},
               {"inven.sell.multi.php", 1301, "sell_item_ids=11010", "11010", 300}};
  struct Case {
    const char* exp;
    int levelUpTo70, levelUpTo40;
  } cases[] = {{"0", 1, 1}, {"319", 4, 4}, {"320", 5, 5}, {"21750", 40, 40}, {"69300", 70, 40}, {"91150", 70, 40}};
  for (const Sale& sale : sales)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(sale.command) + " exp " + k.exp);
      sandbox::Server server{sandbox::ServerOptions{}};
      // Sets the experience of one of the account's heroes ("inven_id=N&exp=E").
      server.AddCommand("test.set.exp.php", [](sandbox::CommandContext& c) -> json {
        for (json& hero : c.account.userData["invenList"])
          if (hero["INVEN_ID"] == std::stoll(c.Require("inven_id"))) hero["EXP"] = std::stoll(c.Require("exp"));
        return {{"result", 1}};
      });
      ASSERT_GT(server.Start(0), 0) << server.error();
      LoopbackClient client(server.BaseAddress());
      const std::string id = std::to_string(sale.account);
      const std::string account = LoopbackClient::Account(sale.account, "sandbox-token-" + id);
      ASSERT_EQ(client.World("test.set.exp.php",
                             std::string("inven_id=") + sale.inven + "&exp=" + k.exp + account)["result"],
                1);
      const json sold = client.World(sale.command, sale.query + account);
      ASSERT_EQ(sold["result"], 1) << sold.dump();
      EXPECT_EQ(sold["sell_coins"], sale.base + 10 * (sale.base == 600 ? k.levelUpTo70 : k.levelUpTo40));
      server.Stop();
    }
}

TEST_F(SaleCommands, ItemsPacksAndCardsSellOnlyWhatTheAccountHolds) {
  const json items = Run("inven.sell.item.php", "sell_item_id=J671&sell_item_count=14");
  ASSERT_EQ(items["result"], 1) << items.dump();
  EXPECT_EQ(items["user_data"]["itemList"][0]["ITEM_CNT"], 1);
  EXPECT_EQ(Run("inven.sell.item.php", "sell_item_id=J671&sell_item_count=2")["reason"], "SERVERERROR_ITEM_COUNT");
  EXPECT_EQ(Run("inven.sell.item.php", "sell_item_id=J671&sell_item_count=0")["result"], 0);
  EXPECT_EQ(Run("inven.sell.pack.multi.php",
                "sell_item_id=P21&sell_item_cnt=100")["user_data"]["itemList"][0]["ITEM_CNT"],
            30);
  EXPECT_EQ(Run("inven.sell.pack.multi.php", "sell_item_id=P21&sell_item_cnt=101")["result"], 0);
  EXPECT_EQ(Run("inven.sell.pack.multi.php", "sell_item_id=P13&sell_item_cnt=1")["result"], 0);
  const json card = Run("inven.sell.option.php", "sell_item_id=10101&sell_item_count=4");
  ASSERT_EQ(card["result"], 1) << card.dump();
  EXPECT_EQ(card["user_data"]["optionList"][0]["OPTION_CNT"], 1);
  EXPECT_EQ(Run("inven.sell.option.php", "sell_item_id=10101&sell_item_count=1")["user_data"]["deleteOptionList"],
            json::array({10101}));
  EXPECT_EQ(Run("inven.sell.option.php", "sell_item_id=10101&sell_item_count=1")["reason"], "SERVERERROR_ITEM_COUNT");
}

// A single sale pays the item price table's row of what it sells, a unit at a time: an item by
// its own row, hero pieces by the pieces' row, packs by theirs and option cards by the cards'
// row; an item the table prices at nothing (or names not at all) is not for sale and stays held.
// The rows here are changed from the sample's, so no price can come from anywhere else.
TEST(SingleSales, PayTheItemPriceRows) {
  const std::filesystem::path data = sandbox_test::SampleDataWith("single-sale-prices", 1301, json::object());
  ASSERT_EQ(sandbox_test::ReplaceInTable(data, "itemPriceData.tsv",
                                         {{"ITEM_PRICE_21\tC1000", "ITEM_PRICE_21\tC1234"},
                                          {"ITEM_PRICE_63\tC300", "ITEM_PRICE_63\tC333"},
                                          {"ITEM_PRICE_J\tC100", "ITEM_PRICE_J\tC45"},
                                          {"ITEM_PRICE_OP\tC200", "ITEM_PRICE_OP\tC77"}}),
            "");
  sandbox::ServerOptions options;
  options.dataDir = data;
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());

  const struct {
    const char* command;
    const char* query;
    int coins;           // paid; 0 for a refusal
    const char* reason;  // the refusal's reason, or ""
  } cases[] = {
      {"inven.sell.item.php", "sell_item_id=P63&sell_item_count=1", 333, ""},
      {"inven.sell.item.php", "sell_item_id=J201&sell_item_count=2", 90, ""},
      {"inven.sell.pack.multi.php", "sell_item_id=P21&sell_item_cnt=2", 2468, ""},
      {"inven.sell.option.php", "sell_item_id=12320&sell_item_count=3", 231, ""},
      {"inven.sell.item.php", "sell_item_id=P54&sell_item_count=1", 0, "SERVERERROR_ITEM_NOT_SELLABLE"},
      {"inven.sell.item.php", "sell_item_id=P13&sell_item_count=1", 0, "SERVERERROR_ITEM_NOT_SELLABLE"},
  };
  std::int64_t coins = 24000;
  for (const auto& c : cases) {
    const json answer = client.World(c.command, c.query + LoopbackClient::Account(1301, "sandbox-token-1301"));
    if (c.reason[0] != '\0') {
      EXPECT_EQ(answer["result"], 2) << c.query << ": " << answer.dump();
      EXPECT_EQ(answer["reason"], c.reason) << c.query;
      continue;
    }
    ASSERT_EQ(answer["result"], 1) << c.query << ": " << answer.dump();
    coins += c.coins;
    EXPECT_EQ(answer["sell_coins"], c.coins) << c.query;
    EXPECT_EQ(answer["user_data"]["COINS"], coins) << c.query;
  }
  // What was refused is still held.
  const json held = client.World("profile.pocket.php", LoopbackClient::Account(1301, "sandbox-token-1301"));
  int p54 = 0, p13 = 0;
  for (const json& e : held["user_data"]["itemList"]) {
    if (e["ITEM_ID"] == "P54") p54 = e["ITEM_CNT"];
    if (e["ITEM_ID"] == "P13") p13 = e["ITEM_CNT"];
  }
  EXPECT_EQ(p54, 1);
  EXPECT_EQ(p13, 5);
  server.Stop();
  std::filesystem::remove_all(data);
}

TEST_F(SaleCommands, BoxesOpenFromTheAccountsOwnDraws) {
  const json box = Run("inven.use.itembox.php", "item_code=P44");
  ASSERT_EQ(box["result"], 1) << box.dump();
  EXPECT_TRUE(box["box_item"]["REWARD_KEY"].is_string());
  EXPECT_GT(box["box_item"]["REWARD_VALUE"].get<int>(), 0);
  const json boxes = Run("inven.use.ranbox.php", "item_code=P50&item_cnt=10");
  ASSERT_EQ(boxes["result"], 1) << boxes.dump();
  EXPECT_EQ(boxes["box_item"].size(), 10u);
  EXPECT_EQ(Run("inven.use.ranbox.php", "item_code=P50&item_cnt=11")["result"], 0);
  EXPECT_EQ(Run("inven.use.itembox.php", "item_code=P50")["result"], 0);
  ASSERT_EQ(Run("inven.use.itembox.php", "item_code=P44")["result"], 1);
  EXPECT_EQ(Run("inven.use.itembox.php", "item_code=P44")["reason"], "SERVERERROR_ITEM_COUNT");
  // Another server on the same sample draws the same first box.
  sandbox::Server again(sandbox::ServerOptions{});
  ASSERT_GT(again.Start(0), 0);
  LoopbackClient other(again.BaseAddress());
  EXPECT_EQ(other.World("inven.use.itembox.php",
                        "item_code=P44" + LoopbackClient::Account(1101, "sandbox-token-1101"))["box_item"],
            box["box_item"]);
}

// Each item box pays what its description names, under the reward key and list the client's box
// result reads: a hero for the hero boxes (one of three stars or more for the rare one), an option
// card for the card box and ten pieces of one hero for the piece box; a hero box is refused with
// the hero slots full and the box is kept.
TEST(ItemBoxes, EachBoxPaysWhatItsDescriptionNames) {
  const json boxes = json::array({{{"ITEM_ID", "P44"}, {"ITEM_CNT", 2}},
                                  {{"ITEM_ID", "P45"}, {"ITEM_CNT", 1}},
                                  {{"ITEM_ID", "P46"}, {"ITEM_CNT", 1}},
                                  {{"ITEM_ID", "P59"}, {"ITEM_CNT", 1}}});
  // The sample 1101 holds eight heroes: two more slots.
  const auto dir = sandbox_test::SampleDataWith("item-boxes", 1101, {{"itemList", boxes}, {"MAX_INVEN", 10}});
  sandbox::ServerOptions options;
  options.dataDir = dir;
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const auto open = [&](const char* box) {
    return client.World("inven.use.itembox.php",
                        std::string("item_code=") + box + LoopbackClient::Account(1101, "sandbox-token-1101"));
  };
  // Each hero's stars, by the hero table's fifth cell.
  std::map<int, int> stars;
  std::ifstream table(sandbox::DefaultDataDir() / "tables" / "heroData.tsv");
  for (std::string line; std::getline(table, line);) {
    std::istringstream cells(line);
    std::string id, cell;
    std::getline(cells, id, '\t');
    for (int k = 1; k <= 4; ++k) std::getline(cells, cell, '\t');
    if (!id.empty() && !cell.empty()) stars[std::stoi(id)] = std::stoi(cell);
  }
  const struct {
    const char* box;
    const char* key;
    const char* list;
    int lowestStars;  // for a hero box
  } cases[] = {{"P44", "GACHA", "gacha_list", 1},
               {"P45", "GACHA", "gacha_list", 3},
               {"P46", "OP", "op_gacha_list", 0},
               {"P59", "JGACHA", "j_gacha_list", 0}};
  for (const auto& c : cases) {
    const json a = open(c.box);
    ASSERT_EQ(a["result"], 1) << c.box << ": " << a.dump();
    EXPECT_EQ(a["box_item"]["REWARD_KEY"], c.key) << c.box;
    ASSERT_TRUE(a.contains(c.list) && a[c.list].size() == 1u) << c.box << ": " << a.dump();
    const json& got = a[c.list][0];
    const json& data = a["user_data"];
    if (c.lowestStars > 0) {
      // The new hero is in the answer's heroes under the inventory id the list names.
      ASSERT_TRUE(data.contains("invenList")) << c.box;
      const json& hero = data["invenList"][0];
      EXPECT_EQ(hero["INVEN_ID"], got) << c.box;
      EXPECT_GE(stars[hero["ITEM_ID"].get<int>()], c.lowestStars) << c.box << ": " << hero.dump();
    } else if (std::string(c.key) == "OP") {
      ASSERT_TRUE(got.is_string() && got.get<std::string>().rfind("O", 0) == 0) << got.dump();
      EXPECT_EQ(std::to_string(data["optionList"][0]["OPTION_ID"].get<int>()), got.get<std::string>().substr(1));
    } else {
      EXPECT_EQ(got["value"], 10);
      bool held = false;
      for (const json& e : data["itemList"])
        if (e["ITEM_ID"] == got["key"]) held = e["ITEM_CNT"].get<int>() >= 10;
      EXPECT_TRUE(held) << data.dump();
    }
  }
  // Ten heroes now fill the ten slots: the second hero box is refused and kept.
  const json full = open("P44");
  EXPECT_EQ(full["result"], 2) << full.dump();
  EXPECT_EQ(full["reason"], "SERVERERROR_INVEN_FULL");
  const json held = client.World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"));
  int left = 0;
  for (const json& e : held["user_data"]["itemList"])
    if (e["ITEM_ID"] == "P44") left = e["ITEM_CNT"];
  EXPECT_EQ(left, 1);
  server.Stop();
  std::filesystem::remove_all(dir);
}

}  // namespace
