// The frame's time values game code reads: in single precision, as the game computes its
// timers, with the time scale applied to the scaled ones. Inside a physics step, deltaTime
// reads the physics-step length.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();          // game time since start (scaled)
  static float unscaledTime();  // real time since start, in frames
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);  // values below 0.0001 are raised to it
  static float fixedTime();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static std::uint64_t frameCount();
  static bool inFixedTimeStep();
  // Frames per second the application asks for; 0 or less means the platform default.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
