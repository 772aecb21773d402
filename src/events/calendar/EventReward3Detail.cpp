#include "events/calendar/EventReward3Detail.h"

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

void EventReward3Detail::Bind(ClassBinder<EventReward3Detail>& b) {
  b.Method("SetInfo", &EventReward3Detail::SetInfo);
  b.Method("OnClickClose", &EventReward3Detail::OnClickClose);
}

void EventReward3Detail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::EVENT_REWARD3,
                        PopupUI::PageBuilder<EventReward3Detail>(PopupUI::PopupMenu::EVENT_REWARD3));
}

void EventReward3Detail::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 660, 1010, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_labelTitle = layerui::MakeLabel("Title", root, {0, 430, 0}, 600, 50, 30, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  i_labelDesc = layerui::MakeLabel("Desc", root, {0, 375, 0}, 600, 50, 20, 12);
  i_labelDesc->SetOverflow(Overflow::ShrinkContent);
  i_rewardGrid = calendar::MakeDayGrid(*root);
  closeButtonObject = calendar::MakeCloseButton(*root);
}

void EventReward3Detail::Update() { calendar::CheckBackKey(); }

void EventReward3Detail::SetInfo(const std::string& answer) {
  const auto read = net::daily::ReadCalendar(answer);
  if (!read) {
    log::Warning("calendar", "the calendar answer is unreadable: " + read.error());
    m_rewardList.clear();
    i_rewardGrid->ClearDataList();
    return;
  }
  if (read->code == 106) {
    i_labelTitle->SetText(Localization::Get("DAILY_REWARD_EVENT_TITLE_4"));
    i_labelDesc->SetText(Localization::Get("DAILY_REWARD_EVENT_DESC_4"));
  } else {
    i_labelTitle->SetText(Format(Localization::Get("DAILY_REWARD_EVENT_TITLE_3"), read->calendarDays));
    i_labelDesc->SetText(Localization::Get("DAILY_REWARD_EVENT_DESC_3"));
  }
  m_rewardList = calendar::CellValues(*read, true);
  calendar::FillDayGrid(*i_rewardGrid, m_rewardList, "SetInfoMonth");
}

void EventReward3Detail::OnClickClose() { PopupUI::Instance().OnPressOk(); }

}  // namespace events
