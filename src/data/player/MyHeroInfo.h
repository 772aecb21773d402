// One owned hero of the account: its inventory id, growth state, image, option cards and
// skill levels. Battle records are generated from it and the hero's design row.
#pragma once

#include <string>

class MyHeroInfo {
 public:
  MyHeroInfo() = default;
  MyHeroInfo(int id, int exp, int fusionCount, int skinCount, int heroId, int type, int activeSkillLevel,
             int leaderSkillLevel, int option1, int option2, int option3, int option4, bool lock)
      : nId(id),
        nExp(exp),
        nFusionCount(fusionCount),
        nHeroId(heroId),
        nType(type),
        nSkinCount(skinCount),
        nOption1(option1),
        nOption2(option2),
        nOption3(option3),
        nOption4(option4),
        isLock(lock),
        nActiveSkillLevel(activeSkillLevel),
        nLeaderSkillLevel(leaderSkillLevel) {}

  // A rented hero whose rental hour (server time, UTC+9) has come counts as absent.
  bool IsRentTimeover() const;

  int nId = 0;
  int nExp = 0;
  int nFusionCount = 0;
  int nHeroId = 0;
  int nType = 0;  // image id: 1 the base image, else a skin row "heroId_type"
  int nSkinCount = 0;
  int nOption1 = 0;
  int nOption2 = 0;
  int nOption3 = 0;
  int nOption4 = 0;
  bool isLock = false;
  int nActiveSkillLevel = 0;
  int nLeaderSkillLevel = 0;
  int nSubStat1 = 0;
  std::string strSubStat2;
  int nSubStat3 = 0;  // rental end, yyyyMMddHH in server time (UTC+9); 0 = owned for good
  bool isTraining = false;
};
