// The stamp boards (the 14- and 30-day check-in events): the first look of a server day stamps
// the next day and pays its rewards; the server decides the day and the rewards itself.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kEventStampCommandsDay = 86400;

std::int64_t IntOf(const json& data, const char* key, std::int64_t fallback = 0) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

// The rewards of a board's day: days 7 and 14 a hero (14 the winged hero 728, whose figure carries
// its companion), the others one or two codes.
std::vector<std::string> DayRewards(int days, int day) {
  if (days == 14 && day == 7) return {"H19"};
  if (days == 14 && day == 14) return {"H728"};
  switch (day % 4) {
    case 1: return {"C" + std::to_string(2000 * day)};
    case 2: return {"G" + std::to_string(10 + day), "S20"};
    case 3: return {"P96_1"};
    default: return {"GACHA_28", "C3000"};
  }
}

// Coins, gems and stamina are counted on the account and items ("P96_1") given (the new counts
// noted in `changed`); the heroes and the summon's ticket are shown only.
void Pay(CommandContext& c, const std::string& code, json& changed) {
  if (const auto bar = code.find('_'); code.size() > 1 && code[0] == 'P' && bar != std::string::npos) {
    const auto n = WholeOrNone(code.substr(bar + 1));
    if (n && *n > 0 && WholeOrNone(code.substr(1, bar - 1)))
      GiveReward(c.account, code.substr(0, bar), static_cast<int>(*n), changed);
    return;
  }
  if (code.size() < 2 || code.substr(1).find_first_not_of("0123456789") != std::string::npos) return;
  PayCounted(c.account, code[0], std::atoll(code.c_str() + 1), c.state.clock.Now(), changed);
}

json Board(CommandContext& c, const char* stateKey, const char* listKey, int days) {
  json& d = c.account.userData;
  json& s = d[stateKey];
  if (!s.is_object()) s = json::object();
  const std::int64_t today = c.state.clock.Now() / kEventStampCommandsDay;
  std::int64_t day = IntOf(s, "day");
  const bool stamp = IntOf(s, "last", -1) != today && day < days;
  json changed = {{"COINS", IntOf(d, "COINS")}, {"GEMS", IntOf(d, "GEMS")}};
  if (stamp) {
    ++day;
    s["day"] = day;
    s["last"] = today;
    for (const std::string& code : DayRewards(days, static_cast<int>(day))) Pay(c, code, changed);
  }
  json list = json::array();
  for (int i = 1; i <= days; ++i) list.push_back({{"day", i}, {"reward", DayRewards(days, i)}});
  json answer = {{"result", 1}, {"day", day}, {"is_get", stamp ? 1 : 0}, {listKey, list}};
  answer["user_data"] = changed;
  return answer;
}

json GConnect(CommandContext& c) { return Board(c, "STAMP_G", "gconnect_reward", 14); }
json NConnect(CommandContext& c) { return Board(c, "STAMP_N", "nconnect_reward", 30); }

}  // namespace

void AddEventStampCommands(CommandTable& table) {
  table["event.gconnect.main.php"] = GConnect;
  table["event.nconnect.main.php"] = NConnect;
}

}  // namespace sandbox
