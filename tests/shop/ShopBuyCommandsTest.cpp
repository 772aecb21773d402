// The item shop's purchase commands as sent, every value escaped, and the readers of the
// product lists and purchase answers on good and broken input.
#include <gtest/gtest.h>

#include "net/commands/ShopCommands.h"
#include "net/commands/StageCommands.h"

namespace {

using namespace net::shop;

// Checks the command texts and answer readers directly, with no server and no shared state.
// Builders give a path, a question mark and the query. Readers differ in how they treat bad input:
// a product list that is missing fails as a whole while a bad row keeps its place with an error
// text, the limits reader drops bad rows and gives an empty list instead of failing, and the
// purchase reader turns one answer into cards, pieces, a box and limits.
TEST(ShopBuyCommandsTest, EachPurchaseAndRefreshIsWrittenExactly) {
  struct Row {
    std::string text, want;
  };
  // Commands without values still end in the question mark, and the booster purchase sends its two
  // message fields even when empty. In the last row an unescaped & and = would add a second
  // parameter named gem; as %26 and %3D they stay inside the product key.
  const Row rows[] = {
      {BoosterBuyText("itemShopBooster_1"),
       "training.set.booster.php?buy_item=itemShopBooster_1&message_id=&message_status="},
      {net::shop::ItemShopBuyText("itemShopStamina"), "itemshop.buy.item.php?buy_item=itemShopStamina"},
      {RandomBuyText(12, "P7_50"), "randomshop.buy.item.php?product_id=12&product_key=P7_50"},
      {ArenaBuyText(3, "J105_30", 1), "arena.buy.item.php?product_id=3&product_key=J105_30&product_value=1"},
      {SkyArenaBuyText(4, "OP_19", 3), "sky.arena.buy.item.php?product_id=4&product_key=OP_19&product_value=3"},
      {GuildBuyText(5, "C1000", 2), "guild.buy.item.php?product_id=5&product_key=C1000&product_value=2"},
      {EventBuyText(6, "EBOX5"), "eventshop.buy.item.php?product_id=6&product_key=EBOX5"},
      {MazeBuyText(7), "maze.buy.goblin.php?product_id=7"},
      {SancBuyText(8, "H105", 1), "sanc.buy.item.php?product_id=8&product_key=H105&product_value=1"},
      {StaminaBuyText(9, "STAMINA_2", 2), "shop.buy.item.php?product_id=9&product_key=STAMINA_2&product_value=2"},
      {MileageBuyText(10, 1001, 4), "mileage.buy.item.php?product_id=10&sno=1001&product_value=4"},
      {GuildDetailText(9001), "guild.get.detail.php?guildno=9001"},
      {ArenaMainText(), "arena.main.php?"},
      {BoosterInfoText(), "training.get.booster.php?"},
      // A product code is a value like any other: what would change the query is escaped.
      {RandomBuyText(1, "P7&gem=1"), "randomshop.buy.item.php?product_id=1&product_key=P7%26gem%3D1"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.text, r.want);
}

TEST(ShopBuyCommandsTest, ProductRowsReadWithBadRowsMarkedAndAMissingListRefused) {
  // The second row is good although its id is a quoted number and it has no PRODUCT_KEY. The four
  // after it each break one thing: a price without an amount, an id that is no number, a flag that
  // is no number, and an element that is no object.
  const auto rows = ReadProductRows(
      R"({"result":1,"arena_shop_list":[
        {"PRODUCT_ID":1,"PRODUCT_KEY":11,"PRODUCT_VALUE":"P7_50","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P17_30","IS_MULTI":1},
        {"PRODUCT_ID":"2","PRODUCT_VALUE":"C100","PRODUCT_STATUS":1,"PRODUCT_PRICE":"G300"},
        {"PRODUCT_ID":3,"PRODUCT_VALUE":"C100","PRODUCT_PRICE":"Gabc"},
        {"PRODUCT_ID":"x","PRODUCT_VALUE":"C100","PRODUCT_PRICE":"G1"},
        {"PRODUCT_ID":5,"PRODUCT_VALUE":"C100","PRODUCT_PRICE":"G1","IS_MULTI":"yes"},
        7]})",
      "arena_shop_list");
  ASSERT_TRUE(rows) << rows.error();
  // All six are counted, so a bad row does not shift the ones behind it.
  ASSERT_EQ(rows->size(), 6u);
  const ProductRow& a = (*rows)[0];
  EXPECT_EQ(a.productId, 1);
  EXPECT_EQ(a.productKey, 11);
  EXPECT_EQ(a.productValue, "P7_50");
  EXPECT_EQ(a.price, "P17_30");
  EXPECT_TRUE(a.isMulti);
  EXPECT_TRUE(a.error.empty());
  EXPECT_EQ((*rows)[1].productId, 2);
  EXPECT_EQ((*rows)[1].status, 1);
  EXPECT_TRUE((*rows)[1].error.empty());
  for (std::size_t i = 2; i < 6; ++i) EXPECT_FALSE((*rows)[i].error.empty()) << i;

  const auto none = ReadProductRows(R"({"result":1})", "arena_shop_list");
  ASSERT_FALSE(none);
  EXPECT_NE(none.error().find("arena_shop_list"), std::string::npos);
  EXPECT_FALSE(ReadProductRows(R"({"arena_shop_list":{}})", "arena_shop_list"));
  EXPECT_FALSE(ReadProductRows("not json", "arena_shop_list"));
  // With no list key the body itself has to be the array. An empty one is a valid list, an object
  // is not.
  EXPECT_TRUE(ReadProductRows("[]", nullptr));
  EXPECT_FALSE(ReadProductRows("{}", nullptr));
}

