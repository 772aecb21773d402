// One tutorial step: its kind, parameter, wait and highlight placement.
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/TableEnums.h"

class TutorialInfo {
 public:
  std::int32_t nTutorialId = 0;
  TutorialType nTutorialType = TutorialType::LC;
  std::int32_t nSubData = 0;
  float fWaitTime = 0;  // seconds
  std::string strPosition;
};
