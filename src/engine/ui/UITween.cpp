/*
 * Advances a play position between 0 and 1 on each Update, eases it and hands it to the subclass's
 * OnUpdate, which blends from and to and writes the result to the transform, widget or panel. Play
 * sets the direction and enables the component, and a finished one-shot disables it again before
 * its callbacks run. The Begin functions set up a tween on an object from its present value and
 * start it at once, while PlayAll and ResetAll drive whole subtrees.
 */
#include "engine/ui/UITween.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {
Ref<UITweener> g_uiTweenCurrent;

// Reuses a tween of this type already on the object, so a second Begin redirects it instead of
// adding a rival. Only the duration is set here: style, ease, delay and callbacks from earlier use
// stay.
template <class T>
T* BeginOn(GameObject* o, float duration) {
  if (!o) return nullptr;
  T* t = o->GetComponent<T>();
  if (!t) t = o->AddComponent<T>();
  t->duration = duration;
  return t;
}
}  // namespace

UITweener* UITweener::current() { return g_uiTweenCurrent.Get(); }

void UITweener::Play(bool fwd) {
  direction_ = fwd ? 1 : -1;
  // The delay is loaded for a first play or one starting at its finished end. Reversing at 0.4
  // runs back from 0.4 with no new wait.
  if (!started_ || (fwd && factor_ >= 1.0f) || (!fwd && factor_ <= 0.0f)) {
    // A finished play starts again from its end of the range.
    if (style == TweenStyle::Once && ((fwd && factor_ >= 1.0f) || (!fwd && factor_ <= 0.0f)))
      factor_ = fwd ? 0.0f : 1.0f;
    delayLeft_ = delay;
  }
  started_ = true;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  // Depends on direction: a reversed tween goes back to 1, its to value. The enabled state is left
  // as it is.
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  delayLeft_ = delay;
  Sample(factor_, false);
}

void UITweener::Toggle() { direction_ = -direction_; }

void UITweener::Sample(float factor, bool finished) {
  factor = Clamp01(factor);
  OnUpdate(tween::Evaluate(ease, factor), finished);
}

void UITweener::Update() {
  const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  started_ = true;
  if (delayLeft_ > 0.0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0) return;
  }
  // A zero or negative duration gives a full step, so a one-shot ends on its first update after
  // the delay.
  const float step = duration > 0.0f ? dt / duration : 1.0f;
  factor_ += step * static_cast<float>(direction_);
  bool finished = false;
  if (style == TweenStyle::Loop) {
    // Keeps the overshoot so the loop stays even: 1.25 becomes 0.25, and in reverse -0.25 becomes
    // 0.75.
    if (factor_ > 1.0f) factor_ -= std::floor(factor_);
    if (factor_ < 0.0f) factor_ += std::ceil(-factor_);
  } else if (style == TweenStyle::PingPong) {
    if (factor_ > 1.0f) {
      // Reflects the overshoot at the end: 1.1 becomes 0.9, now heading back.
      factor_ = 2.0f - factor_;
      direction_ = -1;
    } else if (factor_ < 0.0f) {
      factor_ = -factor_;
      direction_ = 1;
    }
  } else if (factor_ >= 1.0f - 1e-6f && direction_ > 0) {
    factor_ = 1.0f;
    finished = true;
  } else if (factor_ <= 1e-6f && direction_ < 0) {
    factor_ = 0.0f;
    finished = true;
  }
  Sample(factor_, finished);
  if (finished) {
    // Disabled before the callbacks, so one that calls Play on this tween leaves it running.
    SetEnabled(false);
    // Saved and put back so that a finish nested inside a callback doesn't lose the outer current
    // tween.
    Ref<UITweener> prev = g_uiTweenCurrent;
    g_uiTweenCurrent = this;
    CallAll(onFinished);
    g_uiTweenCurrent = prev;
  }
}

std::vector<UITweener*> UITweener::Under(GameObject* root, std::optional<int> group, bool includeInactive) {
  std::vector<UITweener*> out;
  if (!root) return out;
  for (UITweener* t : root->GetComponentsInChildren<UITweener>(includeInactive))
    if (!group || t->tweenGroup == *group) out.push_back(t);
  return out;
}

