/*
 * Carries a potion from its throw to its return to the pool along one of two exclusive ways. A
 * landed potion is collected by GetObj, flown by a tween and applied in CompleteTouch; a swept one
 * goes through a GetPlayer overload to CompleteDrop, which applies nothing. m_isActive opens the
 * first way and m_isSwept closes it, so no potion is counted twice. The tweens call back by method
 * name, so those names must stay bound in Bind.
 */
#include "battle/shots/CDropObjScript.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CSoundManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/tween/Smoothing.h"

using engine::GameObject;
using engine::Vec3;
namespace tw = engine::tween;

namespace {
constexpr const char* kThrowTween = "potionThrow";
constexpr float kLandingHalfWidth = 9.5f;
}  // namespace

void CDropObjScript::Bind(engine::ClassBinder<CDropObjScript>& b) {
  b.Method("GetObj", &CDropObjScript::GetObj);
  b.Method("CompleteTween", &CDropObjScript::CompleteTween);
  b.Method("StartCompleteTouch", &CDropObjScript::StartCompleteTouch);
  b.Method("StartCompleteDrop", &CDropObjScript::StartCompleteDrop);
  b.Routine("CompleteTouch", &CDropObjScript::CompleteTouch);
  b.Routine("CompleteDrop", &CDropObjScript::CompleteDrop);
}

void CDropObjScript::Awake() {
  if (GameObject* o = GameObject::FindWithTag("GameController")) m_gameController = o->GetComponent<CGameController>();
}

void CDropObjScript::OnEnable() {
  // A pooled potion starts every life on the ground-free side: not collectable, not swept.
  m_isActive = false;
  // Left over from an earlier life, this flag would make CompleteTween and GetObj refuse the
  // potion for good.
  m_isSwept = false;
  m_isFlying = false;
  aiTarget.Reset();
  // SmoothDamp carries its speed in here between frames; an old value would give the next sweep a
  // false start.
  vVelocity = {0, 0, 0};
  if (!m_gameController)
    if (GameObject* o = GameObject::FindWithTag("GameController"))
      m_gameController = o->GetComponent<CGameController>();
}

void CDropObjScript::SetTween(Vec3 basePosition, float fTime, bool isMana) {
  m_isMana = isMana;
  Vec3 landing = basePosition + Vec3(0.0f, 0.5f, 0.0f) + Vec3(0.0f, 0.0f, -5.0f) +
                 Vec3(engine::Random::Range(-4.0f, 4.0f), 0.0f, 0.0f);
  const float centre = m_gameController ? m_gameController->AdjustDropObjPosition() : 0.0f;
  // Keeps the landing point within reach of the drop centre: with the centre at 10, a random x of
  // 21 becomes 19.5.
  landing.x = std::clamp(landing.x, centre - kLandingHalfWidth, centre + kLandingHalfWidth);
  // This tutorial step replaces the clamped x with one from a fixed range that ignores the drop
  // centre.
  if (CUserData::Instance().userInfoData.isTutorial && CUtils::GetMainQuest().nData == 705)
    landing.x = engine::Random::Range(-3.0f, 2.5f);
  m_vLanding = landing;
  // The arc's middle point lies 50 to 70 percent of the way to the landing point and is lifted by
  // 1 to 2, which bends the path upwards.
  const float along = engine::Random::Range(0.5f, 0.7f);
  Vec3 middle = basePosition + (landing - basePosition) * along;
  middle.y += engine::Random::Range(1.0f, 2.0f);
  tw::TweenArgs args;
  args.name = kThrowTween;
  args.time = fTime;
  args.ease = engine::tween::Ease::EaseInSine;
  args.moveToPath = false;
  args.onComplete = "CompleteTween";
  tw::Tweens::MoveAlongPath(&gameObject(), {basePosition + Vec3(0.0f, 0.5f, 0.0f), middle, landing}, args);
}

void CDropObjScript::CompleteTween() {
  if (m_isSwept) return;
  m_isActive = true;
  // Under auto skill the potion is collected the moment it lands; m_isActive must already be set,
  // since GetObj refuses a potion without it.
  if (m_gameController && m_gameController->AutoSkill()) GetObj();
}

