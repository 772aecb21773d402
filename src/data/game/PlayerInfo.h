// Heroes and opponents carried between the lobby screens, the game manager and the battle:
// the player's team and helpers, one side of a duel, and a friend's hero lent as helper.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/tables/TowerUpgradeInfo.h"

class PlayerInfo {
 public:
  PlayerInfo() = default;
  PlayerInfo(std::vector<HeroInfo> heroes, std::vector<HeroInfo> friends)
      : heroList(std::move(heroes)), friendList(std::move(friends)) {}
  std::vector<HeroInfo> heroList;    // in team-slot order
  std::vector<HeroInfo> friendList;  // helpers joining the player
};

class DefenderInfo {
 public:
  std::int64_t nUserId = 0;
  int nLevel = 0;
  int nMana = 0;
  std::string strName;
  bool isNPC = false;
  int nShieldTime = 0;
  int nItems = 0;
  int nCoins = 0;
  int nGems = 0;
  int nPoints = 0;
  std::shared_ptr<std::vector<HeroInfo>> heroList;  // none until a start gives it one
  int nCost = 0;
  int nRevengeMessageId = 0;
  int nArenaGrade = 0;
  int nArenaStar = 0;
  int nArenaRank = 0;
  int nSancPoint = 0;
  int nGuildSymbol = 0;
  int nBonusType = 0;
  std::string strTeam;
};

class HelperHeroInfo {
 public:
  std::int64_t nHelperUserId = 0;
  std::string nHelperUserName;
  int nHelperLevel = 0;
  int nHeroId = 0;  // 0 = no helper
  int nHeroExp = 0;
  int nPlayTime = 0;
  int nHelperType = 0;
  int nPoint = 0;
  int nFusionCount = 0;
  int nSkinCount = 0;
  int nType = 0;
  int nActiveSkillLevel = 0;
  int nLeaderSkillLevel = 0;
  int nOption1 = 0;
  int nOption2 = 0;
  int nOption3 = 0;
  int nOption4 = 0;
  int nRewardType = 0;
  int nSubStat1 = 0;
  std::string strSubStat2;
  int nSubStat3 = 0;
};

// One side of a defence-war battle: the tower (with its upgrade levels) and the heroes. The
// defence-war screens fill the rest; the tower's look reads its levels.
class AWarDefenderInfo {
 public:
  std::int64_t nUserId = 0;
  std::string strName;
  int nLevel = 0;
  int nPoint = 0;  // war points
  int nGrade = 0;  // the defence-war grade (a lower number is a better grade)
  int nMana = 0;   // the side's mana pool
  TowerUpgradeInfo towerUpgradeInfo;
  std::vector<HeroInfo> heroList;             // the tower first, then the heroes of slots 0 to 4
  std::vector<HeroInfo> standByHeroList;      // heroes of slots 5 and up, waiting to come in
  std::vector<HeroInfo> standByHeroListData;  // the same heroes again, in a list of their own
};
