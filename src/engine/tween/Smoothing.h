// Critically damped smoothing of a value towards a target, the spring-like easing that UI and
// camera code uses frame by frame: the caller keeps the speed between frames.
#pragma once

#include <limits>

namespace engine::tween {

// Moves current towards target with a smoothing time (seconds to get roughly there) over a
// frame of deltaTime seconds; velocity is read and updated. A frame of 0 seconds or less
// changes nothing. The result never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// The turn from one angle to another the short way round, in degrees from -180 to 180 (from 350
// to 0 is 10 on, not 350 back): the difference's remainder after whole turns, brought within half
// a turn.
float DeltaAngle(float current, float target);

}  // namespace engine::tween
