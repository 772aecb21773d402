// What a battle unit needs of the battle's named object pool: effects ("075_c", "heal_m",
// "weak_status", "supersuperman"), potions ("game_hp", "game_mana") and skill effects by key.
#pragma once

#include <cstdint>
#include <string>

#include "core/assets/ASSETPATH.h"

namespace engine {
class GameObject;
}

// What a key fired as a projectile flies as: a straight shot, a magic shot or a tower's strike.
enum class ShotKind { STRAIGHT, MAGIC, TARGET };

class IUnitPool {
 public:
  virtual ~IUnitPool() = default;
  // An inactive object of that key, or null when the pool has none.
  virtual engine::GameObject* GetObject(const std::string& key) = 0;
  virtual void ReturnObject(engine::GameObject* object) = 0;
  // Makes sure the key has free objects (a cast pre-loads its skill's effects this way).
  virtual void AllocateObj(const std::string& key, ASSETPATH path, std::int16_t count) {}
  // The same for a key its users fire as a projectile: a new pool's objects fly as `kind`
  // when the key's template carries no shot of its own.
  virtual void AllocateShot(const std::string& key, ASSETPATH path, std::int16_t count, ShotKind /*kind*/) {
    AllocateObj(key, path, count);
  }
  // Whether the key has a pool.
  virtual bool HasPool(const std::string& /*key*/) const { return false; }
};
