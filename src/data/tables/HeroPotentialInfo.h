// One potential step of a hero line (keyed base hero id "_" step): its cost entries and the
// stat it raises. Read by the potential popup and the potential check.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class HeroPotentialInfo {
 public:
  std::int32_t nHeroId = 0;
  std::int32_t nStep = 0;
  std::array<std::string, 3> strPieceList;  // cost entries: letter, id, "_", count
  std::int32_t nPotentialKey = 0;           // stat raised
  std::int32_t nPotentialValue = 0;
  std::int32_t nVersion = 0;
};
