// A fixed enemy of a stage (the infinity tower's enemy list): hero, wave, level, skill and
// boss marks and stat factors.
#pragma once

#include <cstdint>

class EnemyHeroInfo {
 public:
  std::int32_t nHeroId = 0;
  std::int32_t nWave = 0;
  bool isSkill = false;
  std::int32_t nHeroLevel = 0;
  std::int32_t nDropHeroId = 0;
  std::int32_t nDeropHeroLevel = 0;
  std::int32_t nPoints = 0;
  bool isBoss = false;
  bool isDrop = false;
  float fAttackFactor = 0;
  float fDefenseFactor = 0;
  float fHPFactor = 0;
  bool isPrevent = false;
};
