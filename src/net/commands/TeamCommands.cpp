#include "net/commands/TeamCommands.h"

#include "net/commands/CommandText.h"

namespace net::team {

std::string SaveText(const SaveRequest& r) {
  CommandText t("inven.change.team.php");
  t.Add("current_team", r.currentTeam);
  if (!r.teamType.empty()) t.Add("team_type", r.teamType);
  t.Add("team_power", r.teamPower ? std::to_string(*r.teamPower) : std::string());
  return t.Add("inven_guide", "").Add("herolist_id", r.teams);
}

std::string StageSaveText(int currentTeam, const std::string& teams) {
  return CommandText("inven.change.team.php")
      .Add("team_power", "")
      .Add("inven_guide", "")
      .Add("current_team", currentTeam)
      .Add("herolist_id", teams);
}

}  // namespace net::team
