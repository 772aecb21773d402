/*
 * Registers the monthly calendar page and picks its title and description by the answer's code.
 */
#include "events/calendar/EventReward3Detail.h"

#include "core/ui/PopupUI.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine::ui;

namespace events {

void EventReward3Detail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::EVENT_REWARD3,
                        PopupUI::PageBuilder<EventReward3Detail>(PopupUI::PopupMenu::EVENT_REWARD3));
}

// Writes to i_labelDesc unchecked, which relies on Awake having built the page with a description
// line. Codes other than 106 share one title, with the answer's calendarDays put into it.
void EventReward3Detail::ShowTitle(const net::daily::CalendarAnswer& read) {
  if (read.code == 106) {
    i_labelTitle->SetText(Localization::Get("DAILY_REWARD_EVENT_TITLE_4"));
    i_labelDesc->SetText(Localization::Get("DAILY_REWARD_EVENT_DESC_4"));
  } else {
    i_labelTitle->SetText(Format(Localization::Get("DAILY_REWARD_EVENT_TITLE_3"), read.calendarDays));
    i_labelDesc->SetText(Localization::Get("DAILY_REWARD_EVENT_DESC_3"));
  }
}

}  // namespace events
