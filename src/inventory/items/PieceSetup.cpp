#include "inventory/items/PieceSetup.h"

#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/items/PieceSelectUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace inventory {

namespace {

// The TEAM menu's object, shown first: the screen the changer and the item detail act on.
engine::GameObject* TeamPanelOf(engine::GameObject& ui) {
  CLobbyUIManager* lobby = ui.GetComponent<CLobbyUIManager>();
  if (!lobby) return nullptr;
  lobby->ShowPanel(LobbyMenu::TEAM);
  return lobby->Panel(LobbyMenu::TEAM);
}

}  // namespace

void InstallPieceChanger() {
  // `--open piece-select`: the changer over the TEAM menu, as its ticket cell opens it.
  LobbyRoutes::Register("piece-select",
                        [](engine::GameObject& ui) { PieceSelectUI::Instance().Show(TeamPanelOf(ui)); });
  // `--open item:P5`: an item whose drop list names stages, a shop and modes.
  LobbyRoutes::Register("item:P5", [](engine::GameObject& ui) {
    engine::GameObject* team = TeamPanelOf(ui);
    ItemDetailUI::Instance().ShowTeamMode(5, CUtils::GetItemCount(5), team, false);
  });
}

}  // namespace inventory
