// One row of the defence-war ranking (the ranking panel builds them from its list answer and
// RankAwarButton draws them). A plain record: every field starts at zero or empty.
#pragma once

#include <cstdint>
#include <string>

class AwarRankInfo {
 public:
  int nRank = 0;
  std::int64_t nUserId = 0;
  int nWorldId = 0;  // the player's world
  int nScore = 0;
  std::string strUserName;  // already wrapped in its colour marks
  int nUserLv = 0;
  std::string strUserHeroData;  // the ranking hero text
  int nGrade = 0;               // defence-war grade
};
