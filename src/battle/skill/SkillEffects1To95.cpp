// The effect scripts of skill ids 1 to 95 on the target of one hit (and the higher ids that
// run the same branch, mapped in SkillEffects.cpp).
#include <algorithm>

#include "battle/skill/SkillEffects.h"
#include "battle/skill/SkillTerms.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;
using namespace skill_fx;

namespace {

using skill_hit::CycloneDamageTail;
using skill_hit::DamageTail;
using skill_hit::EndStep;
using skill_hit::KnockbackDamageTail;
using skill_hit::ShakeTail;
using skill_hit::SlowMotionDamageTail;
using skill_hit::Wait;

bool SameElement(const CAIBaseScript& t, const SkillHit& h) {
  // The hit carries the element as a plain int, so the unit's enum value is cast for the
  // comparison.
  return static_cast<int>(t.m_heroStat.nProperty) == h.nProperty;
}

// 1, 56: invincible for the power's seconds.
Routine SuperMan(CAIBaseScript& t, SkillHit& h) {
  t.DoSuperMan(h.fSkillPower, false);
  // DoSuperMan starts the effect and this wait holds the script, so that EndStep does not close
  // the step early.
  co_await skill_hit::SuperManWait(t, h);
  EndStep(t, h);
}

// 2, 7, 8, 9, 25, 28, 31, 83 (and 97, 107, 108); 5 and 39 after a wait.
Routine Knockback(CAIBaseScript& t, SkillHit& h) { co_await KnockbackDamageTail(t, h); }
Routine Knockback5(CAIBaseScript& t, SkillHit& h) {
  // Only the delay sets this apart from the plain knock-back; Knockback39 does the same with 0.3
  // seconds.
  co_await Wait(t, h, 0.5f);
  co_await KnockbackDamageTail(t, h);
}
Routine Knockback39(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.3f);
  co_await KnockbackDamageTail(t, h);
}

// 3, 10, 13, 58, 63, 77, 87, 90: the stun.
Routine StunHit(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The stun is set before the damage, and no Hit is called because DamageTail deals it. Adding
  // one here would damage the target twice.
  Stun(t, h);
  co_await DamageTail(t, h);
}
Routine Stun4(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The knock-back depends on a flag of the caster, which may be gone by now, so the pointer is
  // tested before the flag is read.
  if (Caster(h) && Caster(h)->m_isSkillNockback) KnockbackState(t);
  Stun(t, h);
  co_await DamageTail(t, h);
}
Routine Stun65(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.5f);
  SlowMotion(t);
  Stun(t, h);
  co_await DamageTail(t, h);
}
// 43, 84: the main target plays the skill's sound.
Routine StunLate(CAIBaseScript& t, SkillHit& h, float first) {
  // The parameter is the delay in seconds before the effects start: 1.5 for id 43 and 0.7 for id
  // 84.
  co_await Wait(t, h, first);
  SlowMotion(t);
  Stun(t, h);
  if (h.isMainTarget) PlayOnTarget(t, Info(h).strSound);
  co_await DamageTail(t, h);
}
Routine Stun43(CAIBaseScript& t, SkillHit& h) { co_await StunLate(t, h, 1.5f); }
Routine Stun84(CAIBaseScript& t, SkillHit& h) { co_await StunLate(t, h, 0.7f); }
Routine Stun57(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.5f);
  SlowMotion(t);
  Stun(t, h);
  // The sub sound plays on the caster here, whereas StunLate plays the main sound on the target;
  // that is why this script does not go through StunLate.
  if (h.isMainTarget) PlayOnCaster(h, Info(h).strSoundSub);
  co_await DamageTail(t, h);
}
Routine Stun50(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Stun(t, h);
  // A hit past the defence needs its own flag, so it is made here and the script closes with
  // ShakeTail, which leaves the damage to this line.
  Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  ShakeTail(t, h);
  co_return;
}

// The slow.
Routine Slow11(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoSlow(Sub(h, 0));
  co_await DamageTail(t, h);
}
Routine Slow20(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.3f);
  // Slow11 runs to the end of the step, closing call included, so nothing may follow it here.
  // Disease19 and Poison45 are built in the same way on their undelayed scripts.
  co_await Slow11(t, h);
}
Routine Slow51(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  t.DoSlow(Sub(h, 0));
  co_await DamageTail(t, h);
}

