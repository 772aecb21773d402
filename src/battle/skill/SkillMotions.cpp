// The skill motions of the dash-type skills: leaps onto a target, short dashes, the sweep
// across the field, blinks, the gather and the pull. Each moves its own unit once per
// physics step, hands its hits over and marks its strike point by adding 1 to m_nAttackCount,
// which the start routine waits on. A paced motion stands still while its unit is paused.
#include <cmath>

#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Ref;
using engine::Routine;
using engine::Vec3;
using engine::WaitFixedStep;
using skill::FacesOriginal;

namespace {

float Step() { return engine::Time::fixedDeltaTime(); }

// A figure without the named animation has no length; its motion then takes half a second.
float AnimLength(const CAIBaseScript& u, const std::string& name) {
  const float length = u.i_objCharacter ? u.i_objCharacter->AnimationLength(name) : 0.0f;
  return length > 0.0f ? length : 0.5f;
}

void Play(CAIBaseScript& u, const std::string& name) {
  u.m_strCurrentAnimation.clear();
  u.ChangeCharacterAnimation(name);
}

void Hit(CAIBaseScript& runner, CAIBaseScript* u, bool isMain) {
  if (u) ISkillHandOver::Current().SkillAttacked(*u, runner, runner.m_nBlitzSkill, isMain, 1);
}

void Strike(CAIBaseScript& u) { u.m_nAttackCount += 1; }

// Must run before the motion moves the unit, because it stores the present position; later it
// would keep a point on the way.
void Hide(CAIBaseScript& u) {
  u.m_isHideTarget = true;
  u.m_originalPosition = u.transform().position();
}

void DepthRestore(CAIBaseScript& u, float z) {
  Vec3 p = u.transform().position();
  p.z = z;
  u.transform().SetPosition(p);
}

void EffectAtRunner(CAIBaseScript& u, int k, Vec3 offset = Vec3(0, 0, -0.5f)) {
  const Vec3 facing = skill::SideFacing(u);
  skill::PlaceEffect(u, skill::EffectKey(u, k), u.transform().position() + offset, &facing);
}

// The reference points into the current skill info, or at a static empty string when there is
// none, so it must not be kept past a change of skill.
const std::string& SoundKey(const CAIBaseScript& u, bool sub) {
  static const std::string kNone;
  if (!u.m_currentSkillInfo) return kNone;
  return sub ? u.m_currentSkillInfo->strSoundSub : u.m_currentSkillInfo->strSound;
}

// The leg fraction: the position between a and b at clamp(t / length, 0, cap).
void Leg(CAIBaseScript& u, Vec3 a, Vec3 b, float t, float length, float cap) {
  // At t 0.3 of length 0.4 the unit is 75 % along; past the end it stays at cap. A zero length
  // goes straight to cap instead of dividing.
  const float f = length > 0.0f ? std::clamp(t / length, 0.0f, cap) : cap;
  u.transform().SetPosition(a + (b - a) * f);
}

// An unpaced wait: time counts every step and the wait ends in the step it exceeds t.
Routine UnpacedWait(float t) {
  float fTime = 0.0f;
  for (;;) {
    fTime += Step();
    if (fTime > t) co_return;
    co_await WaitFixedStep();
  }
}

UnitList* OpposingList(CAIBaseScript& u) { return u.Opponents(); }

// Position stops short of the target and for some skills hits others too. C lasts 0.3 s longer and
// hits the target alone. D hits opponents within a range of the target. K goes to a fixed point
// and hits the free opponents.
enum class LeapKind { Position, C, D, K };

// The leap shared by AttackToPosition, C, D and K: a paced leg that stops 3 % short, one hit
// at a fraction of the animation, then the strike point.
Routine Leap(CAIBaseScript& u, Ref<CAIBaseScript> target, Vec3 point, LeapKind kind) {
  Play(u, "skill_attack");
  co_await WaitFixedStep();
  const int id = skill::SkillId(u);
  const Vec3 originalPosition = u.transform().position();
  const CAIBaseScript* t0 = target.Get();
  Vec3 targetPosition = kind == LeapKind::K ? point : (t0 ? t0->transform().position() : originalPosition);
  if (kind == LeapKind::Position) {
    // A distance factor of 6 stops the leap 2 before the target; y is kept so that the unit moves
    // at its own height.
    targetPosition.x -= u.Forward() * (u.m_fDistanceFactor / 3.0f);
    targetPosition.y = originalPosition.y;
  } else if (kind == LeapKind::D && id == 297) {
    targetPosition.x -= u.Forward() * 3.0f;
  }
  if (kind == LeapKind::C || kind == LeapKind::D) Hide(u);
  // With a 1 s clip, Position and D arrive at 0.4 and hit at 0.6, while K uses 0.3 and 0.8. C
  // stretches to 1.3 s, which gives 0.52 and 0.78.
  float fJumpTime = AnimLength(u, "skill_attack") + (kind == LeapKind::C ? 0.3f : 0.0f);
  const float fRealJump = (kind == LeapKind::K ? 0.3f : 0.4f) * fJumpTime;
  const float fRealAttack = (kind == LeapKind::K ? 0.8f : 0.6f) * fJumpTime;
  float fTime = 0.0f;
  bool isAttack = false;
  while (fTime <= fJumpTime) {
    if (u.m_isPause) {
      co_await WaitFixedStep();
      continue;
    }
    Leg(u, originalPosition, targetPosition, fTime, fRealJump, 0.97f);
    if (fTime >= fRealAttack && !isAttack) {
      isAttack = true;
      // Looked up again because the target may have gone during the flight; the range checks then
      // centre on the aimed point.
      CAIBaseScript* t = target.Get();
      const float tx = t ? t->PositionX() : targetPosition.x;
      UnitList* list = OpposingList(u);
      // The loops run over a copy, since a hit may change the side's list.
      const auto enemies = list ? skill::Snapshot(*list) : std::vector<Ref<CAIBaseScript>>{};
      switch (kind) {
        case LeapKind::Position:
          // These two skills also strike the rest of the side. With the target at 5, a unit at 8
          // counts as main and one at 9.5 does not. The target is left out here because it gets
          // its own hit next.
          if (id == 234 || id == 270)
            for (const auto& r : enemies)
              if (skill::IsHittable(r.Get()) && r.Get() != t)
                Hit(u, r.Get(), std::fabs(r.Get()->PositionX() - tx) < 4.0f);
          Hit(u, t, true);
          u.PlaySkillSFX(SoundKey(u, false));
          break;
        case LeapKind::C:
          Hit(u, t, true);
          u.PlaySkillSFX(SoundKey(u, false));
          break;
        case LeapKind::D: {
          // Skill 297 aims 3 short of its target and has a range of the same 3. The target gets no
          // separate hit: the loop catches it at distance 0.
          const float fRange = id == 297 ? 3.0f : 2.0f;
          for (const auto& r : enemies)
            if (skill::IsHittable(r.Get()) && std::fabs(r.Get()->PositionX() - tx) < fRange) Hit(u, r.Get(), true);
          u.PlaySkillSFX(SoundKey(u, false));
          break;
        }
        case LeapKind::K:
          for (const auto& r : enemies)
            if (skill::IsFree(r.Get())) Hit(u, r.Get(), true);
          break;
      }
    }
    fTime += Step();
    co_await WaitFixedStep();
  }
  // Counted once the whole clip has run, after the hit, so whoever waits on the count also waits
  // out the leap.
  Strike(u);
  // Position returns to its start height and depth, C and D to the depth alone, and K stays where
  // it landed.
  if (kind == LeapKind::Position) {
    Vec3 p = u.transform().position();
    u.transform().SetPosition(Vec3(p.x, originalPosition.y, originalPosition.z));
  } else if (kind != LeapKind::K) {
    DepthRestore(u, originalPosition.z);
  }
}

// 2 short of the target on the runner's own side of it.
Vec3 ShortOf(const CAIBaseScript& u, Vec3 target) {
  const Vec3 p = u.transform().position();
  return Vec3(target.x - u.Forward() * 2.0f, p.y, p.z);
}

}  // namespace

