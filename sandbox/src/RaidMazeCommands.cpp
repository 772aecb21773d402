// The result posts of the guild raid ("annh.set.status.php", and its step time
// "annh.get.time.php") and the maze
// ("maze.set.status.php"), with the state that carries from one battle to the next: the raid
// step's boss health "DEFENSE_DATA" (the current boss's health and the bosses down, which the
// raid list and start hand back), and the maze pattern with both sides' gauges. The sandbox
// checks what it can: gauges are shares within [0, 1] and keep their count from battle to
// battle, bosses never come back, a raid attempt takes no more from a boss than it had, and a
// raid result closes the entry "annh.start.php" gave for its step (none given: refused).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kMazeCells = 16;
constexpr int kClearEnemyCell = 11;
constexpr std::int64_t kMazeWinPoints = 10;

std::int64_t Integer(CommandContext& c, const std::string& key) { return WholeNumber(c.Require(key), key); }

// A life share as the client writes it ("0.500").
std::string ShareText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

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

// --- The maze run ---
//
// The run lives in the account: the squad "MAZE_TEAM" ("id|id|") with its lives
// "MAZE_USER_GAUGE" ("1.000|0.500|"), the floor "MAZE_STAIR" and the deepest open floor
// "MAZE_MAX_STAIR" (1 to 8), each visited floor's cells in "MAZE_FLOORS" (the current one also
// in "MAZE_PATTERN"), the pending encounter ("MAZE_STAIR_STATUS" 1, its cell "MAZE_ENEMY_CELL",
// its team "MAZE_DEF_TEAM") and whether it was won ("MAZE_WON"), the points, the goblin's end
// "MAZE_STORE_ETIME" (Unix seconds), the last new run "MAZE_RUN_START" and the season end
// "MAZE_SEASON_END". Each step the client sends is checked against it: one legal change a
// request, lives never raised, floors within 1 to the deepest open one.

enum Cell : int {
  kSecretRoad = 0,
  kSecretObstacle = 1,
  kSecretEvent = 2,
  kStart = 3,
  kOpenRoad = 4,
  kOpenObstacle = 5,
  kOpenEnemy = 6,
  kEndPoint = 7,
  kCloseEnemy = 8,
  kBox = 9,
  kSelect = 10,
  kClearEnemy = 11,
  kStair = 12
};
constexpr int kMaxFloor = 8;
constexpr int kMaxSquad = 10;
constexpr std::int64_t kMaxPoint = 100;        // the maze points that fill the point box
constexpr std::int64_t kBoxPoints = 20;        // a floor box's maze points
constexpr std::int64_t kBattlePoints = 100;    // a won battle's battle points
constexpr std::int64_t kGoblinSeconds = 3600;  // the goblin stays this long on floor 8
constexpr std::int64_t kResetHour = 5;         // the day's new-run hour (UTC), the "MAZE_TIME" setting

// The sandbox's floor patterns (the same rows as tables/mazePatternData.tsv) and which event
// cell of each holds the floor's box; every other event cell holds an enemy.
struct FloorPattern {
  int id;
  std::array<int, kMazeCells> cells;
  int boxCell;
};
constexpr FloorPattern kPatterns[] = {
    {3, {3, 0, 1, 2, 0, 2, 0, 1, 1, 0, 0, 0, 0, 1, 2, 0}, 14},
    {4, {0, 0, 1, 3, 2, 1, 0, 0, 0, 0, 2, 1, 1, 2, 0, 0}, 13},
};
const FloorPattern& PatternOfFloor(int floor) { return kPatterns[(floor - 1) % std::size(kPatterns)]; }

// The enemy teams by floor: hero-table heroes on floors 1 to 7, the enemy table's on floor 8.
std::string EnemyTeam(int floor) {
  if (floor >= kMaxFloor) return "1001,30,1,1,1,1,0,0,0,0|1002,30,1,1,1,1,0,0,0,0|#100";
  const int level = 5 + floor * 3;
  const char* heroes[] = {"429", "664", "531"};
  std::string team;
  for (const char* h : heroes) team += std::string(h) + "," + std::to_string(level) + ",1,1,1,1,0,0,0,0|";
  return team + "#100";
}

std::string CellsText(const std::vector<int>& cells) {
  std::string t;
  for (std::size_t i = 0; i < cells.size(); ++i) t += (i ? "|" : "") + std::to_string(cells[i]);
  return t;
}
std::string CellsText(const std::array<int, kMazeCells>& cells) {
  return CellsText(std::vector<int>(cells.begin(), cells.end()));
}

// The 16 cells of a sent pattern; anything else is a broken request.
std::vector<int> ReadCells(const std::string& text) {
  const std::vector<std::string> parts = SplitText(text, '|');
  if (static_cast<int>(parts.size()) != kMazeCells)
    throw CommandError{"SERVERERROR_PARAMS", "user_pattern has 16 cells"};
  std::vector<int> cells;
  for (const std::string& p : parts) {
    const std::int64_t v = WholeNumber(p, "user_pattern");
    if (v < 0 || v > 13) throw CommandError{"SERVERERROR_PARAMS", "user_pattern holds an unknown cell"};
    cells.push_back(static_cast<int>(v));
  }
  return cells;
}

