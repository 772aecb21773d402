// The result posts of the guild raid ("annh.set.status.php", and its step time
// "annh.get.time.php") and the maze
// ("maze.set.status.php"), with the state that carries from one battle to the next: the raid
// step's boss health "DEFENSE_DATA" (the current boss's health and the bosses down, which the
// raid list and start hand back), and the maze pattern with both sides' gauges. The sandbox
// checks what it can: gauges are shares within [0, 1] and keep their count from battle to
// battle, bosses never come back, and a raid attempt takes no more from a boss than it had.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "State.h"
#include "WorldCommands.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kMazeCells = 16;
constexpr int kClearEnemyCell = 11;
constexpr std::int64_t kMazeWinPoints = 10;

std::int64_t Integer(CommandContext& c, const std::string& key) { return WholeNumber(c.Require(key), key); }

// "0.450|0|1.000|": every entry a share within [0, 1], each followed by its bar.
int GaugeCount(const std::string& text, const std::string& key) {
  if (text.empty()) return 0;
  if (text.back() != '|') throw CommandError{"SERVERERROR_PARAMS", key + " ends each share with '|'"};
  const std::vector<std::string> parts = SplitText(text.substr(0, text.size() - 1), '|');
  for (const std::string& p : parts) {
    double share = -1.0;
    try {
      std::size_t used = 0;
      share = std::stod(p, &used);
      if (used != p.size()) share = -1.0;
    } catch (const std::logic_error&) {
    }
    if (!(share >= 0.0 && share <= 1.0)) throw CommandError{"SERVERERROR_PARAMS", key + " holds a share outside 0..1"};
  }
  return static_cast<int>(parts.size());
}

// A gauge keeps its count once the run has one.
void CheckCount(const json& data, const char* storedKey, int count, const std::string& key) {
  const auto it = data.find(storedKey);
  if (it == data.end() || !it->is_string() || it->get<std::string>().empty()) return;
  if (GaugeCount(it->get<std::string>(), storedKey) != count)
    throw CommandError{"SERVERERROR_PARAMS", key + " does not count the run's units"};
}

json MazeStatus(CommandContext& c) {
  const std::int64_t status = Integer(c, "battle_status");
  if (status != 1 && status != 2) throw CommandError{"SERVERERROR_PARAMS", "battle_status is 1 (win) or 2 (loss)"};
  const std::string& pattern = c.Require("user_pattern");
  const std::vector<std::string> cells = SplitText(pattern, '|');
  if (static_cast<int>(cells.size()) != kMazeCells)
    throw CommandError{"SERVERERROR_PARAMS", "user_pattern has 16 cells"};
  bool cleared = false;
  for (const std::string& cell : cells) cleared = WholeNumber(cell, "user_pattern") == kClearEnemyCell || cleared;
  if (status == 1 && !cleared) Refuse("SERVERERROR_MAZE_PATTERN");
  const std::string& userGauge = c.Require("user_gauge");
  const std::string& defGauge = c.Require("def_gauge");
  json& d = c.account.userData;
  CheckCount(d, "MAZE_USER_GAUGE", GaugeCount(userGauge, "user_gauge"), "user_gauge");
  GaugeCount(defGauge, "def_gauge");
  if (Integer(c, "skill_count") < 0) throw CommandError{"SERVERERROR_PARAMS", "skill_count is negative"};
  const std::int64_t before = d.value("MAZE_POINT", std::int64_t{0});
  d["MAZE_PATTERN"] = pattern;
  d["MAZE_USER_GAUGE"] = userGauge;
  d["MAZE_DEF_GAUGE"] = status == 1 ? std::string() : defGauge;
  if (status == 2) return {{"result", 1}, {"prev_point", before}};
  d["MAZE_POINT"] = before + kMazeWinPoints;
  return {{"result", 1}, {"maze_point", kMazeWinPoints}, {"prev_point", before}};
}

// "health_down": the current boss's health and the number of bosses down.
std::pair<std::int64_t, std::int64_t> ReadDefenseData(const std::string& text) {
  const std::size_t bar = text.find('_');
  if (bar == std::string::npos) throw CommandError{"SERVERERROR_PARAMS", "defense_data is health_down"};
  const std::int64_t hp = WholeNumber(text.substr(0, bar), "defense_data");
  const std::int64_t down = WholeNumber(text.substr(bar + 1), "defense_data");
  if (hp < 0 || down < 0) throw CommandError{"SERVERERROR_PARAMS", "defense_data is negative"};
  return {hp, down};
}

json RaidStatus(CommandContext& c) {
  const std::int64_t step = Integer(c, "annh_step_no");
  const std::int64_t point = Integer(c, "point");
  const std::int64_t clear = Integer(c, "is_clear");
  if (point < 0 || (clear != 0 && clear != 1)) throw CommandError{"SERVERERROR_PARAMS", "point or is_clear"};
  const std::string& text = c.Require("defense_data");
  const auto [hp, down] = ReadDefenseData(text);
  const std::string& member = c.Require("annh_member_no");
  if (!member.empty() && member != "7001") Refuse("SERVERERROR_HELPER");
  const std::string& team = c.Require("team_data");
  if (team.find('#') == std::string::npos) throw CommandError{"SERVERERROR_PARAMS", "team_data ends with #mana"};
  json& d = c.account.userData;
  json& steps = d["ANNH_DEFENSE_DATA"];
  if (!steps.is_object()) steps = json::object();
  const std::string key = std::to_string(step);
  if (steps.contains(key) && steps[key].is_string() && !steps[key].get<std::string>().empty()) {
    const auto [oldHp, oldDown] = ReadDefenseData(steps[key].get<std::string>());
    // Bosses stay down, and an attempt that felled none took at most the health left.
    if (down < oldDown) Refuse("SERVERERROR_RAID_DATA");
    if (down == oldDown && oldHp > 0 && point > oldHp) Refuse("SERVERERROR_RAID_POINT");
  }
  const std::int64_t before = d.value("ANNH_POINT", std::int64_t{0});
  d["ANNH_POINT"] = before + point;
  steps[key] = clear == 1 ? std::string() : text;
  return {{"result", 1}, {"prev_point", before}, {"point", point}, {"is_clear", clear}};
}

// The seconds the server leaves a raid step; the client ends an attempt whose clock runs
// past them.
constexpr std::int64_t kRaidStepSeconds = 3600;

// The raid step's time: the sandbox keeps no step clock, so every known step has its full time.
json RaidTime(CommandContext& c) {
  if (Integer(c, "annh_step_no") < 1) throw CommandError{"SERVERERROR_PARAMS", "annh_step_no is below 1"};
  return {{"result", 1}, {"step_time", kRaidStepSeconds}};
}

}  // namespace

// The stored boss health of a raid step ("" before the first attempt).
std::string RaidDefenseData(const json& userData, int step) {
  const auto it = userData.find("ANNH_DEFENSE_DATA");
  if (it == userData.end() || !it->is_object()) return "";
  const auto v = it->find(std::to_string(step));
  return v != it->end() && v->is_string() ? v->get<std::string>() : "";
}

void AddRaidMazeCommands(CommandTable& table) {
  table["maze.set.status.php"] = MazeStatus;
  table["annh.set.status.php"] = RaidStatus;
  table["annh.get.time.php"] = RaidTime;
}

}  // namespace sandbox
