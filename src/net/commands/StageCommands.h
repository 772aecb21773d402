// The story-stage commands (answered by the sandbox's StageCommands.cpp): the stage start in
// its two forms, the helper list, and their answers. Screens and the battle build the texts
// here and read the answers here.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::stage {

// "stage.start.php": a start from the stage information panel or the battle's next run.
struct StartRequest {
  int stageId = 0;
  std::string stageType;  // the stage type's name ("NORMAL")
  int stageMode = 0;      // the stage level
  int stamina = 0;
  int currentTeam = 0;    // the team chosen on the panel; 0 when unchanged
  float leaderCoin = 1.0f;
  std::string teams;      // the changed teams' text; empty when none changed
};
std::string StartText(const StartRequest& r);

// The tutorial's direct start of a stage, with no helper and no items.
struct DirectStartRequest {
  int stageId = 0;
  int stamina = 0;
  std::string stageType;    // the stage type's name
  std::string bonusReward;  // the stage bonus's name
  int stageMode = 0;
};
std::string DirectStartText(const DirectStartRequest& r);

// The "stage_info" of a start answer; an error naming the missing or ill-typed key.
struct StartAnswer {
  int nStageId = 0, nCoins = 0, nExp = 0, nLuckPoint = 0;
  std::vector<std::string> drops;  // "drop_heroes"
};
engine::Result<StartAnswer> ReadStart(const std::string& answer);

// "stage.helper.php": the helper candidates of a stage.
std::string HelperText(int stageId);

}  // namespace net::stage
