/*
 * Keeps stacks of ready-made battle objects, one stack per key, so that a fight takes and returns
 * objects instead of building them. Awake picks the templates and fills the stacks through
 * Allocate, which gives a new pool a factory that calls Create; later GetObject pops and
 * ReturnObject pushes. An object's name is its key, which is how it finds its stack again. free_
 * mirrors what lies on the stacks, so it has to change with every push and pop.
 */
#include "battle/controller/CGameSpawnSystem.h"

#include <cassert>

#include "battle/controller/CBattleTemplates.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

using engine::GameObject;
using engine::Ref;

const std::vector<CGameSpawnSystem::Prefill>& CGameSpawnSystem::PrefillTable() {
  static const std::vector<Prefill> table = [] {
    std::vector<Prefill> t;
    auto add = [&t](std::initializer_list<const char*> keys, ASSETPATH path, std::int16_t count) {
      // The rows keep bare pointers to their keys, so a key must be a string literal or live as
      // long as the table.
      for (const char* k : keys) t.push_back({k, path, count});
    };
    add({"SupportHero", "MeleeHero", "RangedHero"}, ASSETPATH::HERO, 5);
    add({"TowerHero"}, ASSETPATH::HERO, 2);
    add({"Dragon"}, ASSETPATH::HERO, 1);
    add({"PassiveMeleeHero"}, ASSETPATH::HERO, 5);
    add({"arrow", "arrow_f", "arrow_i", "arrow_w", "arrow_d", "arrow_l", "magic_f_att", "magic_i_att", "magic_w_att",
         "magic_d_att", "magic_l_att", "heal_att", "heal"},
        ASSETPATH::EFFECT_WEAPON, 5);
    // The shots of the heroes with shots of their own, the healer's note and the tower's bolts.
    add({"ball", "bullet", "magic_518", "note", "target_razor_team", "target_razor_enemy"}, ASSETPATH::EFFECT_WEAPON,
        5);
    add({"attack_fire", "attack_ice", "attack_wood", "attack_dark", "attack_light", "attack_reflux",
         "attack_mutuga_fire", "attack_mutuga_ice", "attack_mutuga_wood", "attack_mutuga_dark", "attack_mutuga_light",
         "heal_m", "heal_att_m", "magic_f_att_m", "magic_i_att_m", "magic_w_att_m", "magic_d_att_m", "magic_l_att_m"},
        ASSETPATH::EFFECT_COMMON, 5);
    // Where the tower's bolts land, and the dragon's blows by element and attack.
    add({"attack_target_team", "attack_target_enemy"}, ASSETPATH::EFFECT_COMMON, 5);
    add({"attack_g_red_a", "attack_g_red_b", "attack_g_red_c", "attack_g_blue_a", "attack_g_blue_b", "attack_g_blue_c",
         "attack_g_green_a", "attack_g_green_b", "attack_g_green_c", "attack_g_dark_a", "attack_g_dark_b",
         "attack_g_dark_c", "attack_g_white_a", "attack_g_white_b", "attack_g_white_c"},
        ASSETPATH::EFFECT_COMMON, 2);
    add({"skill_sp", "skill", "skill_ch", "tonado"}, ASSETPATH::EFFECT_COMMON, 2);
    add({"freeze", "nerf", "superman", "supersuperman", "poison", "stun", "charm", "stone", "slow", "shield",
         "shield_break", "silence", "reflux", "overcost", "blood"},
        ASSETPATH::EFFECT_COMMON, 5);
    add({"tessar", "tessar_prizm"}, ASSETPATH::EFFECT_COMMON, 1);
    add({"game_coin"}, ASSETPATH::EFFECT_COMMON, 5);
    add({"game_hp", "game_mana"}, ASSETPATH::EFFECT_COMMON, 10);
    add({"raid_potion"}, ASSETPATH::EFFECT_COMMON, 5);
    return t;
  }();
  return table;
}

void CGameSpawnSystem::Awake() {
  m_instance = this;
  // Both settings serve one pool: they are read, then put back to their defaults, so a later pool
  // gets the shared templates and the prefill again. templates_ must be set before the loop, since
  // Allocate asks it about each new key.
  templates_ = nextTemplates_ ? nextTemplates_ : &CBattleTemplates::Shared();
  const bool prefill = nextPrefill_;
  nextTemplates_ = nullptr;
  nextPrefill_ = true;
  if (!prefill) return;
  for (const Prefill& p : PrefillTable()) AllocateObj(p.key, p.path, p.count);
}

