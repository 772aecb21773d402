// The second login calendar layout (EVENT_REWARD2): a campaign calendar titled by its code, with
// the campaign's end date, over a scrolling grid of day cells.
#pragma once

#include "events/calendar/CalendarListPage.h"

namespace events {

class EventReward2Detail : public CalendarListPage {
  ENGINE_COMPONENT(EventReward2Detail, CalendarListPage)
 public:
  static void Register();

 protected:
  void Awake() override { BuildPage(false); }
  void ShowTitle(const net::daily::CalendarAnswer& read) override;
  bool Monthly() const override { return false; }
  const char* CellMethod() const override { return "SetInfo"; }
};

}  // namespace events
