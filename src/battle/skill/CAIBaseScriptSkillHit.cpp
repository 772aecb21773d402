// One skill hit on a target (the unit this runs on; `attacker` is the caster): what happens
// before the hit (avoidance, defence charges, the casting guard, the stun counter), the hit
// routine's prologue and the shared endings and waits of the skill effects, the damage
// operations and the attack-buff cap.
#include <algorithm>
#include <initializer_list>

#include "battle/skill/SkillEffects.h"
#include "battle/skill/SkillHit.h"
#include "battle/unit/CAIBaseScript.h"
#include "data/game/CGameManager.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"

using engine::Routine;
using engine::WaitFixedStep;

namespace {

const engine::Color kYellow(1.0f, 0.92f, 0.016f, 1.0f);
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

bool CAIBaseScriptSkillHitAnyOf(int v, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

bool IsDashHitType(SkillType t) {
  using S = SkillType;
  // The same set as CAIBaseScript::IsMotionEndedType, less ENEMY_ALL_SHUFFLE. A new dash type has
  // to be entered in both, or its targets stay frozen by the battle pause when it strikes.
  return (t >= S::DASH_A && t <= S::DASH_K) || t == S::PA_DASH_B || t == S::PA_DASH_H || t == S::PD_DASH_B ||
         t == S::PD_DASH_H || t == S::DASH_L || t == S::DASH_M || t == S::DASH_N;
}

// The team and self types reach a casting ally; every other type is held off by the guard.
bool SkipsCastingGuard(SkillType t) {
  using S = SkillType;
  // The answer matters only for hits from the opposite side, as SkillAttacked tests both together.
  // For mixed types such as HEAL_N_ATTACK it lets the hit through to an enemy in the middle of its
  // own cast.
  switch (t) {
    case S::SELF_BUFF:
    case S::TEAM_1:
    case S::TEAM_ALL:
    case S::TEAM_ALL_PLUS_1:
    case S::TEAM_F:
    case S::TEAM_W:
    case S::TEAM_T:
    case S::ENEMY_ALL_HALF:
    case S::HEAL_N_ATTACK:
    case S::BUFF_N_ATTACK:
    case S::PA_TEAM_ALL:
    case S::PD_TEAM_ALL:
    case S::TEAM_1D:
    case S::TEAM_1C: return true;
    default: return false;
  }
}

// Ids whose second effect their own script places.
bool KeepsSecondEffect(int id) {
  // For these ids PlaceEffects leaves objEffect empty, so a script that wants the effect has to
  // fetch it.
  return CAIBaseScriptSkillHitAnyOf(id, {55,  78,  117, 140, 147, 148, 149, 158, 159, 160, 161, 162, 163,
                                         164, 173, 174, 175, 183, 184, 193, 194, 198, 199, 200, 221, 225,
                                         234, 245, 259, 270, 275, 281, 284, 305, 307, 312, 315});
}

bool KeepsThirdEffect(int id) { return CAIBaseScriptSkillHitAnyOf(id, {147, 148, 149, 164, 197, 236}); }

float BlitzMultiplier(int nBlitzSkill, float fBlitzPowerFactor) {
  switch (nBlitzSkill) {
    // 0 is the gauge's middle grade and 1 to 5 the combo count. With a power factor of 0.1, a
    // combo of 3 gives 1.5. The factor adds nothing to the middle grade, and -1 or any number
    // outside the table leaves the power as it is.
    case 0: return 1.1f;
    case 1: return fBlitzPowerFactor + 1.2f;
    case 2: return fBlitzPowerFactor + 1.3f;
    case 3: return fBlitzPowerFactor + 1.4f;
    case 4: return fBlitzPowerFactor + 1.5f;
    case 5: return fBlitzPowerFactor + 2.0f;
    default: return 1.0f;
  }
}

engine::GameObject* TakeEffect(CAIBaseScript& owner, const std::string& key) {
  // Null stands for an empty key, no pool, or a pool with nothing to give, so callers test the
  // result. Placing and activating the object is also theirs to do.
  if (key.empty() || !owner.m_gamePool) return nullptr;
  return owner.m_gamePool->GetObject(key);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Before the hit

void CAIBaseScript::SkillAttacked(CAIBaseScript* attacker, int nBlitzSkill, bool isMainTarget, int nSkillCount) {
  if (!attacker || !attacker->m_currentSkillInfo || m_state == AIState::Die) return;
  const ActiveSkillInfo& skill = *attacker->m_currentSkillInfo;
  const int id = skill.nSkillId;
  // A unit whose own current skill is 60 is not touched by another's 60, on either side.
  if (id == 60 && m_currentSkillInfo && m_currentSkillInfo->nSkillId == 60) return;
  const bool opposite = attacker->m_isTeam != m_isTeam;

  // Hits from the unit's own side, ids 201 to 210 and perfect skills cannot be avoided, and they
  // use up no defence charge.
  if (opposite && !(id >= 201 && id <= 210) && !skill.isPerfectSkill) {
    bool avoided = false;
    // Charges go first and the chance is rolled only when none are left: with two charges, two
    // hits are avoided for certain and the third depends on the roll.
    if (m_nSkillDefenseCount > 0) {
      m_nSkillDefenseCount -= 1;
      avoided = true;
    } else if (m_gameController && m_gameController->GetRandomValue(m_nHeroIndex, m_isTeam) < FSkillAvoidFactor()) {
      avoided = true;
    }
    if (avoided) {
      ShowHUDText(engine::ui::Localization::Get("INGAME_SKILL_AVOID_TEXT"), kYellow, 1.0f, 40, false);
      // Leaves before the steps below, so an avoided dash does not lift this unit's pause and an
      // avoided hit costs no stun counter.
      return;
    }
  }
  // A dash reaches its targets during the battle pause: they react at once.
  if (IsDashHitType(skill.nSkillType)) PauseAll(false);
  if (!SkipsCastingGuard(skill.nSkillType) && opposite) {
    // A unit that is casting or caught in a cyclone drops the hit without any text. This comes
    // after the avoidance step, so the hit may already have been met by a charge; the stun counter
    // below is not spent.
    if (m_state == AIState::SkillAttack || m_state == AIState::Cyclone) return;
    // A hit that gets past the guard breaks off the target's own dash.
    m_isDashMode = false;
  }
  // Each counter swaps one hostile hit for a three-second stun on the caster; the hit itself never
  // lands.
  if (opposite && m_nStunCounterAttack > 0) {
    m_nStunCounterAttack -= 1;
    // Sound and effect come from this unit's own skill, not the attacker's. If it has none, the
    // stun still happens, only without them.
    if (m_currentSkillInfo) {
      PlaySkillSFX(m_currentSkillInfo->strSoundSub);
      if (engine::GameObject* o = TakeEffect(*this, m_currentSkillInfo->strSkillEffect1)) {
        o->transform().SetPosition(attacker->transform().position() + engine::Vec3(0.0f, 0.0f, -0.6f));
        o->transform().SetEulerAngles(m_vOriginal);
        o->SetActive(true);
      }
    }
    attacker->DoStun(3.0f);
    return;
  }
  // The routine gets a Ref, not the raw pointer, so that it can notice a caster that is gone by
  // the time it looks.
  StartRoutine(SkillAttackedRoutine(engine::Ref<CAIBaseScript>(attacker), nBlitzSkill, isMainTarget, nSkillCount));
}

// ---------------------------------------------------------------------------------------------
// The hit routine

int CAIBaseScript::SkillAttackValue() const {
  // The cast cuts the fraction: a factor of 1.25 on an attack of 101 is 126.25 and gives 126. For
  // type G the setting multiplies this already cut number.
  int attack = static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack));
  if (m_heroStat.nUnitType == UnitType::G)
    if (const std::int32_t* f = CGameManager::Instance().GameData().dicZLSetting.Find("DRAGON_SKILL_ATTACK_FACTOR"))
      attack *= *f;
  return attack;
}

void CAIBaseScript::SkillPowers(const ActiveSkillInfo& skill, int nSkillLevel, int nBlitzSkill, float fBlitzPowerFactor,
                                float* fSkillPower, float* fSkillSubPower) {
  // Levels count from 1: level 1 reads index 0, and a level beyond the table uses its last entry.
  // The table must hold at least one entry, and fSkillSubPowers must be as long as fSkillPowers,
  // since one index serves both.
  const int last = static_cast<int>(skill.fSkillPowers.size()) - 1;
  const auto level = static_cast<std::size_t>(std::clamp(nSkillLevel - 1, 0, last));
  float power = skill.fSkillPowers[level];
  float sub = skill.fSkillSubPowers[level];
  const float multiplier = BlitzMultiplier(nBlitzSkill, fBlitzPowerFactor);
  // A maximum of exactly -1 marks a power that a blitz does not raise. Any other value lets the
  // multiplier apply.
  if (skill.fMaxPower != -1.0f) power *= multiplier;
  if (skill.fMaxSubPower != -1.0f) sub *= multiplier;
  // Only a positive maximum caps. A power of 100 at a combo of 5 with no extra factor becomes 200,
  // and a maximum of 150 brings it to 150; a maximum of 0 would leave 200. The cap also holds for
  // casts without a blitz, and lifts a negative power to 0.
  if (skill.fMaxPower > 0.0f) power = std::clamp(power, 0.0f, skill.fMaxPower);
  if (skill.fMaxSubPower > 0.0f) sub = std::clamp(sub, 0.0f, skill.fMaxSubPower);
  *fSkillPower = power;
  *fSkillSubPower = sub;
}

Routine CAIBaseScript::SkillAttackedRoutine(engine::Ref<CAIBaseScript> attacker, int nBlitzSkill, bool isMainTarget,
                                            int nSkillCount) {
  CAIBaseScript* a = attacker.Get();
  if (!a || !a->m_currentSkillInfo) co_return;
  // The caster's numbers are worked out once, here, so an effect script that waits for seconds
  // does not see later changes of its attack or level in the hit's values.
  SkillHit hit = skill_hit::Prologue(*a, nBlitzSkill, isMainTarget, nSkillCount);
  skill_hit::PlaceEffects(*this, hit);
  // The skill id's effect script ends with its own ending; an id without one takes the end
  // step alone.
  if (skill_fx::Script script = skill_fx::ScriptFor(hit.skillInfo ? hit.skillInfo->nSkillId : 0))
    co_await script(*this, hit);
  else skill_hit::EndStep(*this, hit);
}

SkillHit skill_hit::Prologue(CAIBaseScript& a, int nBlitzSkill, bool isMainTarget, int nSkillCount) {
  SkillHit h;
  h.attacker = engine::Ref<CAIBaseScript>(&a);
  h.nBlitzSkill = nBlitzSkill;
  h.isMainTarget = isMainTarget;
  h.nSkillCount = nSkillCount;
  h.skillInfo = a.m_currentSkillInfo;
  h.nSkillLevel = a.m_heroStat.nActiveSkillLevel;
  h.nHP = a.m_heroStat.nHP;
  h.nProperty = static_cast<int>(a.m_heroStat.nProperty);
  h.nAttack = a.SkillAttackValue();
  if (h.skillInfo)
    CAIBaseScript::SkillPowers(*h.skillInfo, h.nSkillLevel, nBlitzSkill, a.m_fBlitzPowerFactor, &h.fSkillPower,
                               &h.fSkillSubPower);
  // Single precision, in this order: the power's share of the caster's skill attack.
  h.nAttackPower = static_cast<int>(h.fSkillPower * static_cast<float>(h.nAttack) * -0.01f);
  // Damage is kept as a negative amount and healing as a positive one, which SkillSetLife relies
  // on to tell them apart. A skill power of 150 with an attack of 200 gives -300 and 300.
  // Fractions are cut toward zero.
  h.nHealPower = static_cast<int>(h.fSkillPower * static_cast<float>(h.nAttack) * 0.01f);
  // The same share taken from the caster's defence, negative like damage.
  h.nDefensePower = static_cast<int>(h.fSkillPower * static_cast<float>(a.m_heroStat.nDefense) * -0.01f);
  return h;
}

void skill_hit::PlaceEffects(CAIBaseScript& t, SkillHit& h) {
  CAIBaseScript* a = h.attacker.Get();
  if (!h.skillInfo || !a) return;
  const ActiveSkillInfo& s = *h.skillInfo;
  // Unlike the third effect, this one stands free at the place of the hit. It is not put in the
  // target's effect list, and EndStep does not collect it.
  if (!s.strSkillEffect2.empty() && !KeepsSecondEffect(s.nSkillId))
    if (engine::GameObject* o = TakeEffect(t, s.strSkillEffect2)) {
      o->transform().SetPosition(t.transform().position() + engine::Vec3(0.0f, 0.0f, -0.6f));
      o->transform().SetEulerAngles(t.m_isTeam ? t.m_vReverse : t.m_vOriginal);
      o->SetActive(true);
      h.objEffect = engine::Ref<engine::GameObject>(o);
    }
  // Shown only when caster and target are on the same side.
  if (!s.strSkillEffect3.empty() && a->m_isTeam == t.m_isTeam && !KeepsThirdEffect(s.nSkillId))
    if (engine::GameObject* o = TakeEffect(t, s.strSkillEffect3)) {
      // As a child of the target it follows the unit, so its offset is set in local coordinates
      // after the parent is.
      o->transform().SetParent(&t.transform(), false);
      o->transform().SetLocalPosition(engine::Vec3(0.0f, 0.0f, -0.6f));
      o->transform().SetEulerAngles(t.m_isTeam ? t.m_vOriginal : t.m_vReverse);
      o->SetActive(true);
      // Listing it with the target is what allows EndStep to give it back, and to notice if the
      // target has cleared its effects before that.
      t.HoldEffect(o);
      h.obj = engine::Ref<engine::GameObject>(o);
    }
}

// ---------------------------------------------------------------------------------------------
// Endings and waits

Routine skill_hit::DamageTail(CAIBaseScript& t, SkillHit& h, bool isIgnoreDefense, bool isForceStateChange,
                              bool isDieFeedback, bool isSkillFeedback) {
  // Mana feedback is fixed to true for this ending; the other flags are the caller's choice.
  t.SkillSetLife(h.attacker.Get(), h.nAttackPower, h.nProperty, isIgnoreDefense, isForceStateChange, isDieFeedback,
                 true, isSkillFeedback);
  ShakeTail(t, h);
  // Nothing is awaited, but the co_return makes this a coroutine, so the endings below can
  // co_await it like any other.
  co_return;
}

Routine skill_hit::KnockbackDamageTail(CAIBaseScript& t, SkillHit& h) {
  t.StartRoutine("SlowMotion");
  // Must be set before the damage is dealt: CriticalSkill looks at it and will not turn a
  // knockback into a cyclone.
  t.m_nextDamageState = AIState::Knockback;
  co_await DamageTail(t, h);
}

Routine skill_hit::SlowMotionDamageTail(CAIBaseScript& t, SkillHit& h) {
  t.StartRoutine("SlowMotion");
  co_await DamageTail(t, h);
}

Routine skill_hit::CycloneDamageTail(CAIBaseScript& t, SkillHit& h) {
  t.StartRoutine("SlowMotion");
  t.m_nextDamageState = AIState::Cyclone;
  // A critical hit from a caster with the CYCLONE critical type later overwrites this time with
  // 3.0, since CriticalSkill runs inside the damage step.
  if (h.skillInfo) t.m_fCycloneStateTime = h.skillInfo->fSkillSubValues[0];
  co_await DamageTail(t, h);
}

void skill_hit::ShakeTail(CAIBaseScript& t, SkillHit& h) {
  if (t.m_gameController && h.skillInfo)
    t.m_gameController->ShakeCamera(h.skillInfo->fShakePowers[0], h.skillInfo->fShakePowers[1]);
  EndStep(t, h);
}

void skill_hit::EndStep(CAIBaseScript& t, SkillHit& h) {
  // Only the reference is dropped; the object given back below is the one in h.obj.
  h.objSkillEffect = engine::Ref<engine::GameObject>();
  engine::GameObject* o = h.obj.Get();
  if (!o) return;
  auto it = std::find_if(t.m_listAttackEffects.begin(), t.m_listAttackEffects.end(),
                         [o](const auto& r) { return r.Get() == o; });
  // Already taken off (the target cleared its effects): not returned twice.
  if (it == t.m_listAttackEffects.end()) return;
  t.m_listAttackEffects.erase(it);
  o->SetActive(false);
  if (t.m_gamePool) t.m_gamePool->ReturnObject(o);
  // Emptied so that running the end step again on this hit finds nothing to do.
  h.obj = engine::Ref<engine::GameObject>();
}

Routine skill_hit::Wait(CAIBaseScript& t, SkillHit& h, float seconds) {
  h.fTime = seconds;
  for (;;) {
    // Time stands still while the unit is paused. With a step of 0.02, a wait of 0.05 goes 0.03,
    // 0.01, -0.01 and takes three steps; a wait of 0 still takes one, because the test follows the
    // step.
    if (!t.m_isPause) h.fTime -= engine::Time::fixedDeltaTime();
    co_await WaitFixedStep();
    if (!t.m_isPause && h.fTime <= 0.0f) break;
  }
}

Routine skill_hit::BuffWait(CAIBaseScript& t, SkillHit& h, float seconds) {
  h.fTime = seconds;
  for (;;) {
    // The wait ends early once buffs are switched off, and the flag is read on both sides of the
    // step. If it is off from the start, no step passes at all.
    if (!t.m_isEnableBuff) break;
    if (!t.m_isPause) h.fTime -= engine::Time::fixedDeltaTime();
    co_await WaitFixedStep();
    if (!t.m_isEnableBuff || (!t.m_isPause && h.fTime <= 0.0f)) break;
  }
}

Routine skill_hit::SuperManWait(CAIBaseScript& t, SkillHit& h) {
  // A renewal only lengthens the time a hit already waits out, so the unit keeps one wait: a
  // hit that finds one running goes on to its end at once instead of adding another that would
  // run as long (a buff renewed before it ends would otherwise pile up one wait per renewal).
  // Its third effect stays on the unit for that time and goes back when the running wait ends.
  if (t.m_nSuperManWaits > 0) {
    if (engine::GameObject* o = h.obj.Get()) t.m_listSuperManEffects.emplace_back(o);
    // The effect now belongs to the running wait; with the reference emptied, the end step of this
    // hit leaves it alone.
    h.obj = engine::Ref<engine::GameObject>();
    co_return;
  }
  struct Waiting {
    engine::Ref<CAIBaseScript> unit;
    // As a local of the coroutine it is also destroyed when the routine is dropped in the middle
    // of the wait. Without that the count would stay above zero and later hits would never start a
    // wait. The unit is reached through a Ref because it may be gone by then.
    ~Waiting() {
      if (CAIBaseScript* u = unit.Get()) {
        --u->m_nSuperManWaits;
        u->m_listSuperManEffects.clear();
      }
    }
  } waiting{engine::Ref<CAIBaseScript>(&t)};
  ++t.m_nSuperManWaits;
  while (t.m_fSuperManTime > 0.0f) co_await WaitFixedStep();
  std::vector<engine::Ref<engine::GameObject>> renewed;
  // Moved to a local list, so the member is already empty while the effects are being returned.
  renewed.swap(t.m_listSuperManEffects);
  for (const auto& r : renewed) {
    // A hit carrying nothing but the effect is enough for EndStep, which brings its check that the
    // target still lists the object.
    SkillHit held;
    held.obj = r;
    EndStep(t, held);
  }
}

Routine skill_hit::Gap(CAIBaseScript& t, SkillHit& h, float g) {
  while (t.m_isPause) co_await WaitFixedStep();
  // Unlike Wait, a pause holds this up only before the count begins; one that starts during the
  // count does not stop it. A gap of 0 adds no step of its own.
  h.fWaitTime = g;
  while (h.fWaitTime > 0.0f) {
    h.fWaitTime -= engine::Time::fixedDeltaTime();
    co_await WaitFixedStep();
  }
}

// ---------------------------------------------------------------------------------------------
// Damage operations

void CAIBaseScript::SkillSetLife(CAIBaseScript* attacker, int nAttackPower, int nProperty, bool isIgnoreDefense,
                                 bool isForceStateChange, bool isDieFeedback, bool isManaFeedback,
                                 bool isSkillFeedback) {
  // Zero and positive amounts are not damage: they skip the critical roll, and defence is not a
  // question for them.
  if (nAttackPower >= 0) {
    SetLife(nAttackPower, attacker, nProperty, false, isDieFeedback, isManaFeedback, isSkillFeedback, false);
    return;
  }
  if (attacker && m_gameController) {
    const float roll = m_gameController->GetRandomValue(attacker->m_nHeroIndex, attacker->m_isTeam);
    // The caster's base chance and its current bonus are added: 0.1 and 0.05 make a roll of 0.12
    // critical.
    if (roll < attacker->m_heroStat.fCriticalFactor + attacker->FCriticalFactor()) {
      CriticalSkill(attacker, nAttackPower, nProperty, isIgnoreDefense, isForceStateChange, isDieFeedback,
                    isManaFeedback, isSkillFeedback);
      return;
    }
  }
  // Two overloads of SetLife are in play. The one that respects defence takes the property but not
  // isForceStateChange; the one that ignores defence takes the forced change but no property.
  if (!isIgnoreDefense)
    SetLife(nAttackPower, attacker, nProperty, false, isDieFeedback, isManaFeedback, isSkillFeedback, true);
  else SetLife(nAttackPower, attacker, isManaFeedback, isForceStateChange, isDieFeedback, true, isSkillFeedback);
}

void CAIBaseScript::CriticalSkill(CAIBaseScript* attacker, int nAttackPower, int nProperty, bool isIgnoreDefense,
                                  bool isForceStateChange, bool isDieFeedback, bool isManaFeedback,
                                  bool isSkillFeedback) {
  ShowHUDText(engine::ui::Localization::Get("INGAME_CRITICAL_TEXT"), kRed, 0.5f, 50, false);
  SaveLog(static_cast<int>(GAME_LOG_TYPE::CRITICAL), 1.0f, 0);
  PlaySFX(SFXSound::CRITICAL);
  if (attacker) {
    using A = AttackType;
    auto on = [attacker](A k) { return attacker->m_isCriticalAttackType[static_cast<int>(k)]; };
    // Cyclone and knockback exclude each other. A state chosen earlier by the skill's ending wins,
    // and if the caster has both critical types with nothing chosen yet, cyclone is taken.
    if (on(A::CYCLONE) && m_nextDamageState != AIState::Knockback) {
      m_fCycloneStateTime = 3.0f;
      m_nextDamageState = AIState::Cyclone;
    } else if (on(A::KNOCKBACK) && m_nextDamageState != AIState::Cyclone) {
      m_nextDamageState = AIState::Knockback;
    }
    // From here on the effects are independent, so one critical hit can apply several. All are set
    // before SetLife deals the damage.
    if (on(A::STUN)) DoStun(attacker->m_fCriticalStunTime);
    if (on(A::GLACIAL)) DoGlacial(3, false);
    if (on(A::SLOW)) DoSlow(5);
    if (on(A::DISEASE)) DoDisease(5);
    // As the game has it: the poison takes the struck unit's own attack and credits it.
    if (on(A::POISON)) DoPoison(m_heroStat.nAttack, this, 5);
    if (on(A::CHARM)) DoCharm(2);
    if (on(A::SILENCE)) DoSilence(2);
    if (on(A::STONE)) DoStone(3, false);
    if (on(A::REFLUX)) DoReflux(3);
    if (on(A::OVERCOST)) DoOverCostMana(3);
    if (on(A::BLEEDING)) DoBleeding(5);
  }
  DoCritial();
  const float power = attacker ? attacker->m_fCriticalPower : 1.0f;
  // An amount of -300 at a critical power of 1.5 becomes -450; the sign is kept, so it remains
  // damage.
  const int amount = static_cast<int>(power * static_cast<float>(nAttackPower));
  // Either the skill or the caster's own critical trait is enough to bypass defence.
  if ((attacker && attacker->m_isCriticalAttackIgnoreDefense) || isIgnoreDefense)
    SetLife(amount, attacker, isManaFeedback, isForceStateChange, isDieFeedback, true, isSkillFeedback);
  else SetLife(amount, attacker, nProperty, false, isDieFeedback, isManaFeedback, isSkillFeedback, true);
}

int CAIBaseScript::GetAttackFactor(int nAttackFactor) const {
  // A maximum of 0 or less means no cap. With a maximum of 500 and a base attack of 450, a bonus
  // of 30 passes unchanged and a bonus of 80 is cut to 50. If the base alone is above the maximum,
  // the result is negative and brings the sum down to it.
  if (m_nMaxAttack <= 0 || m_nMaxAttack >= nAttackFactor + m_heroStat.nAttack) return nAttackFactor;
  return m_nMaxAttack - m_heroStat.nAttack;
}
