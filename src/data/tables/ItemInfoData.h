// An item's sort value and the places where it is obtained.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ItemInfoData {
 public:
  std::int32_t nId = 0;
  std::int32_t nSortValue = 0;
  std::vector<std::string> dropInfoList;
};