std::vector<double> ReadShares(const std::string& text) {
  std::vector<double> out;
  if (text.empty()) return out;
  for (const std::string& p : SplitText(text.substr(0, text.size() - 1), '|')) out.push_back(std::stod(p));
  return out;
}

bool HasRun(const json& d) { return !HeldText(d, "MAZE_TEAM").empty(); }
std::vector<int> StoredCells(const json& d) { return ReadCells(HeldText(d, "MAZE_PATTERN")); }

bool Passable(int kind) {
  return kind == kStart || kind == kOpenRoad || kind == kEndPoint || kind == kCloseEnemy || kind == kBox ||
         kind == kStair;
}
bool NextToPassable(const std::vector<int>& cells, int i) {
  const int col = i % 4;
  return (col > 0 && Passable(cells[i - 1])) || (col < 3 && Passable(cells[i + 1])) ||
         (i > 3 && Passable(cells[i - 4])) || (i < 12 && Passable(cells[i + 4]));
}

// The start of the latest day's new-run hour at or before `now`.
std::int64_t LatestResetMoment(std::int64_t now) {
  const std::int64_t day = now - ((now % 86400) + 86400) % 86400;
  const std::int64_t moment = day + kResetHour * 3600;
  return moment <= now ? moment : moment - 86400;
}

// A new run may start: no squad yet, no life left, or the run began before the day's hour.
bool ResetAllowed(const json& d, std::int64_t now) {
  if (!HasRun(d)) return true;
  bool alive = false;
  for (double v : ReadShares(HeldText(d, "MAZE_USER_GAUGE"))) alive = alive || v > 0.0;
  return !alive || HeldNumber(d, "MAZE_RUN_START") < LatestResetMoment(now);
}

void EnterFloor(json& d, int floor, std::int64_t now) {
  json& floors = d["MAZE_FLOORS"];
  if (!floors.is_object()) floors = json::object();
  const std::string key = std::to_string(floor);
  if (!floors.contains(key) || !floors[key].is_string()) floors[key] = CellsText(PatternOfFloor(floor).cells);
  d["MAZE_STAIR"] = floor;
  d["MAZE_PATTERN"] = floors[key];
  if (floor == kMaxFloor && HeldNumber(d, "MAZE_STORE_ETIME") == 0) d["MAZE_STORE_ETIME"] = now + kGoblinSeconds;
}

void StoreCells(json& d, const std::vector<int>& cells) {
  d["MAZE_PATTERN"] = CellsText(cells);
  d["MAZE_FLOORS"][std::to_string(HeldNumber(d, "MAZE_STAIR", 1))] = d["MAZE_PATTERN"];
}

void ClearRun(json& d, std::int64_t now) {
  for (const char* key : {"MAZE_TEAM", "MAZE_USER_GAUGE", "MAZE_PATTERN", "MAZE_DEF_GAUGE", "MAZE_DEF_TEAM"})
    d[key] = "";
  d["MAZE_FLOORS"] = json::object();
  d["MAZE_STAIR"] = 1;
  d["MAZE_MAX_STAIR"] = 1;
  d["MAZE_STAIR_STATUS"] = 0;
  d["MAZE_ENEMY_CELL"] = -1;
  d["MAZE_WON"] = 0;
  d["MAZE_STORE_ETIME"] = 0;
  d["MAZE_BATTLE_POINT"] = 0;
  d["MAZE_RUN_START"] = now;
  d.erase("MAZE_SEASON_END");
}

