/*
 * Moves a progress bar linearly to its target, one step a frame.
 */
#include "gacha/summon/GaugeSlide.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace gacha {

float GaugeSlideValue(float start, float target, float t, bool wrap) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  const float v = start + (target - start) * k;
  if (!wrap) return v;
  const float m = std::fmod(v, 1.0f);
  // fmod keeps the sign, so -0.25 becomes 0.75.
  return m < 0.0f ? m + 1.0f : m;
}

engine::Routine SlideGauge(engine::Ref<engine::ui::ProgressBar> bar, float target, bool wrap) {
  engine::ui::ProgressBar* b = bar.Get();
  if (!b) co_return;
  const float start = b->value();
  float t = 0.0f;
  while (t <= 1.0f) {
    // The last step takes t past 1; the clamp then lands it on the target.
    t += engine::Time::deltaTime();
    b = bar.Get();
    if (!b) co_return;
    b->SetValue(GaugeSlideValue(start, target, t, wrap));
    co_await engine::NextFrame();
  }
}

}  // namespace gacha
