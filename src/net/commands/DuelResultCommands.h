// The defence war's status (answered by the sandbox's DuelResultCommands.cpp), which the
// defence-war controller sends, and its answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ModeCommands.h"

namespace net::duelresult {

// The defence war's post: the team ("d_team": five hero records, ten bench records, "#" and
// the mana) and the outcome ("d_status": 1 win, 0 loss, 2 draw).
struct DefencePost {
  std::string team;
  int status = 0;
};
std::string DefenceStatusText(const DefencePost& post);

// The defence war's answer as the result screen shows it: each key reads its default when
// absent or ill-typed, so the screen shows what came; "d_status" and "d_level" are empty
// when absent, for the callers that must have them.
struct DefenceStatusAnswer {
  std::optional<int> status;                // "d_status": 1 win, 2 draw, else a loss
  std::optional<int> level;                 // "d_level": the grade after the battle, 12 (lowest) to 1
  int nGradeStatus = -1;                    // "cstatus": -1 no grade battle, 0 failed, 1 promoted
  int nUp = 0, nIsUp = 0;                   // "up", "isup"
  int nPoint = 0;                           // "point": the points this battle won or lost
  int nTotalPoint = 0;                      // "tpoint"
  int nPointsToNext = 0;                    // "apoint"
  std::string strHistory;                   // "history"
  std::vector<std::string> gradeUpRewards;  // "freward"
  std::string strReward, strCoin;           // "reward", "coin"
};
// An error only when the answer is no JSON object.
engine::Result<DefenceStatusAnswer> ReadDefenceStatus(const std::string& answer);

}  // namespace net::duelresult