// The cyclone.
Routine Cyclone(CAIBaseScript& t, SkillHit& h) { co_await CycloneDamageTail(t, h); }
Routine Cyclone21(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.3f);
  co_await CycloneDamageTail(t, h);
}
Routine Cyclone36(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  // The main target is lifted without a roll; the others need the chance in sub[1]. The hit below
  // lands in either case.
  if (h.isMainTarget || Chance(t, Sub(h, 1))) CycloneState(t, Sub(h, 0));
  Hit(t, h);
  EndStep(t, h);
  co_return;
}
Routine Knockback37(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.3f);
  SlowMotion(t);
  // Targets beside the main one are not knocked back, but they still take the damage from
  // DamageTail.
  if (h.isMainTarget) KnockbackState(t);
  co_await DamageTail(t, h);
}

// The freeze and the disease.
Routine Glacial(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoGlacial(Sub(h, 0), false);
  co_await DamageTail(t, h);
}
Routine Disease35(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoDisease(Sub(h, 0));
  co_await DamageTail(t, h);
}
Routine Disease19(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.4f);
  co_await Disease35(t, h);
}
Routine Disease74(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  // The disease follows the hit here, while Disease35 sets it before the damage.
  t.DoDisease(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Disease46(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Shake(t, h);
  t.DoDisease(Sub(h, 0));
  EndStep(t, h);
  co_return;
}

// The poison.
void Poison(CAIBaseScript& t, SkillHit& h, int ticks) { t.DoPoison(h.nAttack, Caster(h), ticks); }
Routine Poison15(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  // The tick count is sub[0] cut to a whole number, so 4.8 gives 4. The strength comes from the
  // attack stored on the hit, not from the target's stats.
  Poison(t, h, static_cast<int>(Sub(h, 0)));
  ShakeTail(t, h);
  co_return;
}
Routine Poison27(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Shake(t, h);
  Poison(t, h, static_cast<int>(Sub(h, 0)));
  EndStep(t, h);
  co_return;
}
Routine Poison45(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.3f);
  co_await Poison15(t, h);
}
Routine Stone54(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoStone(Sub(h, 0), false);
  Hit(t, h);
  // The poison is an extra that hangs on a flag of the caster, and its tick count is fixed at 5
  // rather than read from the skill's data.
  if (Caster(h) && Caster(h)->m_isSkillPoison) Poison(t, h, 5);
  ShakeTail(t, h);
  co_return;
}

// Charm, silence, over-cost.
Routine Charm64(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.DoCharm(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Charm55(CAIBaseScript& t, SkillHit& h) {
  // The unit is put into Idle before the charm is applied. This script deals no damage, and the
  // charm's argument is the skill power, not sub[0] as in Charm64.
  t.State(AIState::Idle);
  t.DoCharm(h.fSkillPower);
  EndStep(t, h);
  co_return;
}
Routine Silence67(CAIBaseScript& t, SkillHit& h) {
  // The duration is fixed at 10 and does not grow with the skill level. No damage is dealt.
  t.DoSilence(10.0f);
  ShakeTail(t, h);
  co_return;
}
Routine OverCost70(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.1f);
  SlowMotion(t);
  Hit(t, h);
  // The amount comes from the sub power here, while Light218 passes sub[0] to the same call.
  t.DoOverCostMana(h.fSkillSubPower);
  ShakeTail(t, h);
}
Routine Slowed66(CAIBaseScript& t, SkillHit& h) { co_await SlowMotionDamageTail(t, h); }

// Five-hit series.
Routine Series44(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.8f);
  SlowMotion(t);
  // The freeze is applied once, ahead of the series, and not renewed by the five damages, which
  // come at 0.4 second intervals.
  t.DoGlacial(Sub(h, 0), false);
  Shake(t, h);
  co_await FiveDamages(t, h, 0.4f);
  EndStep(t, h);
}
Routine Series53(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.0f);
  SlowMotion(t);
  t.DoSlow(Sub(h, 0));
  // The sound starts before the series and for the main target alone, so it is heard once and not
  // with each of the five damages.
  if (h.isMainTarget) PlayOnCaster(h, Info(h).strSoundSub);
  Shake(t, h);
  co_await FiveDamages(t, h, 0.4f);
  EndStep(t, h);
}
Routine Series59(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.0f);
  SlowMotion(t);
  Shake(t, h);
  t.DoSilence(Sub(h, 0));
  co_await FiveDamages(t, h, 0.3f);
  EndStep(t, h);
}
Routine Series93(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  co_await FiveDamages(t, h, 0.3f);
  EndStep(t, h);
}

