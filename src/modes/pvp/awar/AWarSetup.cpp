#include "modes/pvp/awar/AWarSetup.h"

#include "battle/hud/BattleHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/pvp/awar/AWarInfoPanel.h"
#include "modes/pvp/awar/AWarReadyDetail.h"
#include "modes/pvp/awar/AwarGachaItem.h"

namespace modes {

namespace {

AWarInfoPanel* ShownAWarPanel() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::AWAR_INFO) : nullptr;
  auto* p = o && o->activeInHierarchy() ? o->GetComponent<AWarInfoPanel>() : nullptr;
  return p && !m->IsPanelSwitch() && p->answered() ? p : nullptr;
}

// The route "awar:tower": the defence-war panel opens, and once its main answer is drawn the
// shop button is pressed as a player would.
engine::Routine CO_AWarTower() {
  co_await engine::WaitUntil([] { return ShownAWarPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.5f};
  if (AWarInfoPanel* p = ShownAWarPanel()) {
    engine::log::Trace("awar", "the route presses the shop button");
    p->OnClickAwarShop();
  }
}

// The route "awar:start": the panel, then its start button once the main answer is drawn.
engine::Routine CO_AWarStart() {
  co_await engine::WaitUntil([] { return ShownAWarPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.5f};
  if (AWarInfoPanel* p = ShownAWarPanel()) {
    engine::log::Trace("awar", "the route presses the start button");
    p->OnClickStart();
  }
}

}  // namespace

void InstallAWar() {
  LobbyHooks::Current().panels[LobbyMenu::AWAR_INFO] = [](engine::GameObject& parent) {
    return AWarInfoPanel::Make(parent);
  };
  // The defence war's versus screen; the other modes keep the screens installed before.
  auto before = BattleHooks::Current().makeVersusScreen;
  BattleHooks::Current().makeVersusScreen = [before](BattleHooks::VersusMode mode,
                                                     engine::GameObject& panel) -> ReadyPanelDetail* {
    if (mode == BattleHooks::VersusMode::AWAR) return panel.AddComponent<AWarReadyDetail>();
    return before ? before(mode, panel) : nullptr;
  };
  // The draw page's reward cells.
  LobbyHooks::Current().neighbours.awarGachaItems = [](engine::GameObject& parent,
                                                       int index) -> gameui::AwarGachaItem* {
    return AwarGachaItem::Make(parent, index);
  };
  LobbyRoutes::Register("awar:tower", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::AWAR_INFO);
    m->StartRoutine(CO_AWarTower());
  });
  LobbyRoutes::Register("awar:start", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::AWAR_INFO);
    m->StartRoutine(CO_AWarStart());
  });
}

}  // namespace modes