TEST(ShopBuyCommandsTest, AProductIdNoIntHoldsIsRefusedAsAMissingOne) {
  // The error of a row without any id is the reference that the refused ids are compared with.
  const auto missing = ReadProductRows(R"([{"PRODUCT_VALUE":"C100","PRODUCT_PRICE":"G1"}])", nullptr);
  ASSERT_TRUE(missing && missing->size() == 1);
  ASSERT_FALSE(missing->front().error.empty());
  // The first two lie outside the int range of -2147483648 to 2147483647, the second by just one.
  // 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were cut down to an int. The
  // 20-character text of zeros and a 1 is refused although its value would fit.
  for (const char* id : {"3000000000", "-2147483649", "18446744073709551615", "\"3000000000\"",
                         "\"12345678901234567890\"", "\"00000000000000000001\"", "1e300"}) {
    SCOPED_TRACE(id);
    const auto rows = ReadProductRows(std::string(R"([{"PRODUCT_VALUE":"C100","PRODUCT_PRICE":"G1","PRODUCT_ID":)") +
                                          id + "}]",
                                      nullptr);
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().error, missing->front().error);
  }
  // The same ids in the limits list name no product.
  EXPECT_TRUE(ReadLimits(R"([{"SHOP_ID":3000000000,"CNT":1},{"SHOP_ID":"18446744073709551615"}])", nullptr).empty());
  // The largest int is still a valid id, so the range check must not be off by one.
  const auto good = ReadProductRows(R"([{"PRODUCT_VALUE":"C100","PRODUCT_PRICE":"G1","PRODUCT_ID":2147483647}])",
                                    nullptr);
  ASSERT_TRUE(good && good->size() == 1);
  EXPECT_EQ(good->front().productId, 2147483647);
  EXPECT_TRUE(good->front().error.empty());
}

