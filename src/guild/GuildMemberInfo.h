// One member of a guild with the representative hero the member shows: filled from a member
// object of the guild answer by MakeGuildMember (GuildRecords.h). A plain record.
#pragma once

#include <cstdint>
#include <string>

namespace guild {

class GuildMemberInfo {
 public:
  std::int64_t nUserId = 0;  // 0: an empty slot
  std::int64_t nGuildId = 0;
  int nRank = 0;        // 1 master, 2 senior, higher a plain member
  int nPoint = 0;       // points in the current guild quest
  int nQuestGoal = 0;   // the current guild quest's goal
  std::string strName;  // wrapped in its colour marks, the player's own marks made inert
  int nLevel = 0;
  // The representative hero.
  int nHeroId = 0;
  int nHeroExp = 0;
  int nFusionCount = 0;
  int nSkinCount = 0;
  int nType = 0;
  int nActiveSkillLevel = 0;
  int nLeaderSkillLevel = 0;
  int nOption1 = 0, nOption2 = 0, nOption3 = 0, nOption4 = 0;
  int nSubStat1 = 0;
  std::string strSubStat2;
  int nSubStat3 = 0;
  int nPlayTime = 0;   // seconds since the member last played
  int nQuestRank = 0;  // place in the guild quest (set by the guild quests)
  int nServerId = 0;   // world of the member's guild
  // Honour statistics (honour ids 1, 2, 4, 6, 5, 3).
  int nBattleCount = 0;
  int nQuestCount = 0;
  int nCrownCount = 0;
  int nPayCount = 0;
  int nArenaCount = 0;
  int nGuildBattlePower = 0;
};

}  // namespace guild