void UITweener::PlayAll(GameObject* root, bool fwd, std::optional<int> group, bool includeInactive) {
  for (UITweener* t : Under(root, group, includeInactive)) {
    // From the start of the chosen direction, whatever the tween was doing.
    t->direction_ = fwd ? 1 : -1;
    t->factor_ = fwd ? 0.0f : 1.0f;
    t->delayLeft_ = t->delay;
    t->started_ = true;
    // Applied now, so the start value shows during the delay too.
    t->Sample(t->factor_, false);
    t->SetEnabled(true);
  }
}

void UITweener::ResetAll(GameObject* root, std::optional<int> group) {
  // Includes tweens on inactive objects, which PlayAll skips by default.
  for (UITweener* t : Under(root, group, true)) t->ResetToBeginning();
}

TweenPosition* TweenPosition::Begin(GameObject* o, float d, Vec3 to) {
  auto* t = BeginOn<TweenPosition>(o, d);
  if (!t) return nullptr;
  // Read in the same space OnUpdate writes, so worldSpace left set from earlier use still matches.
  t->from = t->worldSpace ? o->transform().position() : o->transform().localPosition();
  t->to = to;
  // Without this, a reused tween stopped midway would jump partway toward the new target.
  t->factor_ = 0.0f;
  t->PlayForward();
  return t;
}
void TweenPosition::OnUpdate(float k, bool) {
  const Vec3 p = from + (to - from) * k;
  if (worldSpace) transform().SetPosition(p);
  else transform().SetLocalPosition(p);
}

TweenScale* TweenScale::Begin(GameObject* o, float d, Vec3 to) {
  auto* t = BeginOn<TweenScale>(o, d);
  if (!t) return nullptr;
  t->from = o->transform().localScale();
  t->to = to;
  t->factor_ = 0.0f;
  t->PlayForward();
  return t;
}
void TweenScale::OnUpdate(float k, bool) { transform().SetLocalScale(from + (to - from) * k); }

TweenAlpha* TweenAlpha::Begin(GameObject* o, float d, float to) {
  auto* t = BeginOn<TweenAlpha>(o, d);
  if (!t) return nullptr;
  // The widget comes first here and in OnUpdate, so the value read and the value written belong to
  // the same component. With neither, from keeps its old value.
  if (Widget* w = o->GetComponent<Widget>()) t->from = w->alpha();
  else if (Panel* p = o->GetComponent<Panel>()) t->from = p->alpha();
  t->to = to;
  t->factor_ = 0.0f;
  t->PlayForward();
  return t;
}
void TweenAlpha::OnUpdate(float k, bool) {
  const float a = from + (to - from) * k;
  if (Widget* w = GetComponent<Widget>()) w->SetAlpha(a);
  else if (Panel* p = GetComponent<Panel>()) p->SetAlpha(a);
}

TweenColor* TweenColor::Begin(GameObject* o, float d, Color to) {
  auto* t = BeginOn<TweenColor>(o, d);
  if (!t) return nullptr;
  if (Widget* w = o->GetComponent<Widget>()) t->from = w->color();
  t->to = to;
  t->factor_ = 0.0f;
  t->PlayForward();
  return t;
}
void TweenColor::OnUpdate(float k, bool) {
  if (Widget* w = GetComponent<Widget>())
    w->SetColor({from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                 from.a + (to.a - from.a) * k});
}

TweenWidth* TweenWidth::Begin(GameObject* o, float d, int to) {
  auto* t = BeginOn<TweenWidth>(o, d);
  if (!t) return nullptr;
  if (Widget* w = o->GetComponent<Widget>()) t->from = w->width();
  t->to = to;
  t->factor_ = 0.0f;
  t->PlayForward();
  return t;
}
void TweenWidth::OnUpdate(float k, bool) {
  // Rounds to the nearest whole width, halves away from zero: 100 to 105 at 0.5 gives 102.5, set
  // as 103.
  if (Widget* w = GetComponent<Widget>())
    w->SetWidth(static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * k)));
}

}  // namespace engine::ui
