// The special challenge list's reader: a row's grade must lie in 1 to 5 (the ends kept, the
// values past them skipped), a row without one of its numbers is skipped, and each field of a kept row lands in its own
// place, the package mark only where the answer says 1.
#include <gtest/gtest.h>

#include <string>

#include "net/commands/EventChallengeCommands.h"

namespace {

std::string Row(const std::string& group, const std::string& extra = "") {
  return R"({"GROUP":)" + group + R"(,"NO":3,"CHALLENGE_ID":"A","CHALLENGE_TYPE":2,"STATUS":1)" + extra + "}";
}

TEST(EventChallengeCommands, TheGradeIsOneToFiveBothEndsKept) {
  const struct {
    const char* group;
    bool kept;
  } kCases[] = {{"0", false}, {"1", true}, {"5", true}, {"6", false}, {"-1", false}, {"\"x\"", false}};
  for (const auto& c : kCases) {
    const auto list = net::challenge::ReadList(R"({"challenge_list":[)" + Row(c.group) + "]}");
    ASSERT_TRUE(list) << c.group;
    EXPECT_EQ(list->rows.size(), c.kept ? 1u : 0u) << c.group;
    EXPECT_EQ(list->skipped, c.kept ? 0 : 1) << c.group;
  }
}

// A row lacking any one of its number, kind or state is skipped as well.
TEST(EventChallengeCommands, ARowWithoutItsNumberKindOrStateIsSkipped) {
  for (const char* drop : {"\"NO\":3,", "\"CHALLENGE_TYPE\":2,", ",\"STATUS\":1"}) {
    std::string row = Row("2");
    row.erase(row.find(drop), std::string(drop).size());
    const auto list = net::challenge::ReadList(R"({"challenge_list":[)" + row + "]}");
    ASSERT_TRUE(list) << row;
    EXPECT_TRUE(list->rows.empty()) << row;
    EXPECT_EQ(list->skipped, 1) << row;
  }
}

TEST(EventChallengeCommands, EachFieldOfARowLandsInItsPlace) {
  const auto list = net::challenge::ReadList(
      R"({"challenge_list":[)" +
      Row("2", R"(,"CHALLENGE_GOAL":40,"CHALLENGE_COUNT":12,"REWARD":"G300","IS_PURCHASE":1)") + "," + Row("4") + "," +
      Row("3", R"(,"IS_PURCHASE":2)") + "]}");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rows.size(), 3u);
  const net::challenge::ChallengeRow& r = list->rows[0];
  EXPECT_EQ(r.group, 2);
  EXPECT_EQ(r.no, 3);
  EXPECT_EQ(r.id, "A");
  EXPECT_EQ(r.type, 2);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.goal, 40);
  EXPECT_EQ(r.count, 12);
  EXPECT_EQ(r.reward, "G300");
  EXPECT_TRUE(r.isPurchase);
  // Without the key, or with another value than 1: no package row; missing numbers read 0.
  EXPECT_FALSE(list->rows[1].isPurchase);
  EXPECT_FALSE(list->rows[2].isPurchase);
  EXPECT_EQ(list->rows[1].goal, 0);
  EXPECT_EQ(list->rows[1].count, 0);
  EXPECT_EQ(list->rows[1].reward, "");
}

}  // namespace
