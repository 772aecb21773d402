#include "battle/kinds/CUnitKindSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace unit_kind {

const char* ElementName(Properties p) {
  switch (p) {
    case Properties::W: return "ice";
    case Properties::T: return "wood";
    case Properties::K: return "dark";
    case Properties::L: return "light";
    default: return "fire";
  }
}

const char* ElementLetter(Properties p) {
  switch (p) {
    case Properties::W: return "i";
    case Properties::T: return "w";
    case Properties::K: return "d";
    case Properties::L: return "l";
    default: return "f";
  }
}

void AttackVoice(CAIBaseScript& u) {
  if (!u.m_isTeam) return;
  const float v = engine::Random::value();
  const GENDER gender = u.m_heroData ? u.m_heroData->nGender : GENDER::NONE;
  if (gender == GENDER::MALE) u.PlaySFX(v < 0.5f ? SFXSound::HERO_ATTACK_1 : SFXSound::HERO_ATTACK_2);
  else if (gender == GENDER::FEMALE) u.PlaySFX(v < 0.5f ? SFXSound::F_HERO_ATTACK_1 : SFXSound::F_HERO_ATTACK_2);
}

void EndMeleeBlow(CAIBaseScript& u, int skillId, int hits) {
  if (!u.m_isSkillMode) {
    u.CheckCounterAttack();
  } else if (skillId == 198 || skillId == 199 || skillId == 200) {
    if (UnitList* own = u.OwnSide()) {
      const UnitList copy = *own;
      for (const auto& r : copy) {
        CAIBaseScript* a = r.Get();
        if (a && a->gameObject().activeInHierarchy() && a->State() != AIState::Die)
          a->SkillAttacked(&u, u.m_nBlitzSkill, false, hits);
      }
    }
  }
  u.m_nAttackCount += 1;
}

void AnswerFigureEvent(CAIBaseScript& u, const std::string& eventName, bool marksSuccess) {
  if (eventName == "attack") {
    u.Attack();
    if (marksSuccess) u.m_isAttackSuccess = true;
  } else if (eventName == "skill") {
    u.SkillAttack();
  }
}

UnitList* SortedOpponents(CAIBaseScript& u) {
  UnitList* list = u.Opponents();
  if (!list) return nullptr;
  const bool ascending = u.m_isTeam;
  // Units gone from the scene sort last; the rest by x along the walking direction. A list in
  // order already is left as it is.
  auto before = [ascending](const auto& a, const auto& b) {
    const CAIBaseScript* ua = a.Get();
    const CAIBaseScript* ub = b.Get();
    if (!ua || !ub) return ua && !ub;
    const float xa = WorldX(*ua), xb = WorldX(*ub);
    return ascending ? xa < xb : xa > xb;
  };
  list->StableSort(before);
  return list;
}

bool IsUsable(const CAIBaseScript& t) {
  const AIState s = t.State();
  return t.gameObject().activeInHierarchy() && s != AIState::Die && s != AIState::Cyclone;
}

bool InReach(const CAIBaseScript& u, const CAIBaseScript& t, float reach) {
  return std::fabs(t.PositionX() - u.PositionX()) <= reach;
}

float MeleeReach(const CAIBaseScript& u) {
  return u.m_heroStat.fAttackDistance + u.m_heroStat.fAttackRange + u.m_fDistanceFactor;
}

bool DirectStrike(CAIBaseScript& u, float reach) {
  AttackVoice(u);
  UnitList* list = SortedOpponents(u);
  if (!list) return false;
  bool skillHit = false;
  float f = 1.0f;
  int strikes = 0;
  // A copy: a hit can change the list (a death, a revival).
  const UnitList copy = *list;
  for (const auto& r : copy) {
    CAIBaseScript* t = r.Get();
    if (!t || !IsUsable(*t) || !InReach(u, *t, reach)) continue;
    if (u.m_isSkillMode) {
      t->SkillAttacked(&u, u.m_nBlitzSkill, false, 1);
      skillHit = true;
    } else {
      if (strikes >= kMaxCleave) break;
      u.StrikeTarget(*t, f);
      f -= 0.2f;
      ++strikes;
      u.CheckCounterAttack();
    }
  }
  return skillHit;
}

engine::GameObject* TakeObject(CAIBaseScript& u, const std::string& key, engine::Vec3 position) {
  if (!u.m_gamePool) return nullptr;
  engine::GameObject* o = u.m_gamePool->GetObject(key);
  if (!o) return nullptr;
  o->SetActive(true);
  o->transform().SetPosition(position);
  return o;
}

void ShowHitEffect(CAIBaseScript& u, const std::string& prefix) {
  CAIBaseScript* target = u.m_objTarget.Get();
  if (!target) return;
  engine::Vec3 p = target->transform().position();
  p.y += engine::Random::Range(-0.2f, 0.2f);
  p.z -= 0.3f;
  TakeObject(u, prefix + ElementName(u.m_heroStat.nProperty), p);
}

void StandingPhysicsStep(CAIBaseScript& u) {
  if (u.m_isPause || u.State() == AIState::Die) return;
  const float step = engine::Time::fixedDeltaTime();
  if (u.m_fSkillCoolTime > 0.0f && u.m_isSkillCoolTimer && !u.m_isProtectedSkill && !u.m_isSkillLock) {
    const int heroId = u.m_heroData ? u.m_heroData->nHeroId : 0;
    if (heroId < 9001 || (!u.m_isCharging && !u.m_isDashMode && !u.m_isSkillMode))
      u.m_fSkillCoolTime = std::clamp(u.m_fSkillCoolTime - step, 0.0f, std::max(0.0f, u.m_fSkillMaxCoolTime));
  }
  if (u.State() != AIState::Ready && u.State() != AIState::Victory) {
    u.CheckSkillEnable();
    u.SetClosestTarget(false);
    u.SetDistance();
  }
  if (u.m_fShowTime > 0.0f) u.m_fShowTime -= step;
}

engine::Routine CountDown(float t) {
  while (t > 0.0f) {
    co_await engine::WaitFixedStep();
    t -= engine::Time::fixedDeltaTime();
  }
}

const char* ElementArrow(Properties p) {
  switch (p) {
    case Properties::F: return "arrow_f";
    case Properties::W: return "arrow_i";
    case Properties::T: return "arrow_w";
    case Properties::K: return "arrow_d";
    case Properties::L: return "arrow_l";
    default: return "arrow";
  }
}

}  // namespace unit_kind
