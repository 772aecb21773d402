/*
 * Turns a tween's linear progress into eased progress: input at or beyond either end returns
 * exactly 0 or 1, and the rest goes through the chosen curve.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine::tween {

float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float kHalfPi = 1.57079632679f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseInSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::EaseOutSine: return std::sin(t * kHalfPi);
    case Ease::EaseInOutSine: return -0.5f * (std::cos(2.0f * kHalfPi * t) - 1.0f);
    case Ease::EaseInCubic: return t * t * t;
    case Ease::EaseInQuad: return t * t;
    case Ease::EaseOutQuad: return t * (2.0f - t);
    case Ease::EaseOutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::EaseInOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // The second half mirrors the first and meets it at 0.5: t = 0.75 gives u = -0.5 and 0.5 *
      // -0.125 + 1 = 0.9375.
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
  }
  return t;
}

}  // namespace engine::tween
