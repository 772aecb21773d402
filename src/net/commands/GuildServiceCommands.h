// The guild lobby's service commands (answered by the sandbox's GuildServiceCommands.cpp): the
// daily gift of the guild VIP. The attendance mark keeps its builder beside the guild answer
// (net::guild::ConnectText); its answer carries nothing the lobby reads.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::guild {

// "guild.set.dreward.php?": takes the guild VIP's daily gift.
std::string DailyRewardText();

// The gift answer: "gdaily_reward", the reward codes given, in order (an element that is no
// text is skipped). An error when the text is no JSON object or has no such array.
engine::Result<std::vector<std::string>> ReadDailyReward(const std::string& answer);

}  // namespace net::guild
