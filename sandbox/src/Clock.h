// The sandbox's one clock: the server's "now" in Unix seconds, the system time moved by an
// offset that tests (and `tessar-sandbox --clock-offset S`) set, so stamina, training and
// event timers can be driven end to end without waiting. Read from any server thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace sandbox {

class Clock {
 public:
  std::int64_t Now() const {
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(system).count() + offset_.load();
  }
  std::int64_t offset() const { return offset_.load(); }
  void SetOffset(std::int64_t seconds) { offset_.store(seconds); }
  void Advance(std::int64_t seconds) { offset_.fetch_add(seconds); }

 private:
  std::atomic<std::int64_t> offset_{0};  // seconds added to the system time
};

}  // namespace sandbox
