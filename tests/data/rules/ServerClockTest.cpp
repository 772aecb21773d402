// The server clock, the event activity rule and the countdowns, in UTC+9 event time, with the
// device clock set by the test.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "data/player/CUserData.h"
#include "data/player/MyHeroInfo.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/time/WallClock.h"
#include "support/GlobalState.h"

using engine::DateTime;
using engine::WallClock;

namespace {

// Sets the device so that the event time (UTC + gap + 9 h) is the given moment.
void SetEventTime(int y, int mo, int d, int h, int mi, int s = 0, std::int64_t gap = 0) {
  CUserData::Instance().userInfoData.nTimeGap = gap;
  const DateTime eventTime = DateTime::FromCivil(y, mo, d, h, mi, s);
  // Taking off nine hours turns the event time back into server time, and taking off the gap turns
  // that into device time. With no gap, 2024-06-01 00:30 event time puts the device at 2024-05-31
  // 15:30 UTC.
  WallClock::SetDeviceTime(static_cast<double>(eventTime.AddHours(-9).UnixSeconds() - gap));
}

// Dates are year, month, day and hour in one number, so 2024053110 is 31 May 2024, 10:00. The two
// times are hours of the day, and an end hour of 0 sets no earlier close. A days value of 7 means
// daily; 0 to 6 pick one weekday, with Sunday as 0.
EventInfo Event(int sDate, int eDate, int sTime, int eTime, int days, GameEventType type = GameEventType::EXP_DOUBLE) {
  EventInfo e;
  e.nSDate = sDate;
  e.nEDate = eDate;
  e.nSTime = sTime;
  e.nETime = eTime;
  e.nDays = days;
  e.nEventType = type;
  return e;
}

struct ServerClockTest : ::testing::Test {
  // The time gap, event list and device clock outlive a test, so they are reset here while the
  // engine member is still alive.
  void TearDown() override { testsupport::ResetGlobalState(); }
  engine::Engine engine;
};

// The server runs 3600 seconds ahead of the device, so 14:30 UTC is 15:30 server time, and nine
// more hours reach 00:30 on the next day and in the next month. The date stamp drops the minutes.
TEST_F(ServerClockTest, EventTimeIsServerTimeNineHoursAheadWhateverTheDeviceZone) {
  for (int zone : {0, -5 * 3600, 9 * 3600}) {
    WallClock::SetZoneOffset(zone);
    CUserData::Instance().userInfoData.nTimeGap = 3600;
    WallClock::SetDeviceTime(static_cast<double>(DateTime::FromCivil(2024, 5, 31, 14, 30).UnixSeconds()));
    EXPECT_EQ(CUtils::GetEventTime().Format("yyyy-MM-dd HH:mm"), "2024-06-01 00:30") << zone;
    EXPECT_EQ(CUtils::GetDateStamp(), 2024060100) << zone;
    EXPECT_EQ(CUtils::GetServerTime().Format("HH:mm"), "15:30") << zone;
    // Only the local server time follows the device zone, so its distance from server time is the
    // zone offset itself, negative for a zone west of UTC.
    EXPECT_EQ(CUtils::GetLocalServerTime().SecondsSince(CUtils::GetServerTime()), zone);
  }
}

// One moment in event time and the answer expected for it; the label serves both the failure
// message and the test's name.
struct ActivityCase {
  const char* what;
  EventInfo event;
  int y, mo, d, h, mi;
  bool active;
};

class ActivityRuleTest : public ServerClockTest, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(ActivityRuleTest, AtTheEdgesOfHoursAndDates) {
  const auto& c = GetParam();
  SetEventTime(c.y, c.mo, c.d, c.h, c.mi);
  EXPECT_EQ(CUtils::IsEventActiveByEventInfo(c.event), c.active) << c.what;
}

// Start and end stamps bound a half-open span: 10:00 on 31 May is inside, 10:00 on 1 June is
// outside.
const EventInfo kDayLong = Event(2024053110, 2024060110, 0, 0, 7);
// The daily window is half-open too, so hours 20 and 21 are active and 22 is not.
const EventInfo kEvening = Event(2024010100, 2025010100, 20, 22, 7);
const EventInfo kSundays = Event(2024010100, 2025010100, 0, 0, 0);
// Hours of a day stop at 23, so a start hour of 24 keeps the event shut although its dates match.
const EventInfo kLateStart = Event(2024010100, 2025010100, 24, 0, 7);

INSTANTIATE_TEST_SUITE_P(Cases, ActivityRuleTest,
                         ::testing::Values(ActivityCase{"before the first hour", kDayLong, 2024, 5, 31, 9, 59, false},
                                           ActivityCase{"at the first hour", kDayLong, 2024, 5, 31, 10, 0, true},
                                           ActivityCase{"last minute", kDayLong, 2024, 6, 1, 9, 59, true},
                                           ActivityCase{"at the end stamp", kDayLong, 2024, 6, 1, 10, 0, false},
                                           ActivityCase{"evening opens at 20", kEvening, 2024, 3, 3, 20, 0, true},
                                           ActivityCase{"evening hour 21", kEvening, 2024, 3, 3, 21, 59, true},
                                           ActivityCase{"evening closed at 22", kEvening, 2024, 3, 3, 22, 0, false},
                                           ActivityCase{"evening not yet at 19", kEvening, 2024, 3, 3, 19, 59, false},
                                           ActivityCase{"Sunday in event time", kSundays, 2024, 6, 2, 0, 0, true},
                                           ActivityCase{"Saturday in event time", kSundays, 2024, 6, 1, 23, 59, false},
                                           ActivityCase{"opening hour 24 never comes", kLateStart, 2024, 6, 1, 23, 0,
                                                        false}),
                         [](const ::testing::TestParamInfo<ActivityCase>& info) {
                           // Test names may hold no spaces, so only letters and digits are kept:
                           // "evening opens at 20" becomes "eveningopensat20". Labels must still
                           // differ after that, since names within a suite have to be unique.
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The weekday is taken after the nine hours are added: Saturday 15:00 UTC is Sunday 00:00 event
// time, and a minute earlier is still Saturday 23:59.
TEST_F(ServerClockTest, SundayEventsBeginAtThreeInTheAfternoonUtcOnSaturday) {
  CUserData::Instance().userInfoData.nTimeGap = 0;
  WallClock::SetDeviceTime(static_cast<double>(DateTime::FromCivil(2024, 6, 1, 15, 0).UnixSeconds()));  // Saturday UTC
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(kSundays));
  WallClock::SetDeviceTime(static_cast<double>(DateTime::FromCivil(2024, 6, 1, 14, 59).UnixSeconds()));
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(kSundays));
}

TEST_F(ServerClockTest, ActivityByTypeIsTrueWhenAnyEntryOfTheKindIsActive) {
  SetEventTime(2024, 6, 1, 12, 0);
  // The expired entry is added after the active one of the same type, so a lookup that let the
  // last entry decide would fail here.
  auto& events = CUserData::Instance().userInfoData.eventList;
  EXPECT_FALSE(CUtils::IsEventActiveByType(GameEventType::EXP_DOUBLE));  // no entry
  events.push_back(Event(2024053110, 2024060210, 0, 0, 7));              // active
  events.push_back(Event(2023010100, 2023010200, 0, 0, 7));              // over
  events.push_back(Event(2023010100, 2099010100, 0, 0, 7, GameEventType::COIN_DOUBLE));
  EXPECT_TRUE(CUtils::IsEventActiveByType(GameEventType::EXP_DOUBLE));
  EXPECT_TRUE(CUtils::IsEventActiveByType(GameEventType::COIN_DOUBLE));
  EXPECT_FALSE(CUtils::IsEventActiveByType(GameEventType::STAMINA_HALF));
}

TEST_F(ServerClockTest, SecondsLeftCountTowardTheEndStampAndGoNegativeAfterTheDailyClose) {
  SetEventTime(2024, 6, 1, 10, 30);
  // The end stamp passed 30 minutes ago, and the result is not clamped at zero.
  EXPECT_EQ(CUtils::GetEventActiveByEventInfo(kDayLong), -1800);  // inactive, yet counted
  SetEventTime(2024, 6, 1, 9, 0);
  EXPECT_EQ(CUtils::GetEventActiveByEventInfo(kDayLong), 3600);
  SetEventTime(2024, 3, 3, 21, 15, 30);
  // The daily close at 22:00 is nearer than the end date in 2025, so the count is 44 minutes 30
  // seconds.
  EXPECT_EQ(CUtils::GetEventActiveByEventInfo(kEvening), 2670);
  SetEventTime(2024, 5, 31, 22, 0);
  EXPECT_EQ(CUtils::GetEventActiveByEventInfo(Event(2024053100, 2024053124, 0, 0, 7)), 7200);  // hour 24: next midnight
  EXPECT_EQ(CUtils::GetEventActiveByEventInfo(Event(2024053100, 2024060100, 0, 0, 5)), 7200);  // weekday: midnight
  EXPECT_EQ(CUtils::GetEventActiveByEventInfo(Event(2024060200, 2024060300, 0, 0, 7)), 0);     // not started
}

TEST_F(ServerClockTest, SecondsToOpenMoveToTheNextMatchingDay) {
  SetEventTime(2024, 6, 1, 21, 0);  // a Saturday, 21:00 event time
  // Today's 20:00 has passed, so the wait runs to 20:00 on Sunday.
  EXPECT_EQ(CUtils::GetStartEventRemindSecondByEventInfo(Event(2024010100, 2025010100, 20, 22, 7)), 23 * 3600);
  EXPECT_EQ(CUtils::GetStartEventRemindSecondByEventInfo(Event(2024010100, 2025010100, 22, 0, 7)), 3600);
  // Day 6 is Saturday, whose opening passed an hour ago, which leaves a week less one hour.
  EXPECT_EQ(CUtils::GetStartEventRemindSecondByEventInfo(Event(2024010100, 2025010100, 20, 0, 6)), 7 * 86400 - 3600);
  // Day 1 is Monday: 3 hours to midnight, 24 for Sunday and 10 more make 37.
  EXPECT_EQ(CUtils::GetStartEventRemindSecondByEventInfo(Event(2024010100, 2025010100, 10, 0, 1)), 37 * 3600);
  // An opening hour past 24 runs into the next day, so 25 means 01:00 tomorrow, four hours away.
  EXPECT_EQ(CUtils::GetStartEventRemindSecondByEventInfo(Event(2024010100, 2025010100, 25, 0, 7)), 4 * 3600);
}

TEST_F(ServerClockTest, DaysFromStartCountWholeDaysFromTheFirstHour) {
  const EventInfo e = Event(2024053110, 2024070110, 10, 0, 7);
  // Only 23:59:59 has elapsed since 31 May 10:00, so the count is still 0 although the calendar
  // date has changed.
  SetEventTime(2024, 6, 1, 9, 59, 59);
  EXPECT_EQ(CUtils::GetEventDayFromStart(e), 0);
  SetEventTime(2024, 6, 1, 10, 0, 0);
  EXPECT_EQ(CUtils::GetEventDayFromStart(e), 1);
}

TEST_F(ServerClockTest, RentedHeroTimesOutAtItsHourInEventTime) {
  MyHeroInfo hero;
  // The rent's end is stored as a date stamp with its hour. The hero is timed out from the first
  // minute of that hour, and 0 means there is no end.
  hero.nSubStat3 = 2024053112;
  SetEventTime(2024, 5, 31, 11, 59);
  EXPECT_FALSE(hero.IsRentTimeover());
  SetEventTime(2024, 5, 31, 12, 0);
  EXPECT_TRUE(hero.IsRentTimeover());
  hero.nSubStat3 = 0;
  EXPECT_FALSE(hero.IsRentTimeover());
}

TEST_F(ServerClockTest, BoughtPackageRunsUntilItsEnd) {
  // A package's end is in Unix seconds and is compared with server time. The zone must not count:
  // two hours more would already put the first check past the end.
  WallClock::SetZoneOffset(2 * 3600);
  WallClock::SetDeviceTime(1'700'000'000.0);
  PurchasedPackageInfo p;
  p.nETime = 1'700'000'100;
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(p));
  // A gap of 100 brings server time exactly to the end, which no longer counts as active.
  CUserData::Instance().userInfoData.nTimeGap = 100;
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(p));
}

TEST_F(ServerClockTest, UnixAndSecondsCountConversions) {
  EXPECT_EQ(CUtils::UnixTimeToDateTime(0).Format("yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
  const DateTime t = DateTime::FromCivil(2024, 2, 1, 3, 4, 5);
  // This count uses 365-day years and the day of the year, where 1 February is day 32, so it is
  // not a Unix time and must not be mixed with one.
  EXPECT_EQ(CUtils::ConvertDateTimeToSeconds(t), 2024LL * 31536000 + 32 * 86400 + 3 * 3600 + 4 * 60 + 5);
}

}  // namespace