// Heals.
Routine HealOverTime6(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h, Percent(h.fSkillPower, h.nAttack));
  // The first heal above is separate from the ticks. A sub[0] of 3 therefore means one heal by the
  // power and up to three small ones; below 1 the loop is skipped.
  h.nCount = static_cast<int>(Sub(h, 0));
  BuffCountUp(t);
  // The series ends when the ticks run out or when buffs are disabled on the unit. A pause holds
  // back the next tick, but the one second countdown below does not check for it.
  while (h.nCount >= 1 && t.m_isEnableBuff) {
    while (t.m_isPause) co_await WaitFixedStep();
    // Each tick heals one percent of the unit's nHP, cut to a whole number: 1050 gives 10, and
    // anything below 100 gives 0.
    Hit(t, h, static_cast<int>(static_cast<float>(t.m_heroStat.nHP) * 0.01f));
    h.nCount -= 1;
    h.fWaitTime = 1.0f;
    while (h.fWaitTime > 0.0f && t.m_isEnableBuff) {
      h.fWaitTime -= engine::Time::fixedDeltaTime();
      co_await WaitFixedStep();
    }
  }
  // Both ways out of the loop reach this line, which balances the BuffCountUp above. An early
  // return in the loop would leave the count too high.
  BuffCountDown(t);
  EndStep(t, h);
}
Routine Heal16(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h, Percent(h.fSkillPower, h.nAttack));
  // A matching element adds a second heal of half the size, since 0.005 is half of one percent: a
  // power of 40 and an attack of 200 add 40 to the 80 already healed.
  if (SameElement(t, h)) Hit(t, h, static_cast<int>(h.fSkillPower * static_cast<float>(h.nAttack) * 0.005f));
  co_await Wait(t, h, 3.0f);
  EndStep(t, h);
}
Routine HealAttack94(CAIBaseScript& t, SkillHit& h) {
  // The heal is measured on the nHP carried by the hit, not on the healed unit's own.
  Hit(t, h, Percent(h.fSkillPower, h.nHP));
  AttackBuff(t, h, Sub(h, 1));
  co_await TimedBuff(t, h, Sub(h, 0));
  UndoAttackBuff(t, h);
  EndStep(t, h);
}
Routine HealSuperMan68(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h, Percent(h.fSkillPower, h.nAttack));
  t.DoSuperMan(Sub(h, 0), false);
  co_await skill_hit::SuperManWait(t, h);
  EndStep(t, h);
}
Routine CoolDown60(CAIBaseScript& t, SkillHit& h) {
  // The cool-down cannot go below zero: 10 seconds less a power of 4 leaves 6, and less a power of
  // 15 leaves 0. The wait that follows only delays the end of the step.
  t.m_fSkillCoolTime = std::clamp(t.m_fSkillCoolTime - h.fSkillPower, 0.0f, 9999.0f);
  co_await Wait(t, h, 4.0f);
  EndStep(t, h);
}

// Timed buffs.
Routine DefenceBuff(CAIBaseScript& t, SkillHit& h, bool elementBonus) {
  // The element bonus is a flat 15 points on the percentage: a power of 20 becomes 35, which adds
  // 0.35 to the factor. The percentage is stored on h, and both the add and the undo scale it by
  // 0.01.
  h.fDefenseFactor = h.fSkillPower + (elementBonus && SameElement(t, h) ? 15.0f : 0.0f);
  t.m_fDefenceFactor += h.fDefenseFactor * 0.01f;
  co_await TimedBuff(t, h, Sub(h, 0));
  t.m_fDefenceFactor -= h.fDefenseFactor * 0.01f;
  EndStep(t, h);
}
Routine Defence22(CAIBaseScript& t, SkillHit& h) { co_await DefenceBuff(t, h, true); }
Routine Defence52(CAIBaseScript& t, SkillHit& h) { co_await DefenceBuff(t, h, false); }

