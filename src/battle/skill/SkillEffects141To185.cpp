// The effect scripts of skill ids 141 to 185 on the target of one hit.
#include "battle/skill/SkillEffects.h"
#include "battle/skill/SkillTerms.h"
#include "data/game/CGameManager.h"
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
using skill_hit::SlowMotionDamageTail;
using skill_hit::Wait;

// Passes the cast's attack, not nAttackPower, so a script that doubles or replaces its damage does
// not change the poison.
void Poison(CAIBaseScript& t, SkillHit& h, int ticks) { t.DoPoison(h.nAttack, Caster(h), ticks); }
// Shared by the scripts that add the guard and take it off again, so both calls cover the same
// kinds.
constexpr std::initializer_list<AttackType> kGuard = {AttackType::ALL, AttackType::KNOCKBACK, AttackType::CYCLONE};

// The state is set before the hit that should use it. The caster's stun flag adds a fixed 3
// seconds, without the additional stun factor.
Routine Knock141(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  Shake(t, h);
  if (Caster(h) && Caster(h)->m_isSkillStun) t.DoStun(3.0f);
  PlayOnCaster(h, Info(h).strSoundSub);
  EndStep(t, h);
  // Nothing is awaited here, so this co_return is what makes the function a coroutine. The other
  // scripts without a wait need theirs for the same reason.
  co_return;
}
// The first sub value is the cyclone's time, stored before the hit.
Routine Cyclone142(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  CycloneState(t, Sub(h, 0));
  Hit(t, h);
  Shake(t, h);
  PlayOnCaster(h, Info(h).strSoundSub);
  EndStep(t, h);
  co_return;
}
Routine Silence143(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.DoSilence(Sub(h, 0));
  ShakeTail(t, h);
  co_return;
}
Routine Stun144(CAIBaseScript& t, SkillHit& h) {
  // The script runs once for each target, so the main target alone plays the sound.
  if (h.isMainTarget) PlayOnTarget(t, Info(h).strSound);
  co_await Wait(t, h, 1.0f);
  SlowMotion(t);
  Hit(t, h);
  Stun(t, h);
  ShakeTail(t, h);
}
// 145: cleansed, invincible and guarded for the power's seconds, healed by its own life.
Routine Sanctuary145(CAIBaseScript& t, SkillHit& h) {
  // The status reset comes first, so it cannot undo the invincibility and guard added below.
  t.InitStatus();
  t.DoSuperMan(h.fSkillPower, false);
  Protect(t, kGuard, 2.0f);
  // The positive amount heals: a sub value of 20 with 1500 HP gives 300 life.
  Hit(t, h, Percent(Sub(h, 0), t.m_heroStat.nHP));
  co_await TimedBuff(t, h, h.fSkillPower);
  Protect(t, kGuard, -2.0f);
  EndStep(t, h);
}
Routine Stone146(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h);
  t.DoStone(Sub(h, 0), false);
  ShakeTail(t, h);
  co_return;
}
// 147 to 149: allies of the caster's element get the attack buff; enemies the damage.
Routine Element147(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    PlaceAt(t, h, Info(h).strSkillEffect2);
    co_await SlowMotionDamageTail(t, h);
    // The damage tail is an ending of its own, so the script leaves here instead of running on
    // into EndStep.
    co_return;
  }
  // An ally of another element gets neither effect nor buff and goes straight to the end step.
  if (static_cast<int>(t.m_heroStat.nProperty) == h.nProperty) {
    AttachTo(t, h, Info(h).strSkillEffect3);
    AttackBuff(t, h, Sub(h, 1));
    co_await TimedBuff(t, h, Sub(h, 0));
    UndoAttackBuff(t, h);
  }
  EndStep(t, h);
}
Routine Feedback150(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  ShakeTail(t, h);
  co_return;
}
Routine Feedback151(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Stun(t, h);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  ShakeTail(t, h);
  co_return;
}
Routine Knock152(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Stun(t, h);
  KnockbackState(t);
  co_await DamageTail(t, h);
}
// The poison waits until the knock-back has played out, and a target that is spinning by then gets
// none. The sub value is truncated to whole ticks, so 5.9 gives 5.
Routine Poison153(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  Shake(t, h);
  co_await AfterKnockbackWait(t, h);
  if (t.State() != AIState::Cyclone) Poison(t, h, static_cast<int>(Sub(h, 0)));
  EndStep(t, h);
}
// There is no direct hit here: five ticks of poison are added only when the caster carries the
// poison flag. The stone time comes from the skill power, not from a sub value.
Routine Stone154(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (Caster(h) && Caster(h)->m_isSkillPoison) Poison(t, h, 5);
  t.DoStone(h.fSkillPower, false);
  ShakeTail(t, h);
  co_return;
}
Routine LifeShare155(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // The sub value is the share taken off 1: 30 passes 0.7. This goes through SetLifeMode, so no
  // Hit is called.
  t.SetLifeMode(1.0f - Sub(h, 0) * 0.01f, Caster(h), false, true);
  ShakeTail(t, h);
  co_return;
}
Routine Poison156(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // Negating the attack makes this damage: a sub value of 150 with an attack of 200 gives -300.
  // The skill power then serves as the number of poison ticks.
  Hit(t, h, static_cast<int>(Sub(h, 0) * static_cast<float>(-h.nAttack) * 0.01f));
  Poison(t, h, static_cast<int>(h.fSkillPower));
  ShakeTail(t, h);
  co_return;
}
Routine War158(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    SlowMotion(t);
    // Enemies use the third sub value for the stun, while allies use the first two for the buff's
    // time and percentage.
    t.DoStun(StunTime(h, 2));
    Hit(t, h);
    Shake(t, 0.3f, 2.3f);
  } else {
    AttackBuff(t, h, Sub(h, 1));
    co_await TimedBuff(t, h, Sub(h, 0));
    UndoAttackBuff(t, h);
  }
  EndStep(t, h);
}
Routine Blizzard159(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoGlacial(Sub(h, 0), false);
  Shake(t, 0.3f, 2.3f);
  // Placed for the main target alone, so a cast on several targets shows it once.
  if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
  // Five hits 0.1 seconds apart, with a wait after the last one too, so the closing shake comes
  // about half a second after the first hit.
  co_await FiveDamages(t, h, 0.1f);
  Shake(t, 0.7f, 0.1f);
  EndStep(t, h);
}
// 160: no slow motion; the camera shakes at every step between the hits.
Routine Plague160(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  t.DoDisease(Sub(h, 0));
  // Written out instead of using FiveDamages because the camera must shake within each interval.
  // Five intervals of 0.4 seconds make about 2 seconds. A pause is respected only between turns,
  // not during the countdown.
  for (h.i = 0; h.i < 5;) {
    while (t.m_isPause) co_await WaitFixedStep();
    Hit(t, h);
    h.fWaitTime = 0.4f;
    while (h.fWaitTime > 0.0f) {
      Shake(t, h);
      h.fWaitTime -= engine::Time::fixedDeltaTime();
      co_await WaitFixedStep();
    }
    h.i += 1;
  }
  EndStep(t, h);
}
Routine Knock161(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.7f);
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  ShakeTail(t, h);
}
Routine Mark162(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.5f);
  if (h.isMainTarget) {
    // Stored back in the hit so that the plain Hit after the next wait uses it: -100 becomes -200
    // for the main target, and the others keep -100.
    h.nAttackPower = static_cast<int>(static_cast<float>(h.nAttackPower) * 2.0f);
    PlaceAt(t, h, Info(h).strSkillEffect3, -0.5f);
  }
  co_await Wait(t, h, 0.6f);
  SlowMotion(t);
  Hit(t, h);
  Stun(t, h);
  ShakeTail(t, h);
}
Routine Pierce163(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoSlow(Sub(h, 0));
  // Strikes through defence, after the slow has been applied.
  Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  ShakeTail(t, h);
  co_return;
}
// 164: arms the caster's side's counter attack (only on the caster's own hit); on an enemy it
// marks the counter's look and strikes through defence.
Routine Counter164(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    // The look and sound are stored on the enemy before the wait, ahead of its hit.
    t.m_strCounterAttackEffect = Info(h).strSkillEffect3;
    t.m_strCounterAttackSound = Info(h).strSoundSub;
    co_await Wait(t, h, 0.2f);
    SlowMotion(t);
    h.nAttackPower = SubDamage(h);
    Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  } else {
    h.fTime = Sub(h, 0);
    CAIBaseScript* a = Caster(h);
    // Other allies also run this branch, so the test for the caster's own hit keeps the side's
    // counter from being armed once per ally.
    if (a == &t && t.m_gameController) {
      // The value is positive here: a power of 50 with an attack of 300 gives 150. In a raid a
      // dragon's value is also multiplied by the setting, and stays as it is when the setting is
      // absent.
      int v = Percent(h.fSkillPower, a->m_heroStat.nAttack);
      if (t.m_gameController->GetStageType() == StageType::RAID && t.m_heroData &&
          t.m_heroData->nUnitType == UnitType::G)
        if (const std::int32_t* f = CGameManager::Instance().GameData().dicZLSetting.Find("DRAGON_SKILL_ATTACK_FACTOR"))
          v *= *f;
      // The duration is handed to the controller and the script ends at once, without waiting it
      // out.
      t.m_gameController->SetCounterAttack(t.m_isTeam, v,
                                           t.m_currentSkillInfo ? t.m_currentSkillInfo->strSkillEffect2 : "", h.fTime);
    }
  }
  EndStep(t, h);
}
Routine Purge165(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) PlayOnTarget(t, Info(h).strSound);
  AttachTo(t, h, Info(h).strSkillEffect4, true);
  // Hit and poison come after this, once the window has cleared the shield and the counters.
  co_await DispelWindow(t, h);
  // Replaces the damage with the sub-power share: 120 with an attack of 200 gives -240.
  h.nAttackPower = SubDamage(h);
  Hit(t, h);
  Poison(t, h, static_cast<int>(h.fSkillPower));
  Shake(t, h);
  // The skill power is also the number of seconds the window stays open, unless the debuffs are
  // turned off earlier. Restore then acts only if this hit opened the window.
  co_await WaitUntil(t, h, h.fSkillPower, [&t] { return !t.m_isEnableDebuff; });
  Restore(t, h);
  EndStep(t, h);
}
// 166: thrown up and dropped; a dragon freezes instead, a tower or a dead target stays.
Routine Toss166(CAIBaseScript& t, SkillHit& h) {
  // Slow motion is left out while the battle is in its skill time.
  if (!t.m_gameController || t.m_gameController->GetGameStatus() != GameStatus::SKILL_TIME) SlowMotion(t);
  Hit(t, h);
  Shake(t, h);
  const UnitType kind = t.m_heroData ? t.m_heroData->nUnitType : t.m_heroStat.nUnitType;
  // Tested after the hit, so a target killed by it is not lifted.
  if (t.State() == AIState::Die || kind == UnitType::BT) {
    EndStep(t, h);
  } else if (kind == UnitType::G) {
    t.DoGlacial(3.0f, false);
    EndStep(t, h);
  } else {
    // LiftAndDrop runs the end step itself, which is why only the other two branches call it.
    co_await LiftAndDrop(t, h);
  }
}
Routine Venom167(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    SlowMotion(t);
    Hit(t, h);
    Poison(t, h, static_cast<int>(Sub(h, 0)));
  } else {
    // A sub value of 30 gives a factor of 0.7. It is kept in the hit so that the same number is
    // handed back when the buff ends.
    h.fAttackSpeedFactor = 1.0f - Sub(h, 2) * 0.01f;
    t.ChangeAttackSpeed(h.fAttackSpeedFactor, true);
    co_await TimedBuff(t, h, Sub(h, 1));
    t.ChangeAttackSpeed(h.fAttackSpeedFactor, false);
  }
  EndStep(t, h);
}
Routine LifeShare168(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.SetLifeMode(1.0f - Sub(h, 0) * 0.01f, Caster(h), false, true);
  EndStep(t, h);
  co_return;
}
Routine Poison172(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  h.nAttackPower = SubDamage(h);
  Hit(t, h);
  Poison(t, h, static_cast<int>(h.fSkillPower));
  ShakeTail(t, h);
  co_return;
}
// A Script takes only the target and the hit, so each element needs its own wrapper. ElementChange
// ends the hit itself on both of its paths.
Routine ToF(CAIBaseScript& t, SkillHit& h) { co_await ElementChange(t, h, Properties::F); }
Routine ToW(CAIBaseScript& t, SkillHit& h) { co_await ElementChange(t, h, Properties::W); }
Routine ToT(CAIBaseScript& t, SkillHit& h) { co_await ElementChange(t, h, Properties::T); }
Routine ToL(CAIBaseScript& t, SkillHit& h) { co_await ElementChange(t, h, Properties::L); }
Routine ToK(CAIBaseScript& t, SkillHit& h) { co_await ElementChange(t, h, Properties::K); }
Routine Critical176(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // A critical deals its damage here and needs only the shake ending. Otherwise the damage tail
  // deals the normal hit, so calling Hit as well would strike twice.
  if (CriticalChance(t, Sub(h, 0))) {
    CriticalHit(t, h, h.nAttackPower);
    ShakeTail(t, h);
  } else {
    co_await DamageTail(t, h);
  }
}
Routine Cyclone177(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  // Doubled before the damage tail, which takes its damage from the hit.
  if (h.isMainTarget) h.nAttackPower = static_cast<int>(static_cast<float>(h.nAttackPower) * 2.0f);
  CycloneState(t, Sub(h, 0));
  co_await DamageTail(t, h);
}
Routine Disease178(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  t.DoDisease(Sub(h, 0));
  Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  ShakeTail(t, h);
  co_return;
}
// 179: half the caster's attack at level 1, five points more a level; the grade plays no part.
Routine Level179(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.9f);
  SlowMotion(t);
  KnockbackState(t);
  // With an attack of 200, level 1 deals 100 and level 11 the full 200. The negated attack makes
  // it damage.
  const float share = static_cast<float>(h.nSkillLevel - 1) * 0.05f + 0.5f;
  Hit(t, h, static_cast<int>(share * static_cast<float>(-h.nAttack)));
  ShakeTail(t, h);
}
Routine Series180(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.8f);
  SlowMotion(t);
  Stun(t, h);
  Shake(t, h);
  // The stun and the shake happen once, then five hits follow 0.4 seconds apart, about 2 seconds
  // in all.
  co_await FiveDamages(t, h, 0.4f);
  EndStep(t, h);
}
Routine Champion185(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    SlowMotion(t);
    // Enemies are only silenced, for the sub power's time, and take no damage.
    t.DoSilence(h.fSkillSubPower);
    EndStep(t, h);
    co_return;
  }
  const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
  // The heal is a share of the cast's attack, while the buff below is a share of the target's own.
  Hit(t, h, Percent(Sub(h, 0), h.nAttack));
  t.DoSuperMan(h.fSkillPower, false);
  Protect(t, kGuard, 2.0f);
  AttackBuff(t, h, Sub(h, 1));
  t.m_isSuperBuff = true;
  if (t.i_objCharacter) t.i_objCharacter->SetTint(white, 0.0f, false, engine::Color(1.0f, 0.92f, 0.016f, 1.0f), 0.03f);
  // What was put on above is taken off after this wait: the flag, the tint, the guard and the
  // attack share. A change added before it needs its reverse below.
  co_await TimedBuff(t, h, h.fSkillPower);
  t.m_isSuperBuff = false;
  t.ChangeCharacterColor(white, 0.0f, false);
  Protect(t, kGuard, -2.0f);
  UndoAttackBuff(t, h);
  EndStep(t, h);
}

}  // namespace

