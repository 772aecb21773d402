// The records the guild-war log carries between its screens: one merged entry of a war's
// battle log, and one member's war contribution (read by the contribution row).
#pragma once

#include <cstdint>
#include <string>

#include "data/game/HeroInfo.h"

namespace guild {

// One merged entry of the war's battle log.
struct GuildWarBattleLogInfo {
  std::int64_t nUserId = 0;
  int nCrown = 0;            // crowns summed over the merged entries
  std::string strName;       // the member
  std::string strEnemyName;  // the opponent
  int nStatus = 0;           // the outcome
  int nLogType = 0;          // the kind of entry
  int nETime = 0;            // the entry's end time as the log sends it
};

// One member's part in a war.
struct GuildWarMemberLogInfo {
  HeroInfo heroInfo;  // the member's representative hero
  std::int64_t nUserId = 0;
  int nLevel = 0;
  std::string strName;
  int nRank = 0;             // guild rank
  int nTempAttackCount = 0;  // attacks counted while the war runs
  int nAttackCount = 0;
  int nAttackWin = 0;
  int nAttackLose = 0;
  int nDefenseWin = 0;
  int nDefenseLose = 0;
  int nAttackCrown = 0;
  int nDefenseCrown = 0;
  bool isActive = false;  // the member took part
};

}  // namespace guild
