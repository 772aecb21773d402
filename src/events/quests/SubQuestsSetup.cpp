#include "core/ui/PopupUI.h"
#include "events/EventsSetup.h"
#include "events/quests/SMissionDetail.h"
#include "lobby/LobbyHooks.h"

namespace events {

namespace {

// Opens one chain's popup over the main screen, as its main-screen button does.
void OpenChain(int chain, engine::GameObject& uiManager) {
  LobbyHooks::Current().neighbours.MainPopups().ShowSMissionPopup(chain, &uiManager, "", "");
}

}  // namespace

// Installs the sub-quest chains' popup page with its routes: quest:lesson (the beginner
// lessons), quest:lecture and quest:lesson2 (the intermediate lessons).
void InstallSubQuests() {
  SMissionDetail::Register();
  LobbyRoutes::Register("quest:lesson", [](engine::GameObject& ui) { OpenChain(1, ui); });
  LobbyRoutes::Register("quest:lecture", [](engine::GameObject& ui) { OpenChain(2, ui); });
  LobbyRoutes::Register("quest:lesson2", [](engine::GameObject& ui) { OpenChain(3, ui); });
}

}  // namespace events
