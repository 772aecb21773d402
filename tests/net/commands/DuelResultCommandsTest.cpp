// The defence war's status: its exact texts (the controller's post and the stand-in's
// outcome-only one), the reader that lets the result screen show what came, and the rows that
// meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/DuelResultCommands.h"

namespace duel_result_commands_test {

using namespace net::duelresult;

// Five hero records and ten bench records, then the mana.
std::string Team() {
  std::string team;
  for (int i = 0; i < 15; ++i) team += (i == 0 ? "429,1" : "0,0") + std::string("|");
  return team + "#300";
}

TEST(DuelResultCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(DefenceStatusText(DefencePost{.team = "429,1|0,0|#300", .status = 2}),
            "defense.set.status.php?d_team=429,1|0,0|#300&d_status=2");
}

TEST(DuelResultCommands, TheReaderKeepsWhatCameAndMarksTheMissingStatusAndGrade) {
  const auto full = ReadDefenceStatus(
      R"({"d_status":1,"cstatus":1,"up":1,"isup":0,"point":20,"tpoint":"120","apoint":80,"d_level":11,)"
      R"("history":"x10","freward":["G0_100",3],"reward":"","coin":"C0_500"})");
  ASSERT_TRUE(full) << full.error();
  EXPECT_EQ(full->status, 1);
  EXPECT_EQ(full->level, 11);
  EXPECT_EQ(full->nGradeStatus, 1);
  EXPECT_EQ(full->nTotalPoint, 120);
  EXPECT_EQ(full->gradeUpRewards, std::vector<std::string>{"G0_100"});
  EXPECT_EQ(full->strCoin, "C0_500");
  // The screen shows a partial answer with its defaults; the callers that need the status or
  // the grade see them missing.
  const auto partial = ReadDefenceStatus(R"({"point":"many","d_level":null})");
  ASSERT_TRUE(partial) << partial.error();
  EXPECT_FALSE(partial->status);
  EXPECT_FALSE(partial->level);
  EXPECT_EQ(partial->nGradeStatus, -1);
  EXPECT_EQ(partial->nPoint, 0);
  for (const char* bad : {"", "[1]", "12"}) {
    const auto r = ReadDefenceStatus(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error(), "the answer is no JSON object");
  }
}

COMMAND_MEET_ROWS(DuelResult) {
  using command_meet::Reads;
  return {
      {.name = "defence status",
       .text = DefenceStatusText(DefencePost{.team = Team(), .status = 1}),
       .read = Reads(ReadDefenceStatus)},
  };
}

}  // namespace duel_result_commands_test
