// The maze run's commands: the run's main answer (squad, floors, pattern, points, the goblin
// store), the squad, the cell query and its encounter, the floor move, the floor save, the box
// and maze-point rewards, the give-up and the battle team's save as team 100. Answered by the
// sandbox's RaidMazeCommands.cpp (the team save by TeamCommands.cpp). Read by the maze panel.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ShopCommands.h"

namespace net::maze {

// The battle team's id in the team save.
constexpr int kTeamId = 100;

// "maze.main.php": the run's state; reset 1 asks for a new run.
std::string MainText(bool reset);
struct MainAnswer {
  std::int64_t nBattlePoint = 0;                   // "battle_point"
  bool bResetMaze = false;                         // "reset_maze" = 1: a new run may start now
  bool bSetTeam = false;                           // "set_team" = 1: no squad yet
  std::string strUserHeroes;                       // "user_heroes": "id|id|"
  std::string strUserGauge;                        // "user_gauge": "0.500|1.000|"
  bool bStairStatus = false;                       // "stair_status" = 1: an encounter is pending
  int nCurrentStair = 1;                           // "current_stair"
  int nMaxStair = 1;                               // "max_stair"
  int nStairPattern = 0;                           // "stair_pattern": the floor's pattern id
  std::string strUserPattern;                      // "user_pattern": 16 cells joined by "|"
  int nMazePoint = 0;                              // "maze_point"
  int nMaxPoint = 0;                               // "max_point"
  int nStoreEtime = 0;                             // "store_etime": seconds the goblin stays
  bool bSetPoint = false;                          // "set_point" = 1: the season is over
  std::vector<net::shop::ProductRow> goblinStore;  // "goblin_store_list"
};
// An error naming the key when "set_team" is missing; the floor keys are needed while a run
// is under way ("set_team" not 1).
engine::Result<MainAnswer> ReadMain(const std::string& answer);

// "maze.set.team.php": the squad's ids and gauges, each piece followed by "|".
std::string SetTeamText(const std::string& heroes, const std::string& gauges);

// "maze.get.status.php": the floor after a tap; status 1 when the tapped cell is an event
// being decided or an open enemy.
std::string GetStatusText(const std::string& pattern, int status);
struct StatusAnswer {
  int nReward = 0;             // "reward": 1 a box, 2 or 3 nothing, else an encounter
  std::string strDefTeam;      // "def_team"
  std::string strDefGauge;     // "def_gauge"; "0" when missing (every enemy at full life)
  std::array<int, 5> index{};  // "index1" .. "index5": the own team's slots
};
engine::Result<StatusAnswer> ReadStatus(const std::string& answer);

// "maze.set.stair.php": the move to another floor.
std::string SetStairText(int floor);
// "maze.set.pattern.php": the floor state saved.
std::string SetPatternText(const std::string& pattern);
// "maze.set.reward.php": the floor box opened (its cell an END_POINT in the pattern).
std::string SetRewardText(const std::string& pattern);
// "maze.point.reward.php": the full maze-point box opened.
std::string PointRewardText();
struct RewardAnswer {
  std::vector<std::string> rewards;  // "reward_value_list" codes
  int nMazePoint = 0;                // "maze_point"
};
// An error naming the key when "reward_value_list" is missing or no list.
engine::Result<RewardAnswer> ReadReward(const std::string& answer);

// "maze.set.status.php", the one builder of the path: the battle status (1 a win, 2 a loss),
// the maze pattern, both sides' gauges and, after a fought battle, the skills used.
std::string SetStatusText(int battleStatus, const std::string& pattern, const std::string& userGauge,
                          const std::string& defenderGauge, std::optional<int> skillCount);
// The status without a battle: the give-up (status 2, every squad slot's gauge 0.000, the
// enemy whole) and the development shortcuts.
std::string GiveUpText(const std::string& pattern, int squadSlots);
std::string SkipText(bool win, const std::string& pattern, const std::string& gauges);

// A refused answer's "reason", empty without one (or when the text is no object).
std::string ReasonOf(const std::string& answer);

// The team save (net::team::SaveText): the battle team of five as team 100, with no current team.
std::string TeamSaveText(const std::vector<int>& five);

}  // namespace net::maze
