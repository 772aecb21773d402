// One row of a guild ranking (the guild and raid ranking lists build them from their answers
// and their cells draw them). A plain record: every field starts at zero or empty.
#pragma once

#include <cstdint>
#include <string>

class GuildRankInfo {
 public:
  int nRank = 0;     // place in the ranking
  int nOldRank = 0;  // place in the previous ranking
  std::int64_t nGuildId = 0;
  std::int64_t nScore = 0;   // ranking score
  std::string strGuildName;  // already wrapped in its colour marks
  int nSymbol = 0;           // ribbon number
  int nServerId = 0;         // world of the guild
};
