// The team commands of the TEAM menu and the pre-battle screens: saving teams. A save names
// the teams of one game mode ("herolist_id=id,a,b,c|id,...", 0 for an empty position); every
// team must be one the mode keeps, 3 to 6 positions wide, and name only heroes the account
// owns, each once. The account's team list and current team of the mode are replaced, and the
// answer's "user_data" carries them back.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

std::int64_t IntOf(const json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::optional<std::int64_t> Number(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (std::size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
  return std::stoll(text);
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

// The teams a mode keeps, and where its current team is stored.
struct ModeRow {
  const char* type;  // "" when the save names none
  std::vector<int> teams;
  const char* currentKey;  // key of "CURRENT_TEAM_LIST", or "" for "CURRENT_TEAM"
};
const ModeRow kModes[] = {
    {"", {1, 2, 3, 4, 5, 8}, ""},
    {"BATTLE", {9, 10, 11}, "BATTLE_TEAM"},
    {"SANC", {16, 17, 18}, "SANC_TEAM"},
    {"ARENA", {6, 12, 13}, "ARENA_TEAM"},
    {"SKY_ARENA", {19, 20, 21}, "SKY_ARENA_TEAM"},
};

json ChangeTeam(CommandContext& c) {
  const std::string* typeText = c.query.Find("team_type");
  const std::string type = typeText ? *typeText : "";
  const ModeRow* mode = nullptr;
  for (const ModeRow& m : kModes)
    if (type == m.type) mode = &m;
  if (!mode) throw CommandError{"SERVERERROR_PARAMS", "unknown team_type"};
  if (const std::string* power = c.query.Find("team_power"); power && !power->empty() && !Number(*power))
    throw CommandError{"SERVERERROR_PARAMS", "team_power is not a number"};
  const auto current = Number(c.Require("current_team"));
  if (!current) throw CommandError{"SERVERERROR_PARAMS", "current_team is not a number"};
  if (*current != 0 && std::find(mode->teams.begin(), mode->teams.end(), *current) == mode->teams.end())
    throw CommandError{"SERVERERROR_PARAMS", "current_team is not a team of the mode"};
  if (mode->type[0] == '\0' && *current == 8) throw CommandError{"SERVERERROR_PARAMS", "team 8 is never current"};

  std::set<std::int64_t> owned;
  if (const auto it = c.account.userData.find("invenList"); it != c.account.userData.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object()) owned.insert(IntOf(e, "INVEN_ID"));

  json sent = json::array();
  std::set<std::int64_t> teamsSent;
  for (const std::string& teamText : Split(c.Require("herolist_id"), '|')) {
    const std::vector<std::string> fields = Split(teamText, ',');
    const auto id = Number(fields[0]);
    if (!id || std::find(mode->teams.begin(), mode->teams.end(), *id) == mode->teams.end())
      throw CommandError{"SERVERERROR_PARAMS", "team " + fields[0] + " is not a team of the mode"};
    if (!teamsSent.insert(*id).second) throw CommandError{"SERVERERROR_PARAMS", "a team is named twice"};
    const std::size_t width = fields.size() - 1;
    if (width < 3 || width > 6) throw CommandError{"SERVERERROR_PARAMS", "a team is 3 to 6 positions wide"};
    json entry = {{"TEAM_ID", *id}};
    std::set<std::int64_t> inTeam;
    for (std::size_t k = 1; k < fields.size(); ++k) {
      const auto hero = Number(fields[k]);
      if (!hero) throw CommandError{"SERVERERROR_PARAMS", "a position is not a number"};
      if (*hero != 0 && !owned.contains(*hero)) return {{"result", 2}, {"reason", "SERVERERROR_HERO_NOT_FOUND"}};
      if (*hero != 0 && !inTeam.insert(*hero).second) throw CommandError{"SERVERERROR_PARAMS", "a hero is named twice"};
      entry["INDEX_" + std::to_string(k)] = *hero;
    }
    sent.push_back(std::move(entry));
  }

  json& list = c.account.userData["teamList"];
  if (!list.is_array()) list = json::array();
  for (const json& e : sent) {
    const std::int64_t id = IntOf(e, "TEAM_ID");
    list.erase(std::remove_if(list.begin(), list.end(),
                              [id](const json& old) { return old.is_object() && IntOf(old, "TEAM_ID") == id; }),
               list.end());
    list.push_back(e);
  }
  json changed = {{"teamList", sent}};
  if (*current != 0) {
    if (mode->currentKey[0] == '\0') {
      c.account.userData["CURRENT_TEAM"] = *current;
      changed["CURRENT_TEAM"] = *current;
    } else {
      json& currents = c.account.userData["CURRENT_TEAM_LIST"];
      if (!currents.is_object()) currents = json::object();
      currents[mode->currentKey] = *current;
      changed["CURRENT_TEAM_LIST"] = currents;
    }
  }
  return {{"result", 1}, {"user_data", changed}};
}

}  // namespace

void AddTeamCommands(CommandTable& table) { table["inven.change.team.php"] = ChangeTeam; }

}  // namespace sandbox