Routine CAIBaseScript::AttackToPosition(Ref<CAIBaseScript> objTarget) {
  co_await Leap(*this, objTarget, Vec3(), LeapKind::Position);
}

Routine CAIBaseScript::AttackToPositionC(Ref<CAIBaseScript> objTarget) {
  co_await Leap(*this, objTarget, Vec3(), LeapKind::C);
}

Routine CAIBaseScript::AttackToPositionD(Ref<CAIBaseScript> objTarget) {
  co_await Leap(*this, objTarget, Vec3(), LeapKind::D);
}

Routine CAIBaseScript::AttackToPositionK(Vec3 targetPosition) {
  co_await Leap(*this, nullptr, targetPosition, LeapKind::K);
}

// Steps back 2 during the first 60 % of the clip, darts to the target in the next 10 % and hits on
// arrival; the rest of the clip plays out there. With a 1 s clip the dart runs from 0.6 to 0.7 s.
Routine CAIBaseScript::AttackToPositionE(Ref<CAIBaseScript> objTarget) {
  Play(*this, "skill_attack");
  co_await WaitFixedStep();
  const Vec3 originalPosition = transform().position();
  const CAIBaseScript* t0 = objTarget.Get();
  const Vec3 targetPosition = t0 ? t0->transform().position() : originalPosition;
  // A unit facing the original way has its opponents at lower x, so +2 is away from them.
  const Vec3 tempPosition = originalPosition + Vec3(FacesOriginal(*this) ? 2.0f : -2.0f, 0, 0);
  const float fJumpTime = AnimLength(*this, "skill_attack");
  float fTime = 0.0f;
  bool isAttack = false;
  while (fTime <= fJumpTime) {
    if (m_isPause) {
      co_await WaitFixedStep();
      continue;
    }
    if (fTime < 0.6f * fJumpTime) {
      Leg(*this, originalPosition, tempPosition, fTime, 0.6f * fJumpTime, 1.0f);
    } else {
      Leg(*this, tempPosition, targetPosition, fTime - 0.6f * fJumpTime, 0.1f * fJumpTime, 1.0f);
    }
    if (fTime >= 0.7f * fJumpTime && !isAttack) {
      isAttack = true;
      Hit(*this, objTarget.Get(), true);
      PlaySkillSFX(SoundKey(*this, false));
    }
    fTime += Step();
    co_await WaitFixedStep();
  }
  Strike(*this);
  DepthRestore(*this, originalPosition.z);
}

