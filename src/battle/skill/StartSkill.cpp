// The skill start routine: started on the caster when its skill animation reaches the strike.
// By the skill type it hands the skill to the immediate routine, fires the kind's skill shot,
// or plays a charged strike, a dash or a skill motion, and waits on the strike counter; then
// it applies the skill options and, for the passive types, runs the passive ready timer.
#include <algorithm>
#include <cmath>

#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillImmediate.h"
#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Ref;
using engine::Routine;
using engine::Vec3;
using engine::WaitFixedStep;

namespace {

// Drives one cast from the strike moment to its end. StartSkill notes the attack count and
// position, and Run then branches on the skill type; most dash branches pick a target, start a
// movement routine on a unit and wait until the attack count has risen far enough. The branches
// share one StartRun, which holds those starting values, the attached effect and the flag that
// lets the skill options go out once. Hits, options and the end of the skill all pass through
// ISkillHandOver. A branch that finds no target ends the skill and returns the caster to Idle
// before it has waited at all.
float Step() { return engine::Time::fixedDeltaTime(); }

// The working state of one run and its shared steps.
struct StartRun {
  CAIBaseScript& u;
  int nCurrentAttackCount = 0;
  Vec3 originalPosition;
  Ref<engine::GameObject> obj;
  bool isSkillOption = true;

