// One row of the hero skin table (hero id and skin id), with the owned flag that the player
// data sets. Read by the hero detail card and the skin popups.
#pragma once

#include <cstdint>
#include <string>

class HeroSkinInfo {
 public:
  std::int32_t nHeroId = 0;
  std::int32_t nSkinId = 0;
  std::int32_t nPrice = 0;
  std::int32_t nBuffType = 0;
  std::string strBuffData;
  bool isGet = false;  // skin owned (player data)
};
