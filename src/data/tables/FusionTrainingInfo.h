// Cost of one fusion training step for a rarity, step, element and unit kind: coins, time and
// the items needed. Read by the training rules and the training rooms.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables/TableEnums.h"

class FusionTrainingInfo {
 public:
  std::int32_t nRarity = 0;
  std::int32_t nFusionCount = 0;
  Properties nProperty = Properties::F;
  UnitType nUnitType = UnitType::A;
  std::int32_t nCoins = 0;
  std::int32_t nTime = 0;
  std::array<std::int32_t, 52> nItemList{};  // entry k: count needed of item id k + 1
};
