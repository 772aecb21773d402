// The definition of one quest (main, sub or rotation): its kind, stage and target, the goal
// of its progress value and its reward. The player's progress lives in the player model.
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/QuestType.h"

class QuestInfo {
 public:
  std::string strId;  // "M..." main, "S..." sub, "T..." or "L..." other quests
  std::string strCheckId;
  std::int32_t nGroup = 0;
  QuestType nQuestType = QuestType::TUTORIAL;
  std::int32_t nStageId = 0;        // 0 = any stage
  std::int32_t nMissionTarget = 0;  // 0 = any target
  std::int32_t nMissionGoal = 0;
  std::int32_t nStartTime = 0;
  std::string strReward;  // reward code
};
