// The PvP battle's result posts (answered by the sandbox's PvpCommands.cpp): the status, or
// the revenge of a message's attack, which the PvP controller sends, and their answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ModeCommands.h"
#include "net/commands/TeamCommands.h"

namespace net::pvp {

// What both posts carry about the battle fought.
struct BattlePost {
  std::int64_t battleUser = 0;  // the opponent
  bool isVictory = false;
  std::string battleData;  // the player's "id,level,,mana#" and hero records
  std::string heroLog;
  int teamPower = 0;
  int battlePower = 0;      // the opponent's power
  float leaderCoin = 1.0f;  // the team's coin multiplier
  std::int64_t log = 0;
};
// The status of a battle against an opponent (an NPC or a player).
struct StatusPost {
  bool isNPC = false;
  BattlePost battle;
};
std::string StatusText(const StatusPost& post);
// The revenge of the attack a message reported.
std::string RevengeText(int messageId, const BattlePost& battle);

// The answer of both: "battle_status" must be there; a win carries the day's wins, the battle
// points and the reward, a loss only the day's points, each 0 when absent (an inner object,
// when there, must be an object).
struct StatusAnswer {
  bool isWin = false;   // "battle_status" other than 0
  int nDailyPoint = 0;  // "battle_info"
  int nDailyWin = 0, nBattlePoint = 0;
  int nCoins = 0, nGems = 0;  // "battle_reward"; 0 when absent
  int nItems = 0;             // "battle_reward"."items": the soul stones won
  std::optional<std::int64_t> rankingPoint;
};
engine::Result<StatusAnswer> ReadStatus(const std::string& answer);

// --- The pillage panel's commands ---

// "battle.main.php": the tickets and the day's loot.
std::string MainText();
struct MainAnswer {
  std::int64_t playTime = 0;                    // "PLAY_TIME": the server time of the next ticket
  int ticket = 0, maxTicket = 0, coolTime = 0;  // "BATTLE_TICKET", "BATTLE_MAX_TICKET", "BATTLE_COOL_TIME"
  std::int64_t now = 0;                         // "NOW"
  int dailyPoint = 0, dailyItem = 0;            // "DAILY_POINT", "DAILY_ITEM"
  int bonusMaxCount = 0;                        // top-level "bonus_max_cnt"
};
// "battle_info" must be an object with "BATTLE_TICKET", "BATTLE_MAX_TICKET" and "NOW".
engine::Result<MainAnswer> ReadMain(const std::string& answer);

// "battle.match.php": a search; the previous opponent (none on the first search) and the
// search count, 0 when the search is free.
std::string MatchText(std::optional<std::int64_t> previous, int retry);
struct MatchUser {
  std::int64_t userId = 0;  // "USER_ID"
  int type = 0;             // "TYPE": 2 a computer opponent
  std::string name;         // "NAME", as sent
  int color = 0, mana = 0, level = 0;
};
struct MatchAnswer {
  MatchUser user;                              // "battle_match"
  int items = 0, coins = 0, points = 0;        // "battle_reward"
  std::vector<net::team::ProfileHero> heroes;  // "battle_inven" (entries that are no object skipped)
  int bonus = 0;                               // "battle_bonus"
};
engine::Result<MatchAnswer> ReadMatch(const std::string& answer);

// "battle.start.php": the opponent, the revenge message (0), the shown team and the changed
// teams in the save's list form.
struct StartRequest {
  std::int64_t battleUser = 0;
  bool isNPC = false;
  std::int64_t messageId = 0;
  int currentTeam = 0;
  std::string heroIds;
};
std::string StartText(const StartRequest& r);

// "battle.get.revenge.php" and "battle.start.revenge.php": a battle mail's attacker.
std::string GetRevengeText(std::int64_t messageId);
std::string StartRevengeText(std::int64_t messageId);
struct RevengeAnswer {
  MatchUser user;                       // "battle_match" (no "MANA": the team's header has it)
  int items = 0, gems = 0, points = 0;  // "battle_reward"
  std::string team;                     // "battle_inven": "header#entries"
  int bonus = 0;                        // "battle_bonus"
};
engine::Result<RevengeAnswer> ReadRevenge(const std::string& answer);

}  // namespace net::pvp
