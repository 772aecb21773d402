/*
 * Runs the stamp check-in board from request to filled cells. GetEventInfo and GetNEventInfo send
 * a request and name the method that takes the answer; that method opens the frame, makes the
 * right kind of cells, sets the titles and passes the answer to Fill. Both variants share one page
 * and one list of cells, and m_bThirty records which kind the list holds. Awake builds only the
 * fixed parts, because the number of days depends on which answer arrives.
 */
#include "events/calendar/StampPopupUI.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/DailyCommands.h"
#include "net/commands/EventStampCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

// The first three names are the strings given to Connect below, so each must match there exactly
// or the answer finds no method.
void StampPopupUI::Bind(ClassBinder<StampPopupUI>& b) {
  b.Method("ShowStampEventInfo", &StampPopupUI::ShowStampEventInfo);
  b.Method("ShowStampNEventInfo", &StampPopupUI::ShowStampNEventInfo);
  b.Method("ErrorInfo", &StampPopupUI::ErrorInfo);
  b.Method("OnClickClose", &StampPopupUI::OnClickClose);
  b.Method("OnClickBackButton", &StampPopupUI::OnClickBackButton);
}

void StampPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.7f);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Frame", zoom, {0, 0, 0}, 690, 1040, "popup_bg", Color::FromBytes(0x2a, 0x30, 0x48), 2);
  i_textureTitle = layerui::MakeSprite("Title", zoom, {0, 460, 0}, 420, 70, "title_Newdaily",
                                       Color::FromBytes(0x3a, 0x42, 0x64), 3);
  // The title plate carries no text of its own: the board's name is written over it.
  i_labelTitle = layerui::MakeLabel("TitleText", &i_textureTitle->gameObject(), {0, 0, 0}, 380, 54, 34, 4,
                                    Color::FromBytes(0xff, 0xe8, 0xa0));
  i_objStampEventInfo = GameObject::Create("StampEventInfo", zoom);
  GameObject* page = i_objStampEventInfo;
  i_labelDesc1 = layerui::MakeLabel("Desc1", page, {0, 395, 0}, 620, 36, 22, 5);
  i_labelDesc1->SetOverflow(Overflow::ShrinkContent);
  i_labelDesc2 = layerui::MakeLabel("Desc2", page, {0, 360, 0}, 620, 30, 18, 5, Color::FromBytes(0xc0, 0xc8, 0xe0));
  i_labelDesc2->SetOverflow(Overflow::ShrinkContent);
  i_labelDayCount = layerui::MakeLabel("DayCount", page, {0, 322, 0}, 400, 32, 22, 5,
                                       Color::FromBytes(0xff, 0xd8, 0x60));
  // Stays empty until MakeDays puts the cells under it.
  i_objDays = GameObject::Create("Days", page);
  layerui::MakeButton("StampClose", zoom, {0, -470, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
  backButtonObject = &layerui::MakeButton("StampBack", zoom, {-250, 460, 0}, 120, 60, Localization::Get("BUTTON_BACK"),
                                          [this] { OnClickBackButton(); })
                          ->gameObject();
  // Hidden by default; ShowStampEventInfo shows it when the benefits board counts as open.
  backButtonObject->SetActive(false);
  SetFrameParts(i_tweenCamera, {i_objStampEventInfo});
}

// Cells are kept when the board already holds the wanted kind. The empty test is needed because
// m_bThirty starts as false: without it the first 14-day board would look ready and never be
// built.
void StampPopupUI::MakeDays(bool thirty) {
  if (!i_stampDays.empty() && m_bThirty == thirty) return;
  // The old cells are destroyed before the list is cleared, as the list holds the pointers needed
  // to reach them.
  for (StampDay* d : i_stampDays) GameObject::Destroy(&d->gameObject());
  i_stampDays.clear();
  m_bThirty = thirty;
  const int count = thirty ? kDaysN : kDaysG;
  const int perLine = thirty ? 6 : 4;
  const float dx = thirty ? 104.0f : 140.0f;
  const float dy = thirty ? 128.0f : 168.0f;
  for (int i = 0; i < count; ++i) {
    // Columns are centred on zero and rows go down from 215. Four per line give x = -210, -70, 70
    // and 210, with the 14th cell at y = -289; six per line run from -260 to 260, with the 30th
    // cell at y = -297.
    const float x = (static_cast<float>(i % perLine) - (perLine - 1) / 2.0f) * dx;
    const float y = 215.0f - dy * static_cast<float>(i / perLine);
    const std::string name = Format("Day{0}", i + 1);
    StampDay* d = thirty ? static_cast<StampDay*>(tavrik::StampDay30::Make30(*i_objDays, name, {x, y, 0}))
                         : StampDay::Make(*i_objDays, name, {x, y, 0});
    // The cell is 120 by 160, so this scale makes it about 102 by 115 and fits it into the 104 by
    // 128 step.
    if (thirty) d->gameObject().transform().SetLocalScale({0.85f, 0.72f, 1.0f});
    i_stampDays.push_back(d);
  }
}

// Nothing opens yet: the board appears only when the answer comes back, and a failed request ends
// in ErrorInfo.
void StampPopupUI::GetEventInfo() {
  CWWWConnect::Instance().Connect(net::stamp::GEventText(), &gameObject(), "ShowStampEventInfo", "ErrorInfo");
}

void StampPopupUI::GetNEventInfo() {
  CWWWConnect::Instance().Connect(net::stamp::NEventText(), &gameObject(), "ShowStampNEventInfo", "ErrorInfo");
}

// listKey names the reward list of the variant inside the answer. An unreadable answer is logged
// and replaced by a default one, so the code below has a single path. MakeDays must have run
// before, as only existing cells are filled.
void StampPopupUI::Fill(const std::string& answer, const char* listKey) {
  const auto read = net::stamp::ReadStamp(answer, listKey);
  if (!read) log::Warning("stamp", std::string("the stamp answer is unreadable: ") + read.error());
  const net::stamp::StampAnswer a = read ? *read : net::stamp::StampAnswer{};
  i_objStampEventInfo->SetActive(true);
  i_labelDayCount->SetText(Format(Localization::Get("STAMP_EVENT_DESC3"), a.day));
  // A board with more cells than days hides the rest.
  for (std::size_t i = 0; i < i_stampDays.size(); ++i) {
    StampDay* d = i_stampDays[i];
    // With 14 cells and 10 days, cells 11 to 14 are hidden. The loop runs over cells, so days
    // beyond the last cell are left out.
    d->gameObject().SetActive(i < a.days.size());
    if (i < a.days.size()) d->SetData(a.days[i], a.day, a.isGet);
  }
}

void StampPopupUI::ShowStampEventInfo(const std::string& answer) {
  if (!IsVisible()) OpenFrame();
  MakeDays(false);
  i_textureTitle->SetSpriteName("title_Newdaily");
  i_labelTitle->SetText(Localization::Get("STAMP_EVENT_TITLE"));
  i_labelDesc1->SetText(Localization::Get("STAMP_EVENT_DESC1"));
  i_labelDesc2->SetText(Localization::Get("STAMP_EVENT_DESC2"));
  // The board needs a calendar event in the player's own list that is active now. This is tested
  // when the answer arrives, so an event that ended meanwhile gives a toast and closes the board
  // without filling it.
  bool active = false;
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::EVENT_CALENDER && CUtils::IsEventActiveByEventInfo(e)) active = true;
  if (!active) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_HUNT_TIMEOUT"));
    Hide();
    return;
  }
  Fill(answer, "gconnect_reward");
  // Going back makes sense only if the player came by way of the benefits board, so the button
  // follows that board's state.
  backButtonObject->SetActive(tavrik::BonusBenefitOpenState::State() == tavrik::PopupOpenStates::OPENED);
}

// Unlike the other variant this one looks for no active event and fills the board at once.
void StampPopupUI::ShowStampNEventInfo(const std::string& answer) {
  if (!IsVisible()) OpenFrame();
  MakeDays(true);
  i_textureTitle->SetSpriteName("title_daily_n");
  i_labelTitle->SetText(Localization::Get("STAMP_NEVENT_TITLE"));
  i_labelDesc1->SetText(Localization::Get("STAMP_NEVENT_DESC1"));
  i_labelDesc2->SetText(Localization::Get("STAMP_NEVENT_DESC2"));
  Fill(answer, "nconnect_reward");
}

// The server's reason serves as the text key, with a general key when there is none. The board is
// neither opened nor closed here.
void StampPopupUI::ErrorInfo(const std::string& answer) {
  const std::string reason = net::daily::ReadReason(answer);
  ToastUI::Instance().Show(Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason));
}

// OnPressCancel ends here as well, so cancelling and the close button act alike.
void StampPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void StampPopupUI::OnClickBackButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // This board is hidden before the benefits popup is shown, so the two are not up together.
  Hide();
  PopupUI::Instance().ShowBonusBenefitPopup();
}

void StampPopupUI::Hide() { HideFrame(); }

}  // namespace events
