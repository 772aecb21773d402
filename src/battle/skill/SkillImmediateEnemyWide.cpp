// Enemy-wide skill types: every hittable enemy with one or some marked as main targets, the
// per-skill preludes of a few skills, the cluster of ENEMY_ALL_PLUS_1W and the shuffle throw.
// Walks that outlast a wait go over a snapshot of the list and test each unit again.
#include <cmath>

#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillImmediate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace skill {

namespace {

bool EffectOverBounds(int id) {
  switch (id) {
    case 43:
    case 44:
    case 45:
    case 53:
    case 61:
    case 65:
    case 78:
    case 84:
    case 93:
    case 144:
    case 154:
    case 156:
    case 172:
    case 180:
    case 188:
    case 196:
    case 219:
    case 237: return true;
    default: return false;
  }
}

engine::Routine EnemyAll(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  const int id = r.Id();
  const ActiveSkillInfo& info = r.Info();
  const engine::Vec3 at = caster.transform().position();
  // 1. Preludes.
  if (id == 144) {
    engine::GameObject* objEffect = r.Place(4, r.AtCaster());
    engine::Ref<engine::GameObject> held(objEffect);
    CloseUpLayer(objEffect, true);
    co_await WaitTime(caster, 0.5f, false);
    r.Sound(info.strSoundSub);
    co_await WaitTime(caster, 1.0f, false);
    r.CameraReset();
    CloseUpLayer(held.Get(), false);
    r.SkillEnd();
  } else if (id == 161) {
    r.Place(2, at, false);
    r.Sound(info.strSound);
  } else if (id == 179) {
    const int k = caster.m_isTeam ? 3 : 4;
    const engine::Vec3 offset(caster.m_isTeam ? 2.5f : -2.5f, 7.8f, -0.5f);
    engine::GameObject* objEffect = PlaceEffect(caster, EffectKey(caster, k), at + offset, nullptr);
    engine::Ref<engine::GameObject> held(objEffect);
    CloseUpLayer(objEffect, true);
    co_await WaitTime(caster, 0.8f, false);
    r.CameraReset();
    CloseUpLayer(held.Get(), false);
    r.Sound(info.strSoundSub);
  } else if (id == 191) {
    if (r.enemyList) FarthestFirst(*r.enemyList, caster);
  } else if (id == 193) {
    r.Place(2, at);
    r.Sound(info.strSound);
    co_await WaitTime(caster, 0.8f, false);
  }
  // 2. The hit count: skill 309 doubles every hit of the cast, or none.
  r.nSkillCount = 1;
  r.nCount = 1;
  if (id == 309 && caster.m_gameController) {
    const float draw = caster.m_gameController->GetRandomValue(caster.m_nHeroIndex, caster.m_isTeam);
    if (draw < PerLevel(info.fSkillSubPowers, r.Level()) * 0.01f) r.nSkillCount = 2;
  }
  // 3. The walk; skills 201 to 210 strip each enemy's buffs one physics step before its hit.
  const bool strips = id >= 201 && id <= 210;
  for (const auto& ref : Snapshot(r.Enemy())) {
    if (strips) {
      CAIBaseScript* u = ref.Get();
      if (!IsStanding(u)) continue;
      u->StopAllBuff();
      u->State(AIState::Idle);
      co_await engine::WaitFixedStep();
    }
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u)) continue;
    if (id == 154 && (u->m_heroStat.nProperty == Properties::K || u->m_heroStat.nProperty == Properties::L)) continue;
    const bool first = !r.objTarget.Get() && !r.bounds.has;
    if (first) r.objTarget = u;
    r.Hit(u, first, r.nSkillCount);
    r.bounds.Add(u->transform().position());
  }
  // 4. Effect 1.
  if (!EffectKey(caster, 1).empty()) {
    if (EffectOverBounds(id)) {
      r.Place(1, r.OverBounds());
    } else if (id == 193) {
      const engine::Vec3 c = r.bounds.Centre();
      r.Place(1, engine::Vec3(c.x + (caster.m_isTeam ? -8.0f : 8.0f), at.y, c.z));
    } else {
      r.Place(1, r.AtCaster());
    }
  }
  if (id == 188) {
    // Effect 2 wherever the pool keeps it.
    if (!EffectKey(caster, 2).empty() && caster.m_gamePool)
      if (engine::GameObject* o = caster.m_gamePool->GetObject(EffectKey(caster, 2))) o->SetActive(true);
  }
  if (id == 179) r.SkillEnd();
}

