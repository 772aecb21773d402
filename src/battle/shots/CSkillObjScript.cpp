/*
 * Moves a missile by tweens that call its methods back by name. MoveToDirect needs one tween;
 * MoveTo chains a straight leg, a timer and MoveToPath. Both routes end in CompleteTween, which
 * delivers the hit and gives the object up. The names given as onComplete must match those
 * registered in Bind, or the chain stops there.
 */
#include "battle/shots/CSkillObjScript.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/SceneTween.h"

namespace tw = engine::tween;
using engine::Vec3;

namespace {

Vec3 Along(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace

void CSkillObjScript::MoveToDirect(CAIBaseScript* target, CAIBaseScript* attacker, int nBlitzSkill) {
  m_target = engine::Ref<CAIBaseScript>(target);
  m_attacker = engine::Ref<CAIBaseScript>(attacker);
  m_nBlitzSkill = nBlitzSkill;
  if (!target) return;
  tw::TweenArgs args;
  args.time = engine::Random::Range(0.5f, 0.8f);
  args.ease = tw::Ease::EaseInCubic;
  args.onComplete = "CompleteTween";
  tw::Tweens::MoveTo(&gameObject(), target->transform().position() + Vec3(0.0f, 0.5f, 0.0f), args);
}

void CSkillObjScript::MoveTo(CAIBaseScript* target, CAIBaseScript* attacker, int nBlitzSkill) {
  m_target = engine::Ref<CAIBaseScript>(target);
  m_attacker = engine::Ref<CAIBaseScript>(attacker);
  m_nBlitzSkill = nBlitzSkill;
  if (!target) return;
  const Vec3 t = target->transform().position() + Vec3(0.0f, 0.5f, 0.0f);
  const float r = engine::Random::Range(-3.0f, 3.0f);
  // From x 0 to a target at 10, p0 lies at 3, p1 at 3 + 0.3 * 7 = 5.1 and p2 between 6.5 and 7.9.
  // The same r is added to the height of p1 and taken from that of p2, so the curve swings both
  // ways.
  Vec3 p0 = Along(transform().position(), t, 0.3f);
  p0.y += engine::Random::Range(-1.5f, 3.0f);
  Vec3 p1 = Along(p0, t, 0.3f);
  p1.y += r;
  Vec3 p2 = Along(p0, t, engine::Random::Range(0.5f, 0.7f));
  p2.y -= r;
  path_ = {p0, p1, p2, t};
  tw::TweenArgs first;
  first.time = 0.5f;
  first.ease = tw::Ease::Linear;
  tw::Tweens::MoveTo(&gameObject(), p0, first);
  tw::TweenArgs wait;
  // Slightly longer than the first leg's 0.5 s, so the two movements do not overlap.
  wait.time = 0.55f;
  wait.onComplete = "MoveToPath";
  tw::Tweens::ValueTo(&gameObject(), 0.0f, 1.0f, wait);
}

void CSkillObjScript::MoveToPath() {
  tw::TweenArgs args;
  args.time = engine::Random::Range(0.5f, 0.8f);
  args.ease = tw::Ease::EaseInCubic;
  args.moveToPath = true;
  args.onComplete = "CompleteTween";
  tw::Tweens::MoveAlongPath(&gameObject(), path_, args);
}

void CSkillObjScript::CompleteTween() {
  CAIBaseScript* target = m_target.Get();
  CAIBaseScript* attacker = m_attacker.Get();
  if (target && attacker) target->SkillAttacked(attacker, m_nBlitzSkill, false, 1);
  gameObject().SetActive(false);
  if (IUnitPool* pool = attacker ? attacker->m_gamePool : nullptr) pool->ReturnObject(&gameObject());
}
