// The guild-war posts: a stair won before the top ("gbattle.set.stair.php") and the attack's
// result ("gbattle.set.status.php"). The sandbox keeps no guild war of its own: it follows
// the attack by its posts. The first stair post names where the climb began; the result's
// crowns are held to the stairs that climb could win (4 - its start stair), a victory needs
// the top stair, and the defender's remaining shares are kept as "DEF_GAUGE". A stair post
// past the attack's time (720 s after its first stair) is refused with the time-out reason.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "State.h"
#include "WorldCommands.h"

namespace sandbox {

namespace {

using nlohmann::json;

constexpr std::int64_t kAttackSeconds = 720;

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

json GuildWarStair(CommandContext& c) {
  const int stair = Number(c, "stair");
  (void)c.Require("battle_id");
  if (stair < 1 || stair > 2) throw CommandError{"SERVERERROR_PARAMS", "stair is 1 or 2"};
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  const int last = d.value("GBATTLE_LAST_STAIR", 0);
  if (last == 0) {
    d["GBATTLE_FIRST_STAIR"] = stair;
    d["GBATTLE_STARTED_AT"] = now;
  } else if (stair != last + 1) {
    throw CommandError{"SERVERERROR_PARAMS", "stairs are won one after another"};
  }
  if (now - d.value("GBATTLE_STARTED_AT", now) > kAttackSeconds) Refuse("SERVERERROR_GUILD_BATTLE_USER_TIME_OUT");
  d["GBATTLE_LAST_STAIR"] = stair;
  return {{"result", 1}, {"stair", stair}};
}

json GuildWarStatus(CommandContext& c) {
  const int status = Number(c, "battle_status") != 0 ? 1 : 0;
  const int crowns = Number(c, "crown");
  // A result without its gauge (the result screens' stand-in battle) names no stair: its
  // victory is taken as the top stair's.
  const std::string* gaugeParam = c.query.Find("def_gauge");
  const std::string gauge = gaugeParam ? *gaugeParam : std::string(status ? "3#" : "1#");
  const std::size_t hash = gauge.find('#');
  if (hash == std::string::npos) throw CommandError{"SERVERERROR_PARAMS", "def_gauge begins with its stair and #"};
  int stair = 0;
  try {
    stair = std::stoi(gauge.substr(0, hash));
  } catch (const std::logic_error&) {
  }
  if (stair < 1 || stair > 3) throw CommandError{"SERVERERROR_PARAMS", "def_gauge names a stair 1 to 3"};
  json& d = c.account.userData;
  // Without a stair post the attack began on the stair it ended on (a loss may have counted
  // crowns of stairs below it); a result without its gauge is taken at its word.
  const int fallback = gaugeParam ? std::max(1, stair - (status ? 0 : crowns)) : 1;
  const int first = d.value("GBATTLE_FIRST_STAIR", fallback);
  d.erase("GBATTLE_FIRST_STAIR");
  d.erase("GBATTLE_LAST_STAIR");
  d.erase("GBATTLE_STARTED_AT");
  if (crowns < 0 || crowns > 4 - first) throw CommandError{"SERVERERROR_PARAMS", "more crowns than stairs"};
  if (status == 1 && stair != 3) throw CommandError{"SERVERERROR_PARAMS", "a victory takes the top stair"};
  if (gaugeParam) d["DEF_GAUGE"] = gauge;
  const int earned = status ? crowns : 0;
  return {{"result", 1}, {"battle_status", status}, {"reward_data", {{"REWARD_CROWN", earned}}}, {"ranking_point", 0}};
}

}  // namespace

void AddGuildWarCommands(CommandTable& table) {
  table["gbattle.set.stair.php"] = GuildWarStair;
  table["gbattle.set.status.php"] = GuildWarStatus;
}

}  // namespace sandbox
