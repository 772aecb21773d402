// The shop menu's commands: the exact texts of the shop data, the option-card draw, the
// coin-draw count and the first bonus claim; the count and draw readers on good and broken
// answers; and each command against the sandbox.
#include <gtest/gtest.h>

#include "net/commands/CommandMeet.h"
#include "net/commands/ShopMenuCommands.h"

namespace shop_menu_commands_test {

using namespace net::shopmenu;

TEST(ShopMenuCommands, TextsAreTheOnesTheServerReads) {
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {ShopDataText(), "itemshop.get.php?"},
      {OptionDrawText("itemShopOption_N", 1), "itemshop.buy.option.php?option_type=itemShopOption_N&option_count=1"},
      // The count's nonce follows the "?" with no "&".
      {OptionInfoText(0), "itemshop.get.option.php?r=0"},
      {OptionInfoText(998), "itemshop.get.option.php?r=998"},
      {BonusClaimText("FIRST_BONUS"), "bonus.validate.php?bonus_pack=FIRST_BONUS"},
      // A code from the table cannot add a parameter.
      {OptionDrawText("a&option_count=9", 1),
       "itemshop.buy.option.php?option_type=a%26option_count%3D9&option_count=1"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(ShopMenuCommands, TheCountReaderNeedsEachCount) {
  const auto a = ReadOptionInfo(R"({"result":1,"mcnt":10,"ocnt":3,"rtime":3600})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->result, 1);
  EXPECT_EQ(a->mcnt, 10);
  EXPECT_EQ(a->ocnt, 3);
  EXPECT_EQ(a->rtime, 3600);
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"<html>", "the answer is no JSON object"},
      {R"({"result":1,"ocnt":3,"rtime":1})", "missing key \"mcnt\""},
      {R"({"result":1,"mcnt":3,"rtime":1})", "missing key \"ocnt\""},
      {R"({"result":1,"mcnt":3,"ocnt":"x","rtime":1})", "key \"ocnt\" is not a whole number"},
      {R"({"result":1,"mcnt":3,"ocnt":1})", "missing key \"rtime\""},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadOptionInfo(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(ShopMenuCommands, TheDrawReaderDropsEachCardsLetter) {
  const auto a = ReadOptionDraw(R"({"result":1,"gacha_list":["O10101","O10120"]})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(*a, (std::vector<int>{10101, 10120}));
  for (const char* broken : {R"({"result":1})", R"({"gacha_list":[10101]})", R"({"gacha_list":["O"]})", "x"})
    EXPECT_FALSE(ReadOptionDraw(broken)) << broken;
}

COMMAND_MEET_ROWS(ShopMenu) {
  using command_meet::Reads;
  return {
      {.name = "itemshop.get.php", .text = ShopDataText()},
      {.name = "itemshop.get.option.php", .text = OptionInfoText(17), .read = Reads(ReadOptionInfo)},
      {.name = "itemshop.buy.option.php", .text = OptionDrawText("itemShopOption_N", 1), .read = Reads(ReadOptionDraw)},
      {.name = "itemshop.buy.option.php gems",
       .text = OptionDrawText("itemShopOption_PS", 1),
       .read = Reads(ReadOptionDraw),
       .account = 1102},
      // Level 75 claims once; the second claim and a level-10 player are refused.
      {.name = "bonus.validate.php", .text = BonusClaimText("FIRST_BONUS"), .account = 1102},
      {.name = "bonus.validate.php again",
       .text = BonusClaimText("FIRST_BONUS"),
       .before = {BonusClaimText("FIRST_BONUS")},
       .account = 1102,
       .result = 2},
      {.name = "bonus.validate.php low level", .text = BonusClaimText("FIRST_BONUS"), .result = 2},
  };
}

}  // namespace shop_menu_commands_test
