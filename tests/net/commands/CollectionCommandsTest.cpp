// The collection book's commands: the set reward's exact text, its reader on every kind of
// paid list and on broken answers, and the row that meets the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/CollectionCommands.h"

namespace collection_commands_test {

using namespace net::collection;

TEST(CollectionCommands, TheSetRewardTextIsTheOneTheServerReads) {
  EXPECT_EQ(SetRewardText(1), "collection.set.reward.php?set_number=1");
}

// An empty list is passed over and the next one tried; once a list pays, later lists are left
// alone. An answer with no list at all is still good and pays nothing.
TEST(CollectionCommands, TheSetRewardReaderTakesTheFirstListThatPays) {
  // The three piece columns are set together or left empty together, because the loop checks only
  // pieceId before it dereferences all three. In the last row j_gacha_list is empty, so
  // r_gacha_list pays: "J671" with value 3 becomes id 671, count 3, type 1, and the J5 entry is
  // ignored.
  const struct {
    const char* answer;
    std::vector<int> heroes, cards;
    std::optional<int> pieceId, pieceCount, pieceType;
  } kGood[] = {
      {R"({"result":1})", {}, {}, {}, {}, {}},
      {R"({"gacha_list":[11021,"11022"],"op_gacha_list":["O10101"]})", {11021, 11022}, {}, {}, {}, {}},
      {R"({"gacha_list":[],"op_gacha_list":["O10101","O20102"]})", {}, {10101, 20102}, {}, {}, {}},
      {R"({"j_gacha_list":[],"r_gacha_list":[{"key":"J671","value":3}],"e_gacha_list":[{"key":"J5","value":1}]})",
       {},
       {},
       671,
       3,
       1},
  };
  for (const auto& c : kGood) {
    const auto r = ReadSetReward(c.answer);
    ASSERT_TRUE(r) << c.answer << ": " << r.error();
    EXPECT_EQ(r->heroes, c.heroes) << c.answer;
    EXPECT_EQ(r->cards, c.cards) << c.answer;
    ASSERT_EQ(r->piece.has_value(), c.pieceId.has_value()) << c.answer;
    if (r->piece) {
      EXPECT_EQ(r->piece->id, *c.pieceId);
      EXPECT_EQ(r->piece->count, *c.pieceCount);
      EXPECT_EQ(r->piece->type, *c.pieceType);
    }
  }
  // Each fault has its own message, compared word for word, so rewording one in the reader breaks
  // this table. A card code needs digits after its letter: "O10101" reads as 10101, a bare "O" is
  // refused.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"[]", "the answer is no JSON object"},
      {R"({"gacha_list":{"a":1}})", "key \"gacha_list\" is not a list"},
      {R"({"gacha_list":[-3]})", "an entry of \"gacha_list\" is no inventory id"},
      {R"({"op_gacha_list":["O"]})", "an entry of \"op_gacha_list\" is no card code"},
      {R"({"j_gacha_list":[{"key":"J671"}]})", "the first entry of \"j_gacha_list\" has no key and value"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadSetReward(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

// The row leaves account and result at their defaults, 1101 and 1.
COMMAND_MEET_ROWS(Collection) {
  using command_meet::Reads;
  return {
      {.name = "collection set reward", .text = SetRewardText(1), .read = Reads(ReadSetReward)},
  };
}

}  // namespace collection_commands_test
