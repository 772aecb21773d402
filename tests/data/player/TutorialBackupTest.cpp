// The tutorial progress text: marks and story counter to text and back.
#include <gtest/gtest.h>

#include <string>

#include "data/player/TutorialBackup.h"

namespace {

// Builds a 50-character text with mark m at index m - 1, so Marks({1, 3}) starts "101" and the
// rest is zeros. Marks must lie in 1 to 50, as the index is not checked.
std::string Marks(std::initializer_list<int> marks) {
  std::string s(50, '0');
  for (int m : marks) s[m - 1] = '1';
  return s;
}

// The first character is the highest binary digit, so mark 1 weighs 2^49, mark 3 weighs 2^47 and
// mark 50 weighs 1.
constexpr unsigned long long kBit49 = 1ull << 49;

TEST(TutorialBackupTest, WritesEachMarkAtItsBit) {
  struct Case {
    const char* name;
    std::string done;
    int story;
    std::string done2;
    std::string text;
  };
  const Case cases[] = {
      {"marks 1 and 3, story 12", Marks({1, 3}), 12, Marks({}), std::to_string(kBit49 + (1ull << 47)) + "_12_0"},
      {"all marks, story 0", std::string(50, '1'), 0, std::string(50, '1'),
       std::to_string((1ull << 50) - 1) + "_0_" + std::to_string((1ull << 50) - 1)},
      {"no marks", Marks({}), 0, Marks({}), "0_0_0"},
      {"mark 50 alone", Marks({50}), 0, Marks({}), "1_0_0"},
      {"mark 51 alone", Marks({}), 0, Marks({1}), "0_0_" + std::to_string(kBit49)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeTutorialBackup(c.done, c.story, c.done2), c.text) << c.name;
    const auto back = DecodeTutorialBackup(c.text);
    // Leaves the test at the first text that does not decode, since the lines below dereference
    // the result.
    ASSERT_TRUE(back) << c.name;
    EXPECT_EQ(back->strTutorialDone, c.done) << c.name;
    EXPECT_EQ(back->nStoryDone, c.story) << c.name;
    EXPECT_EQ(back->strTutorialDone2, c.done2) << c.name;
  }
}

TEST(TutorialBackupTest, ReadsShortAndMissingTexts) {
  const auto two = DecodeTutorialBackup("5_3");
  ASSERT_TRUE(two);
  // 5 is binary 101, padded on the left to 50 digits, which sets marks 48 and 50.
  EXPECT_EQ(two->strTutorialDone, std::string(47, '0') + "101");
  EXPECT_EQ(two->nStoryDone, 3);
  EXPECT_EQ(two->strTutorialDone2, std::string(50, '0'));

  const auto empty = DecodeTutorialBackup("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->strTutorialDone, std::string(50, '0'));
  EXPECT_EQ(empty->strTutorialDone2, std::string(50, '0'));
  EXPECT_EQ(empty->nStoryDone, 0);

  // An empty text reads as no progress, but a non-empty one needs at least one separator.
  EXPECT_FALSE(DecodeTutorialBackup("12"));
}

// A number of more than 50 binary digits keeps only its low 50, so the mark texts stay 50
// characters long (mark n stays at character n - 1).
TEST(TutorialBackupTest, KeepsTheLow50DigitsOfALargerNumber) {
  // Bits 52 and 50 are dropped, which leaves 5. The last number is 2^64 - 1, whose low 50 digits
  // are all ones.
  const auto p = DecodeTutorialBackup(std::to_string((1ull << 52) + (1ull << 50) + 5) + "_1_18446744073709551615");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->strTutorialDone, std::string(47, '0') + "101");
  EXPECT_EQ(p->strTutorialDone2, std::string(50, '1'));
}

TEST(TutorialBackupTest, RefusesMarkTextsThatAreNotBinary) {
  EXPECT_EQ(EncodeTutorialBackup("01x", 1, "0"), "");
  EXPECT_EQ(EncodeTutorialBackup("", 1, "0"), "");
  // The first text is valid here, so the refusal comes from the second, whose 65 digits exceed 64
  // bits.
  EXPECT_EQ(EncodeTutorialBackup("1", 1, std::string(65, '1')), "");
}

}  // namespace
