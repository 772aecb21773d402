// The design row of one hero or enemy before any growth, from the hero and enemy tables.
// Battle hero records are generated from it; hero cards, lists and the gacha read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/tables/TableEnums.h"

class HeroBaseInfo {
 public:
  std::int32_t nHeroId = 0;
  std::string strName;  // localised "HERO_NAME_<id>"; empty for enemies
  UnitType nUnitType = UnitType::A;
  UnitSType nUnitSType = UnitSType::BEASTKIN;
  Properties nProperty = Properties::F;
  std::int32_t nBaseHP = 0;
  std::int32_t nBaseAttack = 0;
  std::int32_t nBaseDefense = 0;
  std::int32_t nMaxHP = 0;
  std::int32_t nMaxAttack = 0;
  std::int32_t nMaxDefense = 0;
  std::int32_t nEnemyBaseHP = 0;
  std::int32_t nEnemyBaseAttack = 0;
  std::int32_t nEnemyBaseDefense = 0;
  std::int32_t nEnemyMaxHP = 0;
  std::int32_t nEnemyMaxAttack = 0;
  std::int32_t nEnemyMaxDefense = 0;
  float fBaseMoveSpeed = 0;
  float fBaseAttackDistance = 0;  // distance at which the unit stops to strike
  float fBaseAttackRange = 0;     // reach of a strike
  float fBaseAttackSpeed = 0;
  float fBaseCriticalFactor = 0;
  float fBaseCriticalAvoidFactor = 0;
  float fBaseAvoidFactor = 0;
  float fBaseSkillAvoidFactor = 0;
  std::int32_t nCost = 0;
  std::int32_t nLeaderSkillId = 0;  // key into dicHeroLeaderSkillDesc
  std::int32_t nActiveSkillId = 0;  // key into dicHeroSkillDesc
  std::int32_t nRarity = 0;
  std::int32_t nUniqueAbility = 0;
  std::int32_t nSubUniqueAbility = 0;
  std::int32_t nMaxLevel = 0;
  std::int32_t nAttackFusionUpFactor = 0;
  std::int32_t nHPFusionUpFactor = 0;
  std::int32_t nDefenseFusionUpFactor = 0;
  std::int32_t nSellPriceBase = 0;
  std::int32_t nSellLevelFactor = 0;
  std::int32_t nEvolutionTargetHero = 0;
  std::int32_t nMaxEvolutionRarirty = 0;
  std::int32_t nBaseHeroId = 0;  // base form of the hero's line
  std::int32_t nDesignId = 0;    // figure design
  std::int32_t nCollectionId = 0;
  std::int32_t nTransDesignId = 0;  // the transcended form's design; 0 for none
  std::string strVoice;
  std::string strDieVoice;
  GENDER nGender = GENDER::MALE;
  bool isAOE = false;
  bool isCollection = false;
  std::int32_t nEvolutionPiece = 0;
  bool isNew = false;
  std::int32_t nGetStatus = 0;
  std::int32_t nFusionStatus = 0;
  std::int32_t nLevelUpStatus = 0;
  std::array<std::string, 4> strGetInfos;       // where the hero is obtained
  std::array<std::string, 4> strGetPieceInfos;  // where its pieces are obtained
  std::int32_t nVersion = 0;
  std::int32_t nMileage = 0;  // filled from player data
  std::int32_t nProductId = 0;
  std::int32_t nBuffType = 0;
  bool isSkin = false;  // the skin table has a row for this hero
};
