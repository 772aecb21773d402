/*
 * Holds the common course of a calendar page with a day grid, leaving the title, the monthly flag
 * and the cell method to the derived page. BuildPage has to run before SetInfo, which writes to
 * the labels and grid it makes.
 */
#include "events/calendar/CalendarListPage.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "engine/application/Log.h"
#include "events/calendar/CalendarPages.h"

using namespace engine;
using namespace engine::ui;

namespace events {

void CalendarListPage::Bind(ClassBinder<CalendarListPage>& b) {
  b.Method("SetInfo", &CalendarListPage::SetInfo);
  b.Method("OnClickClose", &CalendarListPage::OnClickClose);
}

void CalendarListPage::BuildPage(bool withDesc) {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 660, 1010, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_labelTitle = layerui::MakeLabel("Title", root, {0, 430, 0}, 600, 50, 30, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  // Without a description i_labelDesc stays null, so the ShowTitle of such a page must not use it.
  if (withDesc) {
    i_labelDesc = layerui::MakeLabel("Desc", root, {0, 375, 0}, 600, 50, 20, 12);
    i_labelDesc->SetOverflow(Overflow::ShrinkContent);
  }
  i_rewardGrid = calendar::MakeDayGrid(*root);
  closeButtonObject = calendar::MakeCloseButton(*root);
}

void CalendarListPage::Update() { calendar::CheckBackKey(); }

void CalendarListPage::SetInfo(const std::string& answer) {
  const auto read = net::daily::ReadCalendar(answer);
  if (!read) {
    log::Warning("calendar", "the calendar answer is unreadable: " + read.error());
    // The kept list is emptied along with the grid, so rewardList() agrees with what is shown. The
    // title is left as it was.
    m_rewardList.clear();
    i_rewardGrid->ClearDataList();
    return;
  }
  ShowTitle(*read);
  // Monthly() and CellMethod() must fit together: the flag adds a fifth value to each cell, and
  // the method named is the one that receives it.
  m_rewardList = calendar::CellValues(*read, Monthly());
  calendar::FillDayGrid(*i_rewardGrid, m_rewardList, CellMethod());
}

void CalendarListPage::OnClickClose() { PopupUI::Instance().OnPressOk(); }

}  // namespace events
