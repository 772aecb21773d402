#include "modes/arena/sanc/SancSetup.h"

#include "battle/hud/BattleHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/arena/sanc/SancInfoPanel.h"
#include "modes/arena/sanc/SancReadyDetail.h"

namespace modes {
namespace {

SancInfoPanel* ShownSancPanel() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::SANC_INFO) : nullptr;
  auto* p = o && o->activeInHierarchy() ? o->GetComponent<SancInfoPanel>() : nullptr;
  return p && !m->IsPanelSwitch() && p->infoShown() && p->staminaMax() > 0 ? p : nullptr;
}

// The route "sanc:opponents": the Sanc panel opens, and once its main answer is drawn the match
// button is pressed as a player would.
engine::Routine CO_SancOpponents() {
  co_await engine::WaitUntil([] { return ShownSancPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.5f};
  if (SancInfoPanel* p = ShownSancPanel()) {
    engine::log::Trace("sanc", "the route presses the match button");
    p->OnClickMatch();
  }
}

// The route "sanc:ranking": the Sanc panel opens, and once its main answer is drawn the top
// ranking button is pressed.
engine::Routine CO_SancRanking() {
  co_await engine::WaitUntil([] { return ShownSancPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.5f};
  if (SancInfoPanel* p = ShownSancPanel()) {
    engine::log::Trace("sanc", "the route opens the top ranking");
    p->OnClickTopUser();
  }
}

}  // namespace

void InstallSanc() {
  LobbyHooks::Current().panels[LobbyMenu::SANC_INFO] = [](engine::GameObject& parent) {
    return SancInfoPanel::Make(parent);
  };
  // The Sanc battle's versus screen; the other modes keep the screens installed before.
  auto before = BattleHooks::Current().makeVersusScreen;
  BattleHooks::Current().makeVersusScreen = [before](BattleHooks::VersusMode mode,
                                                     engine::GameObject& panel) -> ReadyPanelDetail* {
    if (mode == BattleHooks::VersusMode::SANC) return panel.AddComponent<SancReadyDetail>();
    return before ? before(mode, panel) : nullptr;
  };
  LobbyRoutes::Register("sanc:opponents", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::SANC_INFO);
    m->StartRoutine(CO_SancOpponents());
  });
  LobbyRoutes::Register("sanc:ranking", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::SANC_INFO);
    m->StartRoutine(CO_SancRanking());
  });
}

}  // namespace modes