// Reaches the point in the first tenth of the clip, marks the strike at 34 % and hands over the
// jump home at the end. One fTime spans both loops, so both fractions are of the whole clip. No
// hit is handed over here.
Routine CAIBaseScript::AttackToPositionI(Vec3 targetPosition) {
  Play(*this, "skill_attack");
  co_await WaitFixedStep();
  const Vec3 originalPosition = transform().position();
  const float fJumpTime = AnimLength(*this, "skill_attack");
  float fTime = 0.0f;
  // The leg runs on while paused; the rest is paced.
  while (fTime <= 0.1f * fJumpTime) {
    Leg(*this, originalPosition, targetPosition, fTime, 0.1f * fJumpTime, 1.0f);
    fTime += Step();
    co_await WaitFixedStep();
  }
  // With t equal to length the fraction is 1, an exact arrival that the loop's last step may miss;
  // the effect below is placed from this position.
  Leg(*this, originalPosition, targetPosition, 1.0f, 1.0f, 1.0f);
  EffectAtRunner(*this, 1, Vec3(0, 0, 0));
  bool isStrike = false;
  while (fTime <= fJumpTime) {
    if (!m_isPause) {
      if (fTime >= 0.34f * fJumpTime && !isStrike) {
        isStrike = true;
        PlaySkillSFX(SoundKey(*this, false));
        Strike(*this);
      }
      fTime += Step();
    }
    co_await WaitFixedStep();
  }
  // A step long enough to pass the clip's end can skip the mark above. The start routine waits on
  // the count, so it must still go up once.
  if (!isStrike) Strike(*this);
  ISkillHandOver::Current().JumpToPosition(*this, originalPosition, "jump");
}

