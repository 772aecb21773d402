/*
 * Supplies the calendar pages with cell data, a campaign's end date, the day grid and the ways to
 * close. CellValues turns an answer into one array per day, and FillDayGrid passes these to
 * EventRewardItem cells through a method given by name.
 */
#include "events/calendar/CalendarPages.h"

#include <nlohmann/json.hpp>

#include "core/ui/BonusBenefitOpenState.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "events/calendar/EventRewardItem.h"

using namespace engine;
using namespace engine::ui;

namespace events::calendar {

namespace {
constexpr int kManyCells = 12;
constexpr float kCellWidth = 110.0f;
constexpr float kCellHeight = 150.0f;
}  // namespace

// The values are told apart by position, so their order must match what the cell method expects.
// With rewardCount 3, the days at index 0 to 2 are claimed, and index 2, the latest, gets the
// effect if isOn is set. Monthly cells at index 4, 9 and so on are highlighted.
std::vector<Value> CellValues(const net::daily::CalendarAnswer& a, bool monthly) {
  std::vector<Value> out;
  for (std::size_t i = 0; i < a.days.size(); ++i) {
    const int n = static_cast<int>(i);
    nlohmann::json cell = nlohmann::json::array({a.days[i].reward, a.days[i].day, n < a.rewardCount,
                                                 a.rewardCount == n + 1 && a.isOn});
    if (monthly) cell.push_back((n + 1) % 5 == 0);
    out.push_back(Value::FromJson(cell));
  }
  return out;
}

// For a stamp of 10 May, hour 00, taking off 33 hours gives 8 May 15:00 UTC, which a device at
// UTC+9 shows as 9 May. An end stamp that can't be parsed gives nothing, as a missing event does.
std::optional<MonthDay> CampaignEnd(int code) {
  const std::string wanted = std::to_string(code);
  const EventInfo* last = nullptr;
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::EVENT_CONNECT_TYPE2 && e.strValue2 == wanted &&
        CUtils::IsEventActiveByEventInfo(e))
      last = &e;
  if (!last) return std::nullopt;
  const auto end = DateTime::ParseStamp(std::to_string(last->nEDate));
  if (!end) return std::nullopt;
  // 33 hours, not 24: the stamp counts in the server's zone (UTC+9), and an event ending at
  // hour 00 is shown on the day before.
  const DateTime shown = DeviceTime::LocalOf(end->AddHours(-33).UnixSeconds());
  return MonthDay{shown.Month(), shown.Day()};
}

// Five cells of 110 centred on zero put the first at -220.
UIReuseableGrid* MakeDayGrid(GameObject& root) {
  UIReuseableGrid* grid = UIReuseableGrid::MakeInScrollView(
      root, "DayView", "DayGrid", {{0, 0, 0}, 600, 720, 14, {-220, 150, 0}, 5, kCellWidth, kCellHeight});
  return grid;
}

void FillDayGrid(UIReuseableGrid& grid, const std::vector<Value>& cells, const std::string& method) {
  // Set at every fill, since the number of days can change between answers: 12 cells stay at 150,
  // 13 move the grid up to 220.
  grid.transform().SetLocalPosition({-220, cells.size() > kManyCells ? 220.0f : 150.0f, 0});
  grid.SetDataList(
      [](GameObject& parent) {
        return &EventRewardItem::Make(parent, "PopupRewardButtonPrefab", {0, 0, 0})->gameObject();
      },
      cells, method, true);
}

// Meant to be called every frame from a page's Update; it does nothing until the back key is
// pressed, nor during the tutorial.
void CheckBackKey() {
  if (!PopupUI::PageBackKeyPressed() || CUserData::Instance().userInfoData.isTutorial) return;
  if (tavrik::BonusBenefitOpenState::State() == tavrik::PopupOpenStates::OPENED)
    PopupUI::Instance().OnClickBackBonusBenefit();
  else PopupUI::Instance().OnPressOk();
}

GameObject* MakeCloseButton(GameObject& root) {
  return &layerui::MakeButton("CalendarClose", &root, {0, -455, 0}, 240, 70, Localization::Get("BASIC_CLOSE"), [] {
            PopupUI::Instance().OnPressOk();
          })->gameObject();
}

}  // namespace events::calendar
