// Times shown in the device's zone: a Unix time (UTC seconds) turned into the local calendar
// time the device's zone gives it, and now in that zone. Chat lines and ban ends are written
// with DateTime::Format ("HH:mm", "M/d HH:mm", "yyyy-MM-dd HH:mm") on these.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace engine {

struct DeviceTime {
  static DateTime LocalOf(std::int64_t unixSeconds);
  static DateTime LocalNow();
  // Today in the device's zone as whole days since 1970-01-01. The zone is asked once a quarter
  // hour of UTC (zones change their offset only on quarter hours) and again whenever the clock
  // or the zone is set, so a list writing many times asks it about once.
  static std::int64_t LocalDayNow();
};

}  // namespace engine
