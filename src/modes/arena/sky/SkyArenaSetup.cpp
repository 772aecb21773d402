/*
 * Hooks the sky arena into the lobby and the battle: a panel factory, four named routes and a
 * versus-screen factory wrapped around the earlier one. A route opens the panel and starts a
 * routine on the lobby manager, which waits until the league view is drawn and then calls the
 * panel's own click methods. After each wait the routine looks the panel up again instead of
 * keeping the pointer, since the player may have left in the meantime.
 */
#include "modes/arena/sky/SkyArenaSetup.h"

#include <utility>

#include "battle/hud/BattleHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "heroes/opponents/SkyEnemyPlayerDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/arena/sky/SkyArenaInfoPanel.h"
#include "modes/arena/sky/SkyArenaReadyDetail.h"

namespace modes {
namespace {

// Gives the panel only when it is active, no panel switch is running and its basic view is shown;
// otherwise null. The manager needs no second test in the last line, because p can be set only
// when m was found.
SkyArenaInfoPanel* ShownSkyPanel() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::SKY_ARENA_INFO) : nullptr;
  auto* p = o && o->activeInHierarchy() ? o->GetComponent<SkyArenaInfoPanel>() : nullptr;
  return p && !m->IsPanelSwitch() && p->basicShown() ? p : nullptr;
}

// The route "sky:opponents": the sky panel, then its match button once the league view is drawn.
engine::Routine CO_SkyOpponents(bool start) {
  co_await engine::WaitUntil([] { return ShownSkyPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.5f};
  // The panel was there before the pause but may be gone after it, in which case the route ends
  // quietly.
  SkyArenaInfoPanel* p = ShownSkyPanel();
  if (!p) co_return;
  engine::log::Trace("sky arena", "the route asks for the opponent list");
  p->OnClickMatch();
  if (!start) co_return;
  // "sky:start": the first open opponent's battle button, as a player would press it.
  co_await engine::WaitUntil([] {
    SkyArenaInfoPanel* q = ShownSkyPanel();
    // A vanished panel also ends the wait; otherwise the routine would go on waiting for a list on
    // a screen that was left.
    return !q || q->selectShown();
  });
  co_await engine::WaitRealSeconds{0.5f};
  if (SkyArenaInfoPanel* q = ShownSkyPanel())
    for (int i = 0; i < SkyArenaInfoPanel::kCards; ++i) {
      heroes::SkyEnemyPlayerDetail* c = q->card(i);
      // With start position 0, rfind is a prefix test: "0_3" matches and "10_3" does not. The loop
      // stops at the first match, so one battle at most is started.
      if (c->gameObject().activeSelf() && c->gameObject().name().rfind("0_", 0) == 0) {
        engine::log::Trace("sky arena", "the route presses an opponent's battle button");
        c->OnClickSelect();
        break;
      }
    }
}

// "sky:ranking" and "sky:rewards": the sky panel, then its ranking or its reward board button
// once the league view is drawn.
engine::Routine CO_SkyButton(bool ranking) {
  co_await engine::WaitUntil([] { return ShownSkyPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.5f};
  SkyArenaInfoPanel* p = ShownSkyPanel();
  if (!p) co_return;
  engine::log::Trace("sky arena", ranking ? "the route opens the top ranking" : "the route opens the reward board");
  if (ranking) p->ShowMasterRanking();
  else p->OnClickRewardHelpButton();
}

void OpenButtonRoute(bool ranking) {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  // Without a lobby manager there is no panel to show, and the route does nothing.
  if (!m) return;
  m->ShowPanel(LobbyMenu::SKY_ARENA_INFO);
  m->StartRoutine(CO_SkyButton(ranking));
}

void OpenRoute(bool start) {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  if (!m) return;
  m->ShowPanel(LobbyMenu::SKY_ARENA_INFO);
  m->StartRoutine(CO_SkyOpponents(start));
}

}  // namespace

void InstallSkyArena() {
  LobbyHooks::Current().panels[LobbyMenu::SKY_ARENA_INFO] = [](engine::GameObject& parent) {
    return SkyArenaInfoPanel::Make(parent);
  };
  LobbyRoutes::Register("sky:opponents", [](engine::GameObject&) { OpenRoute(false); });
  LobbyRoutes::Register("sky:start", [](engine::GameObject&) { OpenRoute(true); });
  LobbyRoutes::Register("sky:ranking", [](engine::GameObject&) { OpenButtonRoute(true); });
  LobbyRoutes::Register("sky:rewards", [](engine::GameObject&) { OpenButtonRoute(false); });
  // The sky arena's versus screen; the other modes keep the screen installed before.
  auto earlier = std::move(BattleHooks::Current().makeVersusScreen);
  BattleHooks::Current().makeVersusScreen = [earlier](BattleHooks::VersusMode mode,
                                                      engine::GameObject& panel) -> ReadyPanelDetail* {
    if (mode == BattleHooks::VersusMode::SKY_ARENA) return panel.AddComponent<SkyArenaReadyDetail>();
    // With no earlier factory, the other modes get null.
    return earlier ? earlier(mode, panel) : nullptr;
  };
}

}  // namespace modes
