// One line of a story dialogue; the lines of a story have consecutive ids.
#pragma once

#include <cstdint>

class StoryInfo {
 public:
  std::int32_t nStoryId = 0;
  std::int32_t nNPC = 0;  // speaker
  std::int32_t nType = 0;
  std::int32_t nEmoticon = 0;
  std::int32_t nChapterId = 0;
  std::int32_t nShowType = 0;
};