Routine AttackBuffed(CAIBaseScript& t, SkillHit& h, bool typeBonus) {
  // The bonus is worked out from the attack before it is raised. With a power of 20 and an attack
  // of 205 it is 41, and the type bonus adds 20 more (20.5 cut), so 61 goes into GetAttackFactor.
  h.nAttackFactor = Percent(h.fSkillPower, t.m_heroStat.nAttack);
  if (typeBonus && t.m_heroStat.nUnitType == UnitType::B)
    h.nAttackFactor += static_cast<int>(static_cast<float>(t.m_heroStat.nAttack) * 0.1f);
  // This must come after the type bonus so that the whole sum passes through it. The result
  // replaces the stored value, which keeps the later undo equal to what was added.
  h.nAttackFactor = t.GetAttackFactor(h.nAttackFactor);
  t.m_heroStat.nAttack += h.nAttackFactor;
  co_await TimedBuff(t, h, Sub(h, 0));
  UndoAttackBuff(t, h);
  EndStep(t, h);
}
Routine Attack34(CAIBaseScript& t, SkillHit& h) { co_await AttackBuffed(t, h, true); }
Routine Attack47(CAIBaseScript& t, SkillHit& h) { co_await AttackBuffed(t, h, false); }

Routine ElementShield40(CAIBaseScript& t, SkillHit& h) {
  // The element is used as an array index, so it is forced into 0 to 7: -1 would use entry 0 and 9
  // would use entry 7.
  const std::size_t e = static_cast<std::size_t>(std::clamp(h.nProperty, 0, 7));
  // The whole current factor is taken away, leaving 0, and kept on h. Adding it back later, rather
  // than assigning it, preserves changes other effects made to the entry in the meantime.
  h.fDefenseFactor = t.m_fPropertyDamageFactor[e];
  t.m_fPropertyDamageFactor[e] -= h.fDefenseFactor;
  if (h.isMainTarget) Hit(t, h, Percent(h.fSkillPower, h.nAttack));
  co_await TimedBuff(t, h, Sub(h, 0));
  t.m_fPropertyDamageFactor[e] += h.fDefenseFactor;
  EndStep(t, h);
}

Routine Haste62(CAIBaseScript& t, SkillHit& h) {
  // The roles of the values are swapped against the other buffs: sub[0] is the speed percentage
  // and the skill power is the duration. A sub[0] of 20 gives a factor of 0.8.
  h.fAttackSpeedFactor = 1.0f - Sub(h, 0) * 0.01f;
  t.m_isSkillMode = true;
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, true);
  co_await TimedBuff(t, h, h.fSkillPower);
  t.m_isSkillMode = false;
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, false);
  EndStep(t, h);
}

Routine Counters69(CAIBaseScript& t, SkillHit& h) {
  t.m_nStunCounterAttack += static_cast<int>(h.fSkillPower);
  BuffCountUp(t);
  // The wait ends at the first of three events: the time in sub[0] is over, buffs are disabled, or
  // the counters are used up.
  co_await WaitUntil(t, h, Sub(h, 0), [&t] { return !t.m_isEnableBuff || t.m_nStunCounterAttack < 1; });
  BuffCountDown(t);
  // Counters may have been spent during the wait, so the rest is cleared. Subtracting the amount
  // granted at the start could push the number below zero.
  t.m_nStunCounterAttack = 0;
  EndStep(t, h);
}

// 79: the giant; 89 (and 182) also sharpens and hastens.
Routine Giant(CAIBaseScript& t, SkillHit& h, bool sharp) {
  // The duration is cut to whole seconds: a power of 7.9 lasts 7.
  const float seconds = static_cast<float>(static_cast<int>(h.fSkillPower));
  FigureTransform(t).SetLocalScale(engine::Vec3(2.0f, 2.0f, 2.0f));
  // Both bonuses are computed from the unraised stats and share the percentage in sub[0]. Only the
  // attack bonus passes through GetAttackFactor.
  h.nAttackFactor = Percent(Sub(h, 0), t.m_heroStat.nAttack);
  h.nDefenseFactor = Percent(Sub(h, 0), t.m_heroStat.nDefense);
  h.nAttackFactor = t.GetAttackFactor(h.nAttackFactor);
  t.m_heroStat.nAttack += h.nAttackFactor;
  t.m_heroStat.nDefense += h.nDefenseFactor;
  // The critical and speed values are written to h only in this case, so the undo after the wait
  // must test the same flag.
  if (sharp) {
    h.fCriticalFactor = Sub(h, 2) * 0.01f;
    t.m_fCriticalFactor += h.fCriticalFactor;
    h.fAttackSpeedFactor = 1.0f - Sub(h, 1) * 0.01f;
    t.ChangeAttackSpeed(h.fAttackSpeedFactor, true);
  }
  co_await TimedBuff(t, h, seconds);
  // The figure goes back to the unit's own scale factor, read at the end of the buff, and not to a
  // fixed 1.
  const float s = t.m_fScaleFactor;
  FigureTransform(t).SetLocalScale(engine::Vec3(s, s, s));
  t.m_heroStat.nAttack -= h.nAttackFactor;
  t.m_heroStat.nDefense -= h.nDefenseFactor;
  if (sharp) {
    t.m_fCriticalFactor -= h.fCriticalFactor;
    t.ChangeAttackSpeed(h.fAttackSpeedFactor, false);
  }
  EndStep(t, h);
}
Routine Giant79(CAIBaseScript& t, SkillHit& h) { co_await Giant(t, h, false); }
Routine Giant89(CAIBaseScript& t, SkillHit& h) { co_await Giant(t, h, true); }

