// The guild-war posts (answered by the sandbox's GuildWarCommands.cpp): a stair won before
// the top and the attack's status, which the guild-war controller and the result stand-in
// send, and the status answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/crypto/Result.h"

namespace net::guildwar {

// A stair won below the top of the attack on `battleId`.
std::string StairText(int stair, std::int64_t battleId);

// What a fought attack adds to its status.
struct FoughtAttack {
  std::string heroLog;
  std::string defenderGauge;  // the stair, "#" and the defenders' gauges
  std::int64_t log = 0;       // the damage the player's units took
  std::string teamData;       // the team records and "#" mana
  int teamPower = 0;
};
// The attack's status; the result stand-in fights nothing and sends no `fought`.
struct StatusPost {
  std::int64_t battleId = 0;
  int crowns = 0;
  bool isVictory = false;
  std::optional<FoughtAttack> fought;
};
std::string StatusText(const StatusPost& post);

// The status answer: "battle_status" must be there; the crowns won read 0 without
// "reward_data".
struct StatusAnswer {
  bool isWin = false;  // "battle_status" other than 0
  int nCrown = 0;      // "reward_data"."REWARD_CROWN": floors cleared in this attack
  std::optional<std::int64_t> rankingPoint;
};
engine::Result<StatusAnswer> ReadStatus(const std::string& answer);

}  // namespace net::guildwar
