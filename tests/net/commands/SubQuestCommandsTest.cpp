// The sub quest claim's reader on the numbers after a code's first letter: every digit counts,
// 0 and 9 included, and a code with anything else after its letter (or nothing) is skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/commands/SubQuestCommands.h"

namespace {

using net::subquest::ClaimResult;

TEST(SubQuestCommands, OptionCodesAndPieceKeysReadTheNumberAfterTheirLetter) {
  const auto options = net::subquest::ReadClaim(R"({"op_gacha_list":["O105","O10","O9","O1a","O","O-1"]})");
  ASSERT_TRUE(options);
  EXPECT_EQ(options->kind, ClaimResult::Kind::OPTIONS);
  EXPECT_EQ(options->optionIds, (std::vector<int>{105, 10, 9}));

  const struct {
    const char* key;
    int hero;  // 0: not read
  } kCases[] = {{"J430", 430}, {"J209", 209}, {"J9", 9}, {"J", 0}, {"J4x", 0}};
  for (const auto& c : kCases) {
    const auto pieces = net::subquest::ReadClaim(std::string(R"({"j_gacha_list":[{"key":")") + c.key +
                                                 R"(","value":3}]})");
    ASSERT_TRUE(pieces) << c.key;
    EXPECT_EQ(pieces->kind, c.hero ? ClaimResult::Kind::PIECES : ClaimResult::Kind::NONE) << c.key;
    EXPECT_EQ(pieces->pieceHeroId, c.hero) << c.key;
    EXPECT_EQ(pieces->pieceCount, c.hero ? 3 : 0) << c.key;
  }
}

}  // namespace
