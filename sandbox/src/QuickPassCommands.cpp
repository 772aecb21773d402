// The quick pass of a stage, "stage.auto.php": the stage must be known, the pass must spend at
// least one ticket and the account must have the stamina (charged on the server clock first).
// The gains are the sandbox's own, never the client's word: the stage's clear coins and
// experience, and a fixed sample of five reward codes (coins, an item, a hero piece, gems and
// coins again), so the popup shows its two-row layout with cell 3 left out.
#include <nlohmann/json.hpp>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kCoinsPerWave = 100;
constexpr std::int64_t kExpPerWave = 10;

int Count(const CommandContext& c, const char* key) {
  const std::string& text = c.Require(key);
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a count"};
  return std::stoi(text);
}

std::int64_t Number(const json& data, const char* key) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

json StageAuto(CommandContext& c) {
  const int stageId = Count(c, "stage_id");
  const int tickets = Count(c, "ticket");
  const int stamina = Count(c, "stage_stamina");
  const auto rule = c.state.stages.find(stageId);
  if (rule == c.state.stages.end()) return {{"result", 2}, {"reason", "STAGE_UNKNOWN"}};
  if (tickets < 1) return {{"result", 2}, {"reason", "SERVERERROR_TICKET"}};
  ChargeStamina(c.account, c.state.clock.Now());
  json& data = c.account.userData;
  const std::int64_t have = Number(data, "CURRENT_STAMINA");
  if (have < stamina) return {{"result", 2}, {"reason", "SERVERERROR_STAMINA"}};
  const std::int64_t coins = kCoinsPerWave * rule->second.waves;
  const std::int64_t exp = kExpPerWave * rule->second.waves;
  json changes = {{"CURRENT_STAMINA", have - stamina},
                  {"COINS", Number(data, "COINS") + coins},
                  {"EXP", Number(data, "EXP") + exp}};
  for (auto& [k, v] : changes.items()) data[k] = v;
  return {{"result", 1},
          {"stage_info", {{"stage_id", stageId}, {"stage_exp", exp}, {"stage_coin", coins}}},
          {"reward_factor", json::array({"C100", "P101_1", "J17_1", "G5", "C50"})},
          {"sbonus", 1},
          {"bbonus", 1},
          {"user_data", changes}};
}

}  // namespace

void AddQuickPassCommands(CommandTable& table) { table["stage.auto.php"] = StageAuto; }

}  // namespace sandbox
