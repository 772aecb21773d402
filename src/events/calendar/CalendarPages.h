// What the three login calendar pages share: the day cells' data of an answer, the end date of
// a campaign calendar, the close and back-key rules. Used by EventRewardDetail,
// EventReward2Detail and EventReward3Detail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "net/commands/DailyCommands.h"

class UIReuseableGrid;

namespace events::calendar {

// One grid cell's values: [code, day, claimed, effect] and, for the monthly calendar,
// highlight (every fifth day).
std::vector<engine::Value> CellValues(const net::daily::CalendarAnswer& a, bool monthly);

// The campaign calendar's end as the device shows it: the last active connect event of the
// code, its end stamp less 33 hours, in the device's zone; nothing without such an event.
struct MonthDay {
  int month = 0;
  int day = 0;
};
std::optional<MonthDay> CampaignEnd(int code);

// The grid of a list calendar, placed by its number of cells.
UIReuseableGrid* MakeDayGrid(engine::GameObject& root);
void FillDayGrid(UIReuseableGrid& grid, const std::vector<engine::Value>& cells, const std::string& method);

// The back key of a calendar page: back to the benefits board when it is open, else OK.
void CheckBackKey();
// The page's close button: the popup's OK.
engine::GameObject* MakeCloseButton(engine::GameObject& root);

}  // namespace events::calendar
