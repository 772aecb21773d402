// The third login calendar layout (EVENT_REWARD3): the monthly calendar (code 106, or 101 with
// its month count) with its title and description, over a grid of day cells, every fifth day
// highlighted.
#pragma once

#include "events/calendar/CalendarListPage.h"

namespace events {

class EventReward3Detail : public CalendarListPage {
  ENGINE_COMPONENT(EventReward3Detail, CalendarListPage)
 public:
  static void Register();

  engine::ui::Label* descLabel() const { return i_labelDesc; }

 protected:
  void Awake() override { BuildPage(true); }
  void ShowTitle(const net::daily::CalendarAnswer& read) override;
  bool Monthly() const override { return true; }
  const char* CellMethod() const override { return "SetInfoMonth"; }
};

}  // namespace events
