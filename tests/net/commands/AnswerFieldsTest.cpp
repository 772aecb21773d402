// The answers' field reader on numbers no 64-bit integer holds (huge or fractional JSON numbers,
// long digit texts), and the battle status readers built on it: such a value reads as absent, so
// each reader refuses or defaults exactly as it does for a missing key.
#include <gtest/gtest.h>

#include <string>

#include "net/commands/AnswerFields.h"
#include "net/commands/DuelResultCommands.h"
#include "net/commands/GuildWarCommands.h"
#include "net/commands/RaidMazeCommands.h"

namespace {

// Values beyond +-9.2e18 as a server (or a fuzzer) may write them.
const char* const kBeyondInt64[] = {
    "1e300",
    "-1e300",
    "9.3e18",
    "-9.3e18",
    "\"1234567890123456789012345\"",
    "1234567890123456789012345",
    "\"9300000000000000000\"",
    "9300000000000000000",
    "18446744073709551615",
};

std::string With(const char* key, const std::string& value, const std::string& rest = {}) {
  return std::string("{\"") + key + "\":" + value + rest + "}";
}

TEST(AnswerFields, NumbersBeyondTheInt64RangeReadAsAbsent) {
  for (const char* v : kBeyondInt64) {
    SCOPED_TRACE(v);
    const auto j = net::answer::Parse(With("d_status", v));
    ASSERT_TRUE(j);
    EXPECT_FALSE(net::answer::Int(*j, "d_status"));
    EXPECT_EQ(net::answer::IntOr(*j, "d_status", 7), 7);
    EXPECT_FALSE(net::answer::NeedInt(*j, "d_status"));
    net::answer::Reading read;
    EXPECT_EQ(read.May(*j, "d_status", 3), 3);
    EXPECT_FALSE(read.ok());
  }
}

TEST(AnswerFields, BattleStatusReadersTreatSuchNumbersAsAMissingKey) {
  // What each reader makes of the answer without the key.
  const auto defenceMissing = net::duelresult::ReadDefenceStatus("{}");
  ASSERT_TRUE(defenceMissing);
  ASSERT_FALSE(defenceMissing->status);
  EXPECT_FALSE(net::guildwar::ReadStatus("{}"));
  EXPECT_FALSE(net::raidmaze::ReadMazeStatus(R"({"maze_point":5})", true));
  EXPECT_FALSE(net::raidmaze::ReadRaidTime("{}"));

  for (const char* v : kBeyondInt64) {
    SCOPED_TRACE(v);
    const auto defence = net::duelresult::ReadDefenceStatus(With("d_status", v, R"(,"d_level":)" + std::string(v)));
    ASSERT_TRUE(defence) << defence.error();
    EXPECT_FALSE(defence->status);
    EXPECT_FALSE(defence->level);
    EXPECT_EQ(defence->nGradeStatus, defenceMissing->nGradeStatus);

    EXPECT_FALSE(net::guildwar::ReadStatus(With("battle_status", v)));
    const auto ranking = net::guildwar::ReadStatus(With("battle_status", "1", R"(,"ranking_point":)" + std::string(v)));
    EXPECT_FALSE(ranking);

    EXPECT_FALSE(net::raidmaze::ReadMazeStatus(With("prev_point", v, R"(,"maze_point":5)"), true));
    EXPECT_FALSE(net::raidmaze::ReadMazeStatus(With("prev_point", "1", R"(,"maze_point":)" + std::string(v)), true));

    EXPECT_FALSE(net::raidmaze::ReadRaidTime(With("step_time", v)));
  }
}

}  // namespace
