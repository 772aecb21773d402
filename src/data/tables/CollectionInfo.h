// One group of the collection book: the heroes to collect and the group's rewards. No table
// of the load sequence fills it, so the book's dictionary stays empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CollectionInfo {
 public:
  std::int32_t nId = 0;
  std::int32_t nCoins = 0;
  std::int32_t nGems = 0;
  std::int32_t nFPoints = 0;
  std::int32_t nHeroId = 0;
  std::vector<std::int32_t> nItems;
  std::vector<std::int32_t> nHeroes;  // 0 = empty slot
  std::int32_t nStatus = 0;           // 0 open, 1 complete
  std::string strReward;
};
