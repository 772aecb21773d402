// The team save, "inven.change.team.php" (answered by the sandbox's TeamCommands.cpp), sent by
// the TEAM menu and the pre-battle screens; its answer carries only "user_data".
#pragma once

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

}  // namespace net::team
