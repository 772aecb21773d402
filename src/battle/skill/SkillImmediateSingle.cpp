// Single-target and cluster skill types: one chosen enemy (ENEMY_1, ENEMY_1S, ENEMY_1N) or a
// cluster around one (ENEMY_1W around the nearest or strongest, ENEMY_B_1W around the
// farthest). A taunting enemy always wins the choice.
#include <cmath>
#include <limits>

#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillImmediate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace skill {

namespace {

using Units = std::vector<engine::Ref<CAIBaseScript>>;

engine::Routine FarCluster(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  const int id = r.Id();
  r.fRanage = 0.0f;
  r.nCount = 1;
  const float radius = (id == 233 || id == 266) ? 3.0f : (id == 310 ? 2.0f : 4.0f);
  if (r.enemyList) FarthestFirst(*r.enemyList, caster);
  const Units enemies = Snapshot(r.Enemy());
  bool centre = false;
  for (const auto& ref : enemies) {
    CAIBaseScript* u = ref.Get();
    if (IsHittable(u) && u->IsAggro()) {
      r.fRanage = u->PositionX();
      r.nCount = 0;
      centre = true;
      break;
    }
  }
  Units targetList;
  for (const auto& ref : enemies) {
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u)) continue;
    if (!centre) {
      centre = true;
      r.fRanage = u->PositionX();
      r.nCount -= 1;
      targetList.push_back(ref);
    } else if (std::fabs(u->PositionX() - r.fRanage) < radius) {
      targetList.push_back(ref);
    }
  }
  engine::Ref<engine::GameObject> objSkillEffect;
  if (id == 266) {
    objSkillEffect = PlaceEffect(caster, EffectKey(caster, 1),
                                 caster.transform().position() + engine::Vec3(0, 0, -1.0f), nullptr, true);
    if (engine::GameObject* e = objSkillEffect.Get()) e->transform().SetEulerAngles(SideFacing(caster));
  } else if (centre && !EffectKey(caster, 1).empty()) {
    objSkillEffect = r.Place(1, r.AtX(r.fRanage));
    if (caster.m_gameController && objSkillEffect.Get()) caster.m_gameController->AddCameraBounds(objSkillEffect.Get());
  }
  for (const auto& ref : targetList) {
    CAIBaseScript* u = ref.Get();
    if (!u || IsKind(u, UnitType::BT)) continue;
    ImmediateRun::Show(u);
    if (id == 133) u->MoveToJumpPosition(r.fRanage);
  }
  if (id == 266) co_await WaitTime(caster, 0.3f, false);
  if (id == 233) co_await WaitTime(caster, 1.3f, false);
  if (id == 133) co_await WaitTime(caster, 1.9f, false);
  if (id != 266 && objSkillEffect.Get() && caster.m_gameController)
    caster.m_gameController->RemoveCameraBounds(objSkillEffect.Get());
  r.Sound(r.Info().strSound);
  r.Sound(r.Info().strSoundSub);
  // A taunting unit first, flagged; otherwise the first of the cluster carries the flag.
  bool flagged = false;
  for (auto it = targetList.begin(); it != targetList.end(); ++it) {
    CAIBaseScript* u = it->Get();
    if (u && u->IsAggro()) {
      r.Hit(u, true);
      flagged = true;
      targetList.erase(it);
      break;
    }
  }
  for (const auto& ref : targetList) {
    r.Hit(ref.Get(), !flagged);
    flagged = true;
  }
  r.SkillEnd();
  if (id == 266) co_await WaitTime(caster, 0.8f, false);
  r.BackToIdle();
}

