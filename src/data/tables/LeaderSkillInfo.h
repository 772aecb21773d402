// One row of the leader-skill table: the buff kind, its targets and its power per level.
// Shared by reference from CGameData with the battle hero records.
#pragma once

#include <array>
#include <cstdint>

class LeaderSkillInfo {
 public:
  std::int32_t nSkillId = 0;
  std::int32_t nSkillType = 0;    // kind of buff
  std::int32_t nSkillTarget = 0;  // which units it reaches
  bool isMax = false;
  std::array<float, 20> fSkillPowers{};  // power per leader-skill level
  float fSubSkillRate = 0;
  float fSubSkillRate2 = 0;
};
