// One row of the guild raid's member ranking. A plain record: every field starts at zero or
// empty.
#pragma once

#include <cstdint>
#include <string>

class RaidUserRankInfo {
 public:
  int nRank = 0;
  std::int64_t nUserId = 0;
  std::int64_t nScore = 0;
  std::string strUserName;
  int nUserLv = 0;
  std::string strUserHeroData;  // the representative hero's values joined by "_"
};
