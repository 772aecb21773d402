/*
 * Gives each battle scene name a builder that creates one tagged object carrying the placeholder
 * component.
 */
#include "BattlePlaceholderScenes.h"

#include <string>

#include "CBattlePlaceholder.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"

void RegisterBattlePlaceholderScenes(engine::SceneManager& scenes) {
  for (std::string_view name : kBattleSceneNames) {
    // The builder runs after this loop has ended, so it keeps its own copy of the name.
    scenes.Register(std::string(name), [scene = std::string(name)] {
      // The loading scene sends "FinishLoadingScene" to the object with this tag.
      engine::GameObject* object = engine::GameObject::Create("GameUIManager");
      object->SetTag("GameUIManager");
      object->AddComponent<CBattlePlaceholder>()->SetSceneName(scene);
    });
  }
}
