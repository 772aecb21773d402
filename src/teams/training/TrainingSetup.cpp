#include "teams/training/TrainingSetup.h"

#include "lobby/LobbyHooks.h"
#include "teams/training/TrainingPanel.h"

namespace training {

void InstallTraining() {
  LobbyHooks::Current().panels[LobbyMenu::TRAINING] = [](engine::GameObject& parent) {
    return TrainingPanel::Make(parent);
  };
}

}  // namespace training