// 81: stoned with a defence bonus that is taken back exactly once.
Routine StoneGuard81(CAIBaseScript& t, SkillHit& h) {
  // The basic defence factor is derived from the defence value, so it goes stale whenever that
  // value changes. Each change below is followed by this call.
  auto recompute = [&t] { t.m_fBasicDefenceFactor = CUtils::GetDamageReduceByDefense(t.m_heroStat.nDefense); };
  // The attack field of h holds a defence bonus in this script. It doubles as the marker of
  // whether the bonus is still in place.
  h.nAttackFactor = Percent(h.fSkillPower, t.m_heroStat.nDefense);
  t.m_heroStat.nDefense += h.nAttackFactor;
  recompute();
  t.DoStone(Sub(h, 0), true);
  while (t.m_fStoneTime > 0.0f) {
    // Once debuffs are enabled during the stone, the bonus is removed early. Zeroing the field
    // makes the subtraction after the loop take away 0, so the defence is not lowered twice.
    if (t.m_isEnableDebuff && h.nAttackFactor > 0) {
      t.m_heroStat.nDefense -= h.nAttackFactor;
      recompute();
      h.nAttackFactor = 0;
    }
    co_await WaitFixedStep();
  }
  t.m_heroStat.nDefense -= h.nAttackFactor;
  h.nAttackFactor = 0;
  recompute();
  // A unit that died while stoned gets neither the healing effect nor the SetHPMax call, but its
  // step is still closed below.
  if (t.State() != AIState::Die) {
    if (t.m_gamePool)
      if (engine::GameObject* o = t.m_gamePool->GetObject("heal_m")) {
        o->transform().SetPosition(t.transform().position() + engine::Vec3(0.0f, 0.0f, -0.5f));
        o->SetActive(true);
      }
    t.SetHPMax(1.0f);
  }
  EndStep(t, h);
}

Routine Throw71(CAIBaseScript& t, SkillHit& h) {
  KnockbackState(t);
  SlowMotion(t);
  // A target that is not an enemy is thrown without damage: it is put into PreDamage and moved on
  // to its next state by hand, in place of a hit.
  if (IsEnemy(t, h)) {
    Hit(t, h);
  } else {
    t.State(AIState::PreDamage);
    t.NextState();
  }
  ShakeTail(t, h);
  co_return;
}
Routine Bonus72(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  const CAIBaseScript* a = Caster(h);
  // Both parts are negative, as damage is. An added power of 30, a sub[0] of 50 and an attack of
  // 200 give -30 - 100 = -130. Without a caster only the second part remains.
  const float extra = a ? static_cast<float>(-a->m_nAdditionSkillPower) : 0.0f;
  Hit(t, h, static_cast<int>(extra + Sub(h, 0) * -0.01f * static_cast<float>(h.nAttack)));
  // The sound is taken from the target's own current skill, not from the skill that hit it, and
  // that pointer can be null.
  if (t.m_currentSkillInfo) PlayOnTarget(t, t.m_currentSkillInfo->strSoundSub);
  ShakeTail(t, h);
  co_return;
}
Routine Knock80(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  Shake(t, h);
  if (t.m_currentSkillInfo) PlayOnTarget(t, t.m_currentSkillInfo->strSoundSub);
  EndStep(t, h);
  co_return;
}

// 75: a bone soldier of the raw level power plus the grade's bonus.
Routine Bone75(CAIBaseScript& t, SkillHit& h) {
  // The grade adds 1 to 5 for values 0 to 4 and jumps to 10 for 5; any other value adds nothing. A
  // level power of 12 with grade 5 gives 22, and 48 with grade 5 is cut from 58 to 50.
  const int level = std::clamp(
      static_cast<int>(skill::PerLevel(Info(h).fSkillPowers, h.nSkillLevel)) +
          [&h] {
            switch (h.nBlitzSkill) {
              case 0: return 1;
              case 1: return 2;
              case 2: return 3;
              case 3: return 4;
              case 4: return 5;
              case 5: return 10;
              default: return 0;
            }
          }(),
      1, 50);
  // The soldier joins the side of the unit this script runs on.
  if (t.m_gameController) t.m_gameController->DoRevivalBone(level, t.m_isTeam);
  EndStep(t, h);
  co_return;
}