  ISkillHandOver& HandOver() const { return ISkillHandOver::Current(); }
  const ActiveSkillInfo& Info() const {
    // Without a current skill an empty record stands in, so callers can read fields without a
    // check. It is static because the function returns a reference that must outlive the call.
    static const ActiveSkillInfo kNone;
    return u.m_currentSkillInfo ? *u.m_currentSkillInfo : kNone;
  }
  int Id() const { return Info().nSkillId; }
  // Strikes are counted relative to the start of this run, since m_nAttackCount keeps rising over
  // the unit's life. If the run began at 7, Struck(1) holds from 8 on and Struck(2) from 9 on.
  bool Struck(int k) const { return u.m_nAttackCount >= nCurrentAttackCount + k; }
  // A null target is passed over, so callers can hand in the result of a Ref that may have emptied
  // during a wait.
  void Hit(CAIBaseScript* t, bool isMain, int count = 1) {
    if (t) HandOver().SkillAttacked(*t, u, u.m_nBlitzSkill, isMain, count);
  }
  void Sound(const std::string& key) { u.PlaySkillSFX(key); }
  // Brings a unit back to full opacity; PauseAll dims paused units to 0.2. The second argument of
  // -1 tells SetAlpha to use the first value for the figure too.
  static void Show(CAIBaseScript* t) {
    if (t) t->SetAlpha(1.0f, -1.0f);
  }
  // Hangs a pooled effect on the caster so that it moves along with it. HoldEffect hands it to the
  // unit, while obj remembers which one belongs to this run for TakeBack. With an empty key, no
  // pool or no free object, obj stays as it was and the cast goes on without the effect.
  void Attach(const std::string& key) {
    if (key.empty() || !u.m_gamePool) return;
    engine::GameObject* e = u.m_gamePool->GetObject(key);
    if (!e) return;
    e->transform().SetParent(&u.transform());
    e->transform().SetLocalPosition(Vec3(0, 0, -0.5f));
    e->transform().SetEulerAngles(skill::SideFacing(u));
    e->SetActive(true);
    u.HoldEffect(e);
    obj = e;
  }
  void Drop(int k, const CAIBaseScript& at) {
    skill::PlaceEffect(u, skill::EffectKey(u, k), at.transform().position() + Vec3(0, 0, -0.6f), &u.m_vOriginal);
  }
  // Returns the attached effect to the pool, provided the unit still lists it. If it has already
  // left m_listAttackEffects, someone else has dealt with it, and returning it here would give the
  // same object back twice. A second call does nothing, because obj is cleared first.
  void TakeBack() {
    engine::GameObject* e = obj.Get();
    obj = nullptr;
    if (!e) return;
    auto it = std::find_if(u.m_listAttackEffects.begin(), u.m_listAttackEffects.end(),
                           [e](const Ref<engine::GameObject>& r) { return r.Get() == e; });
    if (it == u.m_listAttackEffects.end()) return;
    u.m_listAttackEffects.erase(it);
    e->SetActive(false);
    if (u.m_gamePool) u.m_gamePool->ReturnObject(e);
  }
  // Lifts the battle out of the cast's game status so that the fight goes on during the dash. A
  // battle already in GAMEOVER keeps that status; overwriting it would restart a finished fight.
  void DashStart() {
    if (u.m_gameController && u.m_gameController->GetGameStatus() != GameStatus::GAMEOVER)
      u.m_gameController->SetGameStatus(GameStatus::GAME);
    u.m_isSkillMode = true;
  }
  // Jumps back to the place noted at the start of the run, not to the unit's m_originalPosition,
  // which Gather overwrites on its way.
  void ReturnJump(const std::string& animation) { HandOver().JumpToPosition(u, originalPosition, animation); }
  void ToIdle(bool unlessDead) {
    // With unlessDead a caster that died during the waits keeps its Die state. NextState runs
    // either way and starts the routine of whichever state the unit then holds.
    if (!unlessDead || u.State() != AIState::Die) u.State(AIState::Idle);
    u.NextState();
  }
  void Resume() {
    HandOver().SkillEnd(u);
    u.m_isDashMode = u.m_isSkillMode = false;
    ToIdle(true);
  }
  void Release() {
    u.m_isHideTarget = false;
    Resume();
  }
  // The way out when no target was found. Its callers reach it before their first wait, so it sets
  // Idle without looking for Die, unlike Resume.
  void NoTarget() {
    HandOver().SkillEnd(u);
    u.m_isDashMode = u.m_isSkillMode = false;
    ToIdle(false);
  }
  void Shake(float power, float time) {
    if (u.m_gameController) u.m_gameController->ShakeCamera(power, time);
  }
  UnitList* Opposing() { return u.Opponents(); }
  // A copy of the list, because hits and waits can change the real one while a branch walks it.
  // Without an opposing list it is empty and the loops over it do nothing.
  std::vector<Ref<CAIBaseScript>> OpposingSnapshot() {
    UnitList* l = Opposing();
    return l ? skill::Snapshot(*l) : std::vector<Ref<CAIBaseScript>>{};
  }
};

// Returns at once, without waiting a step, when the strikes have already come. It has no time
// limit, so the routine that was started for the movement must raise the attack count.
Routine WaitStrikes(StartRun& r, int k) {
  while (!r.Struck(k)) co_await WaitFixedStep();
}

// Wait t: the first step already counts.
Routine WaitT(float t) {
  // Subtracting one step before the first wait makes the count come out even: with t = 0.1 and a
  // step of 0.02, 0.08 is left after the first subtraction and four more passes follow, five steps
  // or 0.1 s, give or take float rounding. Even t = 0 waits one step.
  float fTime = t - Step();
  co_await WaitFixedStep();
  while (fTime > 0.0f) {
    fTime -= Step();
    co_await WaitFixedStep();
  }
}

int ChargedStrikes(SkillType t) {
  switch (t) {
    case SkillType::ATTACK_1: return 1;
    case SkillType::ATTACK_2: return 2;
    case SkillType::ATTACK_3: return 3;
    case SkillType::ATTACK_5: return 5;
    // Zero strikes would make Struck true at once, so Charged would end without waiting. Run
    // passes it just the four types above; a new charged type needs a case here as well as in Run.
    default: return 0;
  }
}

constexpr float kChargeTimeout = 15.0f;

Routine Charged(StartRun& r, SkillType type) {
  CAIBaseScript& u = r.u;
  const int k = ChargedStrikes(type);
  // AttackState reads m_isCharging, and a charging unit does not switch to its alternative attack
  // animation. Both flags must be cleared again after the loop.
  u.m_isSkillMode = u.m_isCharging = true;
  r.Attach("skill_ch");
  float fTime = 0.0f;
  const bool knockGuard = type == SkillType::ATTACK_2 && r.Id() == 178;
  const auto knock = static_cast<std::size_t>(AttackType::KNOCKBACK);
  // Adds to the knockback protection instead of setting it, so protection from other sources
  // survives when the same 2.0 is taken off below. The two amounts must stay equal.
  if (knockGuard) u.m_fProtectedAttackType[knock] += 2.0f;
  // Ends on the last strike or after more than 15 s of unpaused time, whichever is first, so a
  // charge whose strikes fail to come cannot hold the unit for good. At a step of 0.02 that is
  // about 750 steps.
  while (!r.Struck(k) && !(fTime > kChargeTimeout)) {
    // The options come with the first strike of the multi-strike charges.
    if (type != SkillType::ATTACK_1 && r.isSkillOption && u.m_nAttackCount > r.nCurrentAttackCount) {
      // Clearing the flag keeps StartSkill from applying the options a second time when Run
      // returns. If the charge times out without a strike, the flag is still set and StartSkill
      // applies them then.
      r.isSkillOption = false;
      r.HandOver().SkillOption(u);
    }
    if (!u.m_isPause) fTime += Step();
    co_await WaitFixedStep();
  }
  if (knockGuard) u.m_fProtectedAttackType[knock] -= 2.0f;
  u.m_isSkillMode = u.m_isCharging = false;
  r.TakeBack();
}

Routine Gather(StartRun& r) {
  CAIBaseScript& u = r.u;
  r.DashStart();
  r.Sound(r.Info().strSound);
  u.SetClosestTarget(false);
  Ref<CAIBaseScript> target = u.m_objTarget;
  if (!target.Get()) {
    r.NoTarget();
    co_return;
  }
  const auto enemyList = r.OpposingSnapshot();
  u.m_isHideTarget = true;
  u.m_originalPosition = u.transform().position();
  // The caster and the gathered enemies run the same routine towards the same target; the caster's
  // own attack count is what the wait below listens to.
  u.StartRoutine(u.AttackToPositionG(engine::Value(&target.Get()->gameObject())));
  for (const auto& ref : enemyList) {
    CAIBaseScript* e = ref.Get();
    if (!skill::IsHittable(e) || skill::IsKind(e, UnitType::BT) || skill::IsKind(e, UnitType::G)) continue;
    StartRun::Show(e);
    if (CAIBaseScript* t = target.Get()) e->StartRoutine("AttackToPositionG", engine::Value(&t->gameObject()));
  }
  co_await WaitStrikes(r, 1);
  // The units are tested again because they can have died or gone into Cyclone during the wait.
  // This pass takes in the two kinds that were not pulled along, so they are hit where they stand.
  for (const auto& ref : enemyList) {
    CAIBaseScript* e = ref.Get();
    if (!skill::IsHittable(e)) continue;
    StartRun::Show(e);
    r.Hit(e, true);
  }
  StartRun::Show(&u);
  r.ReturnJump("jump");
}

Routine Cluster(StartRun& r) {
  CAIBaseScript& u = r.u;
  const int id = r.Id();
  const ActiveSkillInfo& info = r.Info();
  if (u.m_gameController && u.m_gameController->GetGameStatus() != GameStatus::GAMEOVER)
    u.m_gameController->SetGameStatus(GameStatus::GAME);
  u.m_isSkillMode = true;
  // For this skill the caster receives its own hit before a target is looked for, so it gets it
  // even when there is nobody to strike.
  if (id == 316) r.Hit(&u, false);
  u.SetClosestTarget(false);
  Ref<CAIBaseScript> target = u.m_objTarget;
  if (!target.Get()) {
    r.NoTarget();
    co_return;
  }
  if (!info.strSkillEffect1.empty() && id != 312) {
    r.Drop(1, u);
    r.Sound(info.strSoundSub);
  }
  r.Attach(info.strSkillEffect4);
  // Every third cast of 312 is its special one: no move, every hit counted twice.
  const bool isSpecialSkill = id == 312 && u.m_nSkillIndex % 3 == 0;
  if (isSpecialSkill) {
    u.m_strCurrentAnimation.clear();
    u.ChangeCharacterAnimation("skill_special");
    co_await WaitT(0.6f);
    // The target is looked up again after the wait, since the Ref can have emptied; the effect is
    // then left out and the hits still follow.
    if (CAIBaseScript* t = target.Get()) {
      const Vec3 facing = skill::SideFacing(u);
      skill::PlaceEffect(u, info.strSkillEffect1, t->transform().position() + Vec3(0, 0, -0.6f), &facing);
    }
    co_await WaitT(0.5f);
  } else {
    u.StartRoutine(u.AttackToPositionH(target));
    co_await WaitStrikes(r, 1);
  }
  r.Sound(info.strSound);
  float fRanage = 0.0f;
  int nCount = 1;
  // Sorts the real opposing list, so the snapshot walked for the hits has the nearest unit in
  // front and the first free one becomes the main target.
  if (UnitList* l = r.Opposing()) skill::NearestFirst(*l, u);
  auto play = [&u](const char* name) {
    u.m_strCurrentAnimation.clear();
    u.ChangeCharacterAnimation(name);
  };
  if (id == 189) {
    play("skill2");
    co_await WaitT(0.3f);
  } else if (id == 217) {
    play("skill2");
    co_await WaitT(1.0f);
  } else if (id == 220) {
    // No wait here: the hits land as the animation starts, and the 0.9 s that let it play out come
    // after them.
    play("skill2");
  } else if (id == 248) {
    co_await WaitT(0.6f);
  } else if (id == 225 || id == 275 || id == 315 || (id == 312 && !isSpecialSkill)) {
    play("skill_attack");
  }
  if (id == 315) r.Hit(&u, false);
  const int count = isSpecialSkill ? 2 : 1;
  for (const auto& ref : r.OpposingSnapshot()) {
    CAIBaseScript* e = ref.Get();
    if (!skill::IsFree(e)) continue;
    // The first free unit is the main target and its x becomes the centre; later ones are hit when
    // they stand less than 3 from it, whatever their distance to the caster. With the first at x =
    // 4, a unit at 6.5 is hit and one at 7 is not, as the difference must be below 3.
    if (nCount > 0) {
      fRanage = e->PositionX();
      nCount -= 1;
      r.Hit(e, true, count);
    } else if (std::fabs(e->PositionX() - fRanage) < 3.0f) {
      r.Hit(e, false, count);
    }
  }
  if (id == 221 || id == 248) r.Hit(&u, false);
  if (id == 194) {
    const Vec3 facing = skill::SideFacing(u);
    skill::PlaceEffect(u, info.strSkillEffect2, u.transform().position() + Vec3(0, 0, -0.6f), &facing);
    co_await WaitT(1.0f);
  }
  if (id == 189 || id == 225 || id == 275 || id == 315 || (id == 312 && !isSpecialSkill)) co_await WaitT(0.5f);
  if (id == 220) co_await WaitT(0.9f);
  if (id == 195 || id == 275 || id == 281) u.DoSuperMan(info.fSkillSubValues[0], true);
  r.HandOver().SkillEnd(u);
  u.m_isDashMode = u.m_isSkillMode = false;
  r.TakeBack();
  r.ToIdle(true);
}

Routine DashI(StartRun& r) {
  CAIBaseScript& u = r.u;
  r.DashStart();
  CAIBaseScript* t0 = u.m_objTarget.Get();
  if (!t0) {
    r.NoTarget();
    co_return;
  }
  const auto enemyList = r.OpposingSnapshot();
  skill::Bounds box;
  for (const auto& ref : enemyList)
    if (skill::IsFree(ref.Get())) box.Add(ref.Get()->transform().position());
  // With no free opposing unit the box is empty: the target's position stands in for it.
  const float centreX = box.has ? box.Centre().x : t0->PositionX();
  // The dash starts level with the caster, 10 units to the side the caster comes from: with the
  // enemies centred on x = 6, a player's unit gets x = -4 and an enemy caster 16.
  const Vec3 point(centreX + (u.m_isTeam ? -10.0f : 10.0f), u.transform().position().y, 0.0f);
  engine::GameObject* effect = skill::PlaceEffect(u, skill::EffectKey(u, 2), point, nullptr);
  r.Sound(r.Info().strSoundSub);
  u.StartRoutine(u.AttackToPositionI(effect ? effect->transform().position() : point));
  co_await WaitStrikes(r, 1);
  // Walks the snapshot taken before the dash, so units that joined the battle since are not hit,
  // and those no longer free are skipped.
  for (const auto& ref : enemyList)
    if (skill::IsFree(ref.Get())) r.Hit(ref.Get(), false);
}

Routine DashJ(StartRun& r) {
  CAIBaseScript& u = r.u;
  const ActiveSkillInfo& info = r.Info();
  r.DashStart();
  u.SetClosestTarget(false);
  Ref<CAIBaseScript> target = u.m_objTarget;
  if (!target.Get()) {
    r.NoTarget();
    co_return;
  }
  if (!info.strSkillEffect1.empty()) {
    r.Drop(1, u);
    r.Sound(info.strSoundSub);
  }
  u.StartRoutine(u.AttackToPositionH(target));
  co_await WaitStrikes(r, 1);
  if (UnitList* l = r.Opposing()) {
    // The effect goes on the nearest free unit at this moment, which need not be the target chosen
    // before the dash; the main hit below still goes to that target.
    skill::NearestFirst(*l, u);
    for (const auto& ref : *l) {
      if (!skill::IsFree(ref.Get())) continue;
      const Vec3 facing = skill::SideFacing(u);
      skill::PlaceEffect(u, info.strSkillEffect2, ref.Get()->transform().position() + Vec3(0, 0, -1.6f), &facing);
      break;
    }
  }
  co_await WaitT(0.3f);
  r.Sound(info.strSound);
  co_await WaitT(1.3f);
  // The caster's own side gets its hits before the target does, and as secondary hits.
  if (UnitList* own = u.OwnSide())
    for (const auto& ref : skill::Snapshot(*own))
      if (skill::IsAllyEligible(ref.Get())) r.Hit(ref.Get(), false);
  r.Hit(target.Get(), true);
  r.HandOver().SkillEnd(u);
  u.m_isDashMode = u.m_isSkillMode = false;
  r.ToIdle(true);
}

Routine DashK(StartRun& r) {
  CAIBaseScript& u = r.u;
  const ActiveSkillInfo& info = r.Info();
  r.DashStart();
  r.Sound(info.strSoundSub);
  u.SetClosestTarget(false);
  CAIBaseScript* t0 = u.m_objTarget.Get();
  if (!t0) {
    r.NoTarget();
    co_return;
  }
  skill::PlaceEffect(u, info.strSkillEffect2, u.transform().position(), nullptr);
  // The first free opposing unit in list order; with none the target stands in for it.
  CAIBaseScript* first = t0;
  for (const auto& ref : r.OpposingSnapshot())
    if (skill::IsFree(ref.Get())) {
      first = ref.Get();
      break;
    }
  r.Shake(0.5f, 2.0f);
  // The place is fixed here, with the caster's height and the victim's x and z. The dash after 0.4
  // s goes to this point even if the victim has moved on.
  const Vec3 position(first->PositionX(), u.transform().position().y, first->transform().position().z);
  skill::PlaceEffect(u, info.strSkillEffect1, position, nullptr);
  r.Sound(info.strSound);
  co_await WaitT(0.4f);
  u.StartRoutine(u.AttackToPositionK(position));
  co_await WaitStrikes(r, 1);
  r.ReturnJump("jump");
}

Routine Run(StartRun& r) {
  CAIBaseScript& u = r.u;
  const ActiveSkillInfo& info = r.Info();
  const SkillType type = info.nSkillType;
  const int id = info.nSkillId;
  switch (type) {
    case SkillType::ATTACK_1:
    case SkillType::ATTACK_2:
    case SkillType::ATTACK_3:
    case SkillType::ATTACK_5: co_await Charged(r, type); break;

    case SkillType::DASH:
    case SkillType::PA_DASH:
    case SkillType::PD_DASH:
      // These three skills also hit the standing units of the caster's own side, before the dash
      // begins.
      if (id == 147 || id == 148 || id == 149)
        if (UnitList* own = u.OwnSide())
          for (const auto& ref : skill::Snapshot(*own))
            if (skill::IsStanding(ref.Get())) r.Hit(ref.Get(), false);
      u.m_isSkillMode = true;
      r.Attach(info.strSkillEffect4);
      // No movement routine is started: m_isDashMode makes the unit's own state machine do the
      // dash, with MoveState at six times the pace and AttackState striking through Attack.
      u.m_isDashMode = true;
      r.Sound(info.strSoundSub);
      co_await WaitStrikes(r, 1);
      u.m_isDashMode = u.m_isSkillMode = false;
      r.TakeBack();
      break;

    case SkillType::DASH_S: {
      u.m_isSkillMode = u.m_isDashMode = true;
      r.Sound(info.strSoundSub);
      co_await WaitStrikes(r, 1);
      // Measures how far the caster got in its own direction. With Forward() at 1, going from x =
      // 2 to 5 gives 3 and it jumps back; ending at 1 gives -1 and it stays there.
      const float passed = (u.PositionX() - r.originalPosition.x) * u.Forward();
      if (passed > 0.0f) r.ReturnJump("jump");
      u.m_isDashMode = u.m_isSkillMode = false;
      break;
    }

    case SkillType::SHOT:
    case SkillType::SHOT_A:
    case SkillType::PA_SHOT_A:
    case SkillType::PD_SHOT_A:
      if (id == 274) r.Drop(4, u);
      u.SkillShot();
      break;

    case SkillType::DASH_A: {
      r.DashStart();
      r.Sound(info.strSoundSub);
      u.SetClosestTarget(false);
      Ref<CAIBaseScript> target = u.m_objTarget;
      if (!target.Get()) {
        r.NoTarget();
        break;
      }
      StartRun::Show(target.Get());
      u.StartRoutine(u.AttackToPosition(target));
      co_await WaitStrikes(r, 1);
      r.Resume();
      if (id == 117 && info.fSkillSubValues[1] > 0.0f) u.DoSuperMan(info.fSkillSubValues[1], true);
      break;
    }

    case SkillType::DASH_B:
    case SkillType::PA_DASH_B:
    case SkillType::PD_DASH_B:
      r.DashStart();
      r.Sound(info.strSoundSub);
      u.StartRoutine(u.AttackToEnd());
      co_await WaitStrikes(r, 1);
      r.ReturnJump("skill4");
      // For these skills the end of the skill is handed over right after the jump is ordered, and
      // the dash flags are cleared here too.
      if (id == 121 || id == 152 || id == 216 || id == 240 || id == 264) {
        r.HandOver().SkillEnd(u);
        u.m_isDashMode = u.m_isSkillMode = false;
      }
      break;

    case SkillType::DASH_C:
    case SkillType::DASH_D:
    case SkillType::DASH_E: {
      r.DashStart();
      r.Sound(info.strSoundSub);
      Ref<CAIBaseScript> target;
      if (type == SkillType::DASH_E) {
        u.SetClosestTarget(false);
        target = u.m_objTarget;
      } else {
        target = u.SetFarthestTarget();
      }
      if (!target.Get()) {
        r.NoTarget();
        break;
      }
      StartRun::Show(target.Get());
      if (type == SkillType::DASH_C) u.StartRoutine(u.AttackToPositionC(target));
      if (type == SkillType::DASH_D) u.StartRoutine(u.AttackToPositionD(target));
      if (type == SkillType::DASH_E) u.StartRoutine(u.AttackToPositionE(target));
      co_await WaitStrikes(r, 1);
      r.ReturnJump("jump");
      break;
    }

    case SkillType::DASH_F:
    case SkillType::DASH_N: {
      r.DashStart();
      r.Sound(info.strSoundSub);
      Ref<CAIBaseScript> target;
      if (type == SkillType::DASH_F) {
        target = u.SetFarthestTarget();
      } else {
        u.SetClosestTarget(false);
        target = u.m_objTarget;
      }
      if (!target.Get()) {
        // NoTarget leaves m_isHideTarget alone, so it is cleared first, as Release does on the
        // normal way out.
        u.m_isHideTarget = false;
        r.NoTarget();
        break;
      }
      if (type == SkillType::DASH_F) {
        StartRun::Show(target.Get());
        u.StartRoutine(u.AttackToPositionF(target));
      } else {
        u.StartRoutine(u.AttackToPositionN(target));
      }
      co_await WaitStrikes(r, 1);
      r.Release();
      break;
    }

    case SkillType::DASH_G: co_await Gather(r); break;

    case SkillType::DASH_H:
    case SkillType::PA_DASH_H:
    case SkillType::PD_DASH_H: co_await Cluster(r); break;

    case SkillType::DASH_I: co_await DashI(r); break;
    case SkillType::DASH_J: co_await DashJ(r); break;
    case SkillType::DASH_K: co_await DashK(r); break;

    case SkillType::DASH_L: {
      r.DashStart();
      r.Sound(info.strSoundSub);
      Ref<CAIBaseScript> target = u.SetFarthestTarget();
      if (!target.Get()) {
        u.m_isHideTarget = false;
        r.NoTarget();
        break;
      }
      StartRun::Show(target.Get());
      // Here the target moves, not the caster: the routine is started on it. No strike count is
      // involved, so the hit is timed at 0.65 s instead.
      target.Get()->StartRoutine("AttackToPositionL");
      co_await WaitT(0.65f);
      r.Hit(target.Get(), false);
      r.Release();
      break;
    }

    case SkillType::DASH_M: {
      r.DashStart();
      r.Sound(info.strSoundSub);
      Ref<CAIBaseScript> target;
      if (id == 319) {
        u.SetClosestTarget(false);
        target = u.m_objTarget;
      } else {
        target = u.SetMinLifeTarget();
      }
      if (!target.Get()) {
        u.m_isDashMode = u.m_isSkillMode = false;
        r.HandOver().SkillEnd(u);
        r.ToIdle(false);
        break;
      }
      StartRun::Show(target.Get());
      u.StartRoutine(u.AttackToPositionM(target));
      co_await WaitStrikes(r, 1);
      r.Hit(target.Get(), false);
      float fTime = 0.0f;
      // Runs until more than 0.33 s has passed: at a step of 0.02 that takes 17 steps, 0.34 s,
      // between the hit and the jump back.
      while (!(fTime > 0.33f)) {
        fTime += Step();
        co_await WaitFixedStep();
      }
      r.ReturnJump("skill_jump");
      break;
    }

    default:
      // Every type without a motion of its own: the immediate routine, not waited for.
      u.StartRoutine(u.DoSkillImmediately());
      break;
  }
}

}  // namespace

