/*
 * Connects the benefits board, the ad-reward screen, the level-up popup and three lobby routes to
 * the hooks through which the rest of the game opens them. InstallBoard only registers callbacks;
 * each one looks up its popup or panel when it fires, so nothing is opened during setup.
 */
#include "core/base/CoreHooks.h"
#include "core/ui/PopupUI.h"
#include "engine/objects/GameObject.h"
#include "events/EventsSetup.h"
#include "events/board/AlbaPopupUI.h"
#include "events/board/BonusBenefitPopup.h"
#include "events/board/FestivalRewardPopup.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"

namespace events {

// The benefits board, the watch-ad board, the level-up rewards and the gem offer with their routes.
void InstallBoard() {
  CoreHooks::Current().benefitBoard.show = [](engine::GameObject& panel) { tavrik::BonusBenefitPopup::ShowOn(panel); };
  FestivalRewardPopup::Register();
  LobbyHooks::Current().neighbours.mainScreens->Register(lobby::MainScreen::AdReward, [](engine::GameObject* receiver,
                                                                                         const std::string&) {
    AlbaPopupUI::Instance().GetInfo(receiver ? receiver->GetComponent<MainPanel>() : nullptr);
  });
  LobbyRoutes::Register("benefits", [](engine::GameObject&) { PopupUI::Instance().ShowBonusBenefitPopup(); });
  LobbyRoutes::Register("alba", [](engine::GameObject&) {
    // A route has no receiver to pass on, so the main panel is searched for in the scene at the
    // moment of the call.
    AlbaPopupUI::Instance().GetInfo(engine::GameObject::FindObjectOfType<MainPanel>());
  });
  LobbyRoutes::Register("levelup", [](engine::GameObject& ui) {
    LobbyHooks::Current().neighbours.MainPopups().ShowFestivalRewardPopup(&ui, "RefreshEvent", "");
  });
}

}  // namespace events