json MazeMain(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  const std::int64_t reset = Integer(c, "reset_maze");
  if (reset != 0 && reset != 1) throw CommandError{"SERVERERROR_PARAMS", "reset_maze is 0 or 1"};
  const bool seasonOver = HeldNumber(d, "MAZE_SEASON_END") > 0 && HeldNumber(d, "MAZE_SEASON_END") <= now;
  if (reset == 1) {
    if (!seasonOver && !ResetAllowed(d, now)) Refuse("SERVERERROR_MAZE_RESET", "the run goes on until the day's hour");
    ClearRun(d, now);
  }
  json a = {{"result", 1},
            {"battle_point", HeldNumber(d, "MAZE_BATTLE_POINT")},
            {"reset_maze", ResetAllowed(d, now) ? 1 : 0},
            {"maze_point", HeldNumber(d, "MAZE_POINT")},
            {"max_point", kMaxPoint},
            {"set_point", seasonOver ? 1 : 0}};
  if (!HasRun(d)) {
    a["set_team"] = 1;
    a["user_heroes"] = "";
    return a;
  }
  const int floor = static_cast<int>(HeldNumber(d, "MAZE_STAIR", 1));
  const std::int64_t storeEnd = HeldNumber(d, "MAZE_STORE_ETIME");
  a["set_team"] = 0;
  a["user_heroes"] = HeldText(d, "MAZE_TEAM");
  a["user_gauge"] = HeldText(d, "MAZE_USER_GAUGE");
  a["stair_status"] = HeldNumber(d, "MAZE_STAIR_STATUS");
  a["current_stair"] = floor;
  a["max_stair"] = HeldNumber(d, "MAZE_MAX_STAIR", 1);
  a["stair_pattern"] = PatternOfFloor(floor).id;
  a["user_pattern"] = HeldText(d, "MAZE_PATTERN");
  a["store_etime"] = storeEnd > now ? storeEnd - now : 0;
  json store = json::array();
  if (storeEnd > now) {
    const json& bought = d.contains("MAZE_GOBLIN_BOUGHT") ? d["MAZE_GOBLIN_BOUGHT"] : json::array();
    for (const auto& [id, key, value, price] :
         {std::tuple{9001, 1, "P21_5", "G20"}, std::tuple{9002, 2, "OP_19", "C30000"}}) {
      const bool sold = std::find(bought.begin(), bought.end(), json(id)) != bought.end();
      store.push_back({{"PRODUCT_ID", id},
                       {"PRODUCT_KEY", key},
                       {"PRODUCT_VALUE", value},
                       {"PRODUCT_STATUS", sold ? 1 : 0},
                       {"PRODUCT_PRICE", price},
                       {"IS_MULTI", 0}});
    }
  }
  a["goblin_store_list"] = store;
  return a;
}

json MazeSetTeam(CommandContext& c) {
  json& d = c.account.userData;
  if (HasRun(d)) Refuse("SERVERERROR_USER_HERO", "the run has its squad");
  const std::string& heroes = c.Require("user_heroes");
  const std::string& gauges = c.Require("user_gauge");
  if (heroes.empty() || heroes.back() != '|')
    throw CommandError{"SERVERERROR_PARAMS", "user_heroes ends each id with '|'"};
  const std::vector<std::string> ids = SplitText(heroes.substr(0, heroes.size() - 1), '|');
  if (ids.size() > static_cast<std::size_t>(kMaxSquad)) Refuse("SERVERERROR_USER_HERO", "more than ten heroes");
  if (GaugeCount(gauges, "user_gauge") != static_cast<int>(ids.size()))
    throw CommandError{"SERVERERROR_PARAMS", "user_gauge counts the squad"};
  for (double v : ReadShares(gauges))
    if (v != 1.0) Refuse("SERVERERROR_USER_HERO", "a new squad starts whole");
  std::set<std::int64_t> owned, seen;
  if (const auto it = d.find("invenList"); it != d.end() && it->is_array())
    for (const json& h : *it) owned.insert(h.value("INVEN_ID", std::int64_t{0}));
  for (const std::string& id : ids) {
    const std::int64_t v = WholeNumber(id, "user_heroes");
    if (!owned.count(v) || !seen.insert(v).second) Refuse("SERVERERROR_USER_HERO", "hero " + id);
  }
  const std::int64_t now = c.state.clock.Now();
  const std::int64_t started = HeldNumber(d, "MAZE_RUN_START", now);
  ClearRun(d, now);
  d["MAZE_RUN_START"] = started;
  d["MAZE_TEAM"] = heroes;
  d["MAZE_USER_GAUGE"] = gauges;
  EnterFloor(d, 1, now);
  return {{"result", 1}};
}

json Encounter(const json& d) {
  json a = {{"result", 1}, {"reward", 0}, {"def_team", HeldText(d, "MAZE_DEF_TEAM")}};
  const std::string gauge = HeldText(d, "MAZE_DEF_GAUGE");
  a["def_gauge"] = gauge.empty() ? "0" : gauge;
  // The own team: the squad's first five heroes with life left.
  const std::vector<std::string> ids = SplitText(HeldText(d, "MAZE_TEAM"), '|');
  const std::vector<double> lives = ReadShares(HeldText(d, "MAZE_USER_GAUGE"));
  int slot = 0;
  for (std::size_t i = 0; i < ids.size() && i < lives.size() && slot < 5; ++i)
    if (lives[i] > 0.0) a["index" + std::to_string(++slot)] = WholeNumber(ids[i], "MAZE_TEAM");
  for (int s = slot + 1; s <= 5; ++s) a["index" + std::to_string(s)] = 0;
  return a;
}

