// The guild-war result post "gbattle.set.status.php": the sandbox keeps no guild war of its own,
// so it answers the attack as reported, with the crowns held to the floors a tower has (at most
// three, never fewer than none) and no ranking points; a lost attack earns no crowns.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "State.h"
#include "WorldCommands.h"

namespace sandbox {

namespace {

using nlohmann::json;

int Number(CommandContext& c, const std::string& key) {
  const std::string& text = c.Require(key);
  try {
    std::size_t used = 0;
    const int n = std::stoi(text, &used);
    if (used == text.size()) return n;
  } catch (const std::logic_error&) {
  }
  throw CommandError{"SERVERERROR_PARAMS", key + " is not a number"};
}

json GuildWarStatus(CommandContext& c) {
  const int status = Number(c, "battle_status") != 0 ? 1 : 0;
  const int crowns = status ? std::clamp(Number(c, "crown"), 0, 3) : 0;
  return {{"result", 1}, {"battle_status", status}, {"reward_data", {{"REWARD_CROWN", crowns}}}, {"ranking_point", 0}};
}

}  // namespace

void AddGuildWarCommands(CommandTable& table) { table["gbattle.set.status.php"] = GuildWarStatus; }

}  // namespace sandbox
