// The effect scripts of skill ids 96 to 140 on the target of one hit.
#include "battle/skill/SkillEffects.h"
#include "battle/skill/SkillTerms.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

using engine::Routine;
using namespace skill_fx;

namespace {

using skill_hit::DamageTail;
using skill_hit::EndStep;
using skill_hit::ShakeTail;
using skill_hit::SlowMotionDamageTail;
using skill_hit::Wait;

// Poison is based on nAttack, the caster's skill attack, not on nAttackPower, the standard damage,
// which is negative. Callers cut Sub(h, 0) to a whole tick count, so 3.7 gives 3.
void SkillEffects96To140Poison(CAIBaseScript& t, SkillHit& h, int ticks) { t.DoPoison(h.nAttack, Caster(h), ticks); }
// The sub-power's share of the caster's attack, as a damage.

Routine Critical98(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  HitOrCritical(t, h, h.nAttackPower, Sub(h, 0));
  EndStep(t, h);
  co_return;
}
Routine Glacial101(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoGlacial(Sub(h, 0), false);
  // DamageTail applies the damage itself before the shakes, so a Hit above it would damage the
  // target twice.
  co_await DamageTail(t, h);
}
Routine Poison102(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  SkillEffects96To140Poison(t, h, static_cast<int>(Sub(h, 0)));
  ShakeTail(t, h);
  co_return;
}
Routine Disease104(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.DoDisease(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
// 106 sets the spin's own timer, not the damage state's spin time.
Routine Cyclone106(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.m_fCycloneTime = Sub(h, 0);
  t.m_nextDamageState = AIState::Cyclone;
  co_await DamageTail(t, h);
}
// The sound comes at once and only for the main target, so the other targets do not repeat it. Hit
// and stun follow after `first` seconds, counted only while the target is not paused.
Routine SkillEffects96To140StunLate(CAIBaseScript& t, SkillHit& h, float first) {
  if (h.isMainTarget) PlayOnTarget(t, Info(h).strSound);
  co_await Wait(t, h, first);
  SlowMotion(t);
  Hit(t, h);
  Stun(t, h);
  ShakeTail(t, h);
}
Routine Stun111(CAIBaseScript& t, SkillHit& h) { co_await SkillEffects96To140StunLate(t, h, 0.3f); }
Routine Charm114(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.DoCharm(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Share117(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) {
    PlaceAt(t, h, Info(h).strSkillEffect2);
    // The power is a percentage taken off one: 30 gives 1 - 0.3 = 0.7.
    t.SetLifeMode(1.0f - h.fSkillPower * 0.01f, Caster(h), false, true);
    h.nAttackPower = SubDamage(h);
    Hit(t, h);
    Stun(t, h);
  }
  ShakeTail(t, h);
  co_return;
}
// 118: five damages on an enemy, five heals on an ally, each after its interval.
Routine Series118(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) PlayOnCaster(h, Info(h).strSoundSub);
  if (IsEnemy(t, h)) {
    Shake(t, h);
    // The lambda holds t and h by reference, which works because FiveHits is awaited: the hit
    // routine's frame owns both until the last step is over.
    co_await FiveHits(t, h, 0.2f, true, [&t, &h](int) { Hit(t, h); });
  } else {
    h.nAttackPower = SubDamage(h);
    // Damage is negative, so the sign flip makes it a heal: -120 becomes 120.
    co_await FiveHits(t, h, 0.3f, true, [&t, &h](int) { Hit(t, h, -h.nAttackPower); });
  }
  EndStep(t, h);
}
// 119: a bone soldier of the level's raw power, whatever the grade.
Routine Bone119(CAIBaseScript& t, SkillHit& h) {
  if (t.m_gameController)
    t.m_gameController->DoRevivalBone(static_cast<int>(skill::PerLevel(Info(h).fSkillPowers, h.nSkillLevel)),
                                      t.m_isTeam);
  EndStep(t, h);
  co_return;
}
Routine Fortress120(CAIBaseScript& t, SkillHit& h) {
  // Sub-powers are percentages here, so 40 adds 0.4. Adding and later subtracting, instead of
  // setting, leaves the shares of other effects in place.
  t.m_fDefenceFactor += Sub(h, 1) * 0.01f;
  // Kept in the hit so that the switch-off below passes the same factor as the switch-on; a
  // sub-power of 25 gives 0.75.
  h.fAttackSpeedFactor = 1.0f - Sub(h, 0) * 0.01f;
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, true);
  t.m_fBasicDefenceFactor = CUtils::GetDamageReduceByDefense(t.m_heroStat.nDefense);
  Protect(t, {AttackType::ALL, AttackType::CYCLONE}, 2.0f);
  t.InitStatus();
  // The speed, defence and protection changes last until this returns. One added above needs its
  // counterpart below, or it would outlast the buff.
  co_await TimedBuff(t, h, h.fSkillPower);
  t.ChangeAttackSpeed(h.fAttackSpeedFactor, false);
  // Worked out afresh from the current nDefense, not restored from a saved value, so a defence
  // change made during the buff counts.
  t.m_fBasicDefenceFactor = CUtils::GetDamageReduceByDefense(t.m_heroStat.nDefense);
  t.m_fDefenceFactor -= Sub(h, 1) * 0.01f;
  Protect(t, {AttackType::ALL, AttackType::CYCLONE}, -2.0f);
  EndStep(t, h);
}
Routine Knock121(CAIBaseScript& t, SkillHit& h) {
  KnockbackState(t);
  co_await DamageTail(t, h);
}
Routine Double122(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  SlowMotion(t);
  // Main target only: -100 becomes -200, while the others take the standard damage.
  if (h.isMainTarget) h.nAttackPower = static_cast<int>(static_cast<float>(h.nAttackPower) * 2.0f);
  Hit(t, h);
  ShakeTail(t, h);
}
Routine Finisher125(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) Hit(t, h, h.nAttackPower, {.isDieFeedback = true});
  ShakeTail(t, h);
  co_return;
}
Routine Stone126(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  SlowMotion(t);
  // The main target is turned to stone without a roll, since || stops before Chance; for the
  // others the second sub-power decides.
  if (h.isMainTarget || Chance(t, Sub(h, 1))) t.DoStone(Sub(h, 0), false);
  Hit(t, h);
  ShakeTail(t, h);
}
Routine Stun127(CAIBaseScript& t, SkillHit& h) {
  Stun(t, h);
  EndStep(t, h);
  co_return;
}
Routine Silence129(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h, h.nDefensePower);
  t.DoSilence(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Plain130(CAIBaseScript& t, SkillHit& h) { co_await DamageTail(t, h); }
// 131: strips an enemy's buffs for the dispel window; clears an ally's statuses.
Routine Dispel131(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    co_await DispelWindow(t, h);
    Restore(t, h);
  } else {
    t.InitStatus();
  }
  EndStep(t, h);
}
Routine Freeze132(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  // Shake and EndStep are called apart, not through ShakeTail, so that the wait and the freeze fit
  // between them.
  Shake(t, h);
  co_await AfterKnockbackWait(t, h);
  // Checked after the wait, since the target may have entered the cyclone state meanwhile; in that
  // state the freeze is left out.
  if (t.State() != AIState::Cyclone) t.DoGlacial(Sub(h, 0), false);
  EndStep(t, h);
}
Routine Silence133(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Stun(t, h);
  t.DoSilence(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Stun134(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Stun(t, h);
  ShakeTail(t, h);
  co_return;
}
Routine Critical135(CAIBaseScript& t, SkillHit& h) {
  // Here the power is the amount and the sub-power the duration, the reverse of Fortress120. A
  // power of 50 adds 0.5, stored so that the same amount comes off later.
  h.fCriticalFactor = h.fSkillPower * 0.01f;
  t.m_fCriticalFactor += h.fCriticalFactor;
  co_await TimedBuff(t, h, Sub(h, 0));
  t.m_fCriticalFactor -= h.fCriticalFactor;
  EndStep(t, h);
}
Routine Critical136(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // Set before the roll so that both outcomes use the sub-power's damage; fSkillPower serves as
  // the critical chance.
  h.nAttackPower = SubDamage(h);
  if (CriticalChance(t, h.fSkillPower)) {
    CriticalHit(t, h, h.nAttackPower);
    ShakeTail(t, h);
  } else {
    co_await DamageTail(t, h);
  }
}
Routine Slowed137(CAIBaseScript& t, SkillHit& h) { co_await SlowMotionDamageTail(t, h); }
Routine Poison138(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  SkillEffects96To140Poison(t, h, static_cast<int>(Sub(h, 0)));
  ShakeTail(t, h);
  co_return;
}
// 139: the sheep transformation, always on the main target, by chance on the others.
Routine Sheep139(CAIBaseScript& t, SkillHit& h) {
  if (h.isMainTarget || Chance(t, Sub(h, 1))) t.DoSheep(Sub(h, 0), 10000);
  ShakeTail(t, h);
  co_return;
}
Routine Judgement140(CAIBaseScript& t, SkillHit& h) {
  const bool enemy = IsEnemy(t, h);
  const std::string& key = enemy ? Info(h).strSkillEffect2 : Info(h).strSkillEffect4;
  // An empty key, no pool or no pooled object leaves out the effect alone; the damage or heal
  // below still happens.
  if (!key.empty() && t.m_gamePool)
    if (engine::GameObject* o = t.m_gamePool->GetObject(key)) {
      o->transform().SetPosition(t.transform().position() + engine::Vec3(0.0f, 0.0f, -0.6f));
      o->transform().SetEulerAngles(t.m_vOriginal);
      o->SetActive(true);
      h.objEffect = engine::Ref<engine::GameObject>(o);
    }
  // Same sign flip as in Series118: with -150, an enemy loses 150 and an ally gains 150.
  Hit(t, h, enemy ? h.nAttackPower : -h.nAttackPower);
  Shake(t, 0.7f, 0.5f);
  EndStep(t, h);
  co_return;
}

}  // namespace

// The scripts have internal linkage, so other sources reach them only through the pointer returned
// here. An id without a case gives nullptr, which the caller has to test before calling.
Script skill_fx::ScriptFor96To140(int id) {
  switch (id) {
    case 98: return Critical98;
    case 101:
    case 105: return Glacial101;
    case 102:
    case 103: return Poison102;
    case 104:
    case 109:
    case 124: return Disease104;
    case 106: return Cyclone106;
    case 111: return Stun111;
    case 114: return Charm114;
    case 117: return Share117;
    case 118: return Series118;
    case 119: return Bone119;
    case 120: return Fortress120;
    case 121: return Knock121;
    case 122:
    case 123: return Double122;
    case 125: return Finisher125;
    case 126: return Stone126;
    case 127: return Stun127;
    case 129: return Silence129;
    case 130: return Plain130;
    case 131: return Dispel131;
    case 132: return Freeze132;
    case 133: return Silence133;
    case 134: return Stun134;
    case 135: return Critical135;
    case 136: return Critical136;
    case 137: return Slowed137;
    case 138: return Poison138;
    case 139: return Sheep139;
    case 140: return Judgement140;
    default: return nullptr;  // 96, 99, 113, 115, 116, 128: no branch
  }
}
