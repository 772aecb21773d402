// The effect scripts of skill ids 186 to 228 on the target of one hit: finishers, the skill
// revival at the caster's side, sheep, charms, and the buffs of critical and defence.
#include <algorithm>

#include "battle/skill/SkillEffects.h"
#include "battle/skill/SkillTerms.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;
using namespace skill_fx;

namespace {

using skill_hit::DamageTail;
using skill_hit::EndStep;
using skill_hit::ShakeTail;
using skill_hit::Wait;

// Each target of a skill runs its own script, so the check on the main target keeps the caster
// from starting this sound once per target.
void MainSoundSub(const SkillHit& h) {
  if (h.isMainTarget) PlayOnCaster(h, Info(h).strSoundSub);
}
Routine FiveHitsWith(CAIBaseScript& t, SkillHit& h, float interval, HitFlags flags) {
  // The flags are captured by value and t and h by reference, so both objects have to outlive the
  // series. Awaiting here, inside the full expression, keeps the lambda alive in this frame until
  // the fifth hit is done.
  co_await FiveHits(t, h, interval, false, [&t, &h, flags](int) { Hit(t, h, h.nAttackPower, flags); });
}

// The scripts below leave through exactly one closing call on each path: DamageTail, ShakeTail or
// EndStep. DamageTail brings the hit with it, so a script that calls Hit itself closes with
// ShakeTail, or with Shake and EndStep.
Routine Knock186(CAIBaseScript& t, SkillHit& h) {
  MainSoundSub(h);
  SlowMotion(t);
  KnockbackState(t);
  co_await DamageTail(t, h);
}
Routine Sheep187(CAIBaseScript& t, SkillHit& h) {
  // The main target is turned without a roll, since the || skips Chance for it. Other targets
  // depend on the chance in sub[1]; sub[0] is the first argument of the effect either way.
  if (h.isMainTarget || Chance(t, Sub(h, 1))) t.DoSheep(Sub(h, 0), 10001);
  ShakeTail(t, h);
  // Nothing is awaited here, so this co_return is what makes the function a coroutine. Without it
  // the body would run off its end without returning a Routine.
  co_return;
}
Routine Stun188(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.5f);
  SlowMotion(t);
  Stun(t, h);
  // The hit is made here rather than by DamageTail because it needs its own flag to pass the
  // defence.
  Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  ShakeTail(t, h);
}
Routine Silence189(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Stun(t, h);
  t.DoSilence(Sub(h, 0));
  co_await DamageTail(t, h);
}
Routine Disease190(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoDisease(Sub(h, 0));
  Hit(t, h);
  Shake(t, h);
  if (h.isMainTarget) PlayOnCaster(h, Info(h).strSound);
  EndStep(t, h);
  co_return;
}
Routine Pierce191(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  // The doubled power is written back to h, so it stays doubled for whatever reads h later in this
  // script. A power of -120 becomes -240 for the main target, while the others keep -120.
  if (h.isMainTarget) h.nAttackPower = static_cast<int>(static_cast<float>(h.nAttackPower) * 2.0f);
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  ShakeTail(t, h);
}
Routine Charm192(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  PlayOnCaster(h, Info(h).strSoundSub);
  // The charm and the hit wait until the dispel window has run, and Restore comes after the hit.
  // Keep this order when adding steps.
  co_await DispelWindow(t, h);
  t.DoCharm(Sub(h, 0));
  Hit(t, h);
  Shake(t, h);
  Restore(t, h);
  EndStep(t, h);
}
Routine Charm193(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  MainSoundSub(h);
  SlowMotion(t);
  t.DoCharm(Sub(h, 0));
  Shake(t, h);
  // Charm and shake are applied once, before the series; FiveDamages then spreads the damage at
  // 0.2 second intervals. It does not close the script, so EndStep has to follow.
  co_await FiveDamages(t, h, 0.2f);
  EndStep(t, h);
}
Routine Stun194(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Stun(t, h);
  Shake(t, h);
  MainSoundSub(h);
  co_await FiveDamages(t, h, 0.1f);
  EndStep(t, h);
}
// 195 and 216: the knock-back with skill feedback (195 also sounds on the main target).
Routine Knock195(CAIBaseScript& t, SkillHit& h) {
  // Ids 195 and 216 share this script, and the id read from the skill's data is what tells them
  // apart.
  if (Info(h).nSkillId == 195) MainSoundSub(h);
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  ShakeTail(t, h);
  co_return;
}
Routine Reflux196(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.6f);
  SlowMotion(t);
  Hit(t, h);
  t.DoReflux(Sub(h, 0));
  MainSoundSub(h);
  EndStep(t, h);
}