// Runs to 2 short of the target in 0.3 s, paused or not. Skills 189 and 275 keep the animation
// already playing. A runner on the target's own side stops after the run, with no shake and no
// strike.
Routine CAIBaseScript::AttackToPositionH(Ref<CAIBaseScript> objTarget) {
  const int id = skill::SkillId(*this);
  if (id == 195 || id == 315) {
    Play(*this, "skill_dash");
  } else if (id == 248) {
    Play(*this, "skill2");
  } else if (id != 189 && id != 275) {
    Play(*this, "normal");
  }
  co_await WaitFixedStep();
  const Vec3 originalPosition = transform().position();
  CAIBaseScript* t0 = objTarget.Get();
  const Vec3 targetPosition = t0 ? ShortOf(*this, t0->transform().position()) : originalPosition;
  // Settled before the run, because the target may be gone by the end of it.
  const bool sameSide = t0 && t0->m_isTeam == m_isTeam;
  float fTime = 0.0f;
  while (fTime <= 0.3f) {
    Leg(*this, originalPosition, targetPosition, fTime, 0.3f, 1.0f);
    fTime += Step();
    co_await WaitFixedStep();
  }
  DepthRestore(*this, originalPosition.z);
  if (sameSide) co_return;
  if (id != 248 && m_gameController) m_gameController->ShakeCamera(0.3f, 2.0f);
  Strike(*this);
}

// Runs up like AttackToPositionH, then swings: sound and attack clip first, effect and strike mark
// 0.5 s later, or 0.4 s for skill 319. No hit is handed over here.
Routine CAIBaseScript::AttackToPositionM(Ref<CAIBaseScript> objTarget) {
  Play(*this, "skill_dash");
  co_await WaitFixedStep();
  const Vec3 originalPosition = transform().position();
  CAIBaseScript* t0 = objTarget.Get();
  const Vec3 targetPosition = t0 ? ShortOf(*this, t0->transform().position()) : originalPosition;
  float fTime = 0.0f;
  while (fTime <= 0.3f) {
    Leg(*this, originalPosition, targetPosition, fTime, 0.3f, 1.0f);
    fTime += Step();
    co_await WaitFixedStep();
  }
  DepthRestore(*this, originalPosition.z);
  PlaySkillSFX(SoundKey(*this, false));
  Play(*this, "skill_attack");
  co_await UnpacedWait(skill::SkillId(*this) == 319 ? 0.4f : 0.5f);
  skill::PlaceEffect(*this, skill::EffectKey(*this, 4), transform().position() + Vec3(0, 0, -0.6f), &m_vOriginal);
  Strike(*this);
}

