/*
 * Turns a melee unit's animation events into blows and sends out its skill projectile. UserTrigger
 * hands the event to the shared AnswerFigureEvent; Attack walks the sorted opponents, strikes them
 * or delivers the skill, applies the skill's effect on the unit itself and closes with
 * EndMeleeBlow. SkillShot starts a routine that picks a speed by skill id and calls
 * FireSkillArrow, which the passive melee kind uses too.
 */
#include "battle/kinds/CMeleeHeroScript.h"

#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace unit_kind {

void FireSkillArrow(CAIBaseScript& u, float speed, int index) {
  const ActiveSkillInfo* skill = u.m_heroStat.activeSkillInfo.get();
  std::string key = skill ? skill->strSkillEffect1 : std::string();
  if (key.empty()) {
    const Properties p = u.m_heroStat.nProperty;
    key = p == Properties::F   ? "arrow_f"
          : p == Properties::W ? "arrow_i"
          : p == Properties::T ? "arrow_w"
          : p == Properties::K ? "arrow_d"
          : p == Properties::L ? "arrow_l"
                               : "arrow";
  }
  engine::GameObject* o = TakeObject(u, key, u.transform().position());
  const int power = static_cast<int>(u.FBonusAttackFactor() * static_cast<float>(u.m_heroStat.nAttack));
  // With no object, or one that carries neither shot component, nothing flies, yet the clip below
  // still plays.
  if (o) {
    if (auto* shot = o->GetComponent<CShotObjScript>()) {
      shot->SetShotData(speed, power, u.m_heroStat.fAttackRange, u.m_heroStat.nProperty, u.m_isTeam, &u, true,
                        u.m_nBlitzSkill, index);
      shot->Shot();
    } else if (auto* magic = o->GetComponent<CMagicShotObjScript>()) {
      magic->SetShotData(speed, power, u.m_heroStat.fAttackRange, u.m_heroStat.nProperty, u.m_isTeam, &u, true,
                         u.m_nBlitzSkill, index);
      magic->Shot();
    }
  }
  if (skill) u.PlaySkillSFX(skill->strSound);
}

}  // namespace unit_kind

void CMeleeHeroScript::UserTrigger(const std::string&, int, const std::string& eventName) {
  unit_kind::AnswerFigureEvent(*this, eventName, true);
}

void CMeleeHeroScript::Attack() {
  using namespace unit_kind;
  AttackVoice(*this);
  UnitList* list = SortedOpponents(*this);
  const int skillId = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  const int most = skillId == 95 ? 1 : 10;
  int hits = 0, strikes = 0;
  float f = 1.0f;
  bool first = true;
  if (list) {
    const float reach = MeleeReach(*this);
    const UnitList copy = *list;  // a hit can change the list
    for (const auto& r : copy) {
      CAIBaseScript* t = r.Get();
      // References are resolved one by one because an earlier hit in this same blow may have
      // removed a later opponent. Skipped ones use up neither the skill's limit nor a step of the
      // falling factor.
      if (!t || !IsUsable(*t) || t->m_isHideTarget || !InReach(*this, *t, reach)) continue;
      if (m_isSkillMode) {
        t->SkillAttacked(this, m_nBlitzSkill, first, 1);
        first = false;
        if (++hits == most) break;
      } else {
        if (strikes >= kMaxCleave) break;
        StrikeTarget(*t, f);
        // The five strikes land at 1.0, 0.8, 0.6, 0.4 and 0.2.
        f -= 0.2f;
        ++strikes;
      }
    }
  }
  // Only skill deliveries raise hits, so a normal blow, or a skill that reached nobody, gives no
  // self-effect.
  if (hits > 0 && m_currentSkillInfo) {
    const auto& sub = m_currentSkillInfo->fSkillSubValues;
    const float hp = static_cast<float>(m_heroStat.nHP);
    switch (skillId) {
      // The sub value is a percentage of nHP: 20 with 5000 HP gives a shield of 1000.
      case 97: DoShield(static_cast<int>(sub[0] * hp * 0.01f)); break;
      case 147:
      case 148:
      case 149: DoShield(static_cast<int>(sub[2] * hp * 0.01f)); break;
      case 134:
      case 239: DoSuperMan(sub[1], true); break;
      case 186:
      case 195:
      case 281: DoSuperMan(sub[0], true); break;
      case 250: SetLifeMode(0.0f, this, false, true); break;
      case 301: SkillAttacked(this, m_nBlitzSkill, false, 1); break;
      default: break;
    }
  }
  // This covers each normal blow as well as a skill that reached nobody; the target is tested
  // after the strikes, which may have cleared it.
  if (hits == 0 && m_objTarget) {
    ShowHitEffect(*this, "attack_");
    if (CAIBaseScript* target = m_objTarget.Get()) target->PlaySFX(SFXSound::SWORD_ATTACK);
  }
  unit_kind::EndMeleeBlow(*this, skillId, hits);
}

void CMeleeHeroScript::SkillShot() { StartRoutine(StartSkillShot()); }

engine::Routine CMeleeHeroScript::StartSkillShot() {
  const int skillId = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  const float speed = skillId == 141 ? 5.0f : skillId == 166 ? 10.0f : 3.0f;
  unit_kind::FireSkillArrow(*this, speed, 0);
  co_await engine::WaitSeconds(0.1f);
}
