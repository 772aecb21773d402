// The combat stat block of a unit: kind, element, main stats, speeds, rates and its skills.
// A battle unit keeps a live copy and changes it during the fight.
#pragma once

#include <memory>

#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/TableEnums.h"

class AIInfo {
 public:
  UnitType nUnitType = UnitType::A;
  UnitSType nUnitSType = UnitSType::BEASTKIN;
  Properties nProperty = Properties::F;
  int nHP = 0;
  int nAttack = 0;
  int nDefense = 0;
  float fMoveSpeed = 0.0f;
  float fAttackDistance = 0.0f;
  float fAttackRange = 0.0f;
  float fAttackSpeed = 0.0f;
  float fCriticalFactor = 0.0f;
  float fCriticalAvoidFactor = 0.0f;
  float fAvoidFactor = 0.0f;
  float fSkillAvoidFactor = 0.0f;
  std::shared_ptr<LeaderSkillInfo> leaderSkillInfo;  // shared with the table
  std::shared_ptr<ActiveSkillInfo> activeSkillInfo;  // shared with the table
  int nActiveSkillLevel = 0;
  int nLeaderSkillLevel = 0;
};
