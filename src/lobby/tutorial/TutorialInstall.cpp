/*
 * Fills the hook objects through which other modules reach the tutorial. The adapter's Show
 * methods and the route handlers all end in the one TutorialUI instance. The callbacks look up
 * their targets when they run, so installing touches neither the overlay nor the lobby manager.
 */
#include "lobby/tutorial/TutorialInstall.h"

#include <memory>

#include "battle/hud/BattleHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/StartupPopupChain.h"
#include "lobby/TutorialBackup.h"
#include "lobby/tutorial/PicTutorialDetail.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "lobby/tutorial/TutorialUI.h"

namespace lobby {

void TutorialOverlayScreen::ShowTutorial(int stepId) { TutorialUI::Instance().Show(stepId); }
void TutorialOverlayScreen::ShowTutorialOverOpenLayer(int stepId) { TutorialUI::Instance().ShowOverOpenLayer(stepId); }

void TutorialOverlayScreen::ShowTutorialValue(int stepId, int value) { TutorialUI::Instance().Show(stepId, value); }

bool TutorialOverlayScreen::IsShowing() const { return TutorialUI::IsShowing(); }

void InstallTutorial() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.neighbours.tutorial = std::make_shared<TutorialOverlayScreen>();
  // Asked for at each call, because the overlay belongs to a scene and a pointer kept here could
  // outlive it.
  BattleHooks::Current().tutorialOverlay = []() -> IBattleOverlay* { return &TutorialUI::Instance(); };
  TutorialPopup::RegisterPopupMenu();
  PicTutorialDetail::RegisterPopupMenu();
  // The start-up popup chain saves and ends the tutorial through the lobby manager.
  StartupPopupLinks& links = StartupPopupLinks::Current();
  links.saveTutorial = [] { SaveTutorialBackup(); };  // the manager's SaveTutorial in the lobby
  links.endTutorial = [] {
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ProcessSkip(false);
    else engine::log::Warning("tutorial", "tutorial end without the lobby manager");
  };
  // The handler outlives the loop, so it holds its own copy of id; 401 is registered as
  // "tutorial:401".
  for (int id : kTutorialRoutes)
    LobbyRoutes::Register("tutorial:" + std::to_string(id),
                          [id](engine::GameObject&) { TutorialUI::Instance().Show(id); });
}

}  // namespace lobby
