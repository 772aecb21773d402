// Cost of one kind of tower upgrade: its highest level and the counts of its two cost items
// per level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TowerUpgradePriceInfo {
 public:
  std::int32_t nMaxLevel = 0;
  std::string strItem1;
  std::vector<std::int32_t> nItem1CountList;  // per level, from level 1
  std::string strItem2;
  std::vector<std::int32_t> nItem2CountList;
};