void CGameSpawnSystem::OnDestroy() {
  // Another pool may have woken before this one goes; without the check its instance would be
  // wiped out here.
  if (m_instance == this) m_instance = nullptr;
}

Ref<GameObject> CGameSpawnSystem::Create(const std::string& strKey, ASSETPATH path, std::optional<ShotKind> shot) {
  GameObject* o = shot ? templates_->InstantiateShot(path, strKey, &gameObject(), *shot)
                       : templates_->Instantiate(path, strKey, &gameObject());
  if (!o) return {};
  // ReturnObject looks up the pool by this name, so a holder of the object must not rename it.
  o->SetName(strKey);
  o->SetActive(false);
  created_.insert(o);
  // Create runs as the pool's factory, so a new object counts as free at once; GetObject takes it
  // out of the set when it hands it out.
  free_.insert(o);
  return Ref<GameObject>(o);
}

void CGameSpawnSystem::AllocateObj(const std::string& strKey, ASSETPATH path, std::int16_t nCount) {
  Allocate(strKey, path, nCount, std::nullopt);
}

void CGameSpawnSystem::AllocateShot(const std::string& strKey, ASSETPATH path, std::int16_t nCount, ShotKind kind) {
  Allocate(strKey, path, nCount, kind);
}

void CGameSpawnSystem::Allocate(const std::string& strKey, ASSETPATH path, std::int16_t nCount,
                                std::optional<ShotKind> shot) {
  if (Entry* e = m_objFreePools.Find(strKey)) {
    // A known key keeps its first path, shot kind and refill count; only its free objects can
    // grow. With nCount 5, a pool with 5 free gets 5 more and one with 6 is left alone.
    if (e->pool->GetCount() <= nCount) e->pool->AdditionAllocate(nCount);
    return;
  }
  // The key names a template; a name that is not plain or has no template gets no pool.
  if (!templates_->Has(path, strKey)) {
    engine::log::Warning("battle pool",
                         std::string(AssetPathName(path)) + " '" +
                             (CBattleTemplates::IsSafeName(strKey) ? strKey : std::string("(not a plain name)")) +
                             "' not found");
    return;
  }
  Entry e;
  e.refill = nCount;
  // Refills run this factory long after the call, so it holds copies of the key, path and shot
  // kind.
  e.pool = std::make_unique<CGameObjectPool<Ref<GameObject>>>(nCount, [this, strKey, path, shot] {
    return Create(strKey, path, shot);
  });
  m_objFreePools.Add(strKey, std::move(e));
}

int CGameSpawnSystem::FreeCount(const std::string& strKey) const {
  const Entry* e = m_objFreePools.Find(strKey);
  return e ? e->pool->GetCount() : 0;
}

GameObject* CGameSpawnSystem::GetObject(const std::string& strKey) {
  Entry* e = m_objFreePools.Find(strKey);
  if (!e) {
    // insert tells whether the key is new to the set, which limits the warning to the first
    // request. Names that are not plain share one entry, and so one warning between them.
    if (missingLogged_.insert(CBattleTemplates::IsSafeName(strKey) ? strKey : std::string()).second)
      engine::log::Warning("battle pool",
                           "no pool '" +
                               (CBattleTemplates::IsSafeName(strKey) ? strKey : std::string("(not a plain name)")) +
                               "'");
    return nullptr;
  }
  // An empty pool that refills nothing is never popped; a dry pool refills once per call.
  bool refilled = false;
  while (true) {
    if (e->pool->GetCount() == 0) {
      // Bounds the loop when pops yield nothing but empty refs: once the single refill is used up
      // too, the call gives null. A refill of 5 on a dry pool leaves 4 free after one is handed
      // out.
      if (e->refill <= 0 || refilled) return nullptr;
      refilled = true;
    }
    Ref<GameObject> top = e->pool->Pop();
    GameObject* o = top.Get();
    if (!o) continue;  // destroyed while it was free (a scene change under way)
    free_.erase(o);
    return o;
  }
}

void CGameSpawnSystem::ReturnObject(GameObject* obj) {
  if (!obj) return;
  // A repeated return stops at the assert in debug builds and has no effect where NDEBUG is
  // defined.
  if (free_.count(obj)) {
    // Handing one object out twice would put one unit in two places.
    assert(!"an object went back to the battle pool twice");
    return;
  }
  Entry* e = m_objFreePools.Find(obj->name());
  if (!e) return;
  e->pool->Push(Ref<GameObject>(obj));
  free_.insert(obj);
}
