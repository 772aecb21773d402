/*
 * Runs a melee unit that keeps acting while it is hit. State and NextState work as a pair: State
 * refuses a plain damage request and raises a flag, and the NextState that follows uses up the
 * flag instead of switching routines. Attack strikes the current target or delivers the skill to
 * those in reach, while two routines replace the attack and after-attack states. AttackedFeedBack
 * shortens the cool-down and starts the push back beside the running state.
 */
#include "battle/kinds/CPassiveMeleeHeroScript.h"

#include <algorithm>

#include "battle/kinds/CMeleeHeroScript.h"
#include "battle/kinds/CUnitKindSteps.h"
#include "engine/objects/GameObject.h"

void CPassiveMeleeHeroScript::State(AIState state) {
  // m_nextDamageState has to be set before PreDamage is requested, since it decides here whether
  // the request is taken.
  if (state == AIState::PreDamage && m_nextDamageState != AIState::Knockback && m_nextDamageState != AIState::Bump &&
      m_nextDamageState != AIState::Cyclone) {
    refusedPreDamage_ = true;
    return;
  }
  // Any accepted state clears an old refusal; otherwise the next NextState would be swallowed and
  // the new state's routine would not start.
  refusedPreDamage_ = false;
  m_state = state;
}

void CPassiveMeleeHeroScript::NextState() {
  if (refusedPreDamage_) {
    // One refusal cancels one NextState call; the following call works normally.
    refusedPreDamage_ = false;
    return;
  }
  CAIBaseScript::NextState();
}

void CPassiveMeleeHeroScript::UserTrigger(const std::string&, int, const std::string& eventName) {
  unit_kind::AnswerFigureEvent(*this, eventName, true);
}

void CPassiveMeleeHeroScript::Attack() {
  using namespace unit_kind;
  AttackVoice(*this);
  UnitList* list = SortedOpponents(*this);
  const int skillId = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  int hits = 0;
  if (m_isSkillMode) {
    const int most = skillId == 215 ? 1 : 10;
    if (list) {
      const float reach = MeleeReach(*this);
      // The loop runs over a copy because delivering a skill can change the opponents' list.
      const UnitList copy = *list;
      for (const auto& r : copy) {
        CAIBaseScript* t = r.Get();
        if (!t || !IsUsable(*t) || t->m_isHideTarget || !InReach(*this, *t, reach)) continue;
        t->SkillAttacked(this, m_nBlitzSkill, false, 1);
        if (++hits == most) break;
      }
    }
    if (hits > 0) {
      const float hp = static_cast<float>(m_heroStat.nHP);
      switch (skillId) {
        case 97:
        case 148:
        // A tenth of nHP, so 5000 HP gives 500; skill 147 doubles that. The shares are fixed here
        // and do not come from the skill's sub values.
        case 149: DoShield(static_cast<int>(hp * 0.1f)); break;
        case 147: DoShield(static_cast<int>(hp * 0.2f)); break;
        case 134:
        case 186:
        case 195: DoSuperMan(3.0f, true); break;
        default: break;
      }
    } else if (CAIBaseScript* t = m_objTarget.Get()) {
      ShowHitEffect(*this, "attack_mutuga_");
      t->PlaySFX(SFXSound::SWORD_ATTACK);
    }
  } else if (CAIBaseScript* t = m_objTarget.Get()) {
    StrikeTarget(*t, 1.0f);
    if (m_objTarget) ShowHitEffect(*this, "attack_mutuga_");
    // The target is fetched again because the strike may have cleared it.
    if ((t = m_objTarget.Get())) t->PlaySFX(SFXSound::SWORD_ATTACK);
  }
  unit_kind::EndMeleeBlow(*this, skillId, hits);
}

engine::Routine CPassiveMeleeHeroScript::PassiveAttackState() {
  while (m_isPause) co_await engine::WaitFixedStep();
  const float finish = AttackLength();
  // A dash strikes straight from this routine, at its start. The other branch only sets the attack
  // animation going and matches its pace to m_fAttackTimeScale.
  if (m_isDashMode) {
    const int baseId = m_heroData ? m_heroData->nBaseHeroId : 0;
    ChangeCharacterAnimation(baseId == 508 || baseId == 616 || baseId == 627 ? "skill_dash" : "normal");
    Attack();
  } else {
    m_strCurrentAnimation.clear();
    ChangeCharacterAnimation(m_nAttackCount % 2 != 0 ? "attackb" : "attacka");
    if (i_objCharacter) i_objCharacter->SetTimeScale(m_fAttackTimeScale);
  }
  // The first step counts at once; the attack ends the step after its length has passed.
  co_await WaitOutAttack(finish, {.counted = StepLength(), .endsAtLength = false});
}

