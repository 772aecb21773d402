// One boss step of the guild raid as the raid screens hold it: the boss team and the step's
// state. The raid start copies it into the game manager's raid record for the battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"

class RaidStep {
 public:
  std::vector<std::optional<HeroInfo>> enemyList;  // boss slots; an empty slot has no hero
  bool bIsClear = false;
  bool bIsLock = false;
  int nAttr1 = 0;
  int nAttr2 = 0;
  int nCombo = 0;
  std::string strHP;  // remaining boss HP as the server sends it
  int nLevel = 0;
  int nStatus = 0;
  int nStepId = 0;
  bool bPotionUsed = false;
  int nStamina = 0;     // entries used this period
  int nMaxStamina = 0;  // entries per period
};
