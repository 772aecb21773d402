// The result posts of the arena-family battles (answered by the sandbox's ModeCommands.cpp):
// the league, event and test arena, the test arena's next opponent, Sanc and the sky arena,
// and their answers. The mode controllers build their status commands here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/crypto/Result.h"

namespace net::mode {

// What every arena-family post carries about the battle fought.
struct ArenaPost {
  std::int64_t arenaUser = 0;  // the opponent
  int status = 0;              // 1 win, 0 loss, 2 draw
  std::string defenseTeam;     // the player's team records and "#" mana
  int defensePower = 0;
  std::string heroLog;
  std::int64_t log = 0;     // the damage the player's units took
  std::int64_t damage = 0;  // the largest hit
  float multi = 0.0f;       // the largest multiplier
  int hits = 0;
  int criticals = 0;
};
// The league arena's status.
std::string ArenaStatusText(const ArenaPost& post);
std::string EventArenaStatusText(const ArenaPost& post);
// The test arena's status for the stored team `idx`.
std::string TestArenaStatusText(int idx, const ArenaPost& post);

// The league and event arena's answer. "arena_status" may be absent: it then reads empty.
struct ArenaStatusAnswer {
  std::optional<int> status;  // "arena_status": 1 win, 0 loss, 2 draw
  int nGetCoin = -1;          // "get_coin"; -1 when absent
  // "arena_data": the grade, its stars and the grade before must be there
  int nLevel = 0, nStar = 0, nOldLevel = 0;
  int nContinueWin = 0;  // "ARENA_CONTINUE_WIN": the wins in a row; 0 when absent
  int nRank = -1;        // "ARENA_RANK", only at the top grade
  int nType = 0;         // "ARENA_TYPE"
};
engine::Result<ArenaStatusAnswer> ReadArenaStatus(const std::string& answer);

// The test arena's next stored opponent.
std::string TestTeamText(int idx);
struct TestTeamAnswer {  // "match_data"
  std::int64_t nUserId = 0;
  std::string strName;
  int nColor = 0, nLevel = 0, nArenaLevel = 0, nArenaStar = 0;
  int nArenaRank = -1;  // "ARENA_RANK"; -1 when absent
  std::string strTeam;  // "DEFENSE_TEAM": hero records, "#" and the mana
};
engine::Result<TestTeamAnswer> ReadTestTeam(const std::string& answer);

// Sanc's status.
struct SancPost {
  std::int64_t battleNo = 0;  // the opponent
  bool isVictory = false;
  std::string team;  // the player's team records and "#" mana
  int teamPower = 0;
  std::int64_t log = 0;
};
std::string SancStatusText(const SancPost& post);
struct SancStatusAnswer {
  int nStatus = 0;  // "status": 1 a win
  int nPoint = 0;   // "sanc_point"
};
engine::Result<SancStatusAnswer> ReadSancStatus(const std::string& answer);

// The sky arena's status.
struct SkyArenaPost {
  int bonus = 0;  // the win's bonus type; 0 for a loss
  bool isVictory = false;
  std::string teams;
  int defensePower = 0;
  std::string heroLog;
  std::int64_t log = 0;
};
std::string SkyArenaStatusText(const SkyArenaPost& post);
// The sky arena's answer: "status" must be there, and "alevel" when "is_change" is 1; the
// standing's other keys read 0 when absent ("acoin" -1), so the result screen shows what came.
struct SkyArenaStatusAnswer {
  int nStatus = 0;
  int nBonus = 0, nBonusCount = 0;                                 // "bonus", "bcnt"
  std::string strBonusItem;                                        // "bitem"
  int nIsChange = 0;                                               // "is_change"
  int nCoin = -1;                                                  // "acoin"
  int nLevel = 0, nOldLevel = 0;                                   // "alevel", "old_alevel"
  int nRank = 0;                                                   // "arank"
  int nWin = 0, nLose = 0, nOldWin = 0, nOldLose = 0;              // "awin", "alose", "old_awin", "old_alose"
  int nMaxWin = 0, nMaxLose = 0, nOldMaxWin = 0, nOldMaxLose = 0;  // "amax_win", ... "old_amax_lose"
};
engine::Result<SkyArenaStatusAnswer> ReadSkyArenaStatus(const std::string& answer);

}  // namespace net::mode
