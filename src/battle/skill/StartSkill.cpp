// The skill delivery after the "skill" event, in its plain form: the shot types fire the kind's
// skill shot; every other type hands one hit to the caster's target and releases the pause.
// The automatic start casts at once and slow motion changes nothing. The skill motions, the
// target selection by type and the automatic cast's delay replace these bodies.
#include "battle/unit/CAIBaseScript.h"

using engine::Routine;

namespace {

bool IsShotType(SkillType t) {
  return t == SkillType::SHOT || t == SkillType::SHOT_A || t == SkillType::PA_SHOT_A || t == SkillType::PD_SHOT_A;
}

}  // namespace

// Started by name: "StartSkill" by the "skill" event, "DoAutoSkill" by the readiness check,
// "SlowMotion" on a hit target.
void CAIBaseScript::BindSkillDelivery(engine::ClassBinder<CAIBaseScript>& b) {
  b.Routine("StartSkill", &CAIBaseScript::StartSkill);
  b.Routine("DoSkillImmediately", &CAIBaseScript::DoSkillImmediately);
  b.Routine("DoAutoSkill", &CAIBaseScript::DoAutoSkill);
  b.Routine("SlowMotion", &CAIBaseScript::SlowMotion);
}

Routine CAIBaseScript::StartSkill() {
  const SkillType type = m_currentSkillInfo ? m_currentSkillInfo->nSkillType : SkillType::NONE;
  if (IsShotType(type)) {
    SkillShot();
    co_return;
  }
  if (CAIBaseScript* target = m_objTarget.Get()) target->SkillAttacked(this, m_nBlitzSkill, true, 1);
  SkillEnd();
  // No motion runs here, so nothing else would end a motion-ended cast.
  if (IsMotionEndedType(type) && m_state == AIState::SkillAttack) State(AIState::Idle);
}

Routine CAIBaseScript::DoSkillImmediately() { co_return; }

Routine CAIBaseScript::DoAutoSkill() {
  m_isAutoSkillStart = true;
  DoSkill(true, false);
  co_return;
}

Routine CAIBaseScript::SlowMotion() { co_return; }
