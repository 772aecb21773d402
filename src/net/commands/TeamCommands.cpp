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

std::string FriendRequestText(std::int64_t friendUserId) {
  return CommandText("friend.request.php").Add("friend_user_id", friendUserId);
}

std::string FriendDeleteText(std::int64_t friendUserId, int friendStatus) {
  return CommandText("friend.del.php").Add("friend_user_id", friendUserId).Add("friend_status", friendStatus);
}

}  // namespace net::team