void NearCluster(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  const int id = r.Id();
  r.fRanage = 0.0f;
  r.nCount = 1;
  const float radius = id == 70 ? 3.5f : 4.0f;
  CAIBaseScript* target = nullptr;
  if (id == 70) {
    // The strongest attack value; ties go to the later unit.
    int best = 0;
    for (const auto& ref : Snapshot(r.Enemy())) {
      CAIBaseScript* u = ref.Get();
      if (!IsHittable(u)) continue;
      if (u->IsAggro()) {
        target = u;
        break;
      }
      const int value = static_cast<int>(static_cast<float>(u->m_heroStat.nAttack) * u->FBonusAttackFactor());
      if (value >= best) {
        best = value;
        target = u;
      }
    }
  } else {
    if (r.enemyList) NearestFirst(*r.enemyList, caster);
    for (const auto& ref : r.Enemy()) {
      CAIBaseScript* u = ref.Get();
      if (IsHittable(u) && u->IsAggro()) {
        target = u;
        break;
      }
    }
    if (!target)
      for (const auto& ref : r.Enemy())
        if (IsHittable(ref.Get())) {
          target = ref.Get();
          break;
        }
  }
  Units targetList;
  if (target) {
    const float tx = target->PositionX();
    for (const auto& ref : r.Enemy())
      if (IsHittable(ref.Get()) && std::fabs(ref.Get()->PositionX() - tx) < radius) targetList.push_back(ref);
    r.Place(1, target->transform().position() + engine::Vec3(0, 0, -0.5f), false);
  }
  r.Sound(r.Info().strSound);
  for (const auto& ref : targetList) r.Hit(ref.Get(), false);
  r.SkillEnd();
}

void Nearest(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  if (r.enemyList) NearestFirst(*r.enemyList, caster);
  CAIBaseScript* target = nullptr;
  for (const auto& ref : r.Enemy())
    if (IsHittable(ref.Get()) && ref.Get()->IsAggro()) {
      target = ref.Get();
      break;
    }
  if (!target)
    for (const auto& ref : r.Enemy())
      if (IsHittable(ref.Get())) {
        target = ref.Get();
        break;
      }
  if (target) {
    r.fRanage = target->PositionX();
    r.Hit(target, true);
  }
  engine::GameObject* effect = r.Place(1, r.AtX(r.fRanage));
  if (r.Id() != 318 || !effect) return;
  // The side's area: a running one stops before the new one takes the slot.
  effect->SetActive(false);
  engine::Ref<engine::GameObject>* slot = caster.m_gameController
                                              ? caster.m_gameController->AreaAttackSlot(caster.m_isTeam)
                                              : nullptr;
  if (slot) {
    if (engine::GameObject* old = slot->Get(); old && old->activeInHierarchy())
      ISkillHandOver::Current().AreaStopAll(*old);
    *slot = effect;
  }
  effect->SetActive(true);
  ISkillHandOver::Current().AreaSetData(*effect, caster, caster.m_nBlitzSkill);
}

void LeastCoolDown(ImmediateRun& r) {
  CAIBaseScript* target = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& ref : Snapshot(r.Enemy())) {
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u)) continue;
    if (u->IsAggro()) {
      target = u;
      break;
    }
    if (u->FSkillCool() < best) {
      best = u->FSkillCool();
      target = u;
    }
  }
  r.Sound(r.Info().strSound);
  r.Hit(target, false);
  r.SkillEnd();
}

engine::Routine LeastLife(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  CAIBaseScript* chosen = nullptr;
  int best = 0;
  for (const auto& ref : Snapshot(r.Enemy())) {
    CAIBaseScript* u = ref.Get();
    if (u == &caster || !IsHittable(u)) continue;
    if (u->IsAggro()) {
      chosen = u;
      break;
    }
    if (best == 0 || u->m_nLife < best) {
      best = u->m_nLife;
      chosen = u;
    }
  }
  engine::Ref<CAIBaseScript> target(chosen);
  if (chosen) {
    ImmediateRun::Show(chosen);
    if (r.Id() == 290) {
      r.Place(1, r.AtCaster());
      r.Sound(r.Info().strSound);
      co_await WaitTime(caster, 1.0f, false);
    } else {
      r.Sound(r.Info().strSound);
    }
    r.Shake(0.3f, 0.1f);
    r.Hit(target.Get(), false);
  }
  r.SkillEnd();
}

}  // namespace

engine::Routine SingleAndCluster(ImmediateRun& r) {
  switch (Type(r.caster)) {
    case SkillType::ENEMY_B_1W: co_await FarCluster(r); break;
    case SkillType::ENEMY_1W:
    case SkillType::PA_ENEMY_1W:
    case SkillType::PD_ENEMY_1W: NearCluster(r); break;
    case SkillType::ENEMY_1:
    case SkillType::PA_ENEMY_1:
    case SkillType::PD_ENEMY_1: Nearest(r); break;
    case SkillType::ENEMY_1S: LeastCoolDown(r); break;
    case SkillType::ENEMY_1N: co_await LeastLife(r); break;
    default: break;
  }
}

}  // namespace skill
