/*
 * Builds a board of seven day cells and fills it from the text of a calendar answer. Awake creates
 * the cells and the close button, so it has to run before SetInfo, which writes through both.
 * SetInfo reads the answer, hands each cell its own day, and blanks the cells that have none. The
 * cells do their own drawing; this page decides which days count as claimed and which one glows.
 */
#include "events/calendar/EventRewardDetail.h"

#include "core/ui/BonusBenefitOpenState.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "events/calendar/CalendarPages.h"
#include "net/commands/DailyCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

void EventRewardDetail::Bind(ClassBinder<EventRewardDetail>& b) {
  b.Method("SetInfo", &EventRewardDetail::SetInfo);
  b.Method("OnClickClose", &EventRewardDetail::OnClickClose);
}

void EventRewardDetail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::EVENT_REWARD,
                        PopupUI::PageBuilder<EventRewardDetail>(PopupUI::PopupMenu::EVENT_REWARD));
}

void EventRewardDetail::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 640, 760, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", root, {0, 320, 0}, 560, 50, 32, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("DAILY_REWARD_EVENT_TITLE_1"));
  GameObject* cells = GameObject::Create("Days", root);
  for (int i = 0; i < kDays; ++i) {
    // The first four cells stand in the upper row at x -180, -60, 60 and 180. The other three are
    // centred below at -120, 0 and 120.
    const bool top = i < 4;
    const float x = (top ? -180.0f : -120.0f) + 120.0f * static_cast<float>(top ? i : i - 4);
    i_rewardItems.push_back(EventRewardItem::Make(*cells, Format("Day{0}", i + 1), {x, top ? 160.0f : -10.0f, 0}));
  }
  closeButtonObject = calendar::MakeCloseButton(*root);
  closeButtonObject->transform().SetLocalPosition({0, -300, 0});
}

void EventRewardDetail::Update() { calendar::CheckBackKey(); }

void EventRewardDetail::SetInfo(const std::string& answer) {
  const auto read = net::daily::ReadCalendar(answer);
  if (!read) log::Warning("calendar", "the calendar answer is unreadable: " + read.error());
  // An unreadable answer counts as zero days, so the loop blanks the whole board instead of
  // leaving an earlier calendar on it.
  const std::size_t days = read ? read->days.size() : 0;
  for (std::size_t i = 0; i < i_rewardItems.size(); ++i) {
    EventRewardItem* c = i_rewardItems[i];
    // A board with more cells than days hides the rest.
    if (i >= days) {
      c->SetBlank();
      continue;
    }
    const int n = static_cast<int>(i);
    // With a rewardCount of 3, cells 0 to 2 are claimed and cell 2 alone gets the glow. A count of
    // 0 claims nothing.
    c->SetInfo(read->days[i].reward, read->days[i].day, n < read->rewardCount, read->rewardCount == n + 1);
  }
  closeButtonObject->SetActive(tavrik::BonusBenefitOpenState::State() == tavrik::PopupOpenStates::NONE);
}

void EventRewardDetail::OnClickClose() { PopupUI::Instance().OnPressOk(); }

}  // namespace events