// The skill revival at the caster's side: one dead unit of its side comes back two units
// beside it, at most (int)sub[2] times a side and wave.
void SkillRevival(CAIBaseScript& t, SkillHit& h) {
  IBattleController* c = t.m_gameController;
  if (!c) return;
  const bool isTeam = t.m_isTeam;
  // The spot depends on the side: a unit of the team at x = 5 gives x = 3, one of the other side
  // gives x = 7.
  const engine::Vec3 p = t.transform().position() + engine::Vec3(isTeam ? -2.0f : 2.0f, 0.0f, 0.0f);
  // Both conditions are tested before anything changes: there must be a unit to bring back, and
  // the side's count must still be below the limit. The limit is cut to a whole number, so 2.9
  // allows two, and 0 allows none.
  if (!c->CheckRevivalBone(isTeam) || c->GetSkillRevivalCount(isTeam) >= static_cast<int>(Sub(h, 2))) return;
  // Kept as the game has it: the life fraction is the power / 100 - 1.
  if (!c->DoSkillRevival(isTeam, p, h.fSkillPower / 100.0f - 1.0f, true)) return;
  // The effect object is fetched only after the revival succeeded. It is parented first and
  // positioned afterwards, so that its final place is p and not an offset from the parent.
  if (Info(h).strSkillEffect4.empty() || !t.m_gamePool) return;
  if (engine::GameObject* o = t.m_gamePool->GetObject(Info(h).strSkillEffect4)) {
    o->transform().SetParent(&t.transform(), false);
    o->transform().SetPosition(p);
    o->SetActive(true);
  }
}
// 197: healed by the caster's defence and cleansed; the others' cool-down shortened; the
// caster tries a skill revival.
Routine Revive197(CAIBaseScript& t, SkillHit& h) {
  CAIBaseScript* a = Caster(h);
  // The clamp stops the cool-down at zero: 12 seconds less 8 leaves 4, while 5 less 8 leaves 0.
  // With no caster the pointer differs from the target too, so the cool-down is still shortened.
  if (a != &t) t.m_fSkillCoolTime = std::clamp(t.m_fSkillCoolTime - Sub(h, 0), 0.0f, 9999.0f);
  // A positive amount heals, in contrast to the negative attack powers. If the caster is gone
  // there is no defence to read and the amount is 0.
  Hit(t, h, a ? Percent(h.fSkillSubPower, a->m_heroStat.nDefense) : 0);
  t.InitStatus();
  if (!Info(h).strSkillEffect3.empty() && t.m_gamePool)
    if (engine::GameObject* o = t.m_gamePool->GetObject(Info(h).strSkillEffect3)) {
      o->transform().SetParent(&t.transform(), false);
      o->transform().SetPosition(t.transform().position());
      o->transform().SetLocalPosition(engine::Vec3(0.0f, 0.0f, 0.0f));
      o->SetActive(true);
      // The reference on h keeps hold of the effect object beyond this block.
      h.obj = engine::Ref<engine::GameObject>(o);
    }
  // The caster is among the targets of its own skill, and this test makes the revival run from its
  // pass alone, not once per healed unit.
  if (a == &t) SkillRevival(t, h);
  EndStep(t, h);
  co_return;
}
Routine Guard198(CAIBaseScript& t, SkillHit& h) {
  // One id serves both sides: an enemy is knocked back and damaged, and any other target gets the
  // defence buff below.
  if (IsEnemy(t, h)) {
    PlaceAt(t, h, Info(h).strSkillEffect2);
    SlowMotion(t);
    KnockbackState(t);
    co_await DamageTail(t, h);
    co_return;
  }
  // The bonus grows with the skill count: a sub[1] of 10 and a count of 3 give 0.3. It is kept on
  // h so that the same amount is subtracted after the wait, even if the count has changed by then.
  h.fDefenseFactor = Sub(h, 1) * 0.01f * static_cast<float>(h.nSkillCount);
  t.m_fDefenceFactor += h.fDefenseFactor;
  co_await TimedBuff(t, h, Sub(h, 0));
  t.m_fDefenceFactor -= h.fDefenseFactor;
  EndStep(t, h);
}
Routine Frost199(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    PlaceAt(t, h, Info(h).strSkillEffect2);
    SlowMotion(t);
    t.DoGlacial(Sub(h, 0), false);
    co_await DamageTail(t, h);
    co_return;
  }
  // With sub[2] = 5, an attack of 200 and a count of 3, the value handed to GetAttackFactor is 30.
  // Its result is what gets added, and it stays on h for the undo.
  h.nAttackFactor = t.GetAttackFactor(static_cast<int>(Sub(h, 2) * static_cast<float>(t.m_heroStat.nAttack) * 0.01f *
                                                       static_cast<float>(h.nSkillCount)));
  t.m_heroStat.nAttack += h.nAttackFactor;
  co_await TimedBuff(t, h, Sub(h, 1));
  UndoAttackBuff(t, h);
  EndStep(t, h);
}
Routine Shield200(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    PlaceAt(t, h, Info(h).strSkillEffect2);
    SlowMotion(t);
    CycloneState(t, Sub(h, 0));
    co_await DamageTail(t, h);
    co_return;
  }
  // sub[1] loses its fraction before the multiplication: 2.9 with a count of 3 gives 6, not 8.
  t.DoShield(h.nSkillCount * static_cast<int>(Sub(h, 1)));
  EndStep(t, h);
}
// 201 to 210: the finisher takes the whole current life, past every revival and damage cap.
Routine Finish(CAIBaseScript& t, SkillHit& h) {
  CAIBaseScript* a = Caster(h);
  // The side opposite the caster's is the one whose revival is reset. Without a caster that side
  // is unknown and the step is skipped.
  if (t.m_gameController && a) t.m_gameController->InitRevival(!a->m_isTeam);
  // The unit's own revivals and its damage cap must be cleared before SetLifeMode takes the life
  // to zero; done afterwards, they could no longer affect that call.
  t.m_nRevival = 0;
  t.m_fMaxDamageShieldFactor = 1.0f;
  SlowMotion(t);
  t.SetLifeMode(0.0f, a, false, true);
  EndStep(t, h);
  co_return;
}
// 211: its delay counts through a pause.
Routine Bleed211(CAIBaseScript& t, SkillHit& h) {
  h.fWaitTime = 0.2f;
  // This loop never looks at the pause flag, which is why it stands here in place of Wait. With a
  // fixed step of 0.02 seconds it runs for about ten steps.
  while (h.fWaitTime > 0.0f) {
    h.fWaitTime -= engine::Time::fixedDeltaTime();
    co_await WaitFixedStep();
  }
  PlayOnCaster(h, Info(h).strSoundSub);
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  t.DoBleeding(Sub(h, 0));
  ShakeTail(t, h);
}
Routine Disease212(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Shake(t, h);
  t.DoDisease(Sub(h, 0));
  EndStep(t, h);
  co_return;
}
Routine Fury213(CAIBaseScript& t, SkillHit& h) {
  // A power of 30 adds 0.3 to the critical factor and gives an attack speed factor of 0.7. Both
  // values are stored on h because the undo after the wait has to use the very same numbers.
  h.fCriticalFactor = h.fSkillPower * 0.01f;
  t.m_fCriticalFactor += h.fCriticalFactor;
  h.fAttackSpeedFactor = 1.0f - h.fSkillPower * 0.01f;
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, true);
  co_await TimedBuff(t, h, Sub(h, 0));
  t.m_fCriticalFactor -= h.fCriticalFactor;
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, false);
  EndStep(t, h);
}
Routine Bless214(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h, Percent(h.fSkillPower, h.nAttack));
  t.DoSuperMan(h.fSkillSubPower, false);
  // The heal and the invincibility start at once; the step stays open until this wait returns.
  co_await skill_hit::SuperManWait(t, h);
  EndStep(t, h);
}
Routine Knock215(CAIBaseScript& t, SkillHit& h) {
  // Only the main target is affected. The others still have to pass through EndStep, or their step
  // would stay open.
  if (!h.isMainTarget) {
    EndStep(t, h);
    co_return;
  }
  PlayOnCaster(h, Info(h).strSoundSub);
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  Stun(t, h);
  ShakeTail(t, h);
}
Routine Bleed217(CAIBaseScript& t, SkillHit& h) {
  MainSoundSub(h);
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  t.DoBleeding(Sub(h, 0));
  Stun(t, h);
  ShakeTail(t, h);
  co_return;
}
// 218: double on the element L as it stands at the hit.
Routine Light218(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The doubling must come before Hit, which takes its amount from h when none is given.
  if (t.m_heroStat.nProperty == Properties::L)
    h.nAttackPower = static_cast<int>(static_cast<float>(h.nAttackPower) * 2.0f);
  Hit(t, h);
  t.DoOverCostMana(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Bleed219(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 1.5f);
  SlowMotion(t);
  MainSoundSub(h);
  Hit(t, h);
  t.DoBleeding(Sub(h, 0));
  Stun(t, h, 1);
  ShakeTail(t, h);
}
// 220: a stun only with a critical.
Routine Critical220(CAIBaseScript& t, SkillHit& h) {
  // The roll is made once and decides both the critical and the stun. The two branches must stay
  // exclusive, because DamageTail deals its own hit and would add a second one after CriticalHit.
  if (CriticalChance(t, h.fSkillSubPower)) {
    CriticalHit(t, h, h.nAttackPower);
    Stun(t, h);
    ShakeTail(t, h);
  } else {
    co_await DamageTail(t, h);
  }
}
Routine Wall221(CAIBaseScript& t, SkillHit& h) {
  // The split is by identity, not by side: the caster gets the buff, and any other target takes
  // the five damages.
  if (Caster(h) == &t) {
    // Here h holds the percentage and both ends scale it by 0.01, so 40 means 0.4; Guard198 stores
    // the scaled fraction instead. Do not mix the two forms.
    h.fDefenseFactor = h.fSkillSubPower;
    t.m_fDefenceFactor += h.fDefenseFactor * 0.01f;
    co_await TimedBuff(t, h, Sub(h, 0));
    t.m_fDefenceFactor -= h.fDefenseFactor * 0.01f;
  } else {
    if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
    SlowMotion(t);
    Shake(t, h);
    co_await FiveDamages(t, h, 0.2f);
  }
  EndStep(t, h);
}
Routine Frost222(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  Hit(t, h);
  t.DoDisease(Sub(h, 0));
  t.DoGlacial(Sub(h, 0), false);
  EndStep(t, h);
  co_return;
}
Routine Series223(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  co_await FiveHitsWith(t, h, 0.1f, {.isIgnoreDefense = true});
  EndStep(t, h);
}
Routine Stun224(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  Stun(t, h);
  EndStep(t, h);
  co_return;
}
// 225: the main target's fifth hit knocks it back.
Routine Series225(CAIBaseScript& t, SkillHit& h) {
  if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
  SlowMotion(t);
  Shake(t, h);
  co_await FiveHits(t, h, 0.1f, false, [&t, &h](int i) {
    // The index counts from 0, so 4 is the fifth hit. The knock-back state is set before that hit
    // lands.
    if (i == 4 && h.isMainTarget) {
      KnockbackState(t);
      SlowMotion(t);
    }
    Hit(t, h);
  });
  EndStep(t, h);
}
Routine Stone226(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  MainSoundSub(h);
  Shake(t, h);
  Hit(t, h);
  t.DoStone(Sub(h, 0), false);
  t.DoSilence(Sub(h, 1));
  EndStep(t, h);
  co_return;
}
Routine Hero228(CAIBaseScript& t, SkillHit& h) {
  t.DoSuperMan(h.fSkillPower, false);
  // The protection is raised by 2 here and lowered by 2 after the buff, so the two calls must keep
  // the same types and amount.
  Protect(t, {AttackType::KNOCKBACK, AttackType::CYCLONE}, 2.0f);
  h.fCriticalFactor = h.fSkillSubPower * 0.01f;
  t.m_fCriticalFactor += h.fCriticalFactor;
  co_await TimedBuff(t, h, h.fSkillPower);
  t.m_fCriticalFactor -= h.fCriticalFactor;
  Protect(t, {AttackType::KNOCKBACK, AttackType::CYCLONE}, -2.0f);
  EndStep(t, h);
}

}  // namespace

Script skill_fx::ScriptFor186To228(int id) {
  // The finisher ids are caught as a range before the switch. An id without a branch gives
  // nullptr, so the caller has to test the result before starting it.
  if (id >= 201 && id <= 210) return Finish;
  switch (id) {
    case 186: return Knock186;
    case 187: return Sheep187;
    case 188: return Stun188;
    case 189: return Silence189;
    case 190: return Disease190;
    case 191: return Pierce191;
    case 192: return Charm192;
    case 193: return Charm193;
    case 194: return Stun194;
    case 195:
    case 216: return Knock195;
    case 196: return Reflux196;
    case 197: return Revive197;
    case 198: return Guard198;
    case 199: return Frost199;
    case 200: return Shield200;
    case 211: return Bleed211;
    case 212: return Disease212;
    case 213: return Fury213;
    case 214: return Bless214;
    case 215: return Knock215;
    case 217: return Bleed217;
    case 218: return Light218;
    case 219: return Bleed219;
    case 220: return Critical220;
    case 221: return Wall221;
    case 222: return Frost222;
    case 223: return Series223;
    case 224: return Stun224;
    case 225: return Series225;
    case 226: return Stone226;
    case 228: return Hero228;
    default: return nullptr;  // 227: no branch
  }
}
