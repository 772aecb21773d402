// The raid's and the maze's battle posts (answered by the sandbox's RaidMazeCommands.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "engine/crypto/Result.h"

// The raid status, the raid time and the maze status, and their answers.
namespace net::raidmaze {

// The raid attempt's status: the boss damage, the bosses' state and the team.
struct RaidStatusPost {
  std::int64_t point = 0;  // the boss health taken
  int stepId = 0;
  std::string defenseData;  // the current boss's health "_" the bosses down
  bool isClear = false;
  std::int64_t log = 0;
  std::string memberNo;     // the helper's user id; empty without a helper
  std::string teamData;
  int teamPower = 0;
  std::int64_t damage = 0;  // the largest hit
  float multi = 0.0f;       // the largest multiplier
  int hits = 0;
  int criticals = 0;
};
std::string RaidStatusText(const RaidStatusPost& post);

// The time the server gives the raid step.
std::string RaidTimeText(int stepId);
struct RaidTimeAnswer {
  std::int64_t nStepTime = 0;  // "step_time": the step's seconds left
};
engine::Result<RaidTimeAnswer> ReadRaidTime(const std::string& answer);

// The maze battle's status ("battle_status" 1 a win, 2 a loss) with the maze pattern and both
// sides' gauges.
struct MazeStatusPost {
  int battleStatus = 0;
  std::string userPattern;
  std::string userGauge;
  std::string defenderGauge;
  int skillCount = 0;
};
std::string MazeStatusText(const MazeStatusPost& post);
// The points before the battle; a win adds the points it earned ("maze_point", which a won
// battle's answer must carry).
struct MazeStatusAnswer {
  int nPrevPoint = 0;  // "prev_point"
  int nMazePoint = 0;  // "maze_point"
};
engine::Result<MazeStatusAnswer> ReadMazeStatus(const std::string& answer, bool isVictory);

}  // namespace net::raidmaze
