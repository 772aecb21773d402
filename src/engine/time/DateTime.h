// A calendar date and time without a zone of its own (the caller knows whether it holds UTC,
// event time or local time), to the microsecond. Schedules, date stamps and countdowns are
// computed with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
 public:
  static constexpr std::int64_t kMicrosPerSecond = 1'000'000;

  constexpr DateTime() = default;
  // Microseconds since 1970-01-01 00:00:00.
  static constexpr DateTime FromMicros(std::int64_t us) { return DateTime(us); }
  // The times the clock holds: 0001-01-01 00:00:00 up to the end of 9999-12-31. Inside this
  // range every difference, and every sum with a count of days or years, stays far from the
  // limits of the 64-bit microsecond count.
  static constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
  static constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;
  // The one checked conversion of seconds since 1970: nothing for a time outside the range
  // above (or a number that is not one). Times from a server or a file go through it.
  static std::optional<DateTime> TryFromUnixSeconds(std::int64_t seconds);
  static std::optional<DateTime> TryFromUnixSeconds(double seconds);
  // The same for a time known to lie in the range (the device's clock and sums with it); a
  // time outside it is held at the nearer end of the range, and a number that is not one
  // reads as 1970-01-01.
  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromUnixSeconds(std::int64_t seconds);
  // From calendar fields; out-of-range fields roll over (month 13 is January of the next year).
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Reads a text written with the pattern "yyyyMMddHH" (exactly ten digits); nothing otherwise.
  static std::optional<DateTime> ParseStamp(std::string_view text);

  std::int64_t micros() const { return us_; }
  // Whole seconds since 1970, cut toward minus infinity.
  std::int64_t UnixSeconds() const;
  double UnixSecondsExact() const { return static_cast<double>(us_) / kMicrosPerSecond; }

  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const;   // 0..23
  int Minute() const;
  int Second() const;
  int DayOfWeek() const;  // Sunday 0 .. Saturday 6
  int DayOfYear() const;  // 1..366
  DateTime Date() const;  // the same day at 00:00

  DateTime AddSeconds(double s) const { return DateTime(us_ + static_cast<std::int64_t>(s * kMicrosPerSecond)); }
  DateTime AddWholeSeconds(std::int64_t s) const { return DateTime(us_ + s * kMicrosPerSecond); }
  DateTime AddHours(std::int64_t h) const { return AddWholeSeconds(h * 3600); }
  DateTime AddDays(std::int64_t d) const { return AddWholeSeconds(d * 86400); }
  // (this - other) in seconds, with the fraction.
  double SecondsSince(DateTime other) const { return static_cast<double>(us_ - other.us_) / kMicrosPerSecond; }

  // "yyyyMMddHH", "yyyy-MM-dd HH:mm:ss", "HH:mm" and the like: y, M, d, H, m, s runs are
  // replaced by zero-padded fields (a run of four y's by the four-digit year); other
  // characters are copied.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(std::int64_t us) : us_(us) {}
  struct Civil {
    int year, month, day, hour, minute, second;
  };
  Civil Split() const;
  std::int64_t us_ = 0;
};

}  // namespace engine
