/*
 * Answers the small questions that skill code asks: whether a unit may be hit or helped, how a
 * target list is ordered, and what the caster's current skill says. The state tests build on one
 * another, from standing to hittable to free, so a change to the first reaches the rest. Lookups
 * on a caster without a skill give 0, NONE or an empty string instead of failing. Only the sorts,
 * the shuffle and the effect placer change what they are given.
 */
#include "battle/skill/SkillTerms.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"

namespace skill {

bool IsStanding(const CAIBaseScript* u) {
  return u && u->gameObject().activeInHierarchy() && u->State() != AIState::Die;
}

bool IsHittable(const CAIBaseScript* u) { return IsStanding(u) && u->State() != AIState::Cyclone; }

bool IsFree(const CAIBaseScript* u) { return IsHittable(u) && u->State() != AIState::SkillAttack; }

bool IsKind(const CAIBaseScript* u, UnitType kind) {
  if (!u) return false;
  // The hero data wins when present; the value in the stat is used only without it.
  return (u->m_heroData ? u->m_heroData->nUnitType : u->m_heroStat.nUnitType) == kind;
}

bool IsAllyEligible(const CAIBaseScript* u) {
  return IsStanding(u) && !IsKind(u, UnitType::BT) && !IsKind(u, UnitType::G);
}

engine::Vec3 SideFacing(const CAIBaseScript& caster) {
  return caster.m_isTeam ? caster.m_vOriginal : caster.m_vReverse;
}

float PerLevel(const std::array<float, 32>& values, int level) {
  const int n = static_cast<int>(values.size());
  // Level 1 reads index 0, as does level 0 or below; level 40 reads the last entry, 31.
  return values[static_cast<std::size_t>(std::clamp(level - 1, 0, n - 1))];
}

float HPRatio(const CAIBaseScript& u) {
  if (u.m_heroStat.nHP == 0) return 0.0f;
  return static_cast<float>(u.m_nLife) / static_cast<float>(u.m_heroStat.nHP);
}

void SortX(UnitList& list, bool ascending) {
  auto x = [](const UnitList::value_type& r) {
    const CAIBaseScript* u = r.Get();
    // A unit that is gone sorts as if it stood at x 0.
    return u ? u->PositionX() : 0.0f;
  };
  if (ascending) {
    list.StableSort([&](const auto& a, const auto& b) { return x(a) < x(b); });
  } else {
    list.StableSort([&](const auto& a, const auto& b) { return x(a) > x(b); });
  }
}

// For a team caster the lowest x counts as nearest, for the other side the highest.
void NearestFirst(UnitList& list, const CAIBaseScript& caster) { SortX(list, caster.m_isTeam); }

void FarthestFirst(UnitList& list, const CAIBaseScript& caster) { SortX(list, !caster.m_isTeam); }

void Shuffle(UnitList& list) {
  std::vector<engine::Ref<CAIBaseScript>> entries(list.begin(), list.end());
  engine::Random::Shuffle(entries);
  // Shuffled in a copy and written back slot by slot, so the list keeps its length and its
  // entries.
  for (std::size_t i = 0; i < entries.size(); ++i) list.Set(i, entries[i]);
}

std::vector<engine::Ref<CAIBaseScript>> Snapshot(const UnitList& list) { return {list.begin(), list.end()}; }

const std::string& EffectKey(const CAIBaseScript& caster, int k) {
  static const std::string kNone;
  const ActiveSkillInfo* s = caster.m_currentSkillInfo.get();
  if (!s) return kNone;
  switch (k) {
    case 1: return s->strSkillEffect1;
    case 2: return s->strSkillEffect2;
    case 3: return s->strSkillEffect3;
    case 4: return s->strSkillEffect4;
    default: return kNone;
  }
}

int SkillId(const CAIBaseScript& caster) { return caster.m_currentSkillInfo ? caster.m_currentSkillInfo->nSkillId : 0; }

SkillType Type(const CAIBaseScript& caster) {
  return caster.m_currentSkillInfo ? caster.m_currentSkillInfo->nSkillType : SkillType::NONE;
}

bool IsPassiveType(SkillType type) {
  const int v = static_cast<int>(type);
  // Goes by enum order: a type declared between these two counts as passive.
  return v >= static_cast<int>(SkillType::PA_TEAM_ALL) && v <= static_cast<int>(SkillType::PD_DASH_H);
}

engine::GameObject* PlaceEffect(CAIBaseScript& caster, const std::string& key, engine::Vec3 p,
                                const engine::Vec3* rotation, bool force) {
  if ((key.empty() && !force) || !caster.m_gamePool) return nullptr;
  engine::GameObject* o = caster.m_gamePool->GetObject(key);
  if (!o) return nullptr;
  // Placed and turned before it is switched on, so that it does not show at its old spot.
  o->transform().SetPosition(p);
  if (rotation) o->transform().SetEulerAngles(*rotation);
  o->SetActive(true);
  return o;
}

engine::Routine WaitTime(CAIBaseScript& unit, float t, bool paced) {
  float fTime = t;
  while (fTime > 0.0f) {
    // While a paced wait is paused the remaining time stands still. A t of 0 or less returns
    // without waiting a step.
    if (!(paced && unit.m_isPause)) fTime -= engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
}

// Reads the actual rotation, unlike SideFacing, which goes by team: a y of 0 gives true, 180 gives
// false.
bool FacesOriginal(const CAIBaseScript& u) { return std::fabs(u.transform().eulerAngles().y) < 90.0f; }

}  // namespace skill
