// The PvP result posts: a live battle ("battle.set.status.php", its outcome in
// "battle_status": 1 a win, 0 a loss) and a revenge ("battle.set.revenge.php", answered the
// same way with its reward also under "gems"). The sandbox checks that the battle's team
// ("battle_data": the attacker's header, "#", then one record per hero joined by "|", each
// opening with the hero's id) holds only heroes the account owns, moves the account's daily
// points and coins by its own rule, and keeps the battle as a replay of the account: the
// battle data, "#", the defender's header, "#", the defender's records, "#||" (no recorded
// inputs). State lives in the account's user data ("PVP_DAILY_POINT", "PVP_DAILY_WIN", "COINS",
// "PVP_REPLAYS").
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kPvpPoints = 10, kPvpCoins = 300, kPvpSoulStones = 2;
// The replays an account keeps, the newest last.
constexpr std::size_t kKeptReplays = 10;

std::int64_t Number(const json& data, const char* key, std::int64_t fallback = 0) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

// 1 a win, 0 a loss; the stand-in result route sends "result" (0 a win) as the other duel
// posts do.
bool ReadWin(const CommandContext& c) {
  if (const std::string* result = c.query.Find("result")) {
    if (*result == "0") return true;
    if (*result == "1" || *result == "2") return false;
    throw CommandError{"SERVERERROR_PARAMS", "result is 0 (win), 1 (loss) or 2 (draw)"};
  }
  const std::string& status = c.Require("battle_status");
  if (status == "1") return true;
  if (status == "0") return false;
  throw CommandError{"SERVERERROR_PARAMS", "battle_status is 1 (win) or 0 (loss)"};
}

std::set<std::int64_t> OwnedHeroIds(const CommandContext& c) {
  std::set<std::int64_t> ids;
  if (const auto it = c.account.userData.find("invenList"); it != c.account.userData.end() && it->is_array())
    for (const json& hero : *it)
      if (hero.is_object()) ids.insert(Number(hero, "ITEM_ID", -1));
  return ids;
}

// Every record of the battle data names a hero the account owns.
void CheckBattleData(const CommandContext& c, const std::string& data) {
  const std::size_t hash = data.find('#');
  if (hash == std::string::npos) throw CommandError{"SERVERERROR_PARAMS", "battle_data has no team"};
  const std::set<std::int64_t> owned = OwnedHeroIds(c);
  const std::string records = data.substr(hash + 1);
  std::size_t start = 0;
  while (start < records.size()) {
    const std::size_t end = std::min(records.find('|', start), records.size());
    const std::string record = records.substr(start, end - start);
    start = end + 1;
    if (record.empty()) continue;
    const std::string id = record.substr(0, record.find(','));
    std::int64_t hero = -1;
    if (!id.empty() && id.size() < 10 &&
        std::all_of(id.begin(), id.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      hero = std::stoll(id);
    if (hero < 0) throw CommandError{"SERVERERROR_PARAMS", "battle_data holds a record without a hero id"};
    if (!owned.count(hero)) Refuse("SERVERERROR_HERO_NOT_FOUND", "battle_data names a hero the account lacks");
  }
}

void KeepReplay(CommandContext& c, const std::string& battleData, const std::string& opponent) {
  json& replays = c.account.userData["PVP_REPLAYS"];
  if (!replays.is_array()) replays = json::array();
  const std::int64_t id = Number(c.account.userData, "PVP_REPLAY_NEXT", 1);
  c.account.userData["PVP_REPLAY_NEXT"] = id + 1;
  // The sample opponents are computer players: their header names them and their team is not
  // known to the sandbox.
  const std::string replay = battleData + "#" + opponent + ",0,,0" + "#" + "#||";
  replays.push_back({{"replay_id", id}, {"replay_data", replay}});
  while (replays.size() > kKeptReplays) replays.erase(replays.begin());
}

json PvpStatus(CommandContext& c) {
  const bool win = ReadWin(c);
  // The stand-in result route sends no battle.
  if (const std::string* data = c.query.Find("battle_data")) {
    CheckBattleData(c, *data);
    // Only a number names the opponent in the stored text, whose fields it must not split.
    const std::string* opponent = c.query.Find("battle_user");
    const bool plain = opponent && !opponent->empty() && opponent->size() < 20 &&
                       std::all_of(opponent->begin(), opponent->end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    KeepReplay(c, *data, plain ? *opponent : std::string("0"));
  }
  json& d = c.account.userData;
  std::int64_t daily = std::max<std::int64_t>(0, Number(d, "PVP_DAILY_POINT"));
  std::int64_t wins = std::max<std::int64_t>(0, Number(d, "PVP_DAILY_WIN"));
  if (!win) return {{"result", 1}, {"battle_status", 0}, {"battle_info", {{"DAILY_POINT", daily}}}};
  daily += kPvpPoints;
  ++wins;
  const std::int64_t coins = Number(d, "COINS") + kPvpCoins;
  d["PVP_DAILY_POINT"] = daily;
  d["PVP_DAILY_WIN"] = wins;
  d["COINS"] = coins;
  return {{"result", 1},
          {"battle_status", 1},
          {"battle_info", {{"DAILY_POINT", daily}, {"DAILY_WIN", wins}, {"BATTLE_POINT", kPvpPoints}}},
          {"battle_reward", {{"coins", kPvpCoins}, {"gems", 0}, {"items", kPvpSoulStones}}},
          {"user_data", {{"COINS", coins}}}};
}

}  // namespace

void AddPvpCommands(CommandTable& table) {
  table["battle.set.status.php"] = PvpStatus;
  // A revenge is answered as a PvP result (its reward read from "gems" by the client).
  table["battle.set.revenge.php"] = [](CommandContext& c) {
    json answer = PvpStatus(c);
    if (answer.contains("battle_reward")) answer["battle_reward"]["gems"] = answer["battle_reward"]["coins"];
    return answer;
  };
}

}  // namespace sandbox
