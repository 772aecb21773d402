// The guild-raid boss step of the coming battle: the boss heroes (empty slots left out) and
// the step's state, made by the raid start from the raid screens' step record.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"

class RaidDefenderInfo {
 public:
  std::vector<HeroInfo> heroList;
  bool bIsClear = false;
  bool bIsLock = false;
  int nAttr1 = 0;
  int nAttr2 = 0;
  int nCombo = 0;
  std::string strHP;
  int nLevel = 0;
  int nStatus = 0;
  int nStepId = 0;
  bool isBuff = false;  // a potion was used on this step
};
