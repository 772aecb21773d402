// One sky-arena opponent of the match list, as the sky-arena lobby builds it from the answer:
// nine hero entries (empty ones hold no hero), name, level, mana, league grade and rank,
// name colour and whether it was fought (0 open, 1 won, else lost).
#pragma once

#include <array>
#include <string>

#include "data/game/HeroInfo.h"

namespace heroes {

struct SkyArenaEnemyPlayer {
  std::array<HeroInfo, 9> enemyList{};
  int nId = 0;  // match id ("mid"), sent by the battle start
  std::string strUserName;
  int nLevel = 0;
  int nMana = 0;
  int nALevel = 0;
  int nARank = 0;
  int nColor = 0;
  int nStatus = 0;
};

}  // namespace heroes
