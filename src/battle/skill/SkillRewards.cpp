// What a skill pays back to its caster: the reward of each skill hit (life stolen, a shield,
// a shorter cool-down, a store of damage), the follow-up that spends the store on allies, and
// the caster's own options at the start of its skill (potions, self heal, invincibility).
#include <algorithm>

#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace {

int SubPercent(const ActiveSkillInfo& s, int k, int nPower) {
  return static_cast<int>(s.fSkillSubValues[static_cast<std::size_t>(k)] * static_cast<float>(nPower) * -0.01f);
}

// The skill's third effect on an ally, as a child in front of it; on its effect list when
// listed. An unlisted one belongs to no hit and no list: only the pool takes it back.
void ShowOn(CAIBaseScript& caster, CAIBaseScript& u, const std::string& key, bool listed = true) {
  if (key.empty() || !caster.m_gamePool) return;
  engine::GameObject* o = caster.m_gamePool->GetObject(key);
  if (!o) return;
  o->transform().SetParent(&u.transform(), false);
  o->transform().SetLocalPosition(engine::Vec3(0.0f, 0.0f, -0.6f));
  o->SetActive(true);
  if (listed) u.m_listAttackEffects.emplace_back(o);
}

// The active, living allies of the caster's side other than towers and dragons, in list order.
std::vector<CAIBaseScript*> Allies(CAIBaseScript& caster) {
  std::vector<CAIBaseScript*> out;
  if (!caster.m_gameController) return out;
  UnitList& side = caster.m_isTeam ? caster.m_gameController->m_objListTeam()
                                   : caster.m_gameController->m_objListEnemy();
  for (const auto& ref : skill::Snapshot(side))
    if (CAIBaseScript* u = ref.Get(); skill::IsAllyEligible(u)) out.push_back(u);
  return out;
}

}  // namespace

void CAIBaseScript::AttackerSkillFeedback(CAIBaseScript* attacker, int nPower) {
  if (!attacker || !attacker->m_currentSkillInfo) return;
  const ActiveSkillInfo& s = *attacker->m_currentSkillInfo;
  const int element = static_cast<int>(m_heroStat.nProperty);
  switch (s.nSkillId) {
    case 150:
    case 216:
    case 224:
    case 245:
    case 249:
    case 293:
    case 300:
    case 303:
    case 308: attacker->SkillFeedBack(-nPower); break;
    case 151:
    case 287:
    case 288:
    case 289: attacker->SetHeal(SubPercent(s, 1, nPower), element, this); break;
    case 258:
    case 284: attacker->SetHeal(SubPercent(s, 0, nPower), element, this); break;
    case 278: attacker->SetHealDelay(SubPercent(s, 0, nPower), element, this, 0.1f); break;
    case 195:
    case 217:
    case 319: attacker->DoShield(-nPower); break;
    default: break;
  }
}

void CAIBaseScript::SkillFeedBack(int nDamage) {
  if (!m_currentSkillInfo) return;
  const ActiveSkillInfo& s = *m_currentSkillInfo;
  const float sub0 = s.fSkillSubValues[0], sub1 = s.fSkillSubValues[1];
  const int element = static_cast<int>(m_heroStat.nProperty);
  switch (s.nSkillId) {
    case 216:
    case 293: m_fSkillCoolTime = std::clamp(m_fSkillCoolTime - sub0, 0.0f, 9999.0f); break;
    case 224: m_fSkillCoolTime = std::clamp(m_fSkillCoolTime - sub1, 0.0f, 9999.0f); break;
    case 245:
      for (CAIBaseScript* u : Allies(*this)) u->SetHeal(static_cast<int>(sub1), element, this);
      break;
    case 308:
      for (CAIBaseScript* u : Allies(*this))
        u->SetHeal(static_cast<int>(sub1 * static_cast<float>(nDamage) * 0.01f), element, this);
      break;
    case 303:
      // Shown on the caster only: no hit of it ends to take it off a list again.
      ShowOn(*this, *this, s.strSkillEffect3, false);
      SetHeal(static_cast<int>(sub1 * static_cast<float>(nDamage) * 0.01f), element, this);
      break;
    case 300:
      if (m_fSuperManTime > 0.0f) m_fSuperManTime += sub1;
      else DoSuperMan(sub1, true);
      break;
    default:
      // The collecting skills (150, 249, ...) store the damage for their follow-up.
      m_nSkillRewards += nDamage;
      m_nSkillRewardCount += 1;
      break;
  }
}

void CAIBaseScript::DoSubSkillAttack() {
  if (!m_currentSkillInfo) return;
  const ActiveSkillInfo& s = *m_currentSkillInfo;
  // The store is not cleared: it grows for the rest of the battle, as the game has it.
  if (s.nSkillId == 150 && m_nSkillRewards > 0) {
    PlaySkillSFX(s.strSoundSub);
    for (CAIBaseScript* u : Allies(*this)) {
      ShowOn(*this, *u, s.strSkillEffect3);
      u->DoShield(m_nSkillRewards);
    }
  } else if (s.nSkillId == 249 && m_nSkillRewardCount >= 1) {
    CAIBaseScript* weakest = nullptr;
    float lowest = 1.1f;
    for (CAIBaseScript* u : Allies(*this)) {
      const float ratio = skill::HPRatio(*u);
      if (ratio < lowest) {
        lowest = ratio;
        weakest = u;
      }
    }
    if (!weakest) return;
    ShowOn(*this, *weakest, s.strSkillEffect3);
    weakest->SetHeal(m_nSkillRewards, static_cast<int>(m_heroStat.nProperty), this);
    weakest->DoSuperMan(s.fSkillSubValues[0] * static_cast<float>(m_nSkillRewardCount), true);
  }
}

void CAIBaseScript::SkillOption() {
  // DropHPItem itself gives nothing in the stage types without potions.
  if (m_isTeam && m_nSkillHPDrop > 0) DropHPItem(m_nSkillHPDrop);
  if (m_fSkillSelfHeal > 0.0f)
    SetHeal(static_cast<int>(m_fSkillSelfHeal * static_cast<float>(m_heroStat.nHP)),
            static_cast<int>(m_heroStat.nProperty), this);
  if (m_fSkillSelfSuper > 0.0f) DoSuperMan(m_fSkillSelfSuper, true);
}
