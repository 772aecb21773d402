/*
 * Keeps a time as one signed count of microseconds since 1970 and works out calendar fields from
 * it on demand. Fields become a count through DaysFromCivil, and Split goes back through
 * CivilFromDays, so each single-field getter repeats the whole split. Days and seconds are cut
 * toward minus infinity, which puts times before 1970 on the right day. Unix seconds are checked
 * against the range before they are multiplied, so the product fits 64 bits.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so a leap day falls at its end and shifts no later month. For
  // 1970-01-01 this gives year 1969, era 4, year 369 of the era, day 306 of that year and day
  // 135080 of the era; 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The inner divisions take out the leap days before the division by 365. On the era's last day,
  // 146096, this gives (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400,
  // one year past the era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// Plain division cuts toward zero: -1 / 86400 is 0, but the second before 1970 belongs to day -1,
// with 86399 seconds of that day gone.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

std::optional<DateTime> DateTime::TryFromUnixSeconds(std::int64_t seconds) {
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) return std::nullopt;
  return DateTime(seconds * kMicrosPerSecond);
}

std::optional<DateTime> DateTime::TryFromUnixSeconds(double seconds) {
  // Written so that NaN fails both tests; the fraction of the last second is still held.
  if (!(seconds >= static_cast<double>(kMinUnixSeconds) && seconds < static_cast<double>(kMaxUnixSeconds) + 1.0))
    return std::nullopt;
  const auto us = static_cast<std::int64_t>(std::llround(seconds * kMicrosPerSecond));
  return DateTime(std::min(us, (kMaxUnixSeconds + 1) * kMicrosPerSecond - 1));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  if (const auto t = TryFromUnixSeconds(seconds)) return *t;
  return DateTime((seconds < kMinUnixSeconds ? kMinUnixSeconds : kMaxUnixSeconds) * kMicrosPerSecond);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  if (const auto t = TryFromUnixSeconds(seconds)) return *t;
  // NaN has to be caught here, since it is not below 0 and would otherwise end up in the year
  // 9999.
  if (std::isnan(seconds)) return DateTime();
  return DateTime((seconds < 0 ? kMinUnixSeconds : kMaxUnixSeconds) * kMicrosPerSecond);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  // Normalise the month first, then let days, hours and the rest roll over as seconds.
  std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  std::int64_t y = year + FloorDiv(m0, 12);
  // Month 0 gives m0 = -1, which becomes 11, December of the year before.
  m0 -= FloorDiv(m0, 12) * 12;
  const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (day - 1);
  const std::int64_t secs = days * 86400 + static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
  return DateTime(secs * kMicrosPerSecond);
}

std::optional<DateTime> DateTime::ParseStamp(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  auto num = [&](std::size_t pos, std::size_t len) {
    int v = 0;
    for (std::size_t i = pos; i < pos + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const int y = num(0, 4), mo = num(4, 2), d = num(6, 2), h = num(8, 2);
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested before it indexes kDays. FromCivil would roll a bad date over, turning 30
  // February into a day in March, so it must be refused here.
  if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23) return std::nullopt;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo == 2 && d == 29 && !leap) return std::nullopt;
  return FromCivil(y, mo, d, h);
}

std::int64_t DateTime::UnixSeconds() const { return FloorDiv(us_, kMicrosPerSecond); }

DateTime::Civil DateTime::Split() const {
  const std::int64_t secs = UnixSeconds();
  const std::int64_t days = FloorDiv(secs, 86400);
  const std::int64_t rest = secs - days * 86400;
  Civil c{};
  CivilFromDays(days, c.year, c.month, c.day);
  c.hour = static_cast<int>(rest / 3600);
  c.minute = static_cast<int>(rest % 3600 / 60);
  c.second = static_cast<int>(rest % 60);
  return c;
}

int DateTime::Year() const { return Split().year; }
int DateTime::Month() const { return Split().month; }
int DateTime::Day() const { return Split().day; }
int DateTime::Hour() const { return Split().hour; }
int DateTime::Minute() const { return Split().minute; }
int DateTime::Second() const { return Split().second; }

int DateTime::DayOfWeek() const {
  // Before 1970 the remainder can be negative, hence the added 7: day -1 gives (-1 + 7 + 4) % 7 =
  // 3, a Wednesday.
  const std::int64_t days = FloorDiv(UnixSeconds(), 86400);
  // 1970-01-01 was a Thursday (4).
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int DateTime::DayOfYear() const {
  const Civil c = Split();
  return static_cast<int>(DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) -
                          DaysFromCivil(c.year, 1, 1)) +
         1;
}

DateTime DateTime::Date() const {
  const std::int64_t days = FloorDiv(UnixSeconds(), 86400);
  return DateTime(days * 86400 * kMicrosPerSecond);
}

std::string DateTime::Format(std::string_view pattern) const {
  const Civil c = Split();
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char ch = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    int value = -1;
    switch (ch) {
      case 'y': value = run >= 3 ? c.year : c.year % 100; break;
      case 'M': value = c.month; break;
      case 'd': value = c.day; break;
      case 'H': value = c.hour; break;
      case 'm': value = c.minute; break;
      case 's': value = c.second; break;
      default: break;
    }
    if (value < 0) {
      out.append(pattern.substr(i, run));
    } else {
      char buf[16];
      // The run is the least width, not a limit: month 12 under M prints 12, month 5 under MM
      // prints 05.
      std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(run), value);
      out += buf;
    }
    i += run;
  }
  return out;
}

}  // namespace engine
