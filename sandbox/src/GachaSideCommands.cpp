// The pickup event board: "pickup.main.php" answers the board of the running pickup event
// (an OPEN_PICKUP record of the account's event list): the price of a pick in pickup coins,
// the seconds until the board resets (the next 00:00 of event time, UTC+9), the picks made, the
// step rewards and the board's cells. The board itself is the sample of
// sandbox/data/world/pickup.board.json ("cost", "rcnt", "step", "pick"), copied into the
// account's "pickupBoard" at its first pick. Without a running pickup event the commands are
// refused ("PICKUP_EVENT_CLOSED").
// "pickup.reward.php" no=N picks the covered cell of board number N: it takes the price in
// pickup coins (item 33; too few: "SERVERERROR_NOT_ENOUGH_ITEM", nothing taken), uncovers the
// cell's prize (the account's own sequence over the prize table) and gives it, counts the pick
// and pays a step whose total the count reaches. An uncovered cell is refused
// ("PICKUP_ALREADY_OPEN"); once every cell is uncovered the board is covered again.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kBoardSample = "pickup.board";

bool PickupRunning(const CommandContext& c) {
  const auto list = c.account.userData.find("eventList");
  if (list == c.account.userData.end() || !list->is_array()) return false;
  for (const json& e : *list)
    if (e.is_object() && e.value("OPTION_KEY", "") == "OPEN_PICKUP" && EventRunning(e, c.state.clock.Now()))
      return true;
  return false;
}

// The reward codes a covered cell may hold.
constexpr const char* kPrizes[] = {"P44_1", "C50000", "G_100", "P13_10", "P46_1", "P24_30"};
constexpr const char* kAccountBoard = "pickupBoard";

json SampleBoard(const CommandContext& c) {
  const auto sample = c.state.cannedAnswers.find(kBoardSample);
  return sample != c.state.cannedAnswers.end() && sample->second.is_object() ? sample->second : json::object();
}

// The account's own board once it picked, else the sample.
json CurrentBoard(const CommandContext& c) {
  const auto own = c.account.userData.find(kAccountBoard);
  return own != c.account.userData.end() && own->is_object() ? *own : SampleBoard(c);
}

json Pick(CommandContext& c) {
  if (!PickupRunning(c)) Refuse("PICKUP_EVENT_CLOSED");
  const std::string& text = c.Require("no");
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    throw CommandError{"SERVERERROR_PARAMS", "no is a board number"};
  const int no = std::atoi(text.c_str());
  json board = CurrentBoard(c);
  json& picks = board["pick"];
  if (!picks.is_array()) picks = json::array();
  json* cell = nullptr;
  for (json& p : picks)
    if (p.is_object() && HeldNumber(p, "rkey") == no) cell = &p;
  if (!cell) throw CommandError{"SERVERERROR_PARAMS", "no board cell has that number"};
  if (!cell->value("rval", "").empty()) Refuse("PICKUP_ALREADY_OPEN");
  json changed = json::object();
  const int cost = static_cast<int>(board.value("cost", 10));
  if (!TakeItem(c.account, "P33", cost, changed)) Refuse("SERVERERROR_NOT_ENOUGH_ITEM");
  const std::string prize = kPrizes[NextDraw(c.account, "pickupDraws") % std::size(kPrizes)];
  PayRewardCode(c.account, c.state, prize, 1, c.state.clock.Now(), changed);
  (*cell)["rval"] = prize;
  const std::int64_t count = HeldNumber(board, "rcnt") + 1;
  board["rcnt"] = count;
  for (const json& step : board.value("step", json::array()))
    if (HeldNumber(step, "rkey") == count)
      PayRewardCode(c.account, c.state, step.value("rval", ""), 1, c.state.clock.Now(), changed);
  const bool allOpen = std::all_of(picks.begin(), picks.end(),
                                   [](const json& p) { return !p.value("rval", "").empty(); });
  if (allOpen)
    for (json& p : picks) p["rval"] = "";
  c.account.userData[kAccountBoard] = board;
  return {{"result", 1}, {"reward", prize}, {"user_data", changed}};
}

json GachaSideCommandsBoard(CommandContext& c) {
  if (!PickupRunning(c)) Refuse("PICKUP_EVENT_CLOSED");
  json board = CurrentBoard(c);
  json answer = {{"result", 1},
                 {"cost", board.value("cost", 10)},
                 {"etime", SecondsToNextServerDay(c.state.clock.Now())},
                 {"rcnt", board.value("rcnt", 0)},
                 {"step", board.value("step", json::array())},
                 {"pick", board.value("pick", json::array())}};
  return answer;
}

}  // namespace

void AddGachaSideCommands(CommandTable& table) {
  table["pickup.main.php"] = GachaSideCommandsBoard;
  table["pickup.reward.php"] = Pick;
}

}  // namespace sandbox
