// The effect toolkit of the per-skill scripts (see SkillEffects.h).
#include "battle/skill/SkillEffects.h"

#include <utility>

#include "battle/skill/SkillTerms.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;

namespace skill_fx {

// Aliases are resolved before the ranges, so the switch wins over the family tables. Id 97 lies in
// 96 to 140, yet it returns the script of id 83. An entry for an aliased id in its own family's
// table is therefore not reached through here. An id below 1 matches no range and gives null, like
// one above 319.
Script ScriptFor(int id) {
  if (id >= 1 && id <= 95) return ScriptFor1To95(id);
  switch (id) {
    // Ids running the branch of a lower id.
    case 97:
    case 107:
    case 108: return ScriptFor1To95(83);
    case 100:
    case 112: return ScriptFor1To95(22);
    case 110: return ScriptFor1To95(16);
    case 181: return ScriptFor1To95(91);
    case 182: return ScriptFor1To95(89);
    case 171: return ScriptFor96To140(122);
    case 237: return ScriptFor1To95(93);
    case 238: return ScriptFor1To95(94);
    case 240: return ScriptFor96To140(121);
    case 241: return ScriptFor96To140(125);
    case 242: return ScriptFor1To95(27);
    case 243: return ScriptFor141To185(142);
    default: break;
  }
  if (id >= 96 && id <= 140) return ScriptFor96To140(id);
  if (id >= 141 && id <= 185) return ScriptFor141To185(id);
  if (id >= 186 && id <= 228) return ScriptFor186To228(id);
  if (id >= 229 && id <= 275) return ScriptFor229To275(id);
  if (id >= 276 && id <= 319) return ScriptFor276To319(id);
  return nullptr;  // above the table: the end step alone
}

CAIBaseScript* Caster(const SkillHit& h) { return h.attacker.Get(); }

// A missing skill record or an index outside the list reads as 0, so a script that asks for an
// absent sub value gets a zero duration or percentage instead of a bad read.
float Sub(const SkillHit& h, int k) {
  return h.skillInfo && k >= 0 && k < static_cast<int>(h.skillInfo->fSkillSubValues.size())
             ? h.skillInfo->fSkillSubValues[static_cast<std::size_t>(k)]
             : 0.0f;
}

// The factor multiplies, it is not added: a sub value of 2 with a factor of 1.5 gives 3 seconds.
// Without a caster the result is 0.
float StunTime(const SkillHit& h, int k) {
  const CAIBaseScript* a = Caster(h);
  return Sub(h, k) * (a ? a->m_fAdditionalStunFactor : 0.0f);
}

// False when the caster is gone, so scripts that split on this take their ally branch then.
bool IsEnemy(const CAIBaseScript& t, const SkillHit& h) {
  const CAIBaseScript* a = Caster(h);
  return a && a->m_isTeam != t.m_isTeam;
}

namespace {
// Without a controller the draw is 1, which fails every chance of 100 percent or less.
float Draw(CAIBaseScript& t) {
  return t.m_gameController ? t.m_gameController->GetRandomValue(t.m_nHeroIndex, t.m_isTeam) : 1.0f;
}
}  // namespace

// The comparison is strict: at 30 percent a draw of 0.29 succeeds and 0.3 does not.
bool Chance(CAIBaseScript& t, float p) { return Draw(t) < p * 0.01f; }
bool CriticalChance(CAIBaseScript& t, float p) { return Draw(t) < p * 0.01f - t.FCriticalAvoidFactor(); }

void Hit(CAIBaseScript& t, SkillHit& h, int v, HitFlags f) {
  t.SkillSetLife(Caster(h), v, h.nProperty, f.isIgnoreDefense, false, f.isDieFeedback, true, f.isSkillFeedback);
}

void CriticalHit(CAIBaseScript& t, SkillHit& h, int v, HitFlags f) {
  t.CriticalSkill(Caster(h), v, h.nProperty, f.isIgnoreDefense, false, f.isDieFeedback, true, f.isSkillFeedback);
}

// Draws once per call, and the same v goes to both forms, so any extra critical damage has to come
// from CriticalSkill.
void HitOrCritical(CAIBaseScript& t, SkillHit& h, int v, float p) {
  if (CriticalChance(t, p)) CriticalHit(t, h, v);
  else Hit(t, h, v);
}

// The cast truncates toward zero: 15 percent of 250 is 37.5 and gives 37, and minus 15 percent
// gives -37.
int Percent(float p, int base) { return static_cast<int>(p * static_cast<float>(base) * 0.01f); }

// The name must match the one registered in BindSkillDelivery. The routine runs beside the script,
// which goes on at once without awaiting it.
void SlowMotion(CAIBaseScript& t) { t.StartRoutine("SlowMotion"); }
void Stun(CAIBaseScript& t, const SkillHit& h, int k) { t.DoStun(StunTime(h, k)); }
// Only stores the state for the next damage, so scripts set it before they call Hit or a damage
// tail.
void KnockbackState(CAIBaseScript& t) { t.m_nextDamageState = AIState::Knockback; }
void CycloneState(CAIBaseScript& t, float seconds) {
  t.m_nextDamageState = AIState::Cyclone;
  t.m_fCycloneStateTime = seconds;
}

void Shake(CAIBaseScript& t, const SkillHit& h) {
  if (t.m_gameController && h.skillInfo)
    t.m_gameController->ShakeCamera(h.skillInfo->fShakePowers[0], h.skillInfo->fShakePowers[1]);
}
void Shake(CAIBaseScript& t, float power, float seconds) {
  if (t.m_gameController) t.m_gameController->ShakeCamera(power, seconds);
}

// Position and facing are set before activation, so the effect starts in its place. The facing
// pair is the reverse of the one AttachUnder uses. objEffect holds one reference, so a second
// placement in the same hit replaces the first.
engine::GameObject* PlaceAt(CAIBaseScript& t, SkillHit& h, const std::string& key, float offset) {
  if (key.empty() || !t.m_gamePool) return nullptr;
  engine::GameObject* o = t.m_gamePool->GetObject(key);
  if (!o) return nullptr;
  o->transform().SetPosition(t.transform().position() + engine::Vec3(0.0f, 0.0f, offset));
  o->transform().SetEulerAngles(t.m_isTeam ? t.m_vReverse : t.m_vOriginal);
  o->SetActive(true);
  h.objEffect = engine::Ref<engine::GameObject>(o);
  return o;
}

namespace {

// An effect from the pool under parent at local (0, 0, z), turned like the target's attached
// effects, on the target's effect list and kept in obj for the end step.
engine::GameObject* AttachUnder(CAIBaseScript& t, SkillHit& h, const std::string& key, engine::Transform& parent,
                                float z, bool unitScale) {
  if (key.empty() || !t.m_gamePool) return nullptr;
  engine::GameObject* o = t.m_gamePool->GetObject(key);
  if (!o) return nullptr;
  if (unitScale) o->transform().SetLocalScale(engine::Vec3(1.0f, 1.0f, 1.0f));
  // Parenting comes first because the local position set next is relative to the new parent. The
  // angles are set afterwards as world angles, so the effect's facing follows the target's side
  // and not the parent's rotation.
  o->transform().SetParent(&parent, false);
  o->transform().SetLocalPosition(engine::Vec3(0.0f, 0.0f, z));
  o->transform().SetEulerAngles(t.m_isTeam ? t.m_vOriginal : t.m_vReverse);
  o->SetActive(true);
  t.HoldEffect(o);
  // The hit keeps one attached effect: a later attachment replaces this reference, while
  // HoldEffect has been called for both.
  h.obj = engine::Ref<engine::GameObject>(o);
  return o;
}

}  // namespace

engine::GameObject* AttachTo(CAIBaseScript& t, SkillHit& h, const std::string& key, bool atCentre) {
  return AttachUnder(t, h, key, t.transform(), atCentre ? 0.0f : -0.6f, false);
}

engine::GameObject* AttachToFigure(CAIBaseScript& t, SkillHit& h, const std::string& key, bool unitScale) {
  return AttachUnder(t, h, key, FigureTransform(t), -0.6f, unitScale);
}

engine::Transform& FigureTransform(CAIBaseScript& t) {
  engine::Transform* figure = t.i_objCharacter ? t.i_objCharacter->transform() : nullptr;
  return figure ? *figure : t.transform();
}

void PlayOnCaster(const SkillHit& h, const std::string& sound) {
  if (CAIBaseScript* a = Caster(h)) a->PlaySkillSFX(sound);
}
void PlayOnTarget(CAIBaseScript& t, const std::string& sound) { t.PlaySkillSFX(sound); }

void BuffCountUp(CAIBaseScript& t) { t.BuffCount(t.BuffCount() + 1); }
void BuffCountDown(CAIBaseScript& t) { t.BuffCount(t.BuffCount() - 1); }

// Adds instead of assigning, so overlapping buffs can each take back their own share without
// wiping out another's.
void Protect(CAIBaseScript& t, std::initializer_list<AttackType> kinds, float amount) {
  for (AttackType k : kinds) t.m_fProtectedAttackType[static_cast<std::size_t>(k)] += amount;
}

// The granted amount is kept in the hit, so the undo subtracts that same number even if the attack
// has changed meanwhile. With an attack of 200 and p of 25 it asks for 50. There is one slot per
// hit, so undo one buff before starting another.
void AttackBuff(CAIBaseScript& t, SkillHit& h, float p) {
  h.nAttackFactor = t.GetAttackFactor(Percent(p, t.m_heroStat.nAttack));
  t.m_heroStat.nAttack += h.nAttackFactor;
}
void UndoAttackBuff(CAIBaseScript& t, SkillHit& h) { t.m_heroStat.nAttack -= h.nAttackFactor; }

// Scripts must await this: the lines after it are where they take their changes back.
Routine TimedBuff(CAIBaseScript& t, SkillHit& h, float seconds) {
  BuffCountUp(t);
  co_await skill_hit::BuffWait(t, h, seconds);
  BuffCountDown(t);
}

// Both forms last about five intervals: the plain one ends with a wait after the last turn, the
// other begins with a wait before the first. The counter and the countdown live in h.i and
// h.fWaitTime, so a turn must leave both alone.
Routine FiveHits(CAIBaseScript& t, SkillHit& h, float interval, bool waitFirst, std::function<void(int)> turn) {
  for (h.i = 0; h.i < 5;) {
    while (t.m_isPause) co_await WaitFixedStep();
    if (!waitFirst) turn(h.i);
    h.fWaitTime = interval;
    while (h.fWaitTime > 0.0f) {
      h.fWaitTime -= engine::Time::fixedDeltaTime();
      co_await WaitFixedStep();
    }
    if (waitFirst) turn(h.i);
    h.i += 1;
  }
}

Routine FiveDamages(CAIBaseScript& t, SkillHit& h, float interval) {
  co_await FiveHits(t, h, interval, false, [&t, &h](int) { Hit(t, h); });
}

// stop() is tested before the first step, so a condition that already holds returns without
// waiting, and it also ends the wait during a pause. Otherwise at least one fixed step passes,
// even for zero seconds. The countdown uses h.fTime, so callers cannot keep a value there across
// the call.
Routine WaitUntil(CAIBaseScript& t, SkillHit& h, float seconds, std::function<bool()> stop) {
  h.fTime = seconds;
  for (;;) {
    if (stop()) break;
    if (!t.m_isPause) h.fTime -= engine::Time::fixedDeltaTime();
    co_await WaitFixedStep();
    if (stop() || (!t.m_isPause && h.fTime <= 0.0f)) break;
  }
}

// A target in Knockback is followed through the two damage states as well, by state and not by
// time. One that is not in Knockback at this moment gets a flat 1.1 seconds instead.
Routine AfterKnockbackWait(CAIBaseScript& t, SkillHit& h) {
  if (t.IsProtected(AttackType::KNOCKBACK, false) || t.m_fGlacialTime > 0.0f || t.m_fStoneTime > 0.0f) co_return;
  if (t.State() == AIState::Knockback) {
    while (t.State() == AIState::Knockback || t.State() == AIState::PreDamage || t.State() == AIState::PPreDamage)
      co_await WaitFixedStep();
  } else {
    co_await skill_hit::Wait(t, h, 1.1f);
  }
}

Routine DispelWindow(CAIBaseScript& t, SkillHit& h) {
  h.isBuff = true;
  // The flags already stand as a window sets them, so this hit does not own the window. isBuff
  // false makes Restore leave them to whoever set them. The counters below are cleared in both
  // cases.
  if (t.m_isEnableDebuff && !t.m_isEnableBuff) {
    h.isBuff = false;
  } else {
    t.m_isEnableBuff = false;
    t.m_isEnableDebuff = true;
  }
  t.m_nBuffCount = 0;
  t.m_nHPShield = 0;
  t.m_nStunCounterAttack = 0;
  co_await WaitUntil(t, h, 0.1f, [&t] { return !t.m_isEnableDebuff; });
}

void Restore(CAIBaseScript& t, SkillHit& h) {
  if (!h.isBuff) return;
  t.m_isEnableBuff = true;
  t.m_isEnableDebuff = false;
}

Routine ElementChange(CAIBaseScript& t, SkillHit& h, Properties element) {
  // One draw is tested against the protection from ALL, which must be greater than the draw to
  // block. The half-life guard needs no luck: with 1000 HP it applies from 500 life downwards.
  const float r = t.m_gameController ? t.m_gameController->GetRandomValue(t.m_nHeroIndex, t.m_isTeam) : 1.0f;
  const bool halfLife = static_cast<float>(t.m_heroStat.nHP) * 0.5f >= static_cast<float>(t.m_nLife);
  if (t.m_fProtectedAttackType[static_cast<std::size_t>(AttackType::ALL)] > r ||
      (halfLife && t.m_fHalfHPProtectAll > 0.0f)) {
    t.ShowText("STATUS_PREVENT", 1.0f);
    skill_hit::EndStep(t, h);
    co_return;
  }
  if (h.skillInfo) AttachTo(t, h, h.skillInfo->strSkillEffect2, true);
  t.m_heroStat.nProperty = element;
  // Ends early when something else changes the element. The next line then leaves that newer
  // element alone, and otherwise goes back to the hero data's element, not to the one held just
  // before.
  co_await WaitUntil(t, h, Sub(h, 0), [&t, element] { return t.m_heroStat.nProperty != element; });
  if (t.m_heroStat.nProperty == element) t.m_heroStat.nProperty = t.m_heroData ? t.m_heroData->nProperty : element;
  skill_hit::EndStep(t, h);
}

// Hides the unit, moves it sideways and up, shows it again frozen, then lets it fall. It calls the
// end step itself, so callers must not.
Routine LiftAndDrop(CAIBaseScript& t, SkillHit& h) {
  t.m_isStopMove = true;
  t.m_isHideTarget = true;
  t.m_originalPosition = t.transform().position();
  t.SetAlpha(0.0f, -1.0f);
  const float adjust = t.m_gameController ? t.m_gameController->AdjustMovePosition() : 0.0f;
  engine::Vec3 p = t.transform().position();
  // Twelve units to one side of the adjusted position: with an adjustment of 5 the unit goes to 17
  // or to -7.
  p.x = skill::FacesOriginal(t) ? adjust + 12.0f : adjust - 12.0f;
  t.transform().SetPosition(p);
  if (!t.IsProtected(AttackType::GLACIAL, false))
    t.transform().SetLocalPosition(t.transform().localPosition() + engine::Vec3(0.0f, 3.0f, 0.0f));
  // The hovers count only while a dispel window holds the debuffs on.
  auto hover = [&t, &h](float limit) -> Routine {
    // Both hovers reuse h.fTime, so it restarts here. A pause stops the clock but not the loop.
    h.fTime = 0.0f;
    while (h.fTime <= limit && t.m_isEnableDebuff) {
      if (!t.m_isPause) h.fTime += engine::Time::fixedDeltaTime();
      co_await WaitFixedStep();
    }
  };
  // The closure captures by reference and is a local of this routine, so it outlives the hover
  // awaited here.
  co_await hover(0.5f);
  if (h.skillInfo && !h.skillInfo->strSkillEffect3.empty() && t.m_gamePool)
    if (engine::GameObject* o = t.m_gamePool->GetObject(h.skillInfo->strSkillEffect3)) {
      // Higher skill counts put the effect further along negative z: count 0 gives -0.5 and count
      // 3 gives -0.8.
      o->transform().SetPosition(t.transform().position() +
                                 engine::Vec3(0.0f, 0.0f, static_cast<float>(h.nSkillCount + 5) * -0.1f));
      o->SetActive(true);
      h.objEffect = engine::Ref<engine::GameObject>(o);
    }
  t.m_isHideTarget = false;
  t.SetAlpha(1.0f, -1.0f);
  // A spinning target is shown again but not frozen.
  if (t.State() != AIState::Cyclone) t.DoGlacial(Sub(h, 0), false);
  co_await hover(0.8f);
  const float floor = t.m_gameController ? t.m_gameController->CurrentFloorPosition() : 0.0f;
  // Falls 12 units a second, so a height of 3 takes about a quarter of a second. A pause holds the
  // unit in the air. The height is clamped to the floor, and movement is released only on landing.
  for (;;) {
    if (!t.m_isPause) {
      engine::Vec3 lp = t.transform().localPosition();
      lp.y -= 12.0f * engine::Time::fixedDeltaTime();
      if (lp.y <= floor) {
        lp.y = floor;
        t.transform().SetLocalPosition(lp);
        t.m_isStopMove = false;
        break;
      }
      t.transform().SetLocalPosition(lp);
    }
    co_await WaitFixedStep();
  }
  skill_hit::EndStep(t, h);
}

}  // namespace skill_fx
