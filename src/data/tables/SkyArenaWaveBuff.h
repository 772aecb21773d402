// A wave buff of the sky arena: its kind and power.
#pragma once

#include <cstdint>

class SkyArenaWaveBuff {
 public:
  std::int32_t nId = 0;
  std::int32_t nBuffType = 0;
  std::int32_t nBuffPower = 0;
};
