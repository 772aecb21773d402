// One Sanc ladder opponent of the battle list, as the Sanc lobby builds it from the answer:
// five hero entries, name, level, colour, mana, points, team power, the points a win gains,
// its world and whether it was beaten.
#pragma once

#include <array>
#include <string>

#include "data/game/HeroInfo.h"

namespace heroes {

struct SancEnemyPlayer {
  std::array<HeroInfo, 5> enemyList{};
  int nId = 0;  // battle number ("SANC_BATTLE_NO"), sent by the battle start
  std::string strUserName;
  int nLevel = 0;
  int nColor = 0;
  int nMana = 0;
  int nPoint = 0;
  int nTeamPower = 0;
  int nGainPoint = 0;
  int nServerId = 0;
  bool bClear = false;
};

}  // namespace heroes
