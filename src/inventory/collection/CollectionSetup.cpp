/*
 * Registers a factory in the lobby hooks that makes the collection panel under whatever parent the
 * lobby hands it.
 */
#include "inventory/collection/CollectionSetup.h"

#include "engine/objects/GameObject.h"
#include "inventory/collection/CollectionPanel.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace inventory {

void InstallCollection() {
  LobbyHooks::Current().panels[LobbyMenu::COLLECTION] = [](engine::GameObject& parent) {
    return CollectionPanel::Make(parent);
  };
}

}  // namespace inventory
