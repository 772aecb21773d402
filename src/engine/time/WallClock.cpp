/*
 * Gives UTC time and the zone offset from the machine, unless a test has set either one; the two
 * are set independently and Reset drops both. Each change raises the generation, which lies
 * outside the injected state so that Reset cannot bring back a number a cache has already seen.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/application/Engine.h"

namespace engine {

namespace {
struct Injected {
  std::optional<double> base;  // device time set by a test
  double realAtSet = 0.0;      // the engine's real time when it was set
  std::optional<int> zone;
} g_clock;
std::uint64_t g_generation = 0;  // bumped by every set and reset

double EngineReal() {
  Engine* e = Engine::Current();
  return e ? e->time().realtime : 0.0;
}
}  // namespace

double WallClock::UtcNow() {
  // With no engine running the real time reads as 0, so a time set then stands still until an
  // engine runs.
  if (g_clock.base) return *g_clock.base + (EngineReal() - g_clock.realAtSet);
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::UtcNowMillis() { return static_cast<std::int64_t>(UtcNow() * 1000.0); }

int WallClock::LocalOffsetSeconds(double utcSeconds) {
  if (g_clock.zone) return *g_clock.zone;
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void WallClock::SetDeviceTime(double utcSeconds) {
  ++g_generation;
  g_clock.base = utcSeconds;
  g_clock.realAtSet = EngineReal();
}

void WallClock::SetZoneOffset(int seconds) {
  ++g_generation;
  g_clock.zone = seconds;
}

void WallClock::Reset() {
  ++g_generation;
  g_clock = Injected{};
}

std::uint64_t WallClock::Generation() { return g_generation; }

}  // namespace engine
