// One maze floor pattern: the cell kinds of its 4 x 4 floor. Read by the maze lobby.
#pragma once

#include <cstdint>
#include <vector>

class MazePatternInfo {
 public:
  std::int32_t nId = 0;
  std::vector<std::int32_t> nMapData;  // MAZE_TYPE values, one per cell
};
