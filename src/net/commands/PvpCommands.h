// The PvP battle's result posts (answered by the sandbox's PvpCommands.cpp): the status, or
// the revenge of a message's attack, which the PvP controller and the duel-result stand-in
// send, and their answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/crypto/Result.h"
#include "net/commands/ModeCommands.h"

namespace net::pvp {

using net::mode::StandInOutcome;

// What both posts carry about the battle fought.
struct BattlePost {
  std::int64_t battleUser = 0;  // the opponent
  bool isVictory = false;
  std::string battleData;       // the player's "id,level,,mana#" and hero records
  std::string heroLog;
  int teamPower = 0;
  int battlePower = 0;          // the opponent's power
  float leaderCoin = 1.0f;      // the team's coin multiplier
  std::int64_t log = 0;
};
// The status of a battle against an opponent (an NPC or a player).
struct StatusPost {
  bool isNPC = false;
  BattlePost battle;
};
std::string StatusText(const std::variant<StatusPost, StandInOutcome>& post);
// The revenge of the attack a message reported.
std::string RevengeText(int messageId, const BattlePost& battle);

// The answer of both: "battle_status" must be there; a win carries the day's wins, the battle
// points and the reward, a loss only the day's points, each 0 when absent (an inner object,
// when there, must be an object).
struct StatusAnswer {
  bool isWin = false;          // "battle_status" other than 0
  int nDailyPoint = 0;         // "battle_info"
  int nDailyWin = 0, nBattlePoint = 0;
  int nCoins = 0, nGems = 0;   // "battle_reward"; 0 when absent
  int nItems = 0;              // "battle_reward"."items": the soul stones won
  std::optional<std::int64_t> rankingPoint;
};
engine::Result<StatusAnswer> ReadStatus(const std::string& answer);

}  // namespace net::pvp
