#include "events/EventsSetup.h"

#include "events/popups/BeginnerEventPopupUI.h"
#include "events/popups/GoldBoxPopupUI.h"
#include "events/popups/PickupEventPopupUI.h"
#include "events/popups/PickupItem.h"
#include "events/popups/RentEventPopupUI.h"
#include "lobby/LobbyHooks.h"

namespace events {

// The pickup, beginner, rental and gold box popups: the main screen's side buttons open them,
// and each has a route.
void InstallEventPopups() {
  InstallPickupItems();
  LobbyHooks::Current().neighbours.beginnerDraw = {[] { BeginnerEventPopupUI::Instance().RequestRegacha(); },
                                                   [] { BeginnerEventPopupUI::Instance().ClaimHeroes(); }};
  lobby::MainScreenRegistry& screens = LobbyHooks::Current().neighbours.MainScreens();
  screens.Register(lobby::MainScreen::PickupEvent,
                   [](engine::GameObject*, const std::string&) { PickupEventPopupUI::Instance().GetPickupInfo(true); });
  screens.Register(lobby::MainScreen::BeginnerEvent, [](engine::GameObject*, const std::string&) {
    BeginnerEventPopupUI::Instance().GetEventBeginner();
  });
  screens.Register(lobby::MainScreen::RentEvent,
                   [](engine::GameObject*, const std::string&) { RentEventPopupUI::Instance().GetRentInfo(true); });
  screens.Register(lobby::MainScreen::GoldBox,
                   [](engine::GameObject*, const std::string&) { GoldBoxPopupUI::Instance().GetGoldBoxInfo(); });

  // The pickup route opens the event's own popup (the picks included) on any account.
  LobbyRoutes::Register("pickup", [](engine::GameObject&) { PickupEventPopupUI::Instance().GetPickupInfo(true); });
  LobbyRoutes::Register("beginner", [](engine::GameObject&) { BeginnerEventPopupUI::Instance().GetEventBeginner(); });
  LobbyRoutes::Register("rental", [](engine::GameObject&) { RentEventPopupUI::Instance().GetRentInfo(true); });
  LobbyRoutes::Register("goldbox", [](engine::GameObject&) { GoldBoxPopupUI::Instance().GetGoldBoxInfo(); });
  // The ranking tab over the box page: the two answers come in the order asked.
  LobbyRoutes::Register("goldbox:rank", [](engine::GameObject&) {
    GoldBoxPopupUI& popup = GoldBoxPopupUI::Instance();
    popup.GetGoldBoxInfo();
    popup.GetRankInfo();
  });
}

}  // namespace events
