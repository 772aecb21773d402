#include "engine/time/DeviceTime.h"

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

}  // namespace engine
