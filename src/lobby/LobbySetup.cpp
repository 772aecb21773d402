#include "lobby/LobbySetup.h"

#include "core/base/CoreHooks.h"
#include "gameui/GameUiHooks.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/EventInfoPopup.h"
#include "lobby/MissionPopupHost.h"
#include "lobby/tutorial/TutorialInstall.h"
#include "net/NetHooks.h"

namespace lobby {

void InstallLobbyLinks() {
  CoreHooks& core = CoreHooks::Current();
  core.showLobbyPanel = [](int menu) {
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->ShowPanelByNumber(menu);
  };
  core.refreshLobbyPanel = [] {
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPanel();
  };
  core.refreshPlayerStats = [] {
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
  };
  NetHooks::Current().refreshPlayerStats = core.refreshPlayerStats;
  GameUiHooks::Current().restartLobby = [] {
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->InitScene();
  };
}

void InstallLobbyScreens() {
  InstallTutorial();
  EventInfoPopup::RegisterPopupMenu();
  MissionPopupHost::Install();
}

}  // namespace lobby
