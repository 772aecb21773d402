// One stage of the story map, the special, daily, lost, trial, event and memory lists or the
// infinity tower: its mode, waves, drops, quests and team conditions. The player data writes
// clear flags, stars and pieces into it; the battle launch reads it as the current stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/EnemyHeroInfo.h"
#include "data/tables/StageQuest.h"
#include "data/tables/TableEnums.h"

class StageInfo {
 public:
  std::int32_t nId = 0;
  std::int32_t nChapterId = 0;
  std::int32_t nStamina = 0;
  Properties nProperty = Properties::F;
  std::string strMapCode;
  std::int32_t nWaveCount = 0;
  std::vector<std::vector<std::string>> strPatterns;  // one list of pattern cells per wave
  std::vector<EnemyHeroInfo> enemyHeroList;
  bool isClear = false;
  StageBunus nStageBonus = StageBunus::NONE;
  StageType nStageType = StageType::NORMAL;
  StageLevel nStageLevel = StageLevel::NORMAL;
  std::vector<std::string> dropInfoList;  // reward codes
  bool isDirectionHorizontal = false;
  std::int32_t nAutoTicket = 0;
  std::int32_t nStar = 0;
  std::int32_t nPiece = 0;
  float fAttackFactor = 0;
  float fDefenseFactor = 0;
  float fHPFactor = 0;
  std::string strIcon;
  std::int32_t nBaseHeroId = 0;
  float fBuffPower = 0;
  // No slots until the stage's first quest row; then three, a slot empty without its row.
  std::vector<std::optional<StageQuest>> stageQuests;
  std::vector<std::string> strSlotBans;  // three slots once the condition table names the stage
  std::string strSupportHero;
};
