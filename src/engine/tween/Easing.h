// The easing curves of tweens: linear, in/out sine, in/out cubic and in-out cubic (plus
// in-out sine), each mapping 0..1 to 0..1.
#pragma once

namespace engine::tween {

enum class Ease {
  Linear,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuad,
  EaseOutQuad
};

float Evaluate(Ease ease, float t);

}  // namespace engine::tween
