// The daily and sub missions' commands (answered by the sandbox's MissionCommands.cpp): the
// mission list of one kind and the claim of a daily or a sub mission, with the typed rows the
// quest popup's daily tab and the lobby's mission list read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::mission {

// "mission.list.php": the missions of one description ("daily" or "sub").
std::string ListText(const std::string& description);
// "mission.set.daily.status.php": the claim of a cleared daily mission.
std::string DailyStatusText(int missionId, int missionType);
// "mission.set.sub.status.php": the claim of a cleared sub mission.
std::string SubStatusText(int missionId, int missionType);

// One element of "mission_list".
struct MissionRow {
  int id = 0;              // "MISSION_ID"
  int type = 0;            // "TYPE": 2 daily, 1 sub
  int missionType = 0;     // "MISSION_TYPE": the mission's kind
  std::string name;        // "MISSION_NAME": the title's text key
  int count = 0;           // "MISSION_COUNT"
  int goal = 0;            // "MISSION_GOAL"
  std::string rewardType;  // "MISSION_REWARD_NAME"
  int reward = 0;          // "MISSION_REWARD"
  int exp = 0;             // "MISSION_EXP"
  int point = 0;           // "MISSION_POINT"
  int status = 0;          // "MISSION_STATUS": 1 in progress, 2 claimable, 3 claimed
};

// The rows of a list or claim answer. A row that is no object, whose "MISSION_ID",
// "TYPE", "MISSION_TYPE" or "MISSION_STATUS" is no number, or whose "TYPE" is neither 1 nor 2,
// is skipped (and counted in `skipped`); an answer without "mission_list" has no rows.
struct MissionListAnswer {
  std::vector<MissionRow> rows;
  int skipped = 0;
  std::optional<int> cleared;  // "mission_clear": the claimed mission's id (claim answers)
};
// An error only when the answer is no JSON object.
engine::Result<MissionListAnswer> ReadList(const std::string& answer);

}  // namespace net::mission
