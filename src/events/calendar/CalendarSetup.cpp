#include <memory>
#include <string>

#include "core/ui/PopupUI.h"
#include "engine/objects/GameObject.h"
#include "events/EventsSetup.h"
#include "events/board/BonusBenefitPopup.h"
#include "events/calendar/EventReward2Detail.h"
#include "events/calendar/EventReward3Detail.h"
#include "events/calendar/EventRewardDetail.h"
#include "events/calendar/GiftPopupUI.h"
#include "events/calendar/StampPopupUI.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/DailyCommands.h"

namespace events {

namespace {

// The `calendar:N` routes: asks for one calendar and opens the layout its answer names, as the
// hero gift page's calendar buttons do.
class CalendarRouteDriver : public engine::Component {
  ENGINE_COMPONENT(CalendarRouteDriver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CalendarRouteDriver>& b) {
    b.Method("ShowCalendar", &CalendarRouteDriver::ShowCalendar);
  }
  void Ask(int connectType) {
    CWWWConnect::Instance().Connect(net::daily::ConnectRewardText(connectType), &gameObject(), "ShowCalendar", "");
  }
  void ShowCalendar(const std::string& answer) { GiftPopupUI::InternalShowCalendar(answer); }
};

void AskCalendar(int connectType) {
  engine::GameObject* o = engine::GameObject::Create("CalendarRoute");
  o->AddComponent<CalendarRouteDriver>()->Ask(connectType);
}

}  // namespace

// The hero gift, the login calendars and the stamp boards with their routes.
void InstallCalendar() {
  GiftPopupUI::Register();
  EventRewardDetail::Register();
  EventReward2Detail::Register();
  EventReward3Detail::Register();
  // The benefits board's attendance and login-campaign banners open their calendar here.
  tavrik::BonusBenefitPopup::showCalendar = [](const std::string& answer) {
    GiftPopupUI::InternalShowCalendar(answer);
  };
  // `--open gift`: the hero gift page; `calendar:1` the seven-day board (connect type 0),
  // `calendar:2` the campaign calendar (type 3, code 102), `calendar:3` the monthly one (type 1).
  LobbyRoutes::Register("gift", [](engine::GameObject&) { PopupUI::Instance().ShowGiftPopup(); });
  LobbyRoutes::Register("calendar:1", [](engine::GameObject&) { AskCalendar(0); });
  LobbyRoutes::Register("calendar:2", [](engine::GameObject&) { AskCalendar(3); });
  LobbyRoutes::Register("calendar:3", [](engine::GameObject&) { AskCalendar(1); });
  // The main screen's two stamp buttons; `--open stamp` and `stamp:n` open the boards.
  lobby::MainScreenRegistry& screens = LobbyHooks::Current().neighbours.MainScreens();
  screens.Register(lobby::MainScreen::StampEvent,
                   [](engine::GameObject*, const std::string&) { StampPopupUI::Instance().GetEventInfo(); });
  screens.Register(lobby::MainScreen::StampNEvent,
                   [](engine::GameObject*, const std::string&) { StampPopupUI::Instance().GetNEventInfo(); });
  LobbyRoutes::Register("stamp", [](engine::GameObject&) { StampPopupUI::Instance().GetEventInfo(); });
  LobbyRoutes::Register("stamp:n", [](engine::GameObject&) { StampPopupUI::Instance().GetNEventInfo(); });
}

}  // namespace events
