// The story-stage commands: the exact texts the server receives, the start answer's reader
// on good and broken answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/StageCommands.h"

namespace {

using namespace net::stage;

TEST(StageCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(StartText({.stageId = 1011, .stageType = "NORMAL", .stageMode = 0, .stamina = 5, .currentTeam = 2,
                       .leaderCoin = 1.15f, .teams = "1:429,664|2:531"}),
            "stage.start.php?stage_id=1011&stage_type=NORMAL&stage_mode=0&stage_stamina=5&current_team=2"
            "&leader_coin=1.15&leader_exp=1&herolist_id=1:429,664|2:531");
  // The battle's next run: no team change, an empty team list.
  EXPECT_EQ(StartText({.stageId = 1011, .stageType = "NORMAL", .stamina = 5}),
            "stage.start.php?stage_id=1011&stage_type=NORMAL&stage_mode=0&stage_stamina=5&current_team=0"
            "&leader_coin=1&leader_exp=1&herolist_id=");
  EXPECT_EQ(DirectStartText({.stageId = 1012, .stamina = 3, .stageType = "NORMAL", .bonusReward = "NONE", .stageMode = 0}),
            "stage.start.php?stage_id=1012&stage_stamina=3&item_count=0&use_coins=0&use_gems=0&stage_type=NORMAL"
            "&bonus_reward=NONE&stage_mode=0&current_team=0&leader_coin=1&leader_exp=1");
  EXPECT_EQ(HelperText(1011), "stage.helper.php?stage_id=1011");
}

TEST(StageCommands, AValueCannotAddAParameter) {
  EXPECT_EQ(StartText({.stageId = 1, .stageType = "NORMAL&stage_stamina=0", .stamina = 5}).find("&stage_stamina=0"),
            std::string::npos);
}

TEST(StageCommands, TheStartReaderNamesWhatIsMissing) {
  const auto good = ReadStart(
      R"({"result":1,"stage_info":{"stage_id":"1011","stage_coin":120,"stage_exp":30,"luck_point":0,"drop_heroes":["429"]}})");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->nStageId, 1011);
  EXPECT_EQ(good->nCoins, 120);
  EXPECT_EQ(good->drops, std::vector<std::string>{"429"});
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"stage_info\""},
      {R"({"stage_info":{"stage_id":1,"stage_coin":1,"stage_exp":1,"drop_heroes":[]}})",
       "stage_info: missing key \"luck_point\""},
      {R"({"stage_info":{"stage_id":1,"stage_coin":"many","stage_exp":1,"luck_point":0,"drop_heroes":[]}})",
       "stage_info: key \"stage_coin\" is not a whole number"},
      {R"({"stage_info":{"stage_id":1,"stage_coin":1,"stage_exp":1,"luck_point":0}})",
       "stage_info: key \"drop_heroes\" is missing or not a list"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadStart(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(Stage) {
  using command_meet::Reads;
  return {
      {.name = "stage start", .text = StartText({.stageId = 1011, .stageType = "NORMAL", .stamina = 5}), .read = Reads(ReadStart)},
      {.name = "tutorial start",
       .text = DirectStartText({.stageId = 1011, .stamina = 5, .stageType = "NORMAL", .bonusReward = "NONE"}),
       .read = Reads(ReadStart)},
      {.name = "helper list", .text = HelperText(1011)},
  };
}

}  // namespace
