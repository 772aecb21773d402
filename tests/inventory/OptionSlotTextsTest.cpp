// The slot popup's commands as sent (the equip key spelled "optoin_id" as the server reads it)
// and the recommendation answer's reader on good and broken answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/commands/InventoryCommands.h"

namespace {

using namespace net::inventory;

TEST(OptionSlotTexts, TheCommandsAsSent) {
  const std::pair<std::string, std::string> cases[] = {
      {UseOptionText(12320, 11004, 1, 671),
       "inven.use.option.php?optoin_id=12320&inven_id=11004&position=1&hero_id=671"},
      {UnsetOptionText(11004, 2, "150", 671, 20126),
       "inven.unset.op.php?item_id=11004&op_type=2&price=150&hero_id=671&option_id=20126"},
      {UnsetOptionText(11004, 4, "P48", 671, 12320),
       "inven.unset.op.php?item_id=11004&op_type=4&price=P48&hero_id=671&option_id=12320"},
      // A price is a value: what would break the query is escaped.
      {UnsetOptionText(1, 1, "1&x=2", 2, 3),
       "inven.unset.op.php?item_id=1&op_type=1&price=1%26x%3D2&hero_id=2&option_id=3"},
      {OptionRankText(671, 3), "option.rank.php?hero=671&slot=3"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(OptionSlotTexts, TheRecommendationReader) {
  const struct {
    const char* answer;
    bool ok;
    std::vector<int> kinds;
  } cases[] = {
      {R"({"result":1,"olist":[123,245]})", true, {123, 245}},
      {R"({"result":1,"olist":["123","245"]})", true, {123, 245}},
      {R"({"result":1,"olist":[]})", true, {}},
      {R"({"result":1})", false, {}},
      {R"({"result":1,"olist":{"a":1}})", false, {}},
      {R"({"result":1,"olist":[123,"x"]})", false, {}},
      {R"({"result":1,"olist":[-4]})", false, {}},
      {R"({"result":1,"olist":[99999999999]})", false, {}},
      {"not json", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto read = ReadOptionRank(c.answer);
    ASSERT_EQ(static_cast<bool>(read), c.ok) << read.error();
    if (c.ok) EXPECT_EQ(read->kinds, c.kinds);
    else EXPECT_FALSE(read.error().empty());
  }
}

}  // namespace
