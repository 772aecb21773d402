// The defence-war tower: as a table row the attack, HP and defence of one tower level; as the
// player's tower its upgrade levels.
#pragma once

#include <array>
#include <cstdint>

class TowerUpgradeInfo {
 public:
  std::int32_t nAttack = 0;
  std::int32_t nHP = 0;
  std::int32_t nDefense = 0;
  std::int32_t nSkill = 0;
  std::array<std::int32_t, 5> nPropertiesPower{};  // element powers
};
