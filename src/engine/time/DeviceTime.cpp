/*
 * Shifts UTC times by the zone's offset at that moment, so the result reads as local calendar time
 * and must not be shifted again. LocalDayNow keeps its last answer and asks for the offset anew
 * only when the quarter hour or WallClock's generation has changed.
 */
#include "engine/time/DeviceTime.h"

#include <cmath>

#include "engine/time/WallClock.h"

namespace engine {

DateTime DeviceTime::LocalOf(std::int64_t unixSeconds) {
  const double utc = static_cast<double>(unixSeconds);
  return DateTime::FromUnixSeconds(unixSeconds).AddWholeSeconds(WallClock::LocalOffsetSeconds(utc));
}

DateTime DeviceTime::LocalNow() {
  const double utc = WallClock::UtcNow();
  return DateTime::FromUnixSeconds(utc).AddWholeSeconds(WallClock::LocalOffsetSeconds(utc));
}

namespace {
std::int64_t DeviceTimeFloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

std::int64_t DeviceTime::LocalDayNow() {
  constexpr std::int64_t kQuarter = 900;
  static struct {
    std::uint64_t generation = ~std::uint64_t{0};
    std::int64_t quarter = 0;  // the UTC quarter hour the day was found in
    std::int64_t day = 0;
  } cache;
  const double utc = WallClock::UtcNow();
  const std::int64_t seconds = static_cast<std::int64_t>(std::floor(utc));
  const std::int64_t quarter = DeviceTimeFloorDiv(seconds, kQuarter);
  // An offset that is a multiple of 900 seconds puts local midnight on a UTC quarter hour: at
  // +19800 it falls at 18:30 UTC, so the day cannot change inside a quarter.
  if (cache.generation != WallClock::Generation() || cache.quarter != quarter) {
    cache.generation = WallClock::Generation();
    cache.quarter = quarter;
    cache.day = DeviceTimeFloorDiv(seconds + WallClock::LocalOffsetSeconds(utc), 86400);
  }
  return cache.day;
}

}  // namespace engine
