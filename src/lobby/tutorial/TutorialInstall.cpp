#include "lobby/tutorial/TutorialInstall.h"

#include <memory>

#include "battle/hud/BattleHooks.h"
#include "engine/objects/GameObject.h"
#include "lobby/LobbyHooks.h"
#include "lobby/tutorial/PicTutorialDetail.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "lobby/tutorial/TutorialUI.h"

namespace lobby {

void TutorialOverlayScreen::ShowTutorial(int stepId) { TutorialUI::Instance().Show(stepId); }

bool TutorialOverlayScreen::IsShowing() const { return TutorialUI::IsShowing(); }

void InstallTutorial() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.neighbours.tutorial = std::make_shared<TutorialOverlayScreen>();
  BattleHooks::Current().tutorialOverlay = []() -> IBattleOverlay* { return &TutorialUI::Instance(); };
  TutorialPopup::RegisterPopupMenu();
  PicTutorialDetail::RegisterPopupMenu();
  for (int id : kTutorialRoutes)
    LobbyRoutes::Register("tutorial:" + std::to_string(id),
                          [id](engine::GameObject&) { TutorialUI::Instance().Show(id); });
}

}  // namespace lobby
