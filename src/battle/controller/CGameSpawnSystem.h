// The battle's named object pool: a component under whose object every pooled thing of a
// battle lives (units, shots, effects, potions, tokens). Code takes an object by its key,
// places and activates it, and later deactivates it and hands it back; nothing of the battle is
// made or destroyed while it runs. The pool's object is also the root under which "PauseAll"
// and "StopAll" are broadcast. One per battle scene, reachable as Instance().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/unit/IUnitPool.h"
#include "core/assets/ASSETPATH.h"
#include "core/base/CGameObjectPool.h"
#include "data/tables/OrderedMap.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class CBattleTemplates;

class CGameSpawnSystem : public engine::Component, public IUnitPool {
  ENGINE_COMPONENT(CGameSpawnSystem, engine::Component)

 public:
  struct Prefill {
    const char* key;
    ASSETPATH path;
    std::int16_t count;
  };
  // The pools filled when the component is made, in this order.
  static const std::vector<Prefill>& PrefillTable();

  // The pool of the current battle scene; null until a battle scene's pool exists.
  static CGameSpawnSystem* Instance() { return m_instance; }

  // Makes sure a pool of that key exists with free objects: a new key gets nCount objects at
  // once; a key holding at most nCount free objects gets nCount more; else nothing.
  void AllocateObj(const std::string& strKey, ASSETPATH path, std::int16_t nCount) override;
  // The same for a key fired as a projectile: a new pool builds its objects as shots of that
  // kind unless the key's template is a shot of its own (CBattleTemplates::InstantiateShot).
  void AllocateShot(const std::string& strKey, ASSETPATH path, std::int16_t nCount, ShotKind kind) override;
  // An inactive object of that key (last in, first out; a dry pool refills by its first
  // count). Null, logged once per key, for a key without a pool.
  engine::GameObject* GetObject(const std::string& strKey) override;
  // Puts the object back on the pool named like it. An object already free, or one whose name
  // has no pool, is ignored. Callers deactivate the object first.
  void ReturnObject(engine::GameObject* obj) override;

  bool HasPool(const std::string& strKey) const override { return m_objFreePools.Contains(strKey); }
  int FreeCount(const std::string& strKey) const;
  // Every object the pool has made, free or handed out.
  int CreatedCount() const { return static_cast<int>(created_.size()); }

  // The templates to build from (the shared ones unless a test gives others). Before Awake.
  static void SetTemplatesForNextPool(const CBattleTemplates* templates) { nextTemplates_ = templates; }
  // Whether Awake fills the prefill table (tests of single keys switch it off). Before Awake.
  static void SetPrefillForNextPool(bool on) { nextPrefill_ = on; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    std::unique_ptr<CGameObjectPool<engine::Ref<engine::GameObject>>> pool;
    std::int16_t refill = 0;  // the refill count of the first allocation
  };
  // A new object of the key, free; as a shot of that kind when one is given.
  engine::Ref<engine::GameObject> Create(const std::string& strKey, ASSETPATH path,
                                         std::optional<ShotKind> shot = std::nullopt);
  void Allocate(const std::string& strKey, ASSETPATH path, std::int16_t nCount, std::optional<ShotKind> shot);

  static inline CGameSpawnSystem* m_instance = nullptr;
  static inline const CBattleTemplates* nextTemplates_ = nullptr;
  static inline bool nextPrefill_ = true;

  OrderedMap<std::string, Entry> m_objFreePools;
  const CBattleTemplates* templates_ = nullptr;
  std::unordered_set<const engine::GameObject*> free_;     // objects now on a stack
  std::unordered_set<const engine::GameObject*> created_;  // every object made here
  std::set<std::string> missingLogged_;                    // keys reported as without a pool
};
