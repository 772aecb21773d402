#include "battle/kinds/CSupportHeroScript.h"

#include <algorithm>

#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

void CSupportHeroScript::UserTrigger(const std::string&, int, const std::string& eventName) {
  // No step back after a hit: m_isAttackSuccess stays as it is.
  unit_kind::AnswerFigureEvent(*this, eventName, false);
}

engine::Routine CSupportHeroScript::SupportAttackState() {
  while (m_isPause) co_await engine::WaitFixedStep();
  const float finish = AttackLength();
  if (m_heroStat.nUnitType == UnitType::D) {
    m_nHealIndex += 1;
    m_strCurrentAnimation.clear();
    if (m_nHealIndex % 3 != 0) {
      ChangeCharacterAnimation("heal");
      if (i_objCharacter)
        i_objCharacter->SetTimeScale(m_fAttackTimeScale > 1.0f ? m_fAttackTimeScale * 1.2f : m_fAttackTimeScale);
    } else {
      ChangeCharacterAnimation("attack");
      if (i_objCharacter) i_objCharacter->SetTimeScale(m_fAttackTimeScale);
    }
  } else if (m_isDashMode) {
    ChangeCharacterAnimation("normal");
    Attack();
  } else {
    m_strCurrentAnimation.clear();
    ChangeCharacterAnimation("attack");
    if (i_objCharacter) i_objCharacter->SetTimeScale(m_fAttackTimeScale);
  }
  // The first step counts at once; the attack ends the step after its length has passed.
  co_await WaitOutAttack(finish, {.counted = StepLength(), .endsAtLength = false});
}

CAIBaseScript* CSupportHeroScript::FindWounded() const {
  UnitList* own = OwnSide();
  if (!own) return nullptr;
  CAIBaseScript* best = nullptr;
  float bestRatio = 1.0f;
  for (const auto& r : *own) {
    CAIBaseScript* u = r.Get();
    if (!u || !unit_kind::IsUsable(*u) || u->m_heroStat.nHP <= 0) continue;
    if (u->m_heroData && u->m_heroData->nUnitType == UnitType::BT) continue;
    const float ratio = static_cast<float>(u->m_nLife) / static_cast<float>(u->m_heroStat.nHP);
    if (ratio < bestRatio) {
      bestRatio = ratio;
      best = u;
    }
  }
  return best;
}

void CSupportHeroScript::Attack() {
  const UnitType type = m_heroStat.nUnitType;
  if (type == UnitType::A || type == UnitType::B || type == UnitType::P) {
    const bool skillHit = unit_kind::DirectStrike(*this, m_heroStat.fAttackRange + m_fDistanceFactor);
    if (skillHit && m_objTarget) {
      unit_kind::ShowHitEffect(*this, "attack_");
      if (m_heroStat.activeSkillInfo) PlaySkillSFX(m_heroStat.activeSkillInfo->strSound);
    }
    m_nAttackCount += 1;
    return;
  }
  m_nAttackCount += 1;
  // The remainder keeps the dividend's sign: the initial -1 is a heal turn.
  if (m_nHealIndex % 3 != 0) {
    if (CAIBaseScript* h = FindWounded()) {
      const engine::Vec3 back(0, 0, -0.5f);  // towards the camera
      unit_kind::TakeObject(*this, "heal", transform().position() + back);
      unit_kind::TakeObject(*this, "heal_m", h->transform().position() + back);
      h->SetHeal(static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack) *
                                  m_fPriestHealBonusFactor),
                 static_cast<int>(m_heroStat.nProperty), this);
      return;
    }
  }
  const bool note = m_heroData && m_heroData->nBaseHeroId == 522;
  engine::GameObject* o = unit_kind::TakeObject(*this, note ? "note" : "heal_att", transform().position());
  if (auto* shot = o ? o->GetComponent<CShotObjScript>() : nullptr) {
    shot->SetShotData(2.0f, static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack)),
                      m_heroStat.fAttackRange, m_heroStat.nProperty, m_isTeam, this, false, 0, 0);
    shot->Shot();
  }
  PlaySFX(SFXSound::MAGIC_SHOT);
  CheckCounterAttack();
}

void CSupportHeroScript::SkillShot() { StartRoutine(StartSkillShot()); }

engine::Routine CSupportHeroScript::StartSkillShot() {
  const ActiveSkillInfo* skill = m_heroStat.activeSkillInfo.get();
  if (skill && (skill->nSkillId == 249 || skill->nSkillId == 150)) {
    m_nSkillRewards = 0;
    m_nSkillRewardCount = 0;
  }
  const std::string key = skill && !skill->strSkillEffect1.empty() ? skill->strSkillEffect1 : "heal_att";
  engine::GameObject* o = unit_kind::TakeObject(*this, key, transform().position());
  if (auto* shot = o ? o->GetComponent<CMagicShotObjScript>() : nullptr) {
    shot->SetShotData(3.0f, static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack)),
                      m_heroStat.fAttackRange, m_heroStat.nProperty, m_isTeam, this, true, m_nBlitzSkill, 0);
    shot->Shot();
  }
  if (skill) PlaySkillSFX(skill->strSound);
  co_await engine::WaitSeconds(0.1f);
}
