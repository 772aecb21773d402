// All-unit and combined skill types: ALL (every ally, then every enemy), ALL_EM (everyone
// but the caster), and the two that first reach the weakest ally and then strike.
#include "battle/skill/SkillImmediate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace skill {

namespace {

void EnemyPass(ImmediateRun& r) {
  bool first = true;
  for (const auto& ref : Snapshot(r.Enemy())) {
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u)) continue;
    r.Hit(u, first);
    first = false;
  }
}

engine::Routine All(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  const int id = r.Id();
  if (id == 118 || id == 231 || id == 236 || id == 262) {
    // Close-up casts: the hits come after the close-up, once the skill time has ended.
    engine::GameObject* objEffect = r.Place(1, r.AtCaster());
    engine::Ref<engine::GameObject> held(objEffect);
    CloseUpLayer(objEffect, true);
    if (id == 236) {
      r.Sound(r.Info().strSoundSub);
      co_await WaitTime(caster, 0.8f, false);
    } else {
      co_await WaitTime(caster, 1.5f, false);
    }
    r.CameraReset();
    CloseUpLayer(held.Get(), false);
    r.SkillEnd();
    for (const auto& ref : Snapshot(r.Team()))
      if (IsAllyEligible(ref.Get())) r.Hit(ref.Get(), false);
    EnemyPass(r);
    co_return;
  }
  for (const auto& ref : Snapshot(r.Team()))
    if (IsStanding(ref.Get())) r.Hit(ref.Get(), false);
  EnemyPass(r);
  if (id == 167) {
    for (const auto& ref : Snapshot(r.Enemy()))
      if (IsFree(ref.Get())) r.bounds.Add(ref.Get()->transform().position());
    r.Place(1, r.OverBounds(), false);
  } else {
    r.Place(1, r.AtCaster());
  }
}

void AllButCaster(ImmediateRun& r) {
  for (const auto& ref : Snapshot(r.Team())) {
    CAIBaseScript* u = ref.Get();
    if (IsHittable(u) && u != &r.caster) r.Hit(u, false);
  }
  for (const auto& ref : Snapshot(r.Enemy())) {
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u) || u == &r.caster) continue;
    r.Hit(u, false);
    r.bounds.Add(u->transform().position());
  }
  r.Place(1, r.Id() == 71 ? r.OverBounds() : r.AtCaster());
}

// The weakest ally (lowest HP ratio, ties to the earlier unit) is reached first.
void WeakestAlly(ImmediateRun& r) {
  float bound = 1.1f;
  CAIBaseScript* target = nullptr;
  for (const auto& ref : Snapshot(r.Team())) {
    CAIBaseScript* u = ref.Get();
    if (!IsAllyEligible(u)) continue;
    const float ratio = HPRatio(*u);
    if (ratio < bound) {
      bound = ratio;
      target = u;
    }
  }
  if (!target) return;
  ImmediateRun::Show(target);
  r.Sound(r.Info().strSound);
  r.Shake(0.3f, 0.1f);
  r.Hit(target, false);
}

engine::Routine Combined(ImmediateRun& r, bool healAndAttack) {
  CAIBaseScript& caster = r.caster;
  WeakestAlly(r);
  if (healAndAttack) {
    // One enemy: a taunting one at once, else the lowest current HP (ties to the earlier).
    CAIBaseScript* target = nullptr;
    int best = 0;
    for (const auto& ref : Snapshot(r.Enemy())) {
      CAIBaseScript* u = ref.Get();
      if (u == &caster || !IsHittable(u)) continue;
      if (u->IsAggro()) {
        target = u;
        break;
      }
      if (best == 0 || u->m_nLife < best) {
        best = u->m_nLife;
        target = u;
      }
    }
    if (target) {
      ImmediateRun::Show(target);
      r.Sound(r.Info().strSound);
      r.Shake(0.3f, 0.1f);
      r.Hit(target, false);
    }
  } else {
    for (const auto& ref : Snapshot(r.Enemy())) {
      CAIBaseScript* u = ref.Get();
      if (!IsFree(u)) continue;
      ImmediateRun::Show(u);
      r.Shake(0.3f, 0.1f);
      r.Hit(u, false);
    }
    r.Sound(r.Info().strSound);
  }
  r.Shake(0.7f, 0.5f);
  co_await WaitTime(caster, 0.3f, false);
  if (caster.gameObject().activeInHierarchy()) caster.StartRoutine("SlowMotion");
  r.SkillEnd();
}

}  // namespace

engine::Routine AllUnits(ImmediateRun& r) {
  switch (Type(r.caster)) {
    case SkillType::ALL: co_await All(r); break;
    case SkillType::ALL_EM: AllButCaster(r); break;
    case SkillType::HEAL_N_ATTACK: co_await Combined(r, true); break;
    case SkillType::BUFF_N_ATTACK: co_await Combined(r, false); break;
    default: break;
  }
}

}  // namespace skill