engine::Routine CPassiveMeleeHeroScript::PassiveAfterAttackState() {
  while (m_isPause) co_await engine::WaitFixedStep();
  const float speed = m_heroStat.fAttackSpeed;
  // An attack speed of 1.5 leaves 0.5 s to wait. At 1.0 or less nothing is left, and the first
  // unpaused step ends the state.
  float around = speed >= 1.0f ? speed - 1.0f : 0.0f;
  ChangeCharacterAnimation("normal");
  for (;;) {
    co_await engine::WaitFixedStep();
    // Another state was accepted during the wait, so it is kept, and NextState below moves on to
    // it rather than to Idle.
    if (m_state != AIState::AfterAttack) break;
    if (m_isPause) continue;
    around -= StepLength();
    if (around <= 0.0f) {
      // Going through State also clears a refusal still pending from a hit, so the NextState below
      // is not swallowed.
      State(AIState::Idle);
      break;
    }
  }
  NextState();
}

void CPassiveMeleeHeroScript::ShortenCool(bool isAttacked) {
  // Nothing is shortened while the skill is locked, while FSkillReadyCool is above zero, or
  // without an active skill.
  if (m_isSkillLock || FSkillReadyCool() > 0.0f || !m_heroStat.activeSkillInfo) return;
  using S = SkillType;
  const S type = m_heroStat.activeSkillInfo->nSkillType;
  const bool match = isAttacked ? (type == S::PD_TEAM_ALL || type == S::PD_ENEMY_ALL || type == S::PD_ENEMY_1 ||
                                   type == S::PD_ENEMY_1W || type == S::PD_SHOT_A || type == S::PD_DASH ||
                                   type == S::PD_DASH_B || type == S::PD_DASH_H)
                                : (type == S::PA_TEAM_ALL || type == S::PA_ENEMY_ALL || type == S::PA_ENEMY_1 ||
                                   type == S::PA_ENEMY_1W || type == S::PA_SHOT_A || type == S::PA_DASH ||
                                   type == S::PA_DASH_B || type == S::PA_DASH_H);
  if (match) m_fSkillCoolTime -= 1.0f;
  // The cool-down stops at zero: 2.4 becomes 1.4, but 0.6 becomes 0.
  if (m_fSkillCoolTime < 0.0f) m_fSkillCoolTime = 0.0f;
}

void CPassiveMeleeHeroScript::CheckSkillAttackCool() { ShortenCool(false); }
void CPassiveMeleeHeroScript::CheckSkillAttackedCool() { ShortenCool(true); }

void CPassiveMeleeHeroScript::AttackedFeedBack() {
  CheckSkillAttackedCool();
  StartRoutine(DamageMove());
  CAIBaseScript::AttackedFeedBack();  // the mana for being hit
}

engine::Routine CPassiveMeleeHeroScript::DamageMove() {
  float left = 0.3f;
  float distance = m_fDamageDistance;
  // A factor of 0 means none is set, so the plain distance is used.
  if (m_fDamageDistanceFactor != 0.0f) distance *= m_fDamageDistanceFactor;
  co_await engine::WaitFixedStep();
  // The result is always negative, between 0.1 and 3 in size: -5 becomes -3, and -0.05 or any
  // positive value becomes -0.1. A hit therefore always moves the unit.
  distance = std::clamp(distance, -3.0f, -0.1f);
  while (left > 0.0f) {
    // Paused steps neither move the unit nor use up the 0.3 s.
    if (!m_isPause) {
      left -= StepLength();
      Move(distance, false, false);
    }
    co_await engine::WaitFixedStep();
  }
  // Cleared so that the factor of this hit does not scale a later one.
  m_fDamageDistanceFactor = 0.0f;
}

void CPassiveMeleeHeroScript::SkillShot() { StartRoutine(StartSkillShot()); }

engine::Routine CPassiveMeleeHeroScript::StartSkillShot() {
  const int skillId = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  const float speed = skillId == 141 ? 5.0f : skillId == 166 ? 10.0f : skillId == 224 ? 4.0f : 3.0f;
  unit_kind::FireSkillArrow(*this, speed, 0);
  co_await engine::WaitSeconds(0.1f);
}