json MazeGetStatus(CommandContext& c) {
  json& d = c.account.userData;
  if (!HasRun(d)) Refuse("SERVERERROR_USER_STATUS", "no run");
  const std::vector<int> sent = ReadCells(c.Require("user_pattern"));
  const std::int64_t status = Integer(c, "maze_status");
  const std::vector<int> stored = StoredCells(d);
  std::vector<int> changed;
  for (int i = 0; i < kMazeCells; ++i)
    if (sent[i] != stored[i]) changed.push_back(i);
  // The pending encounter asked again: the floor as stored.
  if (changed.empty()) {
    if (HeldNumber(d, "MAZE_STAIR_STATUS") != 1 || status != 1) Refuse("SERVERERROR_USER_STATUS", "nothing changed");
    return Encounter(d);
  }
  if (changed.size() != 1) Refuse("SERVERERROR_USER_STATUS", "more than one cell changed");
  if (HeldNumber(d, "MAZE_STAIR_STATUS") == 1) Refuse("SERVERERROR_USER_STATUS", "an encounter is pending");
  const int i = changed[0];
  const int from = stored[i], to = sent[i];
  const bool legal = (from == kSecretRoad && to == kOpenRoad) || (from == kSecretObstacle && to == kOpenObstacle) ||
                     (from == kSecretEvent && to == kSelect);
  if (!legal) Refuse("SERVERERROR_USER_STATUS", "cell " + std::to_string(i) + " cannot become " + std::to_string(to));
  if (!NextToPassable(stored, i)) Refuse("SERVERERROR_USER_STATUS", "cell " + std::to_string(i) + " is out of reach");
  if ((status == 1) != (to == kSelect)) throw CommandError{"SERVERERROR_PARAMS", "maze_status names an event"};
  std::vector<int> cells = stored;
  const int floor = static_cast<int>(HeldNumber(d, "MAZE_STAIR", 1));
  if (to != kSelect) {
    cells[i] = to;
    StoreCells(d, cells);
    return {{"result", 1}, {"reward", 2}};
  }
  // The server decides the event: the floor's box cell holds the box, the others an enemy.
  if (i == PatternOfFloor(floor).boxCell) {
    cells[i] = kBox;
    StoreCells(d, cells);
    return {{"result", 1}, {"reward", 1}};
  }
  cells[i] = kOpenEnemy;
  StoreCells(d, cells);
  d["MAZE_STAIR_STATUS"] = 1;
  d["MAZE_ENEMY_CELL"] = i;
  d["MAZE_WON"] = 0;
  d["MAZE_DEF_TEAM"] = EnemyTeam(floor);
  d["MAZE_DEF_GAUGE"] = "";
  return Encounter(d);
}

json MazeSetStair(CommandContext& c) {
  json& d = c.account.userData;
  if (!HasRun(d)) Refuse("SERVERERROR_USER_STATUS", "no run");
  const std::int64_t floor = Integer(c, "user_stair");
  if (floor < 1 || floor > HeldNumber(d, "MAZE_MAX_STAIR", 1))
    Refuse("SERVERERROR_OVER_STAIR", "floor " + std::to_string(floor));
  if (HeldNumber(d, "MAZE_STAIR_STATUS") == 1) Refuse("SERVERERROR_USER_STAIR", "an encounter is pending");
  const std::int64_t current = HeldNumber(d, "MAZE_STAIR", 1);
  if (floor != current - 1 && floor != current + 1) Refuse("SERVERERROR_USER_STAIR", "one floor at a time");
  EnterFloor(d, static_cast<int>(floor), c.state.clock.Now());
  return {{"result", 1}};
}

// The floor save: a won encounter acknowledged (CLEAR_ENEMY to CLOSE_ENEMY), or an opened
// floor's stair and its hidden cells uncovered (END_POINT to STAIR, hidden roads, obstacles
// and events to open roads, holes and beaten enemies).
json MazeSetPattern(CommandContext& c) {
  json& d = c.account.userData;
  if (!HasRun(d)) Refuse("SERVERERROR_USER_STATUS", "no run");
  const std::vector<int> sent = ReadCells(c.Require("user_pattern"));
  const std::vector<int> stored = StoredCells(d);
  const bool opened = std::find(stored.begin(), stored.end(), kEndPoint) != stored.end() ||
                      std::find(stored.begin(), stored.end(), kStair) != stored.end();
  for (int i = 0; i < kMazeCells; ++i) {
    const int from = stored[i], to = sent[i];
    if (from == to) continue;
    const bool ok = (from == kClearEnemy && to == kCloseEnemy) ||
                    (opened &&
                     ((from == kEndPoint && to == kStair) || (from == kSecretRoad && to == kOpenRoad) ||
                      (from == kSecretObstacle && to == kOpenObstacle) || (from == kSecretEvent && to == kCloseEnemy)));
    if (!ok) Refuse("SERVERERROR_USER_STATUS", "cell " + std::to_string(i) + " cannot become " + std::to_string(to));
  }
  StoreCells(d, sent);
  return {{"result", 1}};
}

