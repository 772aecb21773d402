/*
 * Builds the daily gift request and reads the reward codes out of its answer.
 */
#include "net/commands/GuildServiceCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::guild {

std::string DailyRewardText() { return CommandText("guild.set.dreward.php"); }

engine::Result<std::vector<std::string>> ReadDailyReward(const std::string& answer) {
  const auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  // A missing list is an error, but an empty one is a success with no codes, so callers must
  // handle both.
  const json* list = net::answer::NeedArray(*parsed, "gdaily_reward", error);
  if (!list) return engine::Error{error};
  std::vector<std::string> codes;
  for (const json& c : *list)
    if (c.is_string()) codes.push_back(c.get<std::string>());
  return codes;
}

}  // namespace net::guild
