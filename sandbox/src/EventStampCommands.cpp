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

json Board(CommandContext& c, const char* stateKey, const char* listKey, int days) {
  json& d = c.account.userData;
  json& s = d[stateKey];
  if (!s.is_object()) s = json::object();
  const std::int64_t today = ServerDay(c.state.clock.Now());
  std::int64_t day = IntOf(s, "day");
  const bool stamp = IntOf(s, "last", -1) != today && day < days;
  json changed = {{"COINS", IntOf(d, "COINS")}, {"GEMS", IntOf(d, "GEMS")}};
  if (stamp) {
    ++day;
    s["day"] = day;
    s["last"] = today;
    for (const std::string& code : DayRewards(days, static_cast<int>(day)))
      PayRewardCode(c.account, c.state, BoardTicketCode(code), 1, c.state.clock.Now(), changed);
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
