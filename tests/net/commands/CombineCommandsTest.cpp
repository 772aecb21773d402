// The option-card combine and upgrade commands: their exact texts and the readers of their
// answers, which refuse an answer without its card.
#include <gtest/gtest.h>

#include <string>

#include "net/commands/InventoryCommands.h"

namespace combine_commands_test {

using namespace net::inventory;

// Card ids are joined with "|" in the order given, repeats included and with no bar after the
// last. An inventory id of 0 and a slot of -1 are written out like other values, so neither key
// drops out of the query.
TEST(CombineCommands, TextsAreTheOnesTheServerReads) {
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {GetCombineCountText(), "inven.get.combine.php?"},
      {CombineOptionText({10110, 10110, 20110, 30110, 40110}, 3000),
       "inven.combine.op.php?option_list=10110|10110|20110|30110|40110&combine_cost=3000"},
      {EnchantOptionText({12320, 12320}, 12320, 0, -1),
       "inven.enchant.op.php?option_list=12320|12320&option_id=12320&inven_id=0&slot=-1"},
      {EnchantOptionText({12323}, 12323, 11004, 2),
       "inven.enchant.op.php?option_list=12323&option_id=12323&inven_id=11004&slot=2"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

// combine_cnt is required, though 0 is a good value for it; max_count may be missing and then
// reads 0. A caller therefore cannot tell a missing maximum from one sent as 0.
TEST(CombineCommands, TheCountReaderNeedsTheCountAndTakesTheMaximumWhenThere) {
  const auto full = ReadCombineCount(R"({"result":1,"combine_cnt":3,"max_count":10})");
  ASSERT_TRUE(full) << full.error();
  EXPECT_EQ(full->combineCount, 3);
  EXPECT_EQ(full->maxCount, 10);
  const auto bare = ReadCombineCount(R"({"result":1,"combine_cnt":0})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->maxCount, 0);
  for (const char* bad : {R"({"result":1})", R"({"combine_cnt":"many"})", "not json", R"([1,2])"})
    EXPECT_FALSE(ReadCombineCount(bad)) << bad;
}

// The card id must be above 0 and may come as a number or as numeric text, as "12321" shows for
// the upgrade.
TEST(CombineCommands, TheNewCardReadersRefuseAnAnswerWithoutItsCard) {
  const auto combined = ReadCombineOption(R"({"result":1,"combine_option":20110})");
  ASSERT_TRUE(combined) << combined.error();
  EXPECT_EQ(combined->optionId, 20110);
  const auto upgraded = ReadEnchantOption(R"({"result":1,"enchant_option":"12321"})");
  ASSERT_TRUE(upgraded) << upgraded.error();
  EXPECT_EQ(upgraded->optionId, 12321);
  // The two readers do not share a key: a good card under enchant_option is no answer to a
  // combine, and the last check shows the same the other way round.
  for (const char* bad : {R"({"result":1})", R"({"result":1,"combine_option":0})", R"({"combine_option":-4})",
                          R"({"combine_option":{}})", R"({"enchant_option":12321})", ""})
    EXPECT_FALSE(ReadCombineOption(bad)) << bad;
  EXPECT_FALSE(ReadEnchantOption(R"({"combine_option":12321})"));
}

}  // namespace combine_commands_test
