// Stage results: "stage.clear.php" checks what the client reports against the sample stage
// rules (a known stage, a star value of 1 to 3, no more kills than the stage fields) and pays
// the clear from the sandbox's own rule, never from the client's word: coins and experience
// by the stage's waves, the stage noted among the account's cleared stages. A report that
// fails the checks changes nothing and answers result 2 with its reason.
// Around it: the helper list and the stage start (stamina charged), the failure, the paid
// retry and the stamina purchase (priced from the sandbox's own price table, paid in gems),
// the video reward of a retry, the quest progress post and the tower's clear (the tower level
// and a run's points checked).
#include <algorithm>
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

// The player level of an experience total: the last level whose start it reached, at most the
// highest level; 0 without a level table.
std::int64_t UserLevelOf(const State& state, std::int64_t exp) {
  std::int64_t level = 0;
  for (std::size_t k = 0; k < state.userLevelExp.size() && state.userLevelExp[k] <= exp; ++k)
    level = static_cast<std::int64_t>(k) + 1;
  return state.maxUserLevel > 0 ? std::min<std::int64_t>(level, state.maxUserLevel) : level;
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
  // The level the new total reaches, when above the stored one (samples may sit above their
  // total: a level never falls).
  const std::int64_t reached = UserLevelOf(c.state, changes["EXP"].get<std::int64_t>());
  if (reached > Number(data, "LEVEL")) changes["LEVEL"] = reached;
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

constexpr int kMaxTowerLevel = 15;       // the sample "INFINITY_OPEN"
constexpr int kMaxTowerPoints = 100000;  // more than five floors of the sample tower give
constexpr std::int64_t kTowerCoinsPerLevel = 50;

const State::StageRule* KnownStage(CommandContext& c, int* id) {
  *id = ReadCount(c.Require("stage_id"), "stage_id");
  const auto rule = c.state.stages.find(*id);
  return rule == c.state.stages.end() ? nullptr : &rule->second;
}

// The gems of a price code "G<amount>" of the sandbox's price table; -1 when the key has no
// such price.
std::int64_t GemPrice(const State& state, const std::string& key) {
  const auto it = state.prices.find(key);
  if (it == state.prices.end() || it->second.size() < 2 || it->second[0] != 'G') return -1;
  const std::string amount = it->second.substr(1);
  if (amount.size() > 9 || amount.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoll(amount);
}

// Takes the gems when the account has them; the changed keys go into `changes`.
bool PayGems(CommandContext& c, std::int64_t gems, json& changes) {
  const std::int64_t have = Number(c.account.userData, "GEMS");
  if (gems < 0 || have < gems) return false;
  c.account.userData["GEMS"] = have - gems;
  changes["GEMS"] = have - gems;
  return true;
}

json StageHelper(CommandContext& c) {
  int id = 0;
  if (!KnownStage(c, &id)) return Rejected("STAGE_UNKNOWN");
  // One sample friend lends a hero; nobody has earned points from a helper today.
  json helper = {{"FRIEND_USER_ID", 9001},
                 {"FRIEND_NAME", "Sandbox Friend"},
                 {"FRIEND_COLOR", 0},
                 {"FRIEND_LEVEL", 12},
                 {"HERO_ID", 101},
                 {"HERO_EXP", 0},
                 {"HERO_IMAGE", 0},
                 {"HERO_ACTIVE_SKILL", 1},
                 {"HERO_LEADER_SKILL", 1},
                 {"FUSION_COUNT", 0},
                 {"HERO_SKIN", 0},
                 {"HERO_OP_1", 0},
                 {"HERO_OP_2", 0},
                 {"HERO_OP_3", 0},
                 {"HERO_OP_4", 0},
                 {"PLAY_TIME", 0},
                 {"TYPE", 1}};
  return {{"result", 1}, {"helper_list", json::array({helper})}, {"point_history", json::array()}};
}

json StageStart(CommandContext& c) {
  int id = 0;
  const State::StageRule* rule = KnownStage(c, &id);
  const int stamina = ReadCount(c.Require("stage_stamina"), "stage_stamina");
  if (!rule) return Rejected("STAGE_UNKNOWN");
  // The points charged on the server clock count first.
  ChargeStamina(c.account, c.state.clock.Now());
  const std::int64_t have = Number(c.account.userData, "CURRENT_STAMINA");
  if (have < stamina) return Rejected("SERVERERROR_STAMINA");
  c.account.userData["CURRENT_STAMINA"] = have - stamina;
  json info = {{"stage_id", id},
               {"stage_coin", kCoinsPerWave * rule->waves},
               {"stage_exp", kExpPerWave * rule->waves},
               {"luck_point", 0},
               {"drop_heroes", json::array()}};
  return {{"result", 1}, {"stage_info", info}, {"user_data", {{"CURRENT_STAMINA", have - stamina}}}};
}

json StageFail(CommandContext& c) {
  int id = 0;
  if (!KnownStage(c, &id)) return Rejected("STAGE_UNKNOWN");
  (void)ReadCount(c.Require("skill_count"), "skill_count");
  return {{"result", 1}};
}

json StageRetry(CommandContext& c) {
  int id = 0;
  if (!KnownStage(c, &id)) return Rejected("STAGE_UNKNOWN");
  // The retry's price comes from the sandbox's table by the tier the server code names.
  const std::string& item = c.Require("buy_item");
  static const std::string kPrefix = "stage_retry_";
  if (item.size() != kPrefix.size() + 1 || item.rfind(kPrefix, 0) != 0 || item.back() < '1' || item.back() > '5')
    return Rejected("SHOP_UNKNOWN_ITEM");
  json changes = json::object();
  if (!PayGems(c, GemPrice(c.state, "RETRY_" + std::string(1, item.back())), changes))
    return Rejected("SERVERERROR_GEM");
  return {{"result", 1}, {"user_data", changes}};
}

json BuyItem(CommandContext& c) {
  if (c.Require("buy_item") != "itemShopStamina") return Rejected("SHOP_UNKNOWN_ITEM");
  json changes = json::object();
  if (!PayGems(c, GemPrice(c.state, "STAMINA"), changes)) return Rejected("SERVERERROR_GEM");
  const std::int64_t stamina = Number(c.account.userData, "CURRENT_STAMINA") +
                               Number(c.account.userData, "MAX_STAMINA");
  c.account.userData["CURRENT_STAMINA"] = stamina;
  changes["CURRENT_STAMINA"] = stamina;
  return {{"result", 1}, {"user_data", changes}};
}

json PromotionReward(CommandContext& c) {
  // Only the video retry (type 8) is a promotion the sandbox knows.
  if (c.Require("promotion_type") != "8") return Rejected("PROMOTION_UNKNOWN");
  return {{"result", 1}};
}

json UpdateQuest(CommandContext& c) {
  // "id_progress" pairs joined by ","; the sandbox keeps no quest rules and checks the form.
  const std::string& data = c.Require("quest_data");
  std::size_t start = 0;
  while (!data.empty() && start <= data.size()) {
    const std::size_t end = std::min(data.find(',', start), data.size());
    const std::string pair = data.substr(start, end - start);
    const std::size_t at = pair.rfind('_');
    if (at == std::string::npos || at == 0) throw CommandError{"SERVERERROR_PARAMS", "quest_data is malformed"};
    (void)ReadCount(pair.substr(at + 1), "quest_data");
    start = end + 1;
  }
  return {{"result", 1}};
}

json InfinityClear(CommandContext& c) {
  const int floors = ReadCount(c.Require("infinity_floors"), "infinity_floors");
  const int points = ReadCount(c.Require("infinity_point"), "infinity_point");
  (void)ReadCount(c.Require("skill_count"), "skill_count");
  if (c.Require("infinity_time") != "0") return Rejected("INFINITY_BAD_TIME");
  json& data = c.account.userData;
  const std::int64_t level = std::clamp<std::int64_t>(Number(data, "INFINITY_LEVEL"), 1, kMaxTowerLevel);
  if (floors != level) return Rejected("INFINITY_BAD_FLOORS");
  if (points > kMaxTowerPoints) return Rejected("INFINITY_BAD_POINTS");
  const std::int64_t daily = Number(data, "INFINITY_DAILY_POINT") + points;
  const std::int64_t coins = Number(data, "COINS") + kTowerCoinsPerLevel * level;
  data["INFINITY_DAILY_POINT"] = daily;
  data["COINS"] = coins;
  return {{"result", 1},
          {"reward_factor", json::array()},
          {"infinitymode_data", {{"DAILY_POINT", daily}, {"INFINITY_POINT", points}}},
          {"reward_coin", kTowerCoinsPerLevel * level},
          {"ranking_point", daily},
          {"user_data", {{"COINS", coins}, {"INFINITY_DAILY_POINT", daily}}}};
}

}  // namespace

void AddStageCommands(CommandTable& table) {
  table["stage.clear.php"] = StageClear;
  table["stage.helper.php"] = StageHelper;
  table["stage.start.php"] = StageStart;
  table["stage.fail.php"] = StageFail;
  table["stage.retry.php"] = StageRetry;
  table["itemshop.buy.item.php"] = BuyItem;
  table["promotion.set.reward.php"] = PromotionReward;
  table["profile.update.quest.php"] = UpdateQuest;
  table["infinitymode.clear.php"] = InfinityClear;
}

}  // namespace sandbox
