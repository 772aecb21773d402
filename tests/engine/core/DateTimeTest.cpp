// The checked conversion of Unix seconds: the range the clock holds, its ends, the numbers
// beyond it (which once overflowed the microsecond count) and the held form built on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/time/DateTime.h"

namespace {

using engine::DateTime;

// Both ends are inclusive. FromCivil with only a date means midnight, so the low end is the very
// start of year 1, and the high end is 23:59:59 of the last day of year 9999.
TEST(DateTimeRange, TheEndsAreTheFirstAndLastSecondOfTheCalendar) {
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1).UnixSeconds(), DateTime::kMinUnixSeconds);
  EXPECT_EQ(DateTime::FromCivil(9999, 12, 31, 23, 59, 59).UnixSeconds(), DateTime::kMaxUnixSeconds);
}

TEST(DateTimeRange, CheckedConversionRefusesWhatTheClockCannotHold) {
  // Each row runs through both the whole-number and the floating-point conversion, so the two must
  // agree on what they accept.
  struct Case {
    std::int64_t seconds;
    const char* expected;  // nullptr: refused
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // The rows step one second past either end, then to sizes where scaling to microseconds breaks:
  // kMax / 1000000 + 1 is 9223372036855, and a million times that no longer fits in 64 signed
  // bits. A range check therefore has to come before the multiplication.
  const Case cases[] = {
      {0, "1970-01-01 00:00:00"},
      {1717200000, "2024-06-01 00:00:00"},
      {3000000000, "2065-01-24 05:20:00"},
      {DateTime::kMaxUnixSeconds, "9999-12-31 23:59:59"},
      {DateTime::kMinUnixSeconds, "0001-01-01 00:00:00"},
      {DateTime::kMaxUnixSeconds + 1, nullptr},
      {DateTime::kMinUnixSeconds - 1, nullptr},
      {10000000000000, nullptr},  // a training room's end as one server sent it
      {kMax / 1000000 + 1, nullptr},
      {kMax, nullptr},
      {kMin, nullptr},
  };
  for (const Case& c : cases) {
    const auto t = DateTime::TryFromUnixSeconds(c.seconds);
    if (c.expected) {
      // Stops the test on an empty result, because the lines below dereference it.
      ASSERT_TRUE(t.has_value()) << c.seconds;
      EXPECT_EQ(t->Format("yyyy-MM-dd HH:mm:ss"), c.expected) << c.seconds;
      EXPECT_EQ(t->UnixSeconds(), c.seconds);
      // Accepted seconds are far below 2^53, so the cast to double is exact and equality can be
      // demanded.
      EXPECT_EQ(DateTime::TryFromUnixSeconds(static_cast<double>(c.seconds)), t) << c.seconds;
    } else {
      EXPECT_FALSE(t.has_value()) << c.seconds;
      // As a double, kMax rounds up to 2^63, which std::int64_t cannot hold, so the refusal must
      // happen before any cast back to an integer.
      EXPECT_FALSE(DateTime::TryFromUnixSeconds(static_cast<double>(c.seconds)).has_value()) << c.seconds;
    }
  }
}

TEST(DateTimeRange, CheckedConversionOfFractionsAndNonNumbers) {
  EXPECT_EQ(DateTime::TryFromUnixSeconds(1.5)->micros(), 1500000);
  // Times before 1970 count downwards: a quarter second before the epoch is -250000 microseconds.
  EXPECT_EQ(DateTime::TryFromUnixSeconds(-0.25)->micros(), -250000);
  // The last second of the range keeps its fraction, to the last microsecond it holds.
  const double last = static_cast<double>(DateTime::kMaxUnixSeconds);
  EXPECT_EQ(DateTime::TryFromUnixSeconds(last + 0.5)->UnixSeconds(), DateTime::kMaxUnixSeconds);
  EXPECT_LE(DateTime::TryFromUnixSeconds(last + 0.9999999)->micros(), (DateTime::kMaxUnixSeconds + 1) * 1000000 - 1);
  EXPECT_FALSE(DateTime::TryFromUnixSeconds(last + 1.0).has_value());
  // NaN compares false with everything, and 1e300 is finite, so neither a plain bounds comparison
  // nor a finiteness check alone covers this list.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
    EXPECT_FALSE(DateTime::TryFromUnixSeconds(bad).has_value()) << bad;
  }
}

TEST(DateTimeRange, HeldConversionKeepsTimesInRangeAndHoldsTheRestAtTheEnds) {
  // The braces fix the argument's type as std::int64_t; the next line passes a double, whose .25
  // must survive as 250000 microseconds.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::int64_t{1717200000}).UnixSeconds(), 1717200000);
  EXPECT_EQ(DateTime::FromUnixSeconds(1717200000.25).micros(), 1717200000250000);
  const DateTime first = *DateTime::TryFromUnixSeconds(DateTime::kMinUnixSeconds);
  const DateTime last = *DateTime::TryFromUnixSeconds(DateTime::kMaxUnixSeconds);
  EXPECT_EQ(DateTime::FromUnixSeconds(std::int64_t{10000000000000}), last);
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()), last);
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()), first);
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300), last);
  EXPECT_EQ(DateTime::FromUnixSeconds(-std::numeric_limits<double>::infinity()), first);
  // NaN lies towards neither end, so it gives the default DateTime instead.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<double>::quiet_NaN()), DateTime());
  // Differences across the whole range stay exact.
  EXPECT_EQ(last.SecondsSince(first), static_cast<double>(DateTime::kMaxUnixSeconds - DateTime::kMinUnixSeconds));
}

}  // namespace
