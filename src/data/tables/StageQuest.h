// One of the up to three quests of a stage: its kind, parameter, rewards and the state the
// battle's quest checks keep.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/tables/TableEnums.h"

class StageQuest {
 public:
  StageQuestType nQuestType = StageQuestType::LIMITED_MEMBER_COUNT;
  std::int32_t nQuestData = 0;  // the quest's parameter
  std::int32_t nStatus = 0;     // 0 after loading; updated by the battle
  std::array<std::string, 2> strRewards;
};
