// The effect scripts of skill ids 229 to 275 on the target of one hit: sub-power criticals,
// freezes and cool-down pushes, the self freeze with its heal, sheep, the taunt guard, the
// super stop and the growing effect of 271.
#include <algorithm>
#include <string>

#include "battle/skill/SkillEffects.h"
#include "battle/skill/SkillTerms.h"
#include "core/assets/ASSETPATH.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;
using namespace skill_fx;

namespace {

using skill_hit::EndStep;
using skill_hit::ShakeTail;
using skill_hit::Wait;

// Each routine here plays out one hit on one target as a coroutine over the fixed steps, and the
// function at the end picks the routine by skill id. A routine reads the skill's numbers from the
// hit h, acts on the target t, and keeps its timers, damage and effect references in h, so both
// must outlive it. Damage is a negative amount and healing a positive one. Timed changes to the
// target are undone by the routine that made them. A script that is picked by id ends in EndStep
// or ShakeTail on every path.
void SkillEffects229To275MainSoundSub(const SkillHit& h) {
  if (h.isMainTarget) PlayOnCaster(h, Info(h).strSoundSub);
}
void SkillEffects229To275Poison(CAIBaseScript& t, SkillHit& h, int ticks) { t.DoPoison(h.nAttack, Caster(h), ticks); }
void PushCoolDown(CAIBaseScript& t, float seconds) {
  // A negative value of seconds would shorten the wait, but never below zero: 4 plus 3 gives 7, 4
  // minus 6 gives 0.
  t.m_fSkillCoolTime = std::clamp(t.m_fSkillCoolTime + seconds, 0.0f, 9999999.0f);
}
constexpr std::initializer_list<AttackType> kGuard = {AttackType::ALL, AttackType::KNOCKBACK, AttackType::CYCLONE};
// The value v is copied when the series starts, so later changes to h.nAttackPower do not reach
// the remaining hits. t and h are held by reference for all five.
Routine FiveWith(CAIBaseScript& t, SkillHit& h, float interval, bool waitFirst, int v, HitFlags flags = {}) {
  co_await FiveHits(t, h, interval, waitFirst, [&t, &h, v, flags](int) { Hit(t, h, v, flags); });
}
// The condition is tested before the first wait, so one that is already false ends the routine
// without a step. It is taken by value to stay alive while the routine is suspended.
Routine StepWhile(std::function<bool()> holds) {
  while (holds()) co_await WaitFixedStep();
}
// From the pool in front of the target (offset along the forward axis), turned by its side.
engine::GameObject* InFront(CAIBaseScript& t, const std::string& key, float offset, bool original) {
  // Callers must accept null: it comes back for an empty key, without a pool, or when the pool has
  // nothing to give.
  if (key.empty() || !t.m_gamePool) return nullptr;
  engine::GameObject* o = t.m_gamePool->GetObject(key);
  if (!o) return nullptr;
  // The offset is added to world z and does not turn with the target: z 2 with offset -0.6 gives
  // 1.4.
  o->transform().SetPosition(t.transform().position() + engine::Vec3(0.0f, 0.0f, offset));
  o->transform().SetEulerAngles(original ? t.m_vOriginal : t.m_vReverse);
  o->SetActive(true);
  return o;
}

Routine Bleed229(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.5f);
  SlowMotion(t);
  // Set before the chance is rolled, because the critical and the plain hit both use the sub-power
  // damage. Only the critical adds the bleeding.
  h.nAttackPower = SubDamage(h);
  if (CriticalChance(t, h.fSkillPower)) {
    CriticalHit(t, h, h.nAttackPower);
    t.DoBleeding(3.0f);
  } else {
    Hit(t, h);
  }
  ShakeTail(t, h);
}
Routine Frost230(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    InFront(t, Info(h).strSkillEffect2, -0.6f, true);
    Hit(t, h);
    t.DoGlacial(5.0f, false);
  } else {
    InFront(t, Info(h).strSkillEffect4, -0.6f, true);
    // The damage is negative, so the minus turns it into a heal: -120 becomes +120 for an ally.
    Hit(t, h, -h.nAttackPower);
  }
  Shake(t, 0.7f, 0.5f);
  EndStep(t, h);
  // With no co_await in the body, this co_return is what makes the function a coroutine; the other
  // routines that never wait need theirs too.
  co_return;
}
Routine Purge231(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    // Restore follows once the window has ended, and the five hits start only after that. An ally
    // skips all of this and just has its status reset.
    co_await DispelWindow(t, h);
    Restore(t, h);
    Shake(t, h);
    co_await FiveWith(t, h, 0.2f, true, h.nAttackPower);
  } else {
    t.InitStatus();
  }
  EndStep(t, h);
}
Routine Frost232(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  h.nAttackPower = SubDamage(h);
  if (CriticalChance(t, h.fSkillPower)) {
    CriticalHit(t, h, h.nAttackPower);
    t.DoGlacial(3.0f, false);
  } else {
    Hit(t, h);
  }
  ShakeTail(t, h);
  co_return;
}
Routine Delay233(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Shake(t, h);
  // The sub-power counts as seconds here and is added to the target's own cool-down.
  PushCoolDown(t, h.fSkillSubPower);
  EndStep(t, h);
  co_return;
}
Routine Frost234(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) {
    // The effect and the shake belong to the first shot only, while the hit, the freeze and the
    // disease come with each shot.
    if (h.nSkillCount == 1) {
      PlaceAt(t, h, Info(h).strSkillEffect2);
      Shake(t, h);
    }
    Hit(t, h);
    t.DoGlacial(Sub(h, 0), false);
    t.DoDisease(Sub(h, 0));
  } else {
    // The other targets take no damage, only a freeze with its own duration from sub value 1.
    t.DoGlacial(Sub(h, 1), false);
  }
  EndStep(t, h);
  co_return;
}
Routine LifeShare235(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.SetLifeMode(0.1f, Caster(h), false, true);
  EndStep(t, h);
  co_return;
}
// 236: the caster is healed and invincible; enemies take five hits; other allies nothing.
Routine Guard236(CAIBaseScript& t, SkillHit& h) {
  // The caster is tested first, so it gets the heal and never reaches the enemy test.
  if (Caster(h) == &t) {
    AttachTo(t, h, Info(h).strSkillEffect3);
    Hit(t, h, Percent(h.fSkillSubPower, h.nHP));
    t.DoSuperMan(Sub(h, 0), false);
    co_await skill_hit::SuperManWait(t, h);
  } else if (IsEnemy(t, h)) {
    Shake(t, h);
    co_await FiveWith(t, h, 0.2f, true, h.nAttackPower);
  }
  EndStep(t, h);
}
Routine Bleed239(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Stun(t, h);
  t.DoBleeding(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Bleed244(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The critical is certain here, with no chance rolled as in 229 and 232.
  CriticalHit(t, h, h.nAttackPower);
  t.DoBleeding(Sub(h, 0));
  Shake(t, h);
  PlayOnCaster(h, Info(h).strSoundSub);
  EndStep(t, h);
  co_return;
}
Routine Cyclone245(CAIBaseScript& t, SkillHit& h) {
  if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
  SlowMotion(t);
  CycloneState(t, Sub(h, 0));
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  ShakeTail(t, h);
  co_return;
}
// 246: a wait-first series whose first hit follows the unpause at once; silence after it.
Routine Series246(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  for (h.i = 0; h.i < 5; h.i += 1) {
    while (t.m_isPause) co_await WaitFixedStep();
    // Only hits two to five count down first. With a fixed step of 0.02 s, 0.15 s takes 8 steps.
    // The pause is looked at before each count, not during it.
    if (h.i > 0) {
      h.fWaitTime = 0.15f;
      while (h.fWaitTime > 0.0f) {
        h.fWaitTime -= engine::Time::fixedDeltaTime();
        co_await WaitFixedStep();
      }
    }
    Hit(t, h);
  }
  t.DoSilence(Sub(h, 0));
  EndStep(t, h);
}
Routine Purge247(CAIBaseScript& t, SkillHit& h) {
  co_await DispelWindow(t, h);
  Restore(t, h);
  SlowMotion(t);
  Shake(t, h);
  Hit(t, h);
  EndStep(t, h);
}
// 248: the caster freezes itself and, if it lives through the freeze, heals.
Routine Ice248(CAIBaseScript& t, SkillHit& h) {
  // Everyone but the caster takes the plain hit with a stun and leaves here; the rest of the
  // routine is for the caster alone.
  if (Caster(h) != &t) {
    SlowMotion(t);
    Hit(t, h);
    Stun(t, h);
    ShakeTail(t, h);
    co_return;
  }
  t.DoGlacial(Sub(h, 1), true);
  co_await StepWhile([&t] { return t.m_fGlacialTime > 0.0f; });
  // The wait above ends on the freeze time alone, so death has to be checked here before healing.
  if (t.State() != AIState::Die) {
    // The effect is optional: without a pool or a free object the heal still happens.
    if (engine::GameObject* o = t.m_gamePool ? t.m_gamePool->GetObject("heal_m") : nullptr) {
      o->SetActive(true);
      o->transform().SetPosition(FigureTransform(t).position() + engine::Vec3(0.0f, 0.0f, -0.5f));
    }
    t.SetHeal(Percent(h.fSkillSubPower, t.m_heroStat.nHP), static_cast<int>(t.m_heroStat.nProperty), &t);
  }
  EndStep(t, h);
}
Routine LifeShare249(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The skill power is a percentage taken off 1: a power of 30 gives 0.7.
  t.SetLifeMode(1.0f - h.fSkillPower * 0.01f, Caster(h), true, true);
  ShakeTail(t, h);
  co_return;
}
Routine Life250(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The damage follows the life value in the hit, not the attack: power 20 with 5000 life gives
  // -1000. The cast drops any fraction.
  h.nAttackPower = static_cast<int>(h.fSkillPower * static_cast<float>(h.nHP) * -0.01f);
  Hit(t, h);
  Stun(t, h);
  ShakeTail(t, h);
  co_return;
}
// 251 to 253 (and 272 on an ally): the skill mode with a faster attack while the buff holds.
Routine Haste(CAIBaseScript& t, SkillHit& h) {
  h.fTime = h.fSkillPower;
  // A sub value of 30 gives a factor of 0.7. It is kept in h so that the undo below passes exactly
  // the factor that was applied.
  h.fAttackSpeedFactor = 1.0f - Sub(h, 0) * 0.01f;
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, true);
  t.m_isSkillMode = true;
  co_await TimedBuff(t, h, h.fSkillPower);
  t.m_isSkillMode = false;
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, false);
}
Routine Haste251(CAIBaseScript& t, SkillHit& h) {
  co_await Haste(t, h);
  EndStep(t, h);
}
Routine Cyclone255(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  CycloneState(t, Sub(h, 0));
  Hit(t, h);
  PushCoolDown(t, h.fSkillSubPower);
  ShakeTail(t, h);
  co_return;
}
Routine Thunder256(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The doubling must come before the hit, which takes its damage from h.nAttackPower.
  if (t.m_heroStat.nProperty == Properties::T) h.nAttackPower = Doubled(h.nAttackPower);
  Hit(t, h);
  ShakeTail(t, h);
  co_return;
}
Routine Ice257(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoGlacial(Sub(h, 0), true);
  Hit(t, h);
  EndStep(t, h);
  co_return;
}
Routine Series258(CAIBaseScript& t, SkillHit& h) {
  if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
  SlowMotion(t);
  Shake(t, h);
  co_await FiveWith(t, h, 0.2f, false, h.nAttackPower, {.isIgnoreDefense = true, .isSkillFeedback = true});
  EndStep(t, h);
}
// 259: the main target always becomes a sheep (by gender), the others by chance.
Routine Sheep259(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  SlowMotion(t);
  // Decided before the hit; the main target skips the roll altogether.
  const bool sheep = h.isMainTarget || Chance(t, Sub(h, 0));
  Hit(t, h);
  Shake(t, h);
  if (sheep) {
    // Without hero data the target counts as not male and gets 10003.
    const bool male = t.m_heroData && t.m_heroData->nGender == GENDER::MALE;
    t.DoSheep(h.fSkillSubPower, male ? 10002 : 10003);
    // StepWhile tests before it waits, so a sheep time still at zero would end the wait at once;
    // this step leaves time for it to be set.
    co_await WaitFixedStep();
    co_await StepWhile([&t] { return t.m_fSheepTime > 0.0f; });
  }
  EndStep(t, h);
}
// 260: the second effect follows the target during the wait (a record without one skips it).
Routine Reflux260(CAIBaseScript& t, SkillHit& h) {
  engine::GameObject* e = h.objEffect.Get();
  if (e) e->transform().SetParent(&t.transform(), true);
  co_await Wait(t, h, 1.0f);
  SlowMotion(t);
  Hit(t, h);
  t.DoReflux(h.fSkillSubPower);
  Shake(t, h);
  // The reference is looked up again, since the effect may have gone during the one-second wait.
  // Once detached, it no longer moves with the target.
  if (engine::GameObject* back = h.objEffect.Get()) back->transform().SetParent(nullptr, true);
  SkillEffects229To275MainSoundSub(h);
  EndStep(t, h);
}
Routine Sheep261(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  t.DoSheep(h.fSkillSubPower, 10004);
  EndStep(t, h);
  co_return;
}
// 262: enemies take five hits, allies five heals of the sub-power; the caster stays unfrozen.
Routine Frost262(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  SkillEffects229To275MainSoundSub(h);
  // Allies are frozen too, although they are healed below.
  if (Caster(h) != &t) t.DoGlacial(Sub(h, 0), false);
  if (IsEnemy(t, h)) {
    Shake(t, h);
    co_await FiveWith(t, h, 0.2f, true, h.nAttackPower);
  } else {
    // An ally's heal is built from the sub-power and then negated, in place of the attack power
    // used on enemies.
    h.nAttackPower = SubDamage(h);
    co_await FiveWith(t, h, 0.3f, true, -h.nAttackPower);
  }
  EndStep(t, h);
}
Routine Champion263(CAIBaseScript& t, SkillHit& h) {
  // The reset comes first so that it cannot touch the invincibility and buffs set after it.
  t.InitStatus();
  t.DoSuperMan(h.fSkillPower, false);
  Protect(t, kGuard, 2.0f);
  h.fTime = h.fSkillPower;
  AttackBuff(t, h, h.fSkillSubPower);
  co_await TimedBuff(t, h, h.fSkillPower);
  UndoAttackBuff(t, h);
  // The same list and the opposite amount must be used as above, or some protection would stay on
  // the target for good.
  Protect(t, kGuard, -2.0f);
  EndStep(t, h);
}
Routine Knock264(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  t.DoDisease(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Taunt265(CAIBaseScript& t, SkillHit& h) {
  t.DoSuperMan(h.fSkillPower, false);
  t.DoAggro(h.fSkillPower, false);
  // Knock-back is left out of this guard, unlike in 263. The list is written twice and both copies
  // must match.
  Protect(t, {AttackType::ALL, AttackType::CYCLONE}, 2.0f);
  co_await TimedBuff(t, h, h.fSkillPower);
  Protect(t, {AttackType::ALL, AttackType::CYCLONE}, -2.0f);
  // The taunt may outlast the buff; the end step waits for it, though the guard is already gone.
  co_await StepWhile([&t] { return t.m_fAggroTime > 0.0f; });
  EndStep(t, h);
}
Routine Stop266(CAIBaseScript& t, SkillHit& h) {
  // Cleared first, so the clean-up at the end can only find an effect that this run placed.
  h.objSkillEffect = engine::Ref<engine::GameObject>();
  if (h.isMainTarget) {
    if (engine::GameObject* o = InFront(t, Info(h).strSkillEffect4, -1.5f, t.m_isTeam))
      h.objSkillEffect = engine::Ref<engine::GameObject>(o);
    t.DoSuperStop(Sub(h, 0));
  }
  co_await Wait(t, h, 0.5f);
  SlowMotion(t);
  Shake(t, h);
  co_await FiveWith(t, h, 0.2f, true, h.nAttackPower);
  if (h.isMainTarget) {
    co_await StepWhile([&t] { return t.m_fSuperStopTime > 0.0f; });
    if (engine::GameObject* o = h.objSkillEffect.Get()) {
      // Switched off before it goes back to the pool, and the reference is dropped afterwards so
      // that nothing here touches an object the pool may hand out again.
      o->SetActive(false);
      if (t.m_gamePool) t.m_gamePool->ReturnObject(o);
    }
    h.objSkillEffect = engine::Ref<engine::GameObject>();
  }
  EndStep(t, h);
}
Routine Guard267(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) {
    KnockbackState(t);
    // The damage comes from the defence value in the hit; only the main target is knocked back and
    // takes it as a critical.
    CriticalHit(t, h, h.nDefensePower);
  } else {
    Hit(t, h, h.nDefensePower);
  }
  Stun(t, h);
  ShakeTail(t, h);
  co_return;
}
Routine Stone268(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  CriticalHit(t, h, h.nAttackPower);
  co_await Wait(t, h, 0.3f);
  // The stone comes 0.3 s after the critical, not together with it.
  t.DoStone(Sub(h, 0), false);
  ShakeTail(t, h);
}
Routine Frost269(CAIBaseScript& t, SkillHit& h) {
  t.DoGlacial(Sub(h, 0), false);
  EndStep(t, h);
  co_return;
}
Routine Poison270(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) {
    if (h.nSkillCount == 1) {
      PlaceAt(t, h, Info(h).strSkillEffect2);
      Shake(t, h);
    }
    Hit(t, h);
    Stun(t, h);
    // The cast drops the fraction: a sub value of 3.9 gives 3 ticks.
    SkillEffects229To275Poison(t, h, static_cast<int>(Sub(h, 0)));
  } else {
    SkillEffects229To275Poison(t, h, static_cast<int>(Sub(h, 1)));
  }
  EndStep(t, h);
  co_return;
}
// 271: grows with every target it hits over the battle: effect "271_1" to "271_5" and the
// sub-power once per earlier hit, up to four.
Routine Multi271(CAIBaseScript& t, SkillHit& h) {
  CAIBaseScript* a = Caster(h);
  // Read before the wait, so targets whose scripts start before an earlier hit has landed share
  // the same count. Without a caster it is 0; from the fourth earlier hit on it stays at 4.
  h.nMultiCount = std::clamp(a ? a->m_nSkillMultiCount : 0, 0, 4);
  const std::string key = "271_" + std::to_string(h.nMultiCount + 1);
  h.objSkillEffect = engine::Ref<engine::GameObject>();
  if (t.m_gamePool) {
    // The key is built at run time, so its object is allocated before InFront asks the pool for
    // it.
    t.m_gamePool->AllocateObj(key, ASSETPATH::EFFECT_SKILL, 1);
    if (engine::GameObject* o = InFront(t, key, -1.5f, t.m_isTeam)) {
      o->transform().SetParent(&t.transform(), true);
      h.objSkillEffect = engine::Ref<engine::GameObject>(o);
    }
  }
  co_await Wait(t, h, 1.2f);
  if (engine::GameObject* o = h.objSkillEffect.Get()) o->transform().SetParent(nullptr, true);
  SlowMotion(t);
  SkillEffects229To275MainSoundSub(h);
  // With power 100, sub-power 20, two earlier hits and attack 500, this is (100 + 40) * 500 *
  // -0.01 = -700.
  h.nAttackPower = static_cast<int>((h.fSkillPower + h.fSkillSubPower * static_cast<float>(h.nMultiCount)) *
                                    static_cast<float>(h.nAttack) * -0.01f);
  Hit(t, h);
  // The caster is looked up again because it may have gone during the wait.
  if (CAIBaseScript* c = Caster(h)) c->m_nSkillMultiCount += 1;
  ShakeTail(t, h);
}
// 272: the caster's whole attack, doubled with a stun on the element K; an ally gets haste.
Routine Dark272(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    const bool dark = t.m_heroStat.nProperty == Properties::K;
    const int a = dark ? Doubled(h.nAttack) : h.nAttack;
    // nAttack is the positive attack value, so it is negated to become damage: 500 deals -500, or
    // -1000 when doubled.
    Hit(t, h, -a);
    if (dark) t.DoStun(StunTime(h, 1));
  } else {
    co_await Haste(t, h);
  }
  EndStep(t, h);
}
Routine LifeShare273(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.SetLifeMode(1.0f - h.fSkillSubPower * 0.01f, Caster(h), false, true);
  t.DoDisease(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Poison274(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  CycloneState(t, Sub(h, 0));
  Hit(t, h);
  Shake(t, h);
  // The sub-power is the number of poison ticks here, not a damage share.
  SkillEffects229To275Poison(t, h, static_cast<int>(h.fSkillSubPower));
  EndStep(t, h);
  co_return;
}
Routine Bleed275(CAIBaseScript& t, SkillHit& h) {
  if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
  SlowMotion(t);
  Shake(t, h);
  co_await FiveDamages(t, h, 0.2f);
  // The bleeding starts only once all five damages are through.
  t.DoBleeding(Sub(h, 0));
  EndStep(t, h);
}

}  // namespace

// Hands back the routine itself without starting it. The caller has to check for null, which means
// that the id has no script in this range.
Script skill_fx::ScriptFor229To275(int id) {
  switch (id) {
    case 229: return Bleed229;
    case 230: return Frost230;
    case 231: return Purge231;
    case 232: return Frost232;
    case 233: return Delay233;
    case 234: return Frost234;
    case 235: return LifeShare235;
    case 236: return Guard236;
    case 239: return Bleed239;
    case 244: return Bleed244;
    case 245: return Cyclone245;
    case 246: return Series246;
    case 247: return Purge247;
    case 248: return Ice248;
    case 249: return LifeShare249;
    case 250:
    // 254 shares the life-based damage of 250, so a change to Life250 alters both skills.
    case 254: return Life250;
    case 251:
    case 252:
    case 253: return Haste251;
    case 255: return Cyclone255;
    case 256: return Thunder256;
    case 257: return Ice257;
    case 258: return Series258;
    case 259: return Sheep259;
    case 260: return Reflux260;
    case 261: return Sheep261;
    case 262: return Frost262;
    case 263: return Champion263;
    case 264: return Knock264;
    case 265: return Taunt265;
    case 266: return Stop266;
    case 267: return Guard267;
    case 268: return Stone268;
    case 269: return Frost269;
    case 270: return Poison270;
    case 271: return Multi271;
    case 272: return Dark272;
    case 273: return LifeShare273;
    case 274: return Poison274;
    case 275: return Bleed275;
    default: return nullptr;  // 237, 238, 240 to 243 run lower ids' branches (SkillEffects.cpp)
  }
}
