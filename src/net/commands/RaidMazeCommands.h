// The guild raid's and the maze's commands: the raid main list, the guild members' helper list
// and the raid start, with the answers the stage panel reads (the sandbox answers these three in
// StageCommands.cpp); the raid's and the maze's battle posts and the raid time, answered by the
// sandbox's RaidMazeCommands.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "engine/crypto/Result.h"

namespace net::raidmaze {

// --- The raid start, the raid main list and the raid helpers ---

// "annh.main.php": the raid's steps (read by the raid lobby).
std::string RaidMainText();

// "annh.get.helper.php": the guild members who lend a hero.
std::string RaidHelpersText();
// The lenders: each "HELPER" text is "x,hero,exp,fusion,skin,image,active,leader,op1..op4"
// with three sub-stat fields after them when it has fifteen; an entry whose text has fewer
// than twelve fields is skipped (and counted). nHelperLevel is left 0 (the caller reads it from
// the hero's experience), nHelperType is 2 and nRewardType is 2 minus "REWARD_TYPE".
struct RaidHelpersAnswer {
  std::vector<HelperHeroInfo> helpers;
  int skipped = 0;
};
// An error naming the key when "helper_list" is missing or no list.
engine::Result<RaidHelpersAnswer> ReadRaidHelpers(const std::string& answer);

// "annh.start.php": a raid step with the lender (0 or empty: none) and the price type (1 to 3).
std::string RaidStartText(int stepId, std::optional<std::int64_t> memberNo, int priceType);
struct RaidStartAnswer {
  std::optional<int> combo;       // "COMBO" of "annh_step_info", when a number
  std::optional<std::string> hp;  // "DEFENSE_DATA" as text (a list or object as its JSON text)
};
// An error naming the key when "annh_step_info" is missing or no object.
engine::Result<RaidStartAnswer> ReadRaidStart(const std::string& answer);

}  // namespace net::raidmaze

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
