#include "modes/ModesSetup.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/arena/ArenaInfoPanel.h"
#include "modes/arena/ArenaTeamEditor.h"
#include "modes/arena/ChampionArenaInfo.h"
#include "modes/arena/event/EventArenaSetup.h"
#include "modes/arena/sanc/SancSetup.h"
#include "modes/arena/sky/SkyArenaSetup.h"
#include "modes/popups/ArenaPopupUI.h"
#include "modes/pve/PveSetup.h"
#include "modes/pve/maze/MazeSetup.h"
#include "modes/pve/memory/MemorySetup.h"
#include "modes/pvp/PvpSetup.h"
#include "modes/pvp/awar/AWarSetup.h"
#include "modes/ranking/RankingSetup.h"
#include "modes/versus/VersusSetup.h"

namespace modes {
namespace {

ArenaInfoPanel* ShownArenaPanel() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::ARENA_INFO) : nullptr;
  auto* p = o && o->activeInHierarchy() ? o->GetComponent<ArenaInfoPanel>() : nullptr;
  return p && !m->IsPanelSwitch() && p->basicShown() && p->normalSetShown() ? p : nullptr;
}

// The route "arena:start": the arena panel opens, and once its league view is drawn the
// start button is pressed as a player would.
engine::Routine CO_ArenaStart() {
  co_await engine::WaitUntil([] { return ShownArenaPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.5f};
  if (ArenaInfoPanel* p = ShownArenaPanel()) {
    engine::log::Trace("arena", "the route presses the start button");
    p->OnClickStart();
  }
}

// The route "arena:ranking": the arena panel opens and its Top Ranking button is pressed.
engine::Routine CO_ArenaRanking() {
  co_await engine::WaitUntil([] { return ShownArenaPanel() != nullptr; });
  if (ArenaInfoPanel* p = ShownArenaPanel()) p->OnClickRank();
}

// The arena popups' routes: the reward page in its host, and the league's master ranking
// over the arena panel.
void InstallArenaPopupRoutes() {
  LobbyRoutes::Register("arena:rewards", [](engine::GameObject&) { ArenaPopupUI::Instance().ShowRewardInfoPopup(1); });
  LobbyRoutes::Register("arena:ranking", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::ARENA_INFO);
    m->StartRoutine(CO_ArenaRanking());
  });
}

}  // namespace

void InstallModes() {
  InstallArenaPopupRoutes();
  InstallVersusScreens();
  // The arena teams' route.
  ArenaTeamEditor::InstallRoute();
  // The league arena panel, its champion confirmation and its start route.
  LobbyHooks::Current().panels[LobbyMenu::ARENA_INFO] = [](engine::GameObject& parent) {
    return ArenaInfoPanel::Make(parent);
  };
  ChampionArenaInfo::Register();
  LobbyRoutes::Register("arena:start", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::ARENA_INFO);
    m->StartRoutine(CO_ArenaStart());
  });
  // The other ladders and mode lobbies, each in its own folder.
  InstallEventArena();
  InstallSkyArena();
  InstallSanc();
  InstallPvp();
  InstallPve();
  InstallAWar();
  InstallRanking();
  InstallMaze();
  InstallMemory();
}

}  // namespace modes