json MazeSetReward(CommandContext& c) {
  json& d = c.account.userData;
  if (!HasRun(d)) Refuse("SERVERERROR_USER_STATUS", "no run");
  const std::vector<int> sent = ReadCells(c.Require("user_pattern"));
  const std::vector<int> stored = StoredCells(d);
  int opened = -1;
  for (int i = 0; i < kMazeCells; ++i) {
    if (sent[i] == stored[i]) continue;
    if (opened >= 0 || stored[i] != kBox || sent[i] != kEndPoint)
      Refuse("SERVERERROR_USER_REWARD", "the box is not opened");
    opened = i;
  }
  if (opened < 0) Refuse("SERVERERROR_USER_REWARD", "no box opened");
  const int floor = static_cast<int>(HeldNumber(d, "MAZE_STAIR", 1));
  const std::vector<std::string> rewards = {"C" + std::to_string(1000 * floor), "P21_" + std::to_string(1 + floor / 3)};
  json changed = json::object();
  for (const std::string& r : rewards) PayRewardCode(c.account, c.state, r, 1, c.state.clock.Now(), changed);
  StoreCells(d, sent);
  d["MAZE_POINT"] = HeldNumber(d, "MAZE_POINT") + kBoxPoints;
  d["MAZE_MAX_STAIR"] = std::max<std::int64_t>(HeldNumber(d, "MAZE_MAX_STAIR", 1), std::min(kMaxFloor, floor + 1));
  return {{"result", 1}, {"reward_value_list", rewards}, {"maze_point", kBoxPoints}, {"user_data", changed}};
}

json MazePointReward(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t points = HeldNumber(d, "MAZE_POINT");
  if (points < kMaxPoint) Refuse("SERVERERROR_REWARD_POINT", "the point box is not full");
  const std::vector<std::string> rewards = {"G50", "P44_1"};
  json changed = json::object();
  for (const std::string& r : rewards) PayRewardCode(c.account, c.state, r, 1, c.state.clock.Now(), changed);
  d["MAZE_POINT"] = points - kMaxPoint;
  return {{"result", 1}, {"reward_value_list", rewards}, {"maze_point", points - kMaxPoint}, {"user_data", changed}};
}

// A battle's result (or the give-up): a run's pattern is the stored one, with the pending
// encounter's cell CLEAR_ENEMY for a win; the squad's lives keep their count and never rise
// (the give-up sends ten zero lives, one per squad slot).
void CheckRunResult(CommandContext& c, std::int64_t status, const std::string& userGauge) {
  json& d = c.account.userData;
  const std::vector<int> sent = ReadCells(c.Require("user_pattern"));
  const std::vector<int> stored = StoredCells(d);
  const int enemy = static_cast<int>(HeldNumber(d, "MAZE_ENEMY_CELL", -1));
  for (int i = 0; i < kMazeCells; ++i) {
    if (sent[i] == stored[i]) continue;
    if (!(status == 1 && i == enemy && stored[i] == kOpenEnemy && sent[i] == kClearEnemy))
      Refuse("SERVERERROR_USER_STATUS", "cell " + std::to_string(i) + " changed");
  }
  if (status == 1 && (HeldNumber(d, "MAZE_STAIR_STATUS") != 1 || sent[std::max(enemy, 0)] != kClearEnemy))
    Refuse("SERVERERROR_MAZE_PATTERN", "no encounter won");
  const std::vector<double> before = ReadShares(HeldText(d, "MAZE_USER_GAUGE"));
  std::vector<double> after = ReadShares(userGauge);
  const bool giveUp = status == 2 && after.size() == static_cast<std::size_t>(kMaxSquad) &&
                      std::all_of(after.begin(), after.end(), [](double v) { return v == 0.0; });
  if (giveUp) after.resize(before.size());
  if (after.size() != before.size())
    throw CommandError{"SERVERERROR_PARAMS", "user_gauge does not count the run's units"};
  for (std::size_t i = 0; i < after.size(); ++i)
    if (after[i] > before[i] + 1e-6) Refuse("SERVERERROR_USER_HERO", "a life rose");
  std::string kept;
  for (double v : after) kept += ShareText(v) + "|";
  d["MAZE_USER_GAUGE"] = kept;
  d["MAZE_PATTERN"] = CellsText(sent);
  d["MAZE_FLOORS"][std::to_string(HeldNumber(d, "MAZE_STAIR", 1))] = d["MAZE_PATTERN"];
  if (status == 1) {
    d["MAZE_STAIR_STATUS"] = 0;
    d["MAZE_WON"] = 1;
    d["MAZE_BATTLE_POINT"] = HeldNumber(d, "MAZE_BATTLE_POINT") + kBattlePoints;
  }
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
  const int gauges = GaugeCount(userGauge, "user_gauge");
  GaugeCount(defGauge, "def_gauge");
  if (const std::string* skills = c.query.Find("skill_count"); skills && WholeNumber(*skills, "skill_count") < 0)
    throw CommandError{"SERVERERROR_PARAMS", "skill_count is negative"};
  const std::int64_t before = d.value("MAZE_POINT", std::int64_t{0});
  if (HasRun(d)) {
    CheckRunResult(c, status, userGauge);
  } else {
    CheckCount(d, "MAZE_USER_GAUGE", gauges, "user_gauge");
    d["MAZE_PATTERN"] = pattern;
    d["MAZE_USER_GAUGE"] = userGauge;
  }
  d["MAZE_DEF_GAUGE"] = status == 1 ? std::string() : defGauge;
  if (status == 2) return {{"result", 1}, {"prev_point", before}};
  d["MAZE_POINT"] = before + kMazeWinPoints;
  return {{"result", 1}, {"maze_point", kMazeWinPoints}, {"prev_point", before}};
}

