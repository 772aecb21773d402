#include "teams/training/TrainingSetup.h"

#include <utility>

#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "teams/training/TrainingPanel.h"

namespace training {

void InstallTraining() {
  LobbyHooks::Current().panels[LobbyMenu::TRAINING] = [](engine::GameObject& parent) {
    return TrainingPanel::Make(parent);
  };
  // The room information of a busy and of an idle room, for `tessar --open`.
  for (const auto& [name, busy] : {std::pair{"room:busy", 1}, std::pair{"room:idle", 0}}) {
    const int state = busy;
    LobbyRoutes::Register(name, [state](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::TRAINING, "ShowTrainingRoomOfState", engine::Value(state));
    });
  }
}

}  // namespace training
