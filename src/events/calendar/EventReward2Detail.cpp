#include "events/calendar/EventReward2Detail.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "events/calendar/CalendarPages.h"
#include "net/commands/DailyCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

void EventReward2Detail::Bind(ClassBinder<EventReward2Detail>& b) {
  b.Method("SetInfo", &EventReward2Detail::SetInfo);
  b.Method("OnClickClose", &EventReward2Detail::OnClickClose);
}

void EventReward2Detail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::EVENT_REWARD2,
                        PopupUI::PageBuilder<EventReward2Detail>(PopupUI::PopupMenu::EVENT_REWARD2));
}

void EventReward2Detail::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 660, 1010, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_labelTitle = layerui::MakeLabel("Title", root, {0, 430, 0}, 600, 50, 30, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  i_rewardGrid = calendar::MakeDayGrid(*root);
  closeButtonObject = calendar::MakeCloseButton(*root);
}

void EventReward2Detail::Update() { calendar::CheckBackKey(); }

void EventReward2Detail::SetInfo(const std::string& answer) {
  const auto read = net::daily::ReadCalendar(answer);
  if (!read) {
    log::Warning("calendar", "the calendar answer is unreadable: " + read.error());
    m_rewardList.clear();
    i_rewardGrid->ClearDataList();
    return;
  }
  std::string title = Localization::Get(Format("EVENT_CONNECT_TYPE_{0}", read->code));
  if (const auto end = calendar::CampaignEnd(read->code))
    title += Format("[FFFF00]( ~ {0}/{1})[-]", end->month, end->day);
  i_labelTitle->SetText(title);
  m_rewardList = calendar::CellValues(*read, false);
  calendar::FillDayGrid(*i_rewardGrid, m_rewardList, "SetInfo");
}

void EventReward2Detail::OnClickClose() { PopupUI::Instance().OnPressOk(); }

}  // namespace events
