// Stage results: "stage.clear.php" checks what the client reports against the sample stage
// rules (a known stage, a star value of 1 to 3, no more kills than the stage fields) and pays
// the clear from the sandbox's own rule, never from the client's word: coins and experience
// by the stage's waves, the stage noted among the account's cleared stages. A report that
// fails the checks changes nothing and answers result 2 with its reason.
#include <nlohmann/json.hpp>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kRejected = 2;  // neither success (1), failure (0) nor the server's -1
constexpr std::int64_t kCoinsPerWave = 100;
constexpr std::int64_t kExpPerWave = 10;

// A whole non-negative decimal number of at most 9 digits; a bad one is a parameter error.
int ReadCount(const std::string& text, const char* key) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a count"};
  return std::stoi(text);
}

json Rejected(const std::string& reason) { return {{"result", kRejected}, {"reason", reason}}; }

std::int64_t Number(const json& data, const char* key) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

json StageClear(CommandContext& c) {
  const int stageId = ReadCount(c.Require("stage_id"), "stage_id");
  const int star = ReadCount(c.Require("star"), "star");
  const int soldiers = ReadCount(c.Require("kill_soldier_count"), "kill_soldier_count");
  const int heroes = ReadCount(c.Require("kill_hero_count"), "kill_hero_count");
  const auto rule = c.state.stages.find(stageId);
  if (rule == c.state.stages.end()) return Rejected("STAGE_UNKNOWN");
  if (star < 1 || star > 3) return Rejected("STAGE_BAD_STAR");
  if (soldiers + heroes > rule->second.maxEnemies) return Rejected("STAGE_BAD_KILLS");

  json& data = c.account.userData;
  json changes = json::object();
  changes["COINS"] = Number(data, "COINS") + kCoinsPerWave * rule->second.waves;
  changes["EXP"] = Number(data, "EXP") + kExpPerWave * rule->second.waves;
  json cleared = data.contains("CLEAR_STAGES") && data["CLEAR_STAGES"].is_array() ? data["CLEAR_STAGES"]
                                                                                  : json::array();
  bool known = false;
  for (const json& s : cleared) known = known || (s.is_number_integer() && s.get<int>() == stageId);
  if (!known) cleared.push_back(stageId);
  changes["CLEAR_STAGES"] = cleared;
  for (auto& [k, v] : changes.items()) data[k] = v;
  return {{"result", 1},
          {"sbonus", 0},
          {"bbonus", 0},
          {"bossList", json::array()},
          {"reward_factor", json::array()},
          {"ranking_point", 0},
          {"user_data", changes}};
}

}  // namespace

void AddStageCommands(CommandTable& table) { table["stage.clear.php"] = StageClear; }

}  // namespace sandbox
