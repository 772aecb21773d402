#include "lobby/LobbyScene.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"

namespace lobby {

void RegisterLobbyScene(engine::SceneManager& scenes) {
  scenes.Register(kSceneName,
                  [] { engine::GameObject::Create(CLobbyUIManager::kObjectName)->AddComponent<CLobbyUIManager>(); });
}

void OpenPendingRoute() {
  LobbyHooks& hooks = LobbyHooks::Current();
  if (hooks.openRoute.empty()) return;
  const std::string route = std::move(hooks.openRoute);
  hooks.openRoute.clear();
  CLobbyUIManager* manager = CLobbyUIManager::Find();
  if (!manager) return;
  engine::log::Trace("lobby", "opening " + route);
  if (const auto menu = MenuByName(route); menu && static_cast<int>(*menu) < CLobbyUIManager::kPanelCount) {
    manager->ShowPanel(*menu);
    return;
  }
  if (auto it = hooks.routes.find(route); it != hooks.routes.end() && it->second) {
    it->second(manager->gameObject());
    return;
  }
  engine::log::Warning("lobby", "unknown route '" + route + "'");
}

}  // namespace lobby