// A new script takes effect only once it has a case here, since an id without one gets the end
// step alone. Ids 171, 181 and 182 also lie in this range, but ScriptFor sends them to other
// families first.
Script skill_fx::ScriptFor141To185(int id) {
  switch (id) {
    case 141: return Knock141;
    case 142: return Cyclone142;
    case 143: return Silence143;
    case 144: return Stun144;
    case 145: return Sanctuary145;
    case 146: return Stone146;
    case 147:
    case 148:
    case 149: return Element147;
    case 150: return Feedback150;
    case 151: return Feedback151;
    case 152: return Knock152;
    case 153: return Poison153;
    case 154: return Stone154;
    case 155: return LifeShare155;
    case 156: return Poison156;
    case 158: return War158;
    case 159: return Blizzard159;
    case 160: return Plague160;
    case 161: return Knock161;
    case 162: return Mark162;
    case 163: return Pierce163;
    case 164: return Counter164;
    case 165: return Purge165;
    case 166: return Toss166;
    case 167: return Venom167;
    case 168: return LifeShare168;
    case 172: return Poison172;
    case 173: return ToF;
    case 174: return ToW;
    case 175: return ToT;
    case 183: return ToL;
    case 184: return ToK;
    case 176: return Critical176;
    case 177: return Cyclone177;
    case 178: return Disease178;
    case 179: return Level179;
    case 180: return Series180;
    case 185: return Champion185;
    default: return nullptr;  // 157, 169, 170: no branch
  }
}
