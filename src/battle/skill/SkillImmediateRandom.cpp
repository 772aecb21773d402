// Random-pick skill types: enemies drawn at random (at most 20 draws a cast, a taunting enemy
// taking every hit), hit one after another with a pause between, directly or by a flying
// skill object; ENEMY_R_1H first drains HP from the caster's side, ENEMY_R_ALL pays with the
// caster's own HP and strikes everyone. Units held across a wait are weak handles.
#include "battle/shots/CDropObjScript.h"
#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillImmediate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace skill {

namespace {

constexpr int kMaxDraws = 20;

// Draws hits one by one: each drawn unit passing the test (after the aggro override) gets a
// paced wait, then the hit with its sound and shake.
engine::Routine PacedDraws(ImmediateRun& r, float wait, bool waitBeforeShow, bool (*test)(const CAIBaseScript*)) {
  CAIBaseScript& caster = r.caster;
  r.nMaxCount = kMaxDraws;
  while (r.nCount >= 1 && r.nMaxCount >= 1) {
    bool empty = false;
    CAIBaseScript* drawn = r.Draw(test, &empty);
    if (empty) break;
    if (!drawn) continue;
    engine::Ref<CAIBaseScript> obj(r.AggroOverride(drawn));
    if (waitBeforeShow) co_await WaitTime(caster, wait, true);
    CAIBaseScript* u = obj.Get();
    if (!u) continue;
    ImmediateRun::Show(u);
    r.Sound(r.Info().strSound);
    r.Shake(0.3f, 0.1f);
    r.Hit(u, false);
  }
}

bool HittableTest(const CAIBaseScript* u) { return IsHittable(u); }

// A dragon counts even in Die; any other unit must be standing and not in Cyclone.
bool SetTest(const CAIBaseScript* u) {
  if (!u || !u->gameObject().activeInHierarchy() || u->State() == AIState::Cyclone) return false;
  return u->State() != AIState::Die || IsKind(u, UnitType::G);
}

float BlitzDrainFactor(const CAIBaseScript& caster, float p) {
  switch (caster.m_nBlitzSkill) {
    case 0: return p * 1.1f;
    case 1: return p * (caster.m_fBlitzPowerFactor + 1.2f);
    case 2: return p * (caster.m_fBlitzPowerFactor + 1.3f);
    case 3: return p * (caster.m_fBlitzPowerFactor + 1.4f);
    case 4: return p * (caster.m_fBlitzPowerFactor + 1.5f);
    case 5: return p * (caster.m_fBlitzPowerFactor + 2.0f);
    default: return p;
  }
}

engine::Routine Drain(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  r.nCount = 1;
  engine::GameObject* shot = caster.m_gamePool ? caster.m_gamePool->GetObject(EffectKey(caster, 1)) : nullptr;
  engine::Ref<engine::GameObject> objEffectR(shot);
  if (shot) shot->transform().SetPosition(caster.transform().position() + engine::Vec3(0, 8, 0));
  r.Sound(r.Info().strSound);
  co_await WaitTime(caster, 0.3f, false);
  caster.m_nAdditionSkillPower = 0;
  const float p = BlitzDrainFactor(caster, PerLevel(r.Info().fSkillPowers, r.Level()));
  for (const auto& ref : Snapshot(r.Team())) {
    CAIBaseScript* u = ref.Get();
    if (!IsHittable(u) || IsKind(u, UnitType::BT) || IsKind(u, UnitType::G)) continue;
    const int d = static_cast<int>(p * static_cast<float>(u->m_nLife) * 0.01f);
    u->SetHPMod(-d);  // never below 1 HP
    caster.m_nAdditionSkillPower += d;
    if (engine::GameObject* hp = caster.m_gamePool ? caster.m_gamePool->GetObject("game_hp") : nullptr) {
      hp->transform().SetPosition(u->transform().position() + engine::Vec3(0, 0, -0.5f));
      hp->SetActive(true);
      if (auto* drop = hp->GetComponent<CDropObjScript>()) {
        const engine::GameObject* e = objEffectR.Get();
        drop->GetPlayer(e ? e->transform().position() : caster.transform().position(), 1.0f);
      }
    }
  }
  co_await WaitTime(caster, 0.5f, false);
  if (engine::GameObject* e = objEffectR.Get()) e->SetActive(true);
  co_await WaitTime(caster, 1.0f, false);
  r.nMaxCount = kMaxDraws;
  CAIBaseScript* target = nullptr;
  while (!target && r.nMaxCount >= 1) {
    bool empty = false;
    target = r.Draw(HittableTest, &empty);
    if (empty) break;
  }
  if (target) {
    target = r.AggroOverride(target);
    if (engine::GameObject* e = objEffectR.Get())
      ISkillHandOver::Current().SkillObjectMoveTo(*e, *target, caster, caster.m_nBlitzSkill, true);
  }
  co_await WaitTime(caster, 0.7f, false);
  r.SkillEnd();
}

}  // namespace

