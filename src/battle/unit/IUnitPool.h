// What a battle unit needs of the battle's named object pool: effects ("075_c", "heal_m",
// "weak_status", "supersuperman"), potions ("game_hp", "game_mana") and skill effects by key.
#pragma once

#include <cstdint>
#include <string>

#include "core/assets/ASSETPATH.h"

namespace engine {
class GameObject;
}

class IUnitPool {
 public:
  virtual ~IUnitPool() = default;
  // An inactive object of that key, or null when the pool has none.
  virtual engine::GameObject* GetObject(const std::string& key) = 0;
  virtual void ReturnObject(engine::GameObject* object) = 0;
  // Makes sure the key has free objects (a cast pre-loads its skill's effects this way).
  virtual void AllocateObj(const std::string& key, ASSETPATH path, std::int16_t count) {}
};
