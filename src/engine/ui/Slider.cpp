/*
 * Values set by code and by the pointer meet in SetValue, which clamps, snaps, shows the result
 * through Apply and then calls onChange if the value differs from the last one.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

void ProgressBar::SetForeground(Widget* w, int fullWidth) {
  foreground_ = w;
  // Looked up once: the class of an object never changes.
  filledForeground_ = dynamic_cast<Sprite*>(w);
  fullWidth_ = fullWidth > 0 ? fullWidth : (w ? w->width() : 0);
  Apply();
}

void ProgressBar::SetValue(float v) {
  v = Clamp01(v);
  if (numberOfSteps > 1) {
    const float steps = static_cast<float>(numberOfSteps - 1);
    // With 5 steps there are 4 gaps: 0.6 becomes 2.4, rounds to 2 and is kept as 0.5.
    v = std::nearbyint(v * steps) / steps;
  }
  const bool changed = v != value_;
  value_ = v;
  Apply();
  if (changed) CallAll(onChange);
}

void ProgressBar::Apply() {
  Widget* f = foreground_.Get();
  if (!f) return;
  // The raw sprite pointer is read only after foreground_ has yielded a widget. The type is tested
  // at each call, so it may change later.
  if (Sprite* s = filledForeground_; s && s->type() == SpriteType::Filled) {
    s->SetFillAmount(value_);
    return;
  }
  f->SetWidth(static_cast<int>(std::lround(static_cast<float>(fullWidth_) * value_)));
}

void Slider::Awake() {
  if (Widget* w = GetComponent<Widget>()) w->SetTouchable(true);
}

void Slider::SetFromPointer() {
  Widget* bar = GetComponent<Widget>();
  if (!bar) return;
  const render::Rect r = bar->WorldRect();
  if (r.w <= 0) return;
  SetValue((input::Input::pointerPosition().x - r.x) / r.w);
}

void Slider::OnTouchPress(bool pressed) {
  if (pressed) SetFromPointer();
}

bool Slider::OnTouchDrag(Vec2) {
  SetFromPointer();
  return true;
}

}  // namespace engine::ui
