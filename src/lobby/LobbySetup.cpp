#include "lobby/LobbySetup.h"

#include "core/base/CoreHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "gameui/GameUiHooks.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/EventInfoPopup.h"
#include "lobby/main/MainMissionDetail.h"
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
  InstallMissionSave();
}

void InstallMissionSave() {
  // The quest save is the lobby manager's; outside the lobby the list stays on the device and
  // the content goes on as if saved.
  MissionLinks& links = MissionLinks::Current();
  if (!links.saveQuest)
    links.saveQuest = [](engine::GameObject* receiver, const std::string& success, const std::string& completedId) {
      if (CLobbyUIManager* m = CLobbyUIManager::Find()) return m->SaveQuest(receiver, success, "", completedId);
      engine::log::Warning("mission", "quest save without the lobby manager: kept on the device");
      if (receiver && !success.empty()) receiver->SendMessage(success, std::string("{}"));
    };
}

}  // namespace lobby