void ShuffledOrNearest(ImmediateRun& r, SkillType type) {
  CAIBaseScript& caster = r.caster;
  // A proper shuffle of the controller's list on the shared source (the order stays for
  // every later reader), never a sort with a random answer.
  if ((type == SkillType::ENEMY_ALL_HALF || type == SkillType::ENEMY_ALL_PLUS_R) && r.enemyList) Shuffle(*r.enemyList);
  if (type == SkillType::ENEMY_ALL_PLUS_1 && r.enemyList) NearestFirst(*r.enemyList, caster);
  const auto enemies = Snapshot(r.Enemy());
  int hittable = 0;
  for (const auto& ref : enemies) hittable += IsHittable(ref.Get()) ? 1 : 0;
  const int flagged = type == SkillType::ENEMY_ALL_HALF ? static_cast<int>(std::floor(0.5f * hittable)) : 1;
  int given = 0;
  for (const auto& ref : enemies) {
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u)) continue;
    r.Hit(u, given < flagged);
    if (type == SkillType::ENEMY_ALL_PLUS_R) r.bounds.Add(u->transform().position());
    ++given;
  }
  if (type == SkillType::ENEMY_ALL_PLUS_R && r.Id() == 36) {
    r.Place(1, r.OverBounds());
  } else {
    r.Place(1, r.AtCaster());
  }
}

engine::Routine PlusOneW(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  const int id = r.Id();
  if (id == 312) caster.ChangeCharacterAnimation("skill_special");
  if (id == 162) {
    caster.m_isSkillMode = true;
    r.Place(4, caster.transform().position(), false);
    co_await WaitTime(caster, 0.1f, false);
    caster.m_isSkillMode = false;
    r.Place(2, caster.transform().position());
  } else if (r.enemyList) {
    NearestFirst(*r.enemyList, caster);
  }
  constexpr float kRadius = 4.0f;
  const bool flagsNear = id == 234 || id == 270 || id == 305;
  int handed = 0;
  bool centre = false;
  for (const auto& ref : Snapshot(r.Enemy())) {
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u)) continue;
    const float x = u->PositionX();
    if (!centre) {
      centre = true;
      r.fRanage = x;
      r.Hit(u, true);
      ++handed;
    } else if (flagsNear) {
      r.Hit(u, std::fabs(x - r.fRanage) < kRadius);
      ++handed;
    } else if (std::fabs(x - r.fRanage) < kRadius) {
      r.Hit(u, false);
      ++handed;
    }
  }
  if (id == 307) {
    caster.m_nSkillRewardCount = handed;
    r.Hit(&caster, false);
  }
  if (id == 305 || id == 307) {
    r.Place(1, r.AtCaster());
    r.Place(2, r.AtX(r.fRanage));
  } else if (id == 177) {
    r.PlaceRotated(1, r.AtX(r.fRanage), caster.m_isTeam ? caster.m_vReverse : caster.m_vOriginal);
  } else {
    r.Place(1, r.AtX(r.fRanage));
  }
}

engine::Routine ShuffleThrow(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  auto throwable = [](CAIBaseScript* u) { return IsFree(u) && !IsKind(u, UnitType::BT); };
  for (const auto& ref : Snapshot(r.Enemy()))
    if (throwable(ref.Get())) r.bounds.Add(ref.Get()->transform().position());
  if (!EffectKey(caster, 1).empty()) {
    const engine::Vec3 c = r.bounds.Centre();
    r.Place(1, engine::Vec3(c.x, caster.transform().position().y, r.bounds.min.z - 1.0f));
  }
  r.Sound(r.Info().strSound);
  const float centreX = r.bounds.Centre().x;
  for (const auto& ref : Snapshot(r.Enemy())) {
    CAIBaseScript* u = ref.Get();
    if (!throwable(u) || IsKind(u, UnitType::G)) continue;
    ImmediateRun::Show(u);
    ISkillHandOver::Current().MoveToShufflePosition(*u, centreX);
  }
  co_await WaitTime(caster, 2.0f, false);
  for (const auto& ref : Snapshot(r.Enemy())) {
    CAIBaseScript* u = ref.Get();
    if (IsHittable(u) && !IsKind(u, UnitType::BT)) r.Hit(u, false);
  }
  r.SkillEnd();
  r.BackToIdle();
}

}  // namespace

engine::Routine EnemyWide(ImmediateRun& r) {
  const SkillType type = Type(r.caster);
  switch (type) {
    case SkillType::ENEMY_ALL:
    case SkillType::PA_ENEMY_ALL:
    case SkillType::PD_ENEMY_ALL: co_await EnemyAll(r); break;
    case SkillType::ENEMY_ALL_HALF:
    case SkillType::ENEMY_ALL_PLUS_R:
    case SkillType::ENEMY_ALL_PLUS_1: ShuffledOrNearest(r, type); break;
    case SkillType::ENEMY_ALL_PLUS_1W: co_await PlusOneW(r); break;
    case SkillType::ENEMY_ALL_SHUFFLE: co_await ShuffleThrow(r); break;
    default: break;
  }
}

}  // namespace skill