void CDropObjScript::GetObj() {
  if (!m_isActive || m_isSwept || !m_gameController) return;
  GameObject* hero = m_gameController->GetAlivePlayer();
  // With no living hero nothing has been changed yet, so the potion stays collectable for a later
  // touch.
  if (!hero) return;
  // Cleared before the flight, so a second touch during the half second in the air does nothing.
  m_isActive = false;
  m_isFlying = true;
  if (m_isMana) m_gameController->RemoveDropMana(&gameObject());
  else m_gameController->RemoveDropHP(&gameObject());
  tw::TweenArgs args;
  args.time = 0.5f;
  args.ease = engine::tween::Ease::EaseInSine;
  args.onComplete = "StartCompleteTouch";
  // The goal is the hero's place at the moment of the touch; the flight does not follow a hero who
  // walks on.
  tw::Tweens::MoveTo(&gameObject(), hero->transform().position() + Vec3(0.0f, 0.5f, 0.0f), args);
}

engine::Routine CDropObjScript::CompleteTouch() {
  CSoundManager::Instance().PlayUISound(UISound::GET_HP_POTION);
  // The effect is applied on arrival, before the short wait, and not when the potion is touched.
  if (m_gameController) m_gameController->SetInGameItem(m_isMana);
  co_await engine::WaitSeconds(0.2f);
  ReturnToPool();
}

void CDropObjScript::GetPlayer(CAIBaseScript* player, float fTime) {
  // A potion still in the air is caught by the sweep as it is: its throw must not land it
  // later (it would become collectable and count a second time).
  tw::Tweens::StopByName(&gameObject(), kThrowTween);
  m_isSwept = true;
  m_isActive = false;
  aiTarget = engine::Ref<CAIBaseScript>(player);
  // From here Update does the moving, and it runs only while aiTarget is set.
  fSmoothTime = fTime;
}

void CDropObjScript::GetPlayer(Vec3 destPosition, float fTime) {
  tw::Tweens::StopByName(&gameObject(), kThrowTween);
  m_isSwept = true;
  m_isActive = false;
  tw::TweenArgs args;
  args.time = fTime;
  args.ease = engine::tween::Ease::EaseInSine;
  args.onComplete = "StartCompleteDrop";
  // A tween does this flight, since the goal is a fixed point; aiTarget is not set here, so Update
  // does not start steering the potion.
  tw::Tweens::MoveTo(&gameObject(), destPosition + Vec3(0.0f, 0.5f, 0.0f), args);
}

void CDropObjScript::Update() {
  CAIBaseScript* target = aiTarget.Get();
  if (!target) return;
  const Vec3 goal = target->transform().position() + Vec3(0.0f, 0.5f, 0.0f);
  Vec3 p = transform().position();
  const float dt = engine::Time::deltaTime();
  p.x = tw::SmoothDamp(p.x, goal.x, vVelocity.x, fSmoothTime, dt);
  p.y = tw::SmoothDamp(p.y, goal.y, vVelocity.y, fSmoothTime, dt);
  p.z = tw::SmoothDamp(p.z, goal.z, vVelocity.z, fSmoothTime, dt);
  transform().SetPosition(p);
  const Vec3 d = goal - p;
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 5.0f) {
    // Dropping the target ends the steering and makes sure CompleteDrop starts once, not on every
    // later frame. The potion stops within 5 units of the goal and waits there for its return.
    aiTarget.Reset();
    StartRoutine("CompleteDrop");
  }
}

engine::Routine CDropObjScript::CompleteDrop() {
  co_await engine::WaitSeconds(0.5f);
  ReturnToPool();
}

void CDropObjScript::ReturnToPool() {
  // An object that is already switched off has been returned, so a second call must not hand it to
  // the pool again.
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  if (CGameSpawnSystem* pool = CGameSpawnSystem::Instance()) pool->ReturnObject(&gameObject());
}