// Plays skill2 as a wind-up, then sweeps to the far end of the field on skill3, hitting opponents
// that come within 2, and finally restores the time scale and gives back the effect it took.
Routine CAIBaseScript::AttackToEnd() {
  Play(*this, "skill2");
  float fTimeDuration = AnimLength(*this, "skill2");
  PlaySkillSFX(SoundKey(*this, false));
  float fTime = 0.0f;
  while (fTime <= fTimeDuration) {
    if (!m_isPause) fTime += Step();
    co_await WaitFixedStep();
  }
  Play(*this, "skill3");
  Ref<engine::GameObject> obj;
  if (m_gamePool && !skill::EffectKey(*this, 4).empty()) {
    if (engine::GameObject* e = m_gamePool->GetObject(skill::EffectKey(*this, 4))) {
      e->transform().SetParent(&transform());
      e->transform().SetLocalPosition(Vec3(0, 0, -0.5f));
      e->transform().SetEulerAngles(skill::SideFacing(*this));
      e->SetActive(true);
      HoldEffect(e);
      obj = e;
    }
  }
  const int id = skill::SkillId(*this);
  fTimeDuration = AnimLength(*this, "skill3");
  // These skills lengthen the sweep threefold. A 1 s clip gives 3 s of shake and, after the
  // halving below, a 1.5 s sweep.
  if (id == 152 || id == 216 || id == 264) {
    fTimeDuration *= 3.0f;
    if (m_gameController) m_gameController->ShakeCamera(0.3f, fTimeDuration);
  }
  fTime = 0.0f;
  const float position = PositionX();
  const float end = m_gameController ? m_gameController->GetEndXPos() : 13.0f;
  const float adjust = m_gameController ? m_gameController->AdjustMovePosition() : 0.0f;
  // Facing the original way means running towards lower x: with an end of 13 and no adjustment the
  // sweep stops at -13.
  const float positionTarget = (FacesOriginal(*this) ? -end : end) + adjust;
  UnitList* opposing = Opponents();
  std::vector<Ref<CAIBaseScript>> enemyList = opposing ? skill::Snapshot(*opposing) : std::vector<Ref<CAIBaseScript>>{};
  Hide(*this);
  // Halved to match the doubled play speed set next.
  fTimeDuration *= 0.5f;
  if (i_objCharacter) i_objCharacter->SetTimeScale(2.0f);
  bool isMainTarget = true;
  while (fTime <= fTimeDuration) {
    if (m_isPause) {
      co_await WaitFixedStep();
      continue;
    }
    const float f = fTimeDuration > 0.0f ? std::clamp(fTime / fTimeDuration, 0.0f, 1.0f) : 1.0f;
    Vec3 p = transform().position();
    p.x = position + (positionTarget - position) * f;
    transform().SetPosition(p);
    // Each unit is hit once; the copy shrinks as units are hit.
    std::erase_if(enemyList, [&](const Ref<CAIBaseScript>& r) {
      CAIBaseScript* u = r.Get();
      if (!u) return true;
      // A unit out of reach stays in the copy and is tested again next step, so it is hit once the
      // sweep gets close enough.
      if (!skill::IsHittable(u) || std::fabs(PositionX() - u->PositionX()) >= 2.0f) return false;
      Hit(*this, u, isMainTarget);
      isMainTarget = false;
      if (CAIBaseScript* t = m_objTarget.Get()) t->PlaySFX(SFXSound::SWORD_ATTACK);
      return true;
    });
    fTime += Step();
    co_await WaitFixedStep();
  }
  if (gameObject().activeInHierarchy()) StartRoutine("SlowMotion");
  if (i_objCharacter) i_objCharacter->SetTimeScale(1.0f);
  if (engine::GameObject* e = obj.Get()) {
    auto it = std::find_if(m_listAttackEffects.begin(), m_listAttackEffects.end(),
                           [e](const Ref<engine::GameObject>& r) { return r.Get() == e; });
    // Being on the list shows that this unit still holds the effect. It is taken off before going
    // back to the pool, so that it is not returned twice.
    if (it != m_listAttackEffects.end()) {
      m_listAttackEffects.erase(it);
      e->SetActive(false);
      if (m_gamePool) m_gamePool->ReturnObject(e);
    }
  }
  Strike(*this);
}

// Blinks out for 1 s, appears behind the target, hits 0.5 s later, blinks out again after another
// 0.5 s and is back home 0.3 s after that: 2.3 s in all, running on through a pause.
Routine CAIBaseScript::AttackToPositionF(Ref<CAIBaseScript> objTarget) {
  const Vec3 originalPosition = transform().position();
  const CAIBaseScript* t0 = objTarget.Get();
  const Vec3 targetPosition = t0 ? t0->transform().position() : originalPosition;
  PlaySkillSFX(SoundKey(*this, true));
  EffectAtRunner(*this, 1);
  SetAlpha(0.0f, -1.0f);
  Hide(*this);
  co_await UnpacedWait(1.0f);
  SetAlpha(1.0f, -1.0f);
  transform().SetEulerAngles(m_isTeam ? m_vOriginal : m_vReverse);
  if (i_objCharacter) i_objCharacter->SetFacing(!m_isTeam);
  // Lands past the place where the target stood at the start, turned to look back at it: for a
  // team unit and a target at 4, x is 6.
  transform().SetPosition(Vec3(targetPosition.x + (m_isTeam ? 2.0f : -2.0f), transform().position().y, -2.0f));
  EffectAtRunner(*this, 4);
  Play(*this, "skill_attack");
  co_await UnpacedWait(0.5f);
  PlaySkillSFX(SoundKey(*this, false));
  Hit(*this, objTarget.Get(), true);
  co_await UnpacedWait(0.5f);
  SetAlpha(0.0f, -1.0f);
  EffectAtRunner(*this, 1);
  co_await UnpacedWait(0.3f);
  SetAlpha(1.0f, -1.0f);
  transform().SetEulerAngles(m_isTeam ? m_vReverse : m_vOriginal);
  if (i_objCharacter) i_objCharacter->SetFacing(m_isTeam);
  transform().SetPosition(Vec3(originalPosition.x, transform().position().y, originalPosition.z));
  EffectAtRunner(*this, 4);
  Strike(*this);
}

