// The guild lobby's member actions (answered by the sandbox's GuildMemberCommands.cpp): a
// rank change (hand the mastership over, appoint or dismiss a senior) and an expulsion.
// The member action popup sends them and reads their answer here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/crypto/Result.h"

namespace net::guild {

// The rank change a "guild.set.rank.php" request asks for.
enum class RankChange { HandOver = 1, AppointSenior = 2, DismissSenior = 9 };

// "guild.set.rank.php?type=T&rankno=U": the rank change T on the member U.
std::string SetRankText(RankChange type, std::int64_t userId);
// "guild.set.block.php?block_id=U": expels the member U.
std::string BlockText(std::int64_t userId);

// A member action's answer: the player's own new guild rank when "user_data" carries one (a
// hand-over makes the master a senior).
struct MemberActionAnswer {
  std::optional<int> nOwnRank;
};
// An error when the text is no JSON object.
engine::Result<MemberActionAnswer> ReadMemberAction(const std::string& answer);

}  // namespace net::guild
