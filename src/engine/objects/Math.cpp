/*
 * Interpolates with t clamped to 0 to 1, and converts rotations between Euler angles in degrees
 * and quaternions.
 */
#include "engine/objects/Math.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) {
  t = Clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Color Color::Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat Quat::Euler(Vec3 d) {
  auto axis = [](float deg, int which) {
    // A quaternion holds half the angle: 90 degrees about Y gives y and w of about 0.7071.
    const float h = deg * kDegToRad * 0.5f;
    Quat q{0, 0, 0, std::cos(h)};
    const float s = std::sin(h);
    if (which == 0) q.x = s;
    if (which == 1) q.y = s;
    if (which == 2) q.z = s;
    return q;
  };
  // Z first, then X, then Y.
  return axis(d.y, 1) * axis(d.x, 0) * axis(d.z, 2);
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler() above (Y * X * Z order).
  const float sinx = Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  float ex = std::asin(sinx);
  float ey, ez;
  // Within about 0.8 degrees of X = ±90, the Y and Z turns share one axis and can't be told apart.
  // Z is then set to 0 and Y takes the whole turn: Euler(90, 30, 10) reads back as about (90, 20,
  // 0).
  if (std::fabs(sinx) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0.0f;
  }
  auto wrap = [](float deg) {
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below.
    deg = std::fmod(deg, 360.0f);
    return deg < 0.0f ? deg + 360.0f : deg;
  };
  return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

}  // namespace engine