engine::Routine RandomPicks(ImmediateRun& r) {
  CAIBaseScript& caster = r.caster;
  const ActiveSkillInfo& info = r.Info();
  switch (Type(caster)) {
    case SkillType::ENEMY_R_1: {
      r.nCount = 1;
      if (r.Id() == 298) r.Place(1, r.AtCaster());
      r.nMaxCount = kMaxDraws;
      while (r.nCount >= 1 && r.nMaxCount >= 1) {
        bool empty = false;
        CAIBaseScript* u = r.Draw(HittableTest, &empty);
        if (empty) break;
        if (u) r.Hit(r.AggroOverride(u), false);
      }
      r.SkillEnd();
      break;
    }
    case SkillType::ENEMY_R_4: {
      r.nCount = 4;
      r.nMaxCount = kMaxDraws;
      while (r.nCount >= 1 && r.nMaxCount >= 1) {
        bool empty = false;
        CAIBaseScript* u = r.Draw(HittableTest, &empty);
        if (empty) break;
        if (!u) continue;
        u = r.AggroOverride(u);
        ImmediateRun::Show(u);
        if (engine::GameObject* shot = r.Place(1, r.AtCaster(), true, true))
          ISkillHandOver::Current().SkillObjectMoveTo(*shot, *u, caster, caster.m_nBlitzSkill, false);
      }
      co_await WaitTime(caster, 1.2f, false);
      r.SkillEnd();
      break;
    }
    case SkillType::ENEMY_R_5:
      r.nCount = 5;
      r.Place(1, r.AtCaster());
      co_await PacedDraws(r, 0.4f, true, HittableTest);
      r.Shake(0.7f, 0.5f);
      co_await WaitTime(caster, 0.2f, true);
      r.SkillEnd();
      break;
    case SkillType::ENEMY_R_SET:
      r.nCount = static_cast<int>(PerLevel(info.fSkillSubPowers, r.Level()));
      r.Place(1, r.AtCaster());
      co_await PacedDraws(r, 0.2f, true, SetTest);
      r.Shake(0.7f, 0.5f);
      co_await WaitTime(caster, 0.2f, true);
      break;
    case SkillType::ENEMY_R_1H: co_await Drain(r); break;
    case SkillType::ENEMY_R_ALL: {
      const float p = PerLevel(info.fSkillPowers, r.Level());
      caster.SetLifeMode(1.0f - p / 100.0f, &caster, false, true);
      r.nCount = 1;
      bool first = true;
      for (const auto& ref : Snapshot(r.Enemy())) {
        CAIBaseScript* u = ref.Get();
        if (!IsFree(u)) continue;
        r.Hit(u, first);
        first = false;
        r.bounds.Add(u->transform().position());
      }
      r.Place(1, r.OverBounds());
      break;
    }
    default: break;
  }
}

}  // namespace skill
