/*
 * Registers the campaign calendar page and writes its title; the rest of its course comes from
 * CalendarListPage.
 */
#include "events/calendar/EventReward2Detail.h"

#include "core/ui/PopupUI.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "events/calendar/CalendarPages.h"

using namespace engine::ui;

namespace events {

void EventReward2Detail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::EVENT_REWARD2,
                        PopupUI::PageBuilder<EventReward2Detail>(PopupUI::PopupMenu::EVENT_REWARD2));
}

void EventReward2Detail::ShowTitle(const net::daily::CalendarAnswer& read) {
  std::string title = Localization::Get(Format("EVENT_CONNECT_TYPE_{0}", read.code));
  // The end date is added in yellow, as in "( ~ 5/9)"; if no active event matches the code, the
  // title stands without it.
  if (const auto end = calendar::CampaignEnd(read.code))
    title += Format("[FFFF00]( ~ {0}/{1})[-]", end->month, end->day);
  i_labelTitle->SetText(title);
}

}  // namespace events
