// The shop's purchase and list readers: a bought box hands on the result list of its kind (by
// the reward key's prefix), a piece draw the first entry of its first list, a product row
// without its id is refused while one with it reads, and a limited row's purchase count reads
// 0 when the answer leaves it out; the VIP event's claim text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/commands/BoxDraws.h"
#include "net/commands/GemShopCommands.h"
#include "net/commands/ShopCommands.h"

namespace {

using nlohmann::json;

TEST(ShopCommands, ABoughtBoxHandsOnTheListOfItsKind) {
  using net::box::DrawKind;
  const struct {
    const char* key;
    DrawKind kind;
    const char* list;  // nullptr: a kind without a result list
  } kCases[] = {{"GACHA_1", DrawKind::HEROES, "gacha_list"},     {"OP_3", DrawKind::OPTION_CARDS, "op_gacha_list"},
                {"JGACHA_2", DrawKind::J_PIECE, "j_gacha_list"}, {"RGACHA_1", DrawKind::R_PIECE, "r_gacha_list"},
                {"EGACHA_4", DrawKind::E_PIECE, "e_gacha_list"}, {"C100", DrawKind::NONE, nullptr}};
  for (const auto& c : kCases) {
    json answer = {{"box_item", {{"REWARD_KEY", c.key}, {"REWARD_VALUE", 2}}}};
    // Every list present, each with its own content, so the one read names its kind.
    answer["gacha_list"] = json::array({11001, 11002});
    answer["op_gacha_list"] = json::array({"O5"});
    answer["j_gacha_list"] = json::array({{{"key", "J101"}, {"value", 3}}});
    answer["r_gacha_list"] = json::array({{{"key", "J102"}, {"value", 1}}});
    answer["e_gacha_list"] = json::array({{{"key", "J103"}, {"value", 2}}});
    const auto buy = net::shop::ReadBuy(answer.dump());
    ASSERT_TRUE(buy) << c.key;
    EXPECT_TRUE(buy->hasBox) << c.key;
    EXPECT_EQ(buy->boxRewardKey, c.key);
    EXPECT_EQ(buy->boxRewardValue, 2) << c.key;
    EXPECT_EQ(buy->boxDraw.kind, c.kind) << c.key;
    const char* list = net::box::ListKeyOf(buy->boxDraw.kind);
    EXPECT_EQ(std::string(list ? list : ""), std::string(c.list ? c.list : "")) << c.key;
  }
  const auto heroes = net::shop::ReadBuy(R"({"box_item":{"REWARD_KEY":"GACHA_1","REWARD_VALUE":2},)"
                                         R"("gacha_list":[11001,11002],"j_gacha_list":[{"key":"J101","value":3}]})");
  ASSERT_TRUE(heroes);
  EXPECT_EQ(heroes->boxDraw.heroes, (std::vector<int>{11001, 11002}));
  const auto pieces = net::shop::ReadBuy(R"({"box_item":{"REWARD_KEY":"EGACHA_4","REWARD_VALUE":2},)"
                                         R"("gacha_list":[11001],"e_gacha_list":[{"key":"J103","value":2}]})");
  ASSERT_TRUE(pieces && pieces->boxDraw.piece);
  EXPECT_EQ(pieces->boxDraw.piece->key, "J103");
}

// A bought piece draw presents the first entry of the first list that has one.
TEST(ShopCommands, APieceDrawReadsTheFirstListThatHasAnEntry) {
  const struct {
    const char* answer;
    int type;
    const char* key;
    int count;
  } kCases[] = {
      {R"({"j_gacha_list":[{"key":"J429","value":3}],"r_gacha_list":[{"key":"R1","value":1}]})", 0, "J429", 3},
      {R"({"j_gacha_list":[],"r_gacha_list":[{"key":"R7","value":2}]})", 1, "R7", 2},
      {R"({"j_gacha_list":{},"e_gacha_list":[{"key":"E5","value":1}]})", 2, "E5", 1},
      {R"({"gacha_list":["O1"]})", -1, "", 0},
  };
  for (const auto& c : kCases) {
    const auto buy = net::shop::ReadBuy(c.answer);
    ASSERT_TRUE(buy) << c.answer;
    EXPECT_EQ(buy->pieceType, c.type) << c.answer;
    EXPECT_EQ(buy->pieceKey, c.key) << c.answer;
    EXPECT_EQ(buy->pieceCount, c.count) << c.answer;
  }
}

TEST(ShopCommands, ARowWithoutItsIdIsRefusedAndALimitedRowsCountDefaultsToNone) {
  const auto rows = net::shop::ReadListedList(json::parse(R"([
      {"PRODUCT_ID":7,"PRODUCT_PRICE":"G50","PRODUCT_LIMIT":1,"PRODUCT_BUY_MAX":3},
      {"PRODUCT_ID":8,"PRODUCT_PRICE":"G50","PRODUCT_LIMIT":1,"PRODUCT_BUY_MAX":3,"PRODUCT_CNT":2},
      {"PRODUCT_PRICE":"G50"}])"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].row.error, "");
  EXPECT_TRUE(rows[0].limited);
  EXPECT_EQ(rows[0].buyMax, 3);
  EXPECT_EQ(rows[0].bought, 0) << "no count: nothing bought yet";
  EXPECT_EQ(rows[1].bought, 2);
  EXPECT_EQ(rows[2].row.error, "\"PRODUCT_ID\" is no number");
}

TEST(ShopCommands, TheVipEventClaimIsAnItemShopPurchase) {
  EXPECT_EQ(net::gemshop::VipEventClaimText(), "itemshop.buy.item.php?buy_item=bonusVip");
}

}  // namespace
