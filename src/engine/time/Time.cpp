/*
 * Reads and writes the time state of the current engine, looked up anew on each call. With no
 * engine running, calls go to one shared idle state, so a value set then is seen by later calls
 * made without an engine. Inside a physics step, deltaTime and time switch to the fixed-step
 * values, while the unscaled getters do not.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/application/Engine.h"

namespace engine {

namespace {
Engine::TimeState& State() {
  static Engine::TimeState idle;  // read when no engine runs
  Engine* e = Engine::Current();
  return e ? e->time() : idle;
}
}  // namespace

float Time::timeScale() { return State().timeScale; }
// With 0 as its first argument, std::max also turns NaN into 0.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::deltaTime() {
  const auto& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() {
  const auto& s = State();
  // A float's steps widen as the value grows: past 262144 seconds, about three days, they are 1/32
  // second apart.
  return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(0.0001f, seconds); }
std::uint64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
