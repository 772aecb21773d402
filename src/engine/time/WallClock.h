// The device's wall clock: UTC now with sub-second precision and the local zone's offset.
// Tests set the device time and zone; a set time moves on with the engine's real time.
// The server clock, event activity and time-left texts read it.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class WallClock {
 public:
  // Seconds since 1970-01-01 00:00 UTC.
  static double UtcNow();
  static std::int64_t UtcNowMillis();
  // The local zone's offset from UTC, in seconds, at the given UTC time.
  static int LocalOffsetSeconds(double utcSeconds);
  static int LocalOffsetSeconds() { return LocalOffsetSeconds(UtcNow()); }

  // Sets the device time (tests); it then advances with the current engine's real time.
  static void SetDeviceTime(double utcSeconds);
  // Sets a fixed local-zone offset (tests).
  static void SetZoneOffset(int seconds);
  // Back to the machine's clock and zone.
  static void Reset();
  // Counts the sets and resets above, so a value read off the clock can be kept until the
  // clock or zone is set again.
  static std::uint64_t Generation();
};

}  // namespace engine
