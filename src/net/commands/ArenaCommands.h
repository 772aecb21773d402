// The league arena panel's commands: the main answer of "arena.main.php" (its text is the
// shop's ArenaMainText), the league choice "arena.set.type.php", the start "arena.start.php"
// with the changed teams, and the rewarded video's slot reward. Each answer has one reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ModeCommands.h"
#include "net/commands/ShopCommands.h"

namespace net::arena {

// The season result a refused main answer may carry ("arena_reward").
struct SeasonReward {
  int nLevel = 0, nStar = 0, nRank = 0, nRVal = 0, nExp = 0, nPieceCnt = 0, nPieceType = 0, nType = 0;
};

// A main answer, read leniently: a missing key takes its default, so the refused answer of a
// player without a league (which carries every main key) reads with the same reader.
struct MainAnswer {
  int nFreeMax = 0;      // "a_max_cnt"
  int nFreeRemain = 0;   // "a_cnt"
  int nArenaCost = 0;    // "arenaCost"
  int nArenaType = 0;    // "arena_data"."ARENA_TYPE": 1 GOLD, 2 SILVER, 3 CHAMPION, 4 NEWBIE
  int nArenaLevel = 10;  // "ARENA_LEVEL": the grade, 0 master
  int nArenaStar = 0;    // "ARENA_STAR"
  int nArenaRank = -1;   // "ARENA_RANK"; -1 when absent
  int nArenaCount = 0;   // "ARENA_CNT": players in the master grade (with a rank only)
  int nPlayTime = 0;     // "PLAY_TIME": seconds of cool time left
  int nDailyPoint = 0, nMaxPoint = 0;
  int nEndTime = 0;          // "end_time": seconds to the season's end
  int nLevelBonus = 0;       // "level_bonus": a rank bonus to announce
  std::vector<int> banList;  // "ban_list": code, then champion hero and two champion rules
  std::vector<std::pair<std::string, std::string>> rewards;  // "arena_data"."arena_reward"
  std::vector<net::shop::ProductRow> shopList;               // "arena_shop_list" for the shop page
  // A refused answer's league choice: "reason", the four statuses of "type_list" (NEWBIE,
  // SILVER, GOLD, CHAMPION) and the ended season's result.
  std::string strReason;
  std::vector<int> typeList;
  std::optional<SeasonReward> seasonReward;
};
// An error only when the text is no JSON object.
engine::Result<MainAnswer> ReadMain(const std::string& answer);

// "arena.set.type.php?arena_type=N".
std::string SetTypeText(int arenaType);

// A team the start carries: its id and six inventory ids (0 for empty).
struct TeamSlots {
  int nTeamId = 0;
  std::vector<int> ids;
};
// "arena.start.php?current_team=ID&hero_ids=" then each changed team "id,a,b,c,d,e,f" joined
// by "|" (nothing when none changed).
std::string StartText(int currentTeamId, const std::vector<TeamSlots>& changed);
// The start answer's opponent: "match_data" with "DEFENSE_TEAM".
engine::Result<net::mode::TestTeamAnswer> ReadStart(const std::string& answer);

// "promotion.set.reward.php?slot=N": the reward of a watched video (the arena's is slot 4).
std::string VideoSlotText(int slot);
constexpr int kArenaVideoSlot = 4;

}  // namespace net::arena
