// The pickup event board: "pickup.main.php" answers the board of the running pickup event
// (an OPEN_PICKUP record of the account's event list): the price of a pick in pickup coins,
// the seconds until the board resets (the next 00:00 of event time, UTC+9), the picks made, the
// step rewards and the board's cells. The board itself is the sample of
// sandbox/data/world/pickup.board.json ("cost", "rcnt", "step", "pick"). Without a running
// pickup event the command is refused ("PICKUP_EVENT_CLOSED").
#include <nlohmann/json.hpp>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kBoardSample = "pickup.board";
constexpr std::int64_t kEventZone = 9 * 3600;  // event time is UTC+9
constexpr std::int64_t kDay = 86400;

bool PickupRunning(const CommandContext& c) {
  const auto list = c.account.userData.find("eventList");
  if (list == c.account.userData.end() || !list->is_array()) return false;
  for (const json& e : *list)
    if (e.is_object() && e.value("OPTION_KEY", "") == "OPEN_PICKUP" && EventRunning(e, c.state.clock.Now())) return true;
  return false;
}

json Board(CommandContext& c) {
  if (!PickupRunning(c)) Refuse("PICKUP_EVENT_CLOSED");
  const auto sample = c.state.cannedAnswers.find(kBoardSample);
  json board = sample != c.state.cannedAnswers.end() && sample->second.is_object() ? sample->second : json::object();
  const std::int64_t now = c.state.clock.Now() + kEventZone;
  json answer = {{"result", 1},
                 {"cost", board.value("cost", 10)},
                 {"etime", kDay - ((now % kDay) + kDay) % kDay},
                 {"rcnt", board.value("rcnt", 0)},
                 {"step", board.value("step", json::array())},
                 {"pick", board.value("pick", json::array())}};
  return answer;
}

}  // namespace

void AddGachaSideCommands(CommandTable& table) { table["pickup.main.php"] = Board; }

}  // namespace sandbox
