#include "modes/pve/PveSetup.h"

#include "data/game/CGameManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/pve/DropInfoPopup.h"
#include "modes/pve/InfinityInfoPanel.h"
#include "modes/pve/QuizPopupUI.h"
#include "stage/StageHooks.h"

namespace modes {

void InstallPve() {
  // The infinity tower's panel in place of its placeholder.
  LobbyHooks::Current().panels[LobbyMenu::INFINITY_INFO] = [](engine::GameObject& parent) {
    return InfinityInfoPanel::Make(parent);
  };
  // The stage lists' drop balloon; `--open drops` shows stage 1013's over the lobby.
  DropInfoPopup::Install();
  LobbyRoutes::Register("drops", [](engine::GameObject&) {
    const auto* row = CGameManager::Instance().GameData().dicStageData.Find(1013);
    if (row && *row) stage::StageHooks::Current().DropInfoPopup().SetInfo(**row);
  });
  // The hero quiz behind the shop's draw; `--open quiz` asks the server for a battle-start quiz
  // over the lobby (passing on to nothing when it is solved).
  LobbyHooks::Current().showQuiz = [](engine::GameObject* receiver, const std::string& method, int type) {
    QuizPopupUI::Instance().ShowQuizPopup(receiver, method, type);
  };
  LobbyRoutes::Register("quiz", [](engine::GameObject&) { QuizPopupUI::Instance().ShowQuizPopup(nullptr, "", 1); });
}

}  // namespace modes
