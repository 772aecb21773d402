#include "modes/pve/maze/MazeSetup.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/maze/MazeInfoPanel.h"

namespace modes {
namespace {

MazeInfoPanel* ShownMazePanel() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::MAZE_INFO) : nullptr;
  return o && o->activeInHierarchy() ? o->GetComponent<MazeInfoPanel>() : nullptr;
}

// The route "maze:team": the maze panel opens, and once its battle preparation is drawn the
// floor's pending encounter is shown with the team of five.
engine::Routine CO_MazeTeam() {
  co_await engine::WaitUntil([] {
    MazeInfoPanel* p = ShownMazePanel();
    return p && (p->battleShown() || p->squadShown());
  });
  engine::log::Trace("maze", "the route shows the maze team");
}

// The route "maze:enemy": once the pending enemy has been revealed, the floor is shown again with
// the enemy standing on its cell.
engine::Routine CO_MazeEnemy() {
  co_await engine::WaitUntil([] {
    MazeInfoPanel* p = ShownMazePanel();
    return p && p->battleShown();
  });
  if (MazeInfoPanel* p = ShownMazePanel()) {
    p->ShowMazeInfo();
    p->RefreshCell();
    engine::log::Trace("maze", "the route shows the floor with its enemy");
  }
}

// The route "maze:squad": once the run has been drawn (the pending enemy shown), the squad selection of a new run is
// shown with the run's squad in its slots, and the hero list opened for the first empty slot.
engine::Routine CO_MazeSquad() {
  co_await engine::WaitUntil([] {
    MazeInfoPanel* p = ShownMazePanel();
    return p && (p->battleShown() || p->squadShown());
  });
  if (MazeInfoPanel* p = ShownMazePanel()) {
    if (!p->squadShown()) p->ShowSelectHeroList();
    LadderTeamEditor& e = *p->squadEditor();
    for (int s = 0; s < MazeInfoPanel::kSquad; ++s)
      if (e.record(1, s).nId == 0) {
        e.OnSelectHero(s);
        break;
      }
    engine::log::Trace("maze", "the route shows the squad selection");
  }
}

}  // namespace

void InstallMaze() {
  // The maze run's panel in place of its placeholder.
  LobbyHooks::Current().panels[LobbyMenu::MAZE_INFO] = [](engine::GameObject& parent) {
    return MazeInfoPanel::Make(parent);
  };
  // `--open maze:enemy`: the floor with its enemy (account 1801's run has one pending);
  // `--open maze:team`: the battle preparation's team of five; `--open maze:squad`: the squad
  // selection with its hero list.
  LobbyRoutes::Register("maze:enemy", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::MAZE_INFO);
    m->StartRoutine(CO_MazeEnemy());
  });
  LobbyRoutes::Register("maze:squad", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::MAZE_INFO);
    m->StartRoutine(CO_MazeSquad());
  });
  LobbyRoutes::Register("maze:team", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::MAZE_INFO);
    m->StartRoutine(CO_MazeTeam());
  });
}

}  // namespace modes
