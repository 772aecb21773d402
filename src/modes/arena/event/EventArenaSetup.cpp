#include "modes/arena/event/EventArenaSetup.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/arena/event/EventArenaInfoPanel.h"
#include "modes/arena/test/TestArenaInfoPanel.h"
#include "modes/ladder/LadderTeamEditor.h"

namespace modes {
namespace {

EventArenaInfoPanel* ShownEventPanel() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::EVENT_ARENA_INFO) : nullptr;
  auto* p = o && o->activeInHierarchy() ? o->GetComponent<EventArenaInfoPanel>() : nullptr;
  return p && !m->IsPanelSwitch() && p->basicShown() ? p : nullptr;
}

// The route "event:rent": the event panel, and once drawn the first rented hero placed in
// the first slot whose rule admits it, as the picker of that slot places it.
engine::Routine CO_PlaceRental() {
  co_await engine::WaitUntil([] { return ShownEventPanel() != nullptr; });
  co_await engine::WaitRealSeconds{0.3f};
  EventArenaInfoPanel* p = ShownEventPanel();
  if (!p || p->heroSupport().empty()) {
    engine::log::Info("eventarena", "no rented hero to place");
    co_return;
  }
  const HeroInfo rented = p->heroSupport().begin()->second;
  for (int slot = 0; slot < EventArenaInfoPanel::kSlots; ++slot)
    if (EventArenaInfoPanel::CheckBanSlot(p->slotBans(), rented.nBaseHeroId, slot) && p->teamList()[slot] == 0) {
      p->editor()->SelectHeroMode(slot, nullptr);
      p->editor()->JoinSelectPosition(rented);
      engine::log::Trace("eventarena", "the route places rented hero " + std::to_string(rented.nId) + " in slot " +
                                           std::to_string(slot));
      co_return;
    }
}

}  // namespace

void InstallEventArena() {
  // The event arena's and the test arena's lobby panels; both open by their menu names.
  LobbyHooks::Current().panels[LobbyMenu::EVENT_ARENA_INFO] = [](engine::GameObject& parent) {
    return EventArenaInfoPanel::Make(parent);
  };
  LobbyHooks::Current().panels[LobbyMenu::TEST_ARENA_INFO] = [](engine::GameObject& parent) {
    return TestArenaInfoPanel::Make(parent);
  };
  LobbyRoutes::Register("event:rent", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::EVENT_ARENA_INFO);
    m->StartRoutine(CO_PlaceRental());
  });
}

}  // namespace modes
