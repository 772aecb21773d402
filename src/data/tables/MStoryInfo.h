// One line of a memory-stage dialogue.
#pragma once

#include <cstdint>

class MStoryInfo {
 public:
  std::int32_t nStoryId = 0;
  std::int32_t nNPC = 0;
  std::int32_t nType = 0;
  std::int32_t nBGId = 0;  // background
  std::int32_t nEtc = 0;
};
