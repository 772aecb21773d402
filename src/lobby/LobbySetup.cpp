/*
 * Fills the hook objects of other libraries with lambdas, so that a call made there ends in the
 * lobby manager or in one of the popups included here. The links that need the manager look it up
 * on every call instead of keeping a pointer, so they can be installed before a lobby exists and
 * still work after it is rebuilt.
 */
#include "lobby/LobbySetup.h"

#include "battle/hud/results/QuickIResultPopupUI.h"
#include "battle/hud/results/QuickSResultPopupUI.h"
#include "core/base/CoreHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "gameui/GameUiHooks.h"
#include "gameui/popups/ShieldInfoPopup.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/EventInfoPopup.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainMissionDetail.h"
#include "lobby/neighbours/ShieldScreens.h"
#include "lobby/tutorial/TutorialInstall.h"
#include "net/NetHooks.h"

namespace lobby {

namespace {

// The quick-pass result pages of the battle library as the infinity tower and the memory
// stages open them.
struct QuickResultsFace : IQuickResults {
  void ShowInfinityResult(const QuickPassAnswer& answer) override {
    QuickIResultPopupUI::Instance().ShowQuickResult(answer);
  }
  void ShowMemoryResult(const MemoryQuickShow& s) override {
    // The stage is dereferenced below, so a request without one opens nothing and leaves a page
    // that is already open as it is.
    if (!s.stage) return;
    QuickSResultPopupUI& popup = QuickSResultPopupUI::Instance();
    // The page is a shared instance, so an earlier result is closed before the new one is shown.
    popup.ClosePopup();
    popup.ShowQuickResult(s.answer, *s.stage, s.stageButton, s.stamina, s.answer.nSBonus, s.answer.nBBonus);
  }
};

}  // namespace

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
  // Must follow the assignment above; placed earlier, it would pick up whatever the core hook held
  // before.
  NetHooks::Current().refreshPlayerStats = core.refreshPlayerStats;
  GameUiHooks::Current().restartLobby = [] {
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->InitScene();
  };
  ShieldScreens::RegisterInfo([](bool isStartInfo, int status, engine::GameObject* receiver,
                                 const std::string& method) {
    ShieldInfoPopup::Instance().Show(isStartInfo, status, receiver, method);
  });
}

void InstallLobbyScreens() {
  LobbyHooks::Current().neighbours.quickResults = std::make_shared<QuickResultsFace>();
  InstallTutorial();
  EventInfoPopup::RegisterPopupMenu();
  InstallMissionSave();
}

void InstallMissionSave() {
  // The quest save is the lobby manager's; outside the lobby the list stays on the device and
  // the content goes on as if saved.
  MissionLinks& links = MissionLinks::Current();
  // A link that is already set wins, so a second call changes nothing and a replacement has to be
  // installed first.
  if (!links.saveQuest)
    links.saveQuest = [](engine::GameObject* receiver, const std::string& success, const std::string& completedId) {
      if (CLobbyUIManager* m = CLobbyUIManager::Find()) return m->SaveQuest(receiver, success, "", completedId);
      engine::log::Warning("mission", "quest save without the lobby manager: kept on the device");
      // The empty JSON object stands in for the server's answer; without a receiver or a method
      // name there is nobody to tell.
      if (receiver && !success.empty()) receiver->SendMessage(success, std::string("{}"));
    };
}

}  // namespace lobby
