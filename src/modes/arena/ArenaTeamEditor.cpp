/*
 * Fits the shared ladder team editor to the arena by filling a policy with callbacks into the
 * player model and into what the arena panel lends. Open puts one such editor under a parent and
 * reuses it later. The route goes the other way round: it shows the arena panel, waits until its
 * body is drawn, then presses the panel's own team button, so both ways in end at the same editor.
 */
#include "modes/arena/ArenaTeamEditor.h"

#include <utility>

#include "data/player/CUserData.h"
#include "data/rules/SortingExtension.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/arena/ArenaInfoPanel.h"
#include "modes/ladder/LadderTeamEditor.h"

namespace modes {

namespace {

// Opens the teams through the arena panel's own team button once its league view is drawn.
engine::Routine CO_OpenOnPanel() {
  // Gives null while the lobby switches panels or the league view is still hidden. The panel is
  // looked up afresh on each call, so no pointer is held across the wait.
  auto shown = []() -> ArenaInfoPanel* {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    engine::GameObject* o = m && !m->IsPanelSwitch() ? m->Panel(LobbyMenu::ARENA_INFO) : nullptr;
    auto* p = o ? o->GetComponent<ArenaInfoPanel>() : nullptr;
    return p && p->basicShown() ? p : nullptr;
  };
  // A lobby that goes away also ends the wait, so the panel must be looked up again afterwards.
  co_await engine::WaitUntil([&] { return !CLobbyUIManager::Find() || shown(); });
  if (ArenaInfoPanel* p = shown()) {
    p->OnClickTeam();
    if (LadderTeamEditor* e = p->teamEditor()) e->ShowInven(true);  // with its hero list
  }
}

}  // namespace

LadderPolicy ArenaTeamEditor::Policy(ArenaTeamContext context) {
  LadderPolicy p;
  p.name = "arena";
  p.teamIds = {kTeamIds[0], kTeamIds[1], kTeamIds[2]};
  p.slots = 6;
  // The index counts from 0 and is not a team id: 1 gives the second list, and whatever is neither
  // 0 nor 1 gives the third. The reference lets edits land in the player model itself.
  p.teamArray = [](int index) -> std::vector<int>& {
    UserInfo& u = CUserData::Instance().userInfoData;
    switch (index) {
      case 0: return u.nHeroArenaTeamList;
      case 1: return u.nHeroArenaTeamList_2;
      default: return u.nHeroArenaTeamList_3;
    }
  };
  p.currentTeamId = [] { return CUserData::Instance().userInfoData.nCurrentArenaTeam; };
  p.setCurrentTeamId = [](int id) { CUserData::Instance().SetCurrentArenaTeam(id); };
  p.editInPlace = true;
  p.costCap = context.costCap ? std::move(context.costCap) : [] { return CUserData::Instance().userInfoData.nCost; };
  p.isBanHero = std::move(context.isBanHero);
  p.banAction = BanAction::LOCK;
  p.rentals = true;
  p.leaderRequired = false;
  p.opponentHero = std::move(context.opponentHero);
  p.teamsBack = std::move(context.teamsBack);
  p.sortSetting = "arena_sort";
  p.sortOrderSetting = "arena_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.filterGroups = 7;
  p.cellMethod = "SetButtonArenaMode";
  p.cellRefresh = "RefreshArenaHeroData";
  p.storage = TeamStorage::SERVER;
  p.teamType = "ARENA";
  return p;
}

LadderTeamEditor* ArenaTeamEditor::Open(engine::GameObject& parent, ArenaTeamContext context) {
  LadderTeamEditor* editor = nullptr;
  // An editor already here keeps the callbacks of its first call; the new context is then not
  // used.
  for (engine::GameObject* child : parent.transform().children())
    if (auto* e = child->GetComponent<LadderTeamEditor>(); e && e->policy().name == "arena") editor = e;
  if (!editor) editor = LadderTeamEditor::Make(parent, Policy(std::move(context)));
  editor->gameObject().SetActive(true);
  editor->Open();
  return editor;
}

void ArenaTeamEditor::InstallRoute() {
  // The arena teams opened from the arena panel, for `tessar --open arena:team`.
  LobbyRoutes::Register("arena:team", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    m->ShowPanel(LobbyMenu::ARENA_INFO);
    m->StartRoutine(CO_OpenOnPanel());
  });
}

}  // namespace modes
