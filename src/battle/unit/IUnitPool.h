// What a battle unit needs of the battle's named object pool: effects ("075_c", "heal_m",
// "weak_status", "supersuperman"), potions ("game_hp", "game_mana") and skill effects by key.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

class IUnitPool {
 public:
  virtual ~IUnitPool() = default;
  // An inactive object of that key, or null when the pool has none.
  virtual engine::GameObject* GetObject(const std::string& key) = 0;
  virtual void ReturnObject(engine::GameObject* object) = 0;
};
