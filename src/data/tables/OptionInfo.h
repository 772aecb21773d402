// An option card: colour family and kind by id, rarity, main and sub values, level and
// where it is obtained. Read by the inventory, hero generation and the card texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class OptionInfo {
 public:
  std::int32_t nId = 0;  // id / 10000 colour family, id / 100 card kind
  std::int32_t nRarity = 0;
  float fPowers = 0;
  float fRealPowers = 0;
  float fSubPowers = 0;
  float fRealSubPowers = 0;
  std::int32_t nLevel = 0;  // above 20 the upgrade bonus applies
  bool isCollection = false;
  std::array<std::string, 4> strGetInfos;
};
