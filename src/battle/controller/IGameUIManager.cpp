#include "battle/controller/IGameUIManager.h"

#include "engine/objects/GameObject.h"

// Asks each component for the interface by dynamic_cast; the first that implements it wins.
IGameUIManager* IGameUIManager::Of(engine::GameObject* object) {
  if (!object) return nullptr;
  for (const auto& c : object->components())
    if (auto* ui = dynamic_cast<IGameUIManager*>(c.get())) return ui;
  return nullptr;
}
