// The commands the sandbox's TeamCommands.cpp answers: the team save "inven.change.team.php"
// (the TEAM menu and the pre-battle screens; its answer carries only "user_data") and the
// friend actions on another player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace net::team {

struct SaveRequest {
  int currentTeam = 0;
  std::string teamType;             // the mode's team kind; empty for the normal teams
  std::optional<int> teamPower;     // empty: sent as an empty value
  std::string teams;                // the teams' text ("id,hero,hero,...|...")
};
// The TEAM menu's order: current_team, team_type (when given), team_power, inven_guide, herolist_id.
std::string SaveText(const SaveRequest& r);
// The pre-battle screens' order: team_power, inven_guide, current_team, herolist_id.
std::string StageSaveText(int currentTeam, const std::string& teams);

// "friend.request.php": asks another player for friendship.
std::string FriendRequestText(std::int64_t friendUserId);
// "friend.del.php": ends a friendship (status 3).
std::string FriendDeleteText(std::int64_t friendUserId, int friendStatus = 3);

}  // namespace net::team