Routine Knock78(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.0f);
  // The effect is placed for each target, as there is no check on the main one.
  PlaceAt(t, h, Info(h).strSkillEffect2);
  SlowMotion(t);
  KnockbackState(t);
  co_await DamageTail(t, h);
}

// 85: the caster's missing life.
Routine Vengeance85(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.5f);
  SlowMotion(t);
  const CAIBaseScript* a = Caster(h);
  // Current life less nHP is zero or negative, so the product already has the sign of damage: 300
  // of 1000 life gives -700, and a power of 50 turns that into -350.
  const int missing = a ? a->m_nLife - a->m_heroStat.nHP : 0;
  const int v = static_cast<int>(h.fSkillPower * static_cast<float>(missing) * 0.01f);
  // A caster at full life, a missing caster or a product cut to 0 would give no damage, so the
  // least hit is -1. The value must be on h before DamageTail reads it.
  h.nAttackPower = v < 0 ? v : -1;
  co_await DamageTail(t, h);
}

Routine Critical91(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The main target takes a plain hit without a roll; only the others can be struck critically, by
  // the chance in sub[0].
  if (h.isMainTarget) Hit(t, h);
  else HitOrCritical(t, h, h.nAttackPower, Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}

Routine Lethal95(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The life is changed directly with the stored power instead of through Hit, and the caster is
  // passed along with it.
  t.SetLife(h.nAttackPower, Caster(h), true, false, true, false, false);
  ShakeTail(t, h);
  co_return;
}

}  // namespace

// Ids that share a script differ only in the values the hit and the skill data bring along. When a
// new id needs a different order or delay, give it its own script instead of changing a shared
// one.
Script skill_fx::ScriptFor1To95(int id) {
  switch (id) {
    case 1:
    case 56: return SuperMan;
    case 2:
    case 7:
    case 8:
    case 9:
    case 25:
    case 28:
    case 31:
    case 83:
    case 92: return Knockback;
    case 5: return Knockback5;
    case 39: return Knockback39;
    case 3:
    case 10:
    case 13:
    case 58:
    case 63:
    case 77:
    case 87:
    case 90: return StunHit;
    case 4: return Stun4;
    case 65: return Stun65;
    case 43: return Stun43;
    case 84: return Stun84;
    case 57: return Stun57;
    case 50: return Stun50;
    case 11: return Slow11;
    case 20:
    case 38: return Slow20;
    case 51: return Slow51;
    case 12:
    case 30:
    case 33: return Cyclone;
    case 21: return Cyclone21;
    case 36: return Cyclone36;
    case 37: return Knockback37;
    case 14:
    case 26:
    case 29:
    case 32: return Glacial;
    case 19: return Disease19;
    case 35: return Disease35;
    case 74: return Disease74;
    case 46: return Disease46;
    case 15:
    case 61:
    case 73:
    case 82: return Poison15;
    case 27: return Poison27;
    case 45: return Poison45;
    case 54: return Stone54;
    case 64: return Charm64;
    case 55: return Charm55;
    case 67: return Silence67;
    case 70: return OverCost70;
    case 66: return Slowed66;
    case 44: return Series44;
    case 53: return Series53;
    case 59: return Series59;
    case 93: return Series93;
    case 6: return HealOverTime6;
    case 16:
    case 17:
    case 18: return Heal16;
    case 94: return HealAttack94;
    case 68: return HealSuperMan68;
    case 60: return CoolDown60;
    case 22:
    case 23:
    case 24: return Defence22;
    case 52: return Defence52;
    case 34: return Attack34;
    case 47:
    case 48:
    case 49:
    case 76: return Attack47;
    case 40:
    case 41:
    case 42: return ElementShield40;
    case 62: return Haste62;
    case 69: return Counters69;
    case 79: return Giant79;
    case 89: return Giant89;
    case 81: return StoneGuard81;
    case 71: return Throw71;
    case 72: return Bonus72;
    case 80: return Knock80;
    case 75: return Bone75;
    case 78: return Knock78;
    case 85: return Vengeance85;
    case 91: return Critical91;
    case 95: return Lethal95;
    default: return nullptr;  // 86, 88: no branch
  }
}
