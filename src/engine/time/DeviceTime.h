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
};

}  // namespace engine