TEST(ShopBuyCommandsTest, PriceAmountsAndLimits) {
  // A single-letter price has its amount right after the letter, as in G300. J and P prices need a
  // number, an underscore and then the amount, so J105 alone has none.
  for (const char* good : {"G300", "C1", "F10", "J105_30", "P7_20"}) EXPECT_TRUE(PriceHasAmount(good)) << good;
  for (const char* bad : {"", "G", "Gx", "J105", "P_20", "P7_", "G-1"}) EXPECT_FALSE(PriceHasAmount(bad)) << bad;
  const auto limits = ReadLimits(
      R"({"event_shop_limit":[{"SHOP_ID":4,"CNT":2},{"SHOP_ID":9},{"SHOP_ID":"x","CNT":1},{"SHOP_ID":5,"CNT":"y"}]})",
      "event_shop_limit");
  // Only two of the four rows remain: a missing CNT counts as 0, but an unreadable SHOP_ID or CNT
  // drops the row.
  ASSERT_EQ(limits.size(), 2u);
  EXPECT_EQ(limits[0].productId, 4);
  EXPECT_EQ(limits[0].count, 2);
  EXPECT_EQ(limits[1].productId, 9);
  EXPECT_EQ(limits[1].count, 0);
  EXPECT_TRUE(ReadLimits("{}", "event_shop_limit").empty());
}

TEST(ShopBuyCommandsTest, PurchaseAnswersReadCardsPiecesAndBoxes) {
  // The answer's gacha_list stays the purchase's own cards, while the OP_ box key sends
  // op_gacha_list to the box draw. The two must not be mixed.
  const auto cards = ReadBuy(
      R"({"result":1,"gacha_list":["O1101","O1202"],"box_item":{"REWARD_KEY":"OP_3","REWARD_VALUE":1},"op_gacha_list":["O5"]})");
  ASSERT_TRUE(cards) << cards.error();
  EXPECT_EQ(cards->gachaList, (std::vector<std::string>{"O1101", "O1202"}));
  EXPECT_TRUE(cards->hasBox);
  EXPECT_EQ(net::box::ToString(cards->boxDraw), "cards O5");

  // The empty j_gacha_list is passed over, so the piece and its type 1 come from the R list. The
  // quoted value is read as the number 30.
  const auto piece = ReadBuy(R"({"result":1,"j_gacha_list":[],"r_gacha_list":[{"key":"J105","value":"30"}]})");
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->pieceType, 1);
  EXPECT_EQ(piece->pieceKey, "J105");
  EXPECT_EQ(piece->pieceCount, 30);

  struct Box {
    const char* key;
    const char* listKey;
    const char* draw;  // the list [1] read as the key's kind
  };
  // The box key picks which list is read and as what. The same list [1] gives a hero for GACHA_3
  // but names no entry for the other kinds, and P7 draws nothing.
  for (const Box& b : {Box{"GACHA_3", "gacha_list", "heroes 1"}, Box{"OP_1", "op_gacha_list", "cards"},
                       Box{"JGACHA_10", "j_gacha_list", "J-pieces"}, Box{"RGACHA", "r_gacha_list", "R-pieces"},
                       Box{"EGACHA_50", "e_gacha_list", "E-pieces"}, Box{"P7", nullptr, "none"}}) {
    SCOPED_TRACE(b.key);
    std::string text = std::string(R"({"result":1,"box_item":{"REWARD_KEY":")") + b.key + R"(","REWARD_VALUE":"2"})";
    if (b.listKey) text += std::string(R"(,")") + b.listKey + R"(":[1])";
    text += "}";
    const auto a = ReadBuy(text);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->boxRewardKey, b.key);
    EXPECT_EQ(a->boxRewardValue, 2);
    EXPECT_EQ(net::box::ToString(a->boxDraw), b.draw);
  }
  const auto plain = ReadBuy(R"({"result":1,"event_shop_limit":[{"SHOP_ID":1,"CNT":1}]})");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->hasBox);
  // The type is -1 without a piece, so a 0 cannot be taken for none.
  EXPECT_EQ(plain->pieceType, -1);
  ASSERT_EQ(plain->eventShopLimit.size(), 1u);
  EXPECT_EQ(plain->eventShopLimit[0].productId, 1);
  EXPECT_EQ(plain->eventShopLimit[0].count, 1);
  EXPECT_FALSE(ReadBuy("[1]"));
}

}  // namespace
