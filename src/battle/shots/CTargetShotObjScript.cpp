/*
 * Strikes an area around a target without flying. SetShotData stores the aim and tilts the shot,
 * Shot starts the Attack routine, and Attack waits a physics step, hits the units in range and
 * starts the return. The target's x is stored at aiming and refreshed at the strike, so a target
 * gone in between still marks a place.
 */
#include "battle/shots/CTargetShotObjScript.h"

#include <cmath>

#include "battle/kinds/CUnitKindSteps.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"

void CTargetShotObjScript::SetShotData(float fSpeed, int nAttackPower, float fAttackRange, Properties nProperty,
                                       bool isTeam, CAIBaseScript* objAttacker, bool isSkillMode, int nBlitzSkill,
                                       CAIBaseScript* objTarget, float fHeight) {
  Prepare(fSpeed, nAttackPower, nProperty, isTeam, objAttacker, isSkillMode, nBlitzSkill, 0);
  m_nShot = 0;
  m_isPause = false;
  m_fAttackRange = fAttackRange;
  m_fHeight = fHeight;
  // No target given: the firer's own target is struck.
  if (!objTarget && objAttacker) objTarget = objAttacker->m_objTarget.Get();
  m_objTarget = engine::Ref<CAIBaseScript>(objTarget);
  m_hasTarget = objTarget != nullptr;
  if (!objTarget) return;
  m_fTargetX = objTarget->PositionX();
  const float dx = transform().position().x - m_fTargetX;
  // Height against distance, in degrees: a height of 5 with dx 5 gives 45, and with dx -5 it gives
  // 135.
  const float a = std::atan2(fHeight, dx) * 57.29578f;
  transform().SetEulerAngles(engine::Vec3(a, -90.0f, 0.0f));
}

void CTargetShotObjScript::Shot() {
  m_nShot = 1;
  StartRoutine(Attack());
}

engine::Routine CTargetShotObjScript::Attack() {
  co_await engine::WaitFixedStep();
  CAIBaseScript* a = m_objAttacker.Get();
  if (!a || !m_hasTarget) {
    // A zero time ends the countdown at its first unpaused check.
    StartReturn(0.0f);
    co_return;
  }
  CAIBaseScript* target = m_objTarget.Get();
  if (target) m_fTargetX = target->PositionX();
  if (UnitList* list = Opposing()) {
    const UnitList copy = *list;
    for (const auto& r : copy) {
      CAIBaseScript* u = r.Get();
      if (!u || !unit_kind::IsUsable(*u) || u->m_isHideTarget) continue;
      // With the aim at x 12 and a range of 3, units from 9 to 15 are hit, ends included.
      if (std::fabs(u->PositionX() - m_fTargetX) > m_fAttackRange) continue;
      if (m_isSkillMode) u->SkillAttacked(a, m_nBlitzSkill, false, 1);
      else StrikeTarget(*u);
    }
  }
  if (target && a->m_gamePool) {
    if (engine::GameObject* o = a->m_gamePool->GetObject(m_isTeam ? "attack_target_team" : "attack_target_enemy")) {
      engine::Vec3 p = target->transform().position();
      p.y += engine::Random::Range(-0.2f, 0.2f);
      p.z -= 0.5f;
      o->transform().SetPosition(p);
      o->SetActive(true);
    }
    target->PlaySFX(SFXSound::MAGIC_ATTACK);
  }
  StartReturn(1.0f);
}

void CTargetShotObjScript::OnReturn() {
  if (engine::render::ParticleSystem* p = particle.Get()) p->gameObject().SetActive(true);
}
