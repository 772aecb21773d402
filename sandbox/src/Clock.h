// The sandbox's one clock: the server's "now" in Unix seconds, the system time moved by an
// offset that tests (and `tessar-sandbox --clock-offset S`) set, so stamina, training and
// event timers can be driven end to end without waiting. A client that runs the servers
// in-process with a device clock of its own has them follow that clock instead of the system
// time (Follow). Read from any server thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace sandbox {

// The world's day. A live server turns every daily count at one moment, midnight in its own
// zone (UTC+9, 15:00 UTC), the zone its event dates and hours are written in; the client's
// countdowns to the next day read that same midnight. Every daily count of the sandbox asks
// these, so none turns at another hour.
inline constexpr std::int64_t kServerZoneSeconds = 9 * 3600;
inline constexpr std::int64_t kDaySeconds = 86400;

// The number of the server day holding Unix time `unix`: whole days since 1970-01-01 00:00 in
// the server's zone (earlier times count down below 0).
constexpr std::int64_t ServerDay(std::int64_t unix) {
  const std::int64_t zoned = unix + kServerZoneSeconds;
  return zoned >= 0 ? zoned / kDaySeconds : -((-zoned + kDaySeconds - 1) / kDaySeconds);
}

// The Unix time at which server day `day` begins.
constexpr std::int64_t ServerDayStart(std::int64_t day) { return day * kDaySeconds - kServerZoneSeconds; }

// Seconds from `unix` to the next turn of the server day (1 to 86400).
constexpr std::int64_t SecondsToNextServerDay(std::int64_t unix) { return ServerDayStart(ServerDay(unix) + 1) - unix; }

class Clock {
 public:
  std::int64_t Now() const {
    if (following_.load()) return followed_.load() + offset_.load();
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(system).count() + offset_.load();
  }
  std::int64_t offset() const { return offset_.load(); }
  void SetOffset(std::int64_t seconds) { offset_.store(seconds); }
  void Advance(std::int64_t seconds) { offset_.fetch_add(seconds); }
  // From now on the clock reads `unixSeconds` (plus the offset) in place of the system time,
  // until the next call: the owner of the followed clock calls it as that clock moves.
  void Follow(std::int64_t unixSeconds) {
    followed_.store(unixSeconds);
    following_.store(true);
  }

 private:
  std::atomic<std::int64_t> offset_{0};    // seconds added to the system time
  std::atomic<bool> following_{false};     // Follow was called
  std::atomic<std::int64_t> followed_{0};  // the followed clock's last time
};

}  // namespace sandbox
