// Small records the account owns that other subsystems define in full: owned weapons,
// training rooms and the running training booster, VIP state and ranking rows. The fields are
// those the player-data reader fills and the rule functions read.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

// One owned weapon (built whole from "weaponList").
class UniqueWeapon {
 public:
  int nId = 0;  // acquisition order
  int nHeroId = 0;
  int nLevel = 0;  // 1 normal, 2 rare, 3 to 5 unique, 6 to 10 legendary
  int nMainType = 0;
  int nMainStat = 0;
  int nSubType = 0;
  float fSubStat = 0.0f;
  bool isView = false;
};

enum class TrainingType {
  EXP = 0,
  EXP_1 = 1,
  EXP_2 = 2,
  EXP_3 = 3,
  FUSION = 4,
  EVOLUTION = 5,
  UPGRADE = 6,
  SKILL = 7,
  LEADER = 8,
  LIMIT_BREAK = 9,
  PRISM = 10,
  MAX_EXP = 11,
  MAX_FUSION = 12,
  NONE = 13,
};

// The account's running training booster: training runs nBoosterType times as fast until its end.
class TrainingBooster {
 public:
  engine::DateTime nStartTime;
  engine::DateTime nEndTime;
  int nBoosterType = 0;
};

class TrainingRoom {
 public:
  int nRoomId = 0;
  int nRoomLv = 0;
  TrainingType nTrainingType = TrainingType::NONE;
  int nRoomStatus = 0;  // 0 = empty
  engine::DateTime nStartTime;
  engine::DateTime nFinishTime;
  int nBoosterEnd = 0;  // seconds already taken off by boosters
  float fRemindTime = 0.0f;
  int nHeroId = 0;  // inventory id of the hero in training
  int nMaxTime = 0;
  int nIndex = 0;
  int nCount = 0;  // prism count of a PRISM training
};

// The VIP state; a new record has every value 0.
class VIPInfoData {
 public:
  int nLevel = 0;
  int nPoint = 0;
  int nFreeBooster_2 = 0;
  int nFreeBooster_3 = 0;
  int nFreeBooster_5 = 0;
  int nFreeBooster_10 = 0;
  int nFreeBlackMarketRefresh = 0;
  float fTrainingExp = 0.0f;
  int nStaminaTime = 0;
  float fStageExp = 0.0f;
  float fStageCoin = 0.0f;
  float fPVPBonus = 0.0f;
  float fHeroSellBonus = 0.0f;
  float fInfiniyBonus = 0.0f;
};

// One row of a ranking list.
class UserRankInfo {
 public:
  int nRank = 0;
  std::int64_t nUserId = 0;
  int nScore = 0;
  std::string strUserName;  // the coloured name
  int nUserLv = 0;
  std::string strUserHeroData;
  int nStagePoint = 0;
  int nInfinityPoint = 0;
  int nBattlePoint = 0;
  int nMissionPoint = 0;
};

// A cleared stage; kept for completeness, nothing makes or reads one.
class StageClearInfo {
 public:
  StageClearInfo(int id, int score, int time) : nId(id), nScore(score), nTime(time) {}
  int nId;
  int nScore;
  int nTime;
};