void AddMazeRunCommands(CommandTable& table) {
  table["maze.main.php"] = MazeMain;
  table["maze.set.team.php"] = MazeSetTeam;
  table["maze.get.status.php"] = MazeGetStatus;
  table["maze.set.stair.php"] = MazeSetStair;
  table["maze.set.pattern.php"] = MazeSetPattern;
  table["maze.set.reward.php"] = MazeSetReward;
  table["maze.point.reward.php"] = MazePointReward;
  table["maze.set.status.php"] = MazeStatus;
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
  // A result closes the entry the sandbox gave for its step ("ANNH_ENTRY", kept by the entry).
  if (HeldNumber(d, "ANNH_ENTRY") != step) Refuse("SERVERERROR_RAID_NO_ENTRY", "a raid result only for an entry given");
  json& steps = d["ANNH_DEFENSE_DATA"];
  if (!steps.is_object()) steps = json::object();
  const std::string key = std::to_string(step);
  if (steps.contains(key) && steps[key].is_string() && !steps[key].get<std::string>().empty()) {
    const auto [oldHp, oldDown] = ReadDefenseData(steps[key].get<std::string>());
    // Bosses stay down, and an attempt that felled none took at most the health left.
    if (down < oldDown) Refuse("SERVERERROR_RAID_DATA");
    if (down == oldDown && oldHp > 0 && point > oldHp) Refuse("SERVERERROR_RAID_POINT");
  }
  d.erase("ANNH_ENTRY");
  const std::int64_t before = d.value("ANNH_POINT", std::int64_t{0});
  d["ANNH_POINT"] = before + point;
  steps[key] = clear == 1 ? std::string() : text;
  if (clear == 1) d["ANNH_CLEARED"][key] = 1;
  // The guild's battle log keeps the attempt (the lender, when one helped, by their number).
  json& logs = d["ANNH_LOGS"];
  if (!logs.is_array()) logs = json::array();
  logs.push_back({{"ANNH_HELP_NO", member.empty() ? 0 : 1},
                  {"USER_NAME", d.value("NAME", std::string())},
                  {"DEFENSE_NO", step == 1     ? 5001
                                 : step == 101 ? 5004
                                               : 5005},
                  {"ANNH_POINT", point},
                  {"REG_DATE", c.state.clock.Now()}});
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

// --- The guild raid panel: the raid state, entries and prices, helpers, logs and seasons ---

// The raid's boss steps: the main boss (three units from its enemy id) and two sub-bosses.
struct RaidBossStep {
  int slot;
  int stepNo;
  int defenseNo;
};
constexpr std::array<RaidBossStep, 3> kRaidSteps = {{{0, 1, 5001}, {1, 101, 5004}, {2, 102, 5005}}};
constexpr int kRaidEntries = 3;                         // free entries a day
constexpr std::int64_t kRaidSeasonSeconds = 3 * 86400;  // the season's end from the first look
constexpr int kRaidPotion = 51;

bool KnownRaidStep(std::int64_t stepNo) {
  return std::any_of(kRaidSteps.begin(), kRaidSteps.end(),
                     [stepNo](const RaidBossStep& s) { return s.stepNo == stepNo; });
}

std::int64_t Held(const json& d, const char* key) { return HeldNumber(d, key); }

json RaidHelperList(const json& d) {
  json list = json::array();
  if (const auto it = d.find("ANNH_HELPERS"); it != d.end() && it->is_array())
    for (std::size_t i = 0; i < it->size(); ++i)
      list.push_back({{"ANNH_TYPE", static_cast<int>(i)}, {"HELPER", (*it)[i]}});
  return list;
}

json RaidMainAnswer(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  StartDayCounts(d, now, "ANNH_DAY", {"ANNH_CNT"});
  if (!d.contains("ANNH_END_TIME")) d["ANNH_END_TIME"] = RaidSeasonEnd(d, now);
  const bool needHelpers = d.value("ANNH_NEED_HELPERS", false) && !d.contains("ANNH_HELPERS");
  const bool over = Held(d, "ANNH_END_TIME") <= now;
  const std::int64_t lastUser = Held(d, "ANNH_LAST_USER");
  json list = json::array(), steps = json::array();
  for (const RaidBossStep& s : kRaidSteps) {
    const std::string key = std::to_string(s.stepNo);
    const bool cleared = d.contains("ANNH_CLEARED") && d["ANNH_CLEARED"].contains(key);
    json e = {{"STEP", s.slot},
              {"ANNH_STEP_NO", s.stepNo},
              {"DEFENSE_NO", s.defenseNo},
              {"IS_LOCK", 1},
              {"CLEAR", cleared ? 1 : 0},
              {"COMBO", s.slot == 0 ? Held(d, "ANNH_COMBO") : 0},
              {"STATUS", 0},
              {"ATTR_1", 0},
              {"ATTR_2", 0},
              {"DEFENSE_DATA", RaidDefenseData(d, s.stepNo)},
              {"INSDATE", Held(d, "ANNH_BOSS_INSDATE")},
              {"REG_DATE", now - Held(d, "ANNH_ATTACK_AGO")},
              {"LAST_USER_ID", lastUser}};
    list.push_back(e);
    if (s.slot == 0)
      steps.push_back(
          {{"ANNH_STEP_NO", s.stepNo}, {"COMBO", e["COMBO"]}, {"DEFENSE_DATA", e["DEFENSE_DATA"]}, {"STATUS", 0}});
  }
  json counts = json::object();
  for (int t = 0; t < 3; ++t) counts["ANNH_TYPE" + std::to_string(t) + "_CNT"] = 0;
  json answer = {{"result", 1},
                 {"set_team", needHelpers ? 1 : 0},
                 {"set_reward", over ? 1 : 0},
                 {"set_endtime", 0},
                 {"end_time", Held(d, "ANNH_END_TIME")},
                 {"annh_max_cnt", kRaidEntries},
                 {"guild_info", {{"ANNH_CNT", Held(d, "ANNH_CNT")}, {"INSDATE", Held(d, "ANNH_INSDATE")}}},
                 {"annh_info", {{"ANNH_LEVEL", std::max<std::int64_t>(1, Held(d, "ANNH_LEVEL"))}}},
                 {"help_reward_list", {{"GEM", Held(d, "ANNH_HELP_GEM")}, {"COIN", Held(d, "ANNH_HELP_COIN")}}},
                 {"helper_list", RaidHelperList(d)},
                 {"help_cnt_list", counts},
                 {"defense_list", list},
                 {"annh_step_list", steps}};
  // A guild mate fighting the main boss now, as the sample account names them.
  if (const auto it = d.find("ANNH_ATTACKER"); it != d.end() && it->is_object()) answer["ing_user_info"] = *it;
  return answer;
}

// An entry: a free one while the day's entries last, else gems ("RAID_ENTER") or a potion.
json RaidEnter(CommandContext& c) {
  const std::int64_t step = Integer(c, "annh_step_no");
  const std::string& member = c.Require("annh_member_no");
  if (!member.empty() && member != "7001") Refuse("SERVERERROR_HELPER");
  const std::int64_t price = Integer(c, "price_type");
  if (!KnownRaidStep(step)) Refuse("SERVERERROR_RAID_STEP");
  if (price < 1 || price > 3) throw CommandError{"SERVERERROR_PARAMS", "price is 1 to 3"};
  json& d = c.account.userData;
  json changed = json::object();
  if (price == 1) {
    StartDayCounts(d, c.state.clock.Now(), "ANNH_DAY", {"ANNH_CNT"});
    if (Held(d, "ANNH_CNT") >= kRaidEntries) Refuse("SERVERERROR_RAID_ENTER_COUNT");
    d["ANNH_CNT"] = Held(d, "ANNH_CNT") + 1;
  } else if (price == 2) {
    const auto it = c.state.prices.find("RAID_ENTER");
    const std::int64_t gems = it != c.state.prices.end() && it->second.size() > 1
                                  ? WholeNumber(it->second.substr(1), "RAID_ENTER")
                                  : 0;
    if (gems <= 0 || Held(d, "GEMS") < gems) Refuse("SERVERERROR_GEM");
    d["GEMS"] = Held(d, "GEMS") - gems;
    changed["GEMS"] = d["GEMS"];
  } else if (!TakeItem(c.account, "P" + std::to_string(kRaidPotion), 1, changed)) {
    Refuse("SERVERERROR_ITEM");
  }
  // The entry stays open for this step's one result.
  d["ANNH_ENTRY"] = step;
  return {{"result", 1},
          {"user_data", changed},
          {"annh_step_info",
           {{"COMBO", Held(d, "ANNH_COMBO")}, {"DEFENSE_DATA", RaidDefenseData(d, static_cast<int>(step))}}}};
}

// The helpers' save: three records of 15 values; each must name a hero the member owns for
// good (the record's first value), and none twice. The server keeps its own copy of each hero.
json RaidSetHelper(CommandContext& c) {
  const std::string& text = c.Require("helper_list");
  std::vector<std::string> records;
  for (std::size_t start = 0;;) {
    const std::size_t bar = text.find('|', start);
    records.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (records.size() != 3) Refuse("RAID_HELPER_NOT_FULL");
  json& d = c.account.userData;
  std::set<std::int64_t> seen;
  json kept = json::array();
  for (const std::string& r : records) {
    const std::size_t comma = r.find(',');
    const std::int64_t id = WholeNumber(r.substr(0, comma), "helper_list");
    if (!seen.insert(id).second) Refuse("SERVERERROR_HELPER_TWICE");
    const json* hero = nullptr;
    if (const auto it = d.find("invenList"); it != d.end() && it->is_array())
      for (const json& h : *it)
        if (h.is_object() && HeldNumber(h, "INVEN_ID") == id) hero = &h;
    if (!hero || HeldNumber(*hero, "SUB_STAT3") != 0) Refuse("SERVERERROR_HERO_NOT_FOUND");
    // The record as the server knows the hero; the sent values are not trusted.
    kept.push_back(std::to_string(id) + "," + std::to_string(HeldNumber(*hero, "ITEM_ID")) + "," +
                   std::to_string(HeldNumber(*hero, "EXP")) + ",0,0,1,1,1,0,0,0,0,0,,0");
  }
  d["ANNH_HELPERS"] = kept;
  return {{"result", 1}};
}

// The guild mate whose hero helps as the sandbox's one lender (number 1).
json RaidHelpList() {
  return json::array({{{"ANNH_HELP_NO", 1},
                       {"HELPER", "70011,101,0,0,0,1,1,1,0,0,0,0,0,,0"},
                       {"USER_ID", 7001},
                       {"level", 12},
                       {"H_USER_NAME", "Guild Friend"}}});
}

// The running season's battle log: the account's battles (its sample ones and every attempt).
json RaidLog(CommandContext& c) {
  const json& d = c.account.userData;
  return {{"result", 1},
          {"annh_info", {{"NAME", d.value("GUILD_NAME", std::string())}, {"COLOR", 0}, {"SYMBOL", 0}}},
          {"guild_ranking", {{"myScore", Held(d, "ANNH_POINT")}, {"myRank", Held(d, "ANNH_POINT") > 0 ? 1 : 0}}},
          {"help_list", RaidHelpList()},
          {"log_list", d.value("ANNH_LOGS", json::array())}};
}

// The member ranking of a level (0 the week): the member alone with their points.
json RaidCont(CommandContext& c) {
  if (Integer(c, "level") < 0) throw CommandError{"SERVERERROR_PARAMS", "level is negative"};
  const json& d = c.account.userData;
  const std::int64_t id = c.account.memberno;
  return {{"result", 1},
          {"total_ranking", json::array({{{"rank", 1}, {"id", id}, {"point", Held(d, "ANNH_POINT")}}})},
          {"detail_ranking", json::array({{{"id", id},
                                           {"detail",
                                            {{"name", d.value("NAME", std::string())},
                                             {"color", 0},
                                             {"level", Held(d, "LEVEL")},
                                             {"hero", "101_0_0_0"}}}}})}};
}

// The finished season: the level cleared, the guild's points and the next start.
json RaidEnd(CommandContext& c) {
  json answer = RaidCont(c);
  const json& d = c.account.userData;
  const std::int64_t level = std::max<std::int64_t>(1, Held(d, "ANNH_LEVEL"));
  answer["help_reward_list"] = {{"GEM", Held(d, "ANNH_HELP_GEM")}, {"COIN", Held(d, "ANNH_HELP_COIN")}};
  answer["guild_ranking"] = {{"myScore", Held(d, "ANNH_POINT")}, {"myRank", Held(d, "ANNH_POINT") > 0 ? 1 : 0}};
  answer["clear_log"] = {{"DEFENSE_LEVEL", level - 1}, {"DEFENSE_NO", kRaidSteps[0].defenseNo}};
  answer["start_time"] = Held(d, "ANNH_END_TIME") + 86400;
  answer["annh_info"] = {{"NAME", d.value("GUILD_NAME", std::string())}, {"COLOR", 0}, {"SYMBOL", 0}};
  answer["help_list"] = RaidHelpList();
  answer["log_list"] = d.value("ANNH_LOGS", json::array());
  return answer;
}

}  // namespace

std::int64_t RaidSeasonEnd(const json& userData, std::int64_t now) {
  return userData.contains("ANNH_END_TIME") ? HeldNumber(userData, "ANNH_END_TIME") : now + kRaidSeasonSeconds;
}

// The stored boss health of a raid step ("" before the first attempt).
std::string RaidDefenseData(const json& userData, int step) {
  const auto it = userData.find("ANNH_DEFENSE_DATA");
  if (it == userData.end() || !it->is_object()) return "";
  const auto v = it->find(std::to_string(step));
  return v != it->end() && v->is_string() ? v->get<std::string>() : "";
}

void AddRaidMazeCommands(CommandTable& table) {
  AddMazeRunCommands(table);
  table["annh.set.status.php"] = RaidStatus;
  table["annh.main.php"] = RaidMainAnswer;
  table["annh.start.php"] = RaidEnter;
  table["annh.set.helper.php"] = RaidSetHelper;
  table["annh.get.log.php"] = RaidLog;
  table["annh.get.cont.php"] = RaidCont;
  table["annh.get.end.php"] = RaidEnd;
  table["annh.get.time.php"] = RaidTime;
}

}  // namespace sandbox
