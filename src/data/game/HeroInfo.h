// The battle-ready hero: a design row grown by level, fusion, skin and every buff step.
// Every unit that fights is set up from one; hero cards and team screens show its stats.
#pragma once

#include <string>
#include <vector>

#include "data/game/AIInfo.h"
#include "data/tables/TableEnums.h"

class HeroInfo : public AIInfo {
 public:
  // A skin hero wearing a skin, or one of the fixed skin hero ids.
  bool IsSkin() const;
  // The hero shows its transcended figure.
  bool IsTransHero() const { return nFusionCount > nRarity && nTransDesignId != 0; }

  int nId = 0;  // inventory id; -88 built from values; -1 helpers, friends, random enemies
  int nHeroId = 0;
  int nBaseHeroId = 0;
  int nDesignId = 0;
  int nTransDesignId = 0;
  std::string strName;
  int nMaxEvolutionRarirty = 0;
  GENDER nGender = GENDER::MALE;
  bool isAOE = false;
  int nCost = 0;
  int nRarity = 0;
  int nUniqueAbility = 0;
  int nSubUniqueAbility = 0;
  int nSkinUniqueAbility = 0;
  int nLevel = 0;
  int nSellPrice = 0;
  int nExp = 0;
  int nFusionCount = 0;
  int nSkinCount = 0;
  int nType = 0;  // 1 the default form, 2 and up skins
  int nOption1 = 0;
  int nOption2 = 0;
  int nOption3 = 0;
  int nOption4 = 0;
  int nSubStat1 = 0;        // potential steps reached
  std::string strSubStat2;  // weapon text "level@main type@main value@sub type@sub value"
  int nSubStat3 = 0;        // rental end, yyyyMMddHH
  bool isTraining = false;
  bool isRentTimeover = false;
  std::string strVoice;
  std::string strDieVoice;
  int nAttackBonus = 0;  // parts of the stats that came from option cards
  int nHPBonus = 0;
  int nDefenseBonus = 0;
  int nActiveSkillLevelBonus = 0;
  float fLifeRemind = 1.0f;
  int nBuffType = 0;
  std::vector<std::string> listTransBuff;
  float fOptionAttackDistance = 0.0f;
  float fOptionAttackSpeed = 1.0f;
  float fOptionDefenseFactor = 0.0f;
  float fOptionCriticalFactor = 0.0f;
  float fOptionCriticalPower = 2.0f;
  float fOptionAvoidFactor = 0.0f;
  bool isSkin = false;
};
