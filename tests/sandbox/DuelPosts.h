// The duel modes' result posts in the form the client sends them, by the outcome the ladders
// move on (0 a win, 1 a loss, 2 a draw; any other number is posted as it stands, for the
// refusals): the arena's "arena_status" (1, 0, 2), Sanc's "status" (1, 0), the defence war's
// "d_status" (1, 0, 2) with its fifteen-record team, PvP's "battle_status" (1, 0). A mode
// without draws posts a draw as a loss.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sandbox_test {

inline std::string DuelPost(std::string_view command, int outcome) {
  const auto code = [outcome](bool hasDraw) {
    if (outcome == 0) return std::string("1");
    if (outcome == 1 || (outcome == 2 && !hasDraw)) return std::string("0");
    return std::to_string(outcome);
  };
  if (command == "arena.set.status.php")
    return "arena_user=9001&arena_status=" + code(true) +
           "&defense_team=429,10,1,1,1,1,0,0,0,0,1,0,,0|#31&defense_power=100&hero_log=6,11001,0,0,0,0&log=0"
           "&a_damage=-402&a_multi=1.5&a_hit=3&a_critical=1";
  if (command == "sanc.set.status.php")
    return "sanc_battle_no=12&status=" + code(false) + "&sanc_data=1|#3&team_power=10&log=0";
  if (command == "defense.set.status.php") {
    std::string team;
    for (int i = 0; i < 15; ++i) team += "429,10,1,1,1,1,0,0,0,0|";
    return "d_team=" + team + "#40&d_status=" + code(true);
  }
  if (command == "battle.set.status.php") return "battle_status=" + code(false);
  return {};
}

// A PvP result counts only for a match the account searched and started: searches and starts
// one as the client does before its battle, through `send` (a command and its query, to which
// it adds the account), and gives the opponent as the result post names it, "battle_user=ID&"
// (ID 0 when the search was refused; a refused start leaves the match unstarted).
using WorldSend = std::function<nlohmann::json(const char* command, const std::string& query)>;
inline std::string StartedPvpMatch(const WorldSend& send) {
  const nlohmann::json match = send("battle.match.php", "battle_user=&battle_old=&battle_retry=1");
  const std::int64_t user = match.value("result", 0) == 1 ? match["battle_match"].value("USER_ID", std::int64_t{0}) : 0;
  const bool npc = user != 0 && match["battle_match"].value("TYPE", 0) == 2;
  if (user != 0)
    send("battle.start.php", "battle_user=" + std::to_string(user) + "&isNPC=" + (npc ? "1" : "0") +
                                 "&message_id=0&current_team=9&hero_ids=");
  return "battle_user=" + std::to_string(user) + "&";
}

}  // namespace sandbox_test