Routine CAIBaseScript::StartSkill() {
  // The helper routines take this object by reference across their waits. It lives in this
  // routine's frame, which stays alive because each helper is awaited.
  StartRun r{*this};
  if (engine::log::TraceEnabled() && m_currentSkillInfo)
    engine::log::Trace("skill", std::string(m_isTeam ? "team" : "enemy") + " unit " + std::to_string(m_nHeroIndex) +
                                    " strikes with skill " + std::to_string(m_currentSkillInfo->nSkillId) + " (" +
                                    std::string(EnumName(m_currentSkillInfo->nSkillType)) + ")");
  // Both values must be read before Run: a strike that lands later has to count against this
  // baseline, and dashes move the unit away from this position.
  r.nCurrentAttackCount = m_nAttackCount;
  r.originalPosition = transform().position();
  co_await Run(r);
  // Finish.
  if (r.isSkillOption) {
    r.isSkillOption = false;
    r.HandOver().SkillOption(*this);
  }
  if (m_currentSkillInfo && skill::IsPassiveType(m_currentSkillInfo->nSkillType)) {
    // Sub-value 4 is how long the passive stays ready. Paused steps do not use it up, and the full
    // cooldown is set when it has run out, so the next cast is counted from there.
    m_fPassiveSkillReadyMax = m_fPassiveSkillReady = m_currentSkillInfo->fSkillSubValues[4];
    while (m_fPassiveSkillReady > 0.0f) {
      if (!m_isPause) m_fPassiveSkillReady -= Step();
      co_await WaitFixedStep();
    }
    m_fPassiveSkillReady = 0.0f;
    m_fSkillCoolTime = m_fSkillMaxCoolTime;
  }
}