Routine CAIBaseScript::AttackToPositionG(const engine::Value& objTarget) {
  engine::GameObject* targetObject = objTarget.AsObject();
  // A value without a usable object leaves the target null, and the unit then vanishes where it
  // stands.
  Ref<CAIBaseScript> target(targetObject ? targetObject->GetComponent<CAIBaseScript>() : nullptr);
  Play(*this, "normal");
  co_await WaitFixedStep();
  const Vec3 originalPosition = transform().position();
  const CAIBaseScript* t0 = target.Get();
  const Vec3 targetPosition = t0 ? t0->transform().position() : originalPosition;
  const bool sameSide = t0 && t0->m_isTeam == m_isTeam;
  float fTime = 0.0f;
  while (fTime <= 0.3f) {
    Leg(*this, originalPosition, targetPosition, fTime, 0.3f, 1.0f);
    fTime += Step();
    co_await WaitFixedStep();
  }
  DepthRestore(*this, originalPosition.z);
  SetAlpha(0.0f, -1.0f);
  // A gathered unit stays hidden on the target until the caster's start routine hits it.
  if (sameSide) co_return;
  if (m_gameController) m_gameController->ShakeCamera(0.3f, 2.0f);
  skill::PlaceEffect(*this, skill::EffectKey(*this, 1), targetPosition + Vec3(0, 0, -0.6f), &m_vOriginal);
  // fTime carries on from the run, so the strike comes about 2 s after the run began, later if
  // paused.
  while (fTime <= 2.0f) {
    if (!m_isPause) fTime += Step();
    co_await WaitFixedStep();
  }
  Strike(*this);
}

// Throws the unit to 2.2 before its closest opponent after a 0.5 s stagger. Units of kind BT or G,
// and those with no known opponent, play the damage clip and wait out the stagger without moving.
Routine CAIBaseScript::AttackToPositionL() {
  Play(*this, "damage");
  co_await WaitFixedStep();
  const Vec3 originalPosition = transform().position();
  const Vec3 targetPosition1 = originalPosition;
  // No known opponent leaves the unit where it stands (never thrown to the sentinel x).
  const bool known = m_fCloseTarget > -999999.0f;
  // For a team unit with the opponent at 4 this gives 1.8. It is computed even when no opponent is
  // known, but isMove then keeps it from being used.
  const Vec3 targetPosition2 = Vec3(m_fCloseTarget, originalPosition.y, originalPosition.z) +
                               Vec3(m_isTeam ? -2.2f : 2.2f, 0, 0);
  const bool isMove = known && !skill::IsKind(this, UnitType::BT) && !skill::IsKind(this, UnitType::G);
  co_await UnpacedWait(0.3f);
  if (isMove) DepthRestore(*this, originalPosition.z);
  co_await UnpacedWait(0.2f);
  if (!isMove) co_return;
  float fTime = 0.0f;
  while (fTime <= 0.3f) {
    Leg(*this, targetPosition1, targetPosition2, fTime, 0.3f, 1.0f);
    fTime += Step();
    co_await WaitFixedStep();
  }
  DepthRestore(*this, originalPosition.z);
}

Routine CAIBaseScript::AttackToPositionN(Ref<CAIBaseScript> objTarget) {
  const CAIBaseScript* t0 = objTarget.Get();
  const Vec3 targetPosition = t0 ? t0->transform().position() : transform().position();
  PlaySkillSFX(SoundKey(*this, true));
  EffectAtRunner(*this, 1);
  m_isHideTarget = true;
  co_await UnpacedWait(0.5f);
  SetAlpha(1.0f, -1.0f);
  Vec3 p = transform().position();
  transform().SetPosition(Vec3(targetPosition.x - Forward() * 2.0f, p.y, p.z));
  Play(*this, "skill2");
  co_await UnpacedWait(0.5f);
  PlaySkillSFX(SoundKey(*this, false));
  // The target only gives the place to appear at; the unit handed over as hit is the caster
  // itself.
  Hit(*this, this, true);
  Strike(*this);
}
