/*
 * Flies a magic shot at the opposing side and bursts it around the point where it meets a unit.
 * SetShotData must come first, as Shot and the later steps read the firer, the mode and the range
 * it stores. FixedUpdate looks for a unit in the shot's path and calls Attack, which damages those
 * in range, places one hit effect and asks for the return. For the follow-up skills, OnReturn then
 * starts the firer's second attack.
 */
#include "battle/shots/CMagicShotObjScript.h"

#include <cmath>

#include "battle/kinds/CUnitKindSteps.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

void CMagicShotObjScript::SetShotData(float fSpeed, int nAttackPower, float fAttackRange, Properties nProperty,
                                      bool isTeam, CAIBaseScript* objAttacker, bool isSkillMode, int nBlitzSkill,
                                      int nShotIdx) {
  m_fAttackRange = fAttackRange;
  Prepare(fSpeed, nAttackPower, nProperty, isTeam, objAttacker, isSkillMode, nBlitzSkill, nShotIdx);
}

void CMagicShotObjScript::Shot() {
  const CAIBaseScript* a = m_objAttacker.Get();
  const int skillId = FirerSkillId();
  // The number of hits this shot starts with: five for skills 37 and 38, two for a normal shot of
  // a double-shot firer, otherwise one. FixedUpdate takes one off for each unit met.
  if (m_isSkillMode) m_nShot = skillId == 37 || skillId == 38 ? 5 : 1;
  else m_nShot = a && a->m_isDoubleShot ? 2 : 1;
  // A shot that meets nobody still has to go back, so a return is asked for at launch.
  StartReturn(3.0f);
}

bool CMagicShotObjScript::IsFollowUpSkill() const {
  const int skillId = FirerSkillId();
  return m_isSkillMode && (skillId == 150 || skillId == 249);
}

void CMagicShotObjScript::FixedUpdate() {
  if (!Fly()) return;
  UnitList* list = Opposing();
  if (!list) return;
  CAIBaseScript* u = FirstInWindow(*list, unit_kind::WorldX(*this), [](CAIBaseScript& t) {
    return !t.m_isHideTarget && t.State() != AIState::Init && unit_kind::IsUsable(t);
  });
  if (!u) return;
  m_objTarget = engine::Ref<engine::GameObject>(&u->gameObject());
  m_nShot -= 1;
  Attack();
}

void CMagicShotObjScript::Attack() {
  CAIBaseScript* a = m_objAttacker.Get();
  if (!a) return;
  const int skillId = FirerSkillId();
  float extra = 0.0f;
  if (m_isSkillMode && skillId == 64) extra = 0.5f;
  if (IsFollowUpSkill()) extra = 2.5f;
  // The burst is wider than the base range for some skills: a range of 1 reaches 1.5 for skill 64
  // and 3.5 for a follow-up skill. A unit exactly at the edge is hit.
  const float r = m_fAttackRange + extra;
  const float x = transform().position().x;
  if (UnitList* list = Opposing()) {
    const UnitList copy = *list;
    for (const auto& ref : copy) {
      CAIBaseScript* u = ref.Get();
      if (!u || !unit_kind::IsUsable(*u) || u->m_isHideTarget || std::fabs(u->PositionX() - x) > r) continue;
      if (m_isSkillMode) u->SkillAttacked(a, m_nBlitzSkill, false, 1);
      else StrikeTarget(*u);
    }
  }
  // Damage goes to all units in the burst, but the effect and sound only to the one the shot met,
  // if it still exists after the hits.
  engine::GameObject* reached = m_objTarget.Get();
  CAIBaseScript* target = reached ? reached->GetComponent<CAIBaseScript>() : nullptr;
  if (target) {
    std::string key;
    const Properties p = a->m_heroStat.nProperty;
    if (a->m_heroStat.nUnitType == UnitType::E) {
      const int base = a->m_heroData ? a->m_heroData->nBaseHeroId : 0;
      const int design = a->m_heroData ? a->m_heroData->nDesignId : 0;
      // The base hero is checked before the design: base 619 with design 699 gives octa_attack_b,
      // and another base with design 699 gives arrow_699_Hit. Missing hero data counts as 0 and
      // ends at the element's effect.
      key = base == 619     ? "octa_attack_b"
            : base == 654   ? "grid_attack_b"
            : base == 647   ? "647_attack_b"
            : design == 699 ? "arrow_699_Hit"
                            : std::string("magic_") + unit_kind::ElementLetter(p) + "_att_m";
    } else if (a->m_heroStat.nUnitType == UnitType::D) {
      key = "heal_att_m";
    } else {
      key = std::string("attack_") + unit_kind::ElementName(p);
    }
    PlaceEffect(key, *target);
    target->PlaySFX(SFXSound::MAGIC_ATTACK);
  }
  float delay = 0.1f;
  if (IsFollowUpSkill()) {
    // Hidden when the particles sit on a child; the shot itself has to stay on to return.
    engine::render::ParticleSystem* p = particle.Get();
    if (p && &p->gameObject() != &gameObject()) p->gameObject().SetActive(false);
    // The longer delay also sets when the second attack comes, since OnReturn starts it.
    delay = 0.5f;
  }
  StartReturn(delay);
}

void CMagicShotObjScript::OnReturn() {
  // If the firer is gone by now, the second attack is left out, but the particles are still
  // restored for the next use.
  if (IsFollowUpSkill())
    if (CAIBaseScript* a = m_objAttacker.Get()) a->DoSubSkillAttack();
  // Back in the pool with its particles shown again.
  if (engine::render::ParticleSystem* p = particle.Get()) p->gameObject().SetActive(true);
}
