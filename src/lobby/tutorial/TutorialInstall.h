// Puts the tutorial overlay in place of its stand-ins: the lobby screens' tutorial neighbour,
// the battle scenes' overlay, the common popup's tutorial and picture-tutorial pages, and the
// routes `--open tutorial:ID` that show a sequence over the main screen.
#pragma once

#include <string>

#include "lobby/neighbours/LobbyNeighbours.h"

namespace lobby {

// The lobby screens' tutorial neighbour: the scene's overlay, made on first use.
class TutorialOverlayScreen : public ITutorialUI {
 public:
  void ShowTutorial(int stepId) override;
  void ShowTutorialValue(int stepId, int value) override;
  void ShowTutorialOverOpenLayer(int stepId) override;
  bool IsShowing() const override;
};

// The first steps `--open tutorial:ID` can show.
inline constexpr int kTutorialRoutes[] = {401, 2101, 2114, 2301, 2426, 2601, 2605, 3005, 3907, 806};

void InstallTutorial();

}  // namespace lobby
