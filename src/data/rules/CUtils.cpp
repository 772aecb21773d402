/*
 * Derives server, event and local time from the device clock plus the player's nTimeGap, and
 * answers from them whether an event is open, how long until it closes or opens, and what a stage
 * costs in stamina. The methods ending in "At" take the moment as a parameter; their partners pass
 * GetEventTime. Event dates are yyyyMMddHH integers compared as plain numbers, so both sides must
 * be in event time. The gap and the event list are read from CUserData at each call.
 */
#include "data/rules/CUtils.h"

#include <cmath>
#include <string>

#include "data/player/CUserData.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Clipboard.h"
#include "engine/time/WallClock.h"

namespace {
// Event dates and hours are counted in UTC+9, whatever the device's own zone.
constexpr std::int64_t kEventZoneHours = 9;

int TruncateSeconds(double seconds) {
  // Toward zero, into 32 bits.
  const double t = std::trunc(seconds);
  // The limits are checked before the cast, because converting a double outside the int range is
  // undefined behaviour.
  if (t >= 2147483647.0) return 2147483647;
  if (t <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(t);
}

// The date of a yyyyMMddHH stamp's first eight digits; nothing when it has fewer.
bool StampDate(int stamp, int& y, int& m, int& d) {
  const std::string text = std::to_string(stamp);
  if (text.size() < 8) return false;
  y = std::stoi(text.substr(0, 4));
  m = std::stoi(text.substr(4, 2));
  d = std::stoi(text.substr(6, 2));
  return true;
}
}  // namespace

engine::DateTime CUtils::GetServerTime() {
  const double utc = engine::WallClock::UtcNow();
  return engine::DateTime::FromUnixSeconds(utc + static_cast<double>(CUserData::Instance().userInfoData.nTimeGap));
}

engine::DateTime CUtils::GetEventTime() { return GetServerTime().AddHours(kEventZoneHours); }

int CUtils::DateStampOf(engine::DateTime t) {
  // 5 March 2024, 14:00 gives 2024030514. Larger units sit in higher digits, so a later hour
  // always has the larger stamp; an int holds this up to the year 2146.
  return t.Year() * 1000000 + t.Month() * 10000 + t.Day() * 100 + t.Hour();
}

int CUtils::GetDateStamp() { return DateStampOf(GetEventTime()); }

engine::DateTime CUtils::GetLocalServerTime() {
  const double utc = engine::WallClock::UtcNow();
  // The device's zone offset is added to the clock value itself, so this time may only be compared
  // with others shifted the same way.
  const double local = utc + engine::WallClock::LocalOffsetSeconds(utc);
  return engine::DateTime::FromUnixSeconds(local + static_cast<double>(CUserData::Instance().userInfoData.nTimeGap));
}

bool CUtils::IsEventActiveAt(const EventInfo& info, engine::DateTime now) {
  const int stamp = DateStampOf(now);
  if (stamp < info.nSDate) return false;
  // The end stamp is exclusive. An end hour of 24 covers the whole day, since 2024030523 is still
  // below 2024030524.
  if (stamp >= info.nEDate) return false;
  const int hour = now.Hour();
  if (hour < info.nSTime) return false;
  // A close hour of 0 means the event has no daily close.
  if (!(hour < info.nETime || info.nETime == 0)) return false;
  // nDays is 7 for every day, otherwise the one weekday on which the event runs.
  if (!(info.nDays == 7 || info.nDays == now.DayOfWeek())) return false;
  return true;
}

bool CUtils::IsEventActiveByEventInfo(const EventInfo& info) { return IsEventActiveAt(info, GetEventTime()); }

bool CUtils::IsEventActiveByType(GameEventType type) {
  // Any active entry of the kind counts; a later inactive entry does not hide an earlier
  // active one.
  const engine::DateTime now = GetEventTime();
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == type && IsEventActiveAt(e, now)) return true;
  return false;
}

int CUtils::EventSecondsLeftAt(const EventInfo& info, engine::DateTime now) {
  const int stamp = DateStampOf(now);
  engine::DateTime target = now;
  // 0 stands for a moment outside the event's dates.
  if (stamp < info.nSDate || stamp > info.nEDate) return 0;
  if (info.nETime != 0) {
    // The close hour of the event day; hours beyond the day roll into the next one.
    target = now.Date().AddHours(info.nETime);
  } else if (info.nDays == 7) {
    const int endHour = info.nEDate % 100;
    int y = 0, m = 0, d = 0;
    if (endHour == 24 && StampDate(info.nEDate, y, m, d)) {
      // Hour 24 is the midnight that ends the day, so 2024030524 becomes 6 March, 00:00.
      target = engine::DateTime::FromCivil(y, m, d).AddDays(1);
    } else if (auto parsed = engine::DateTime::ParseStamp(std::to_string(info.nEDate))) {
      target = *parsed;
    }
  } else {
    // A one-weekday event without a close hour ends at the next midnight.
    target = now.Date().AddDays(1);
  }
  return TruncateSeconds(target.SecondsSince(now));
}

int CUtils::GetEventActiveByEventInfo(const EventInfo& info) { return EventSecondsLeftAt(info, GetEventTime()); }

int CUtils::EventSecondsToOpenAt(const EventInfo& info, engine::DateTime now) {
  const int stamp = DateStampOf(now);
  if (stamp < info.nSDate || stamp > info.nEDate) return 0;
  // An opening hour of 24 or more is split into days and hours: 25 opens at 01:00 tomorrow.
  const engine::DateTime opening = now.Date().AddHours(info.nSTime % 24).AddDays(info.nSTime / 24);
  int k = 0;
  if (info.nDays == 7) {
    // A daily event whose hour has passed today opens next tomorrow.
    k = opening < now ? 1 : 0;
  } else {
    // The remainder of a negative number is negative in C++, so 7 is added before the second one.
    // For nDays 1 on weekday 5, -4 becomes 3 days.
    k = ((info.nDays - now.DayOfWeek()) % 7 + 7) % 7;
    // On the right weekday but after the opening hour, the next opening is a week away.
    if (k == 0 && opening < now) k = 7;
  }
  return TruncateSeconds(opening.AddDays(k).SecondsSince(now));
}

int CUtils::GetStartEventRemindSecondByEventInfo(const EventInfo& info) {
  return EventSecondsToOpenAt(info, GetEventTime());
}

int CUtils::EventDayFromStartAt(const EventInfo& info, engine::DateTime now) {
  int y = 0, m = 0, d = 0;
  if (!StampDate(info.nSDate, y, m, d)) return 0;
  const engine::DateTime start = engine::DateTime::FromCivil(y, m, d, info.nSTime % 24);
  // Days are full 24 hours from the opening hour, counted from 0. With a start on 5 March at
  // 10:00, 6 March at 09:00 is still day 0 and 10:00 is day 1.
  return TruncateSeconds(now.SecondsSince(start)) / 86400;
}

int CUtils::GetEventDayFromStart(const EventInfo& info) { return EventDayFromStartAt(info, GetEventTime()); }

bool CUtils::IsEventActiveByEventInfo(const PurchasedPackageInfo& info) {
  const double endUtc = static_cast<double>(info.nETime);
  const engine::DateTime endLocal = engine::DateTime::FromUnixSeconds(endUtc +
                                                                      engine::WallClock::LocalOffsetSeconds(endUtc));
  // Both sides carry the device's zone offset. Comparing with GetServerTime instead would move the
  // end by that offset.
  return endLocal > GetLocalServerTime();
}

std::int64_t CUtils::ConvertDateTimeToSeconds(engine::DateTime t) {
  // Years count as 365 days from year 0, so the result is not Unix time and must not be mixed with
  // fields such as nETime. The casts keep the products in 64 bits, as the year term alone is far
  // beyond an int.
  return static_cast<std::int64_t>(t.Year()) * 31536000 + static_cast<std::int64_t>(t.DayOfYear()) * 86400 +
         static_cast<std::int64_t>(t.Hour()) * 3600 + t.Minute() * 60 + t.Second();
}

int CUtils::GetStamina(const StageInfo& stage) {
  const engine::DateTime now = GetEventTime();
  const auto& events = CUserData::Instance().userInfoData.eventList;
  // A cost of 7 becomes 4 and a cost of 1 stays 1, so halving never makes a stage free.
  auto halved = [](int cost) { return (cost + 1) / 2; };  // the half, taken up to a whole point
  auto listHas = [&](GameEventType type, bool prefix, int chapter) {
    for (const EventInfo& e : events) {
      if (e.nEventType != type || !IsEventActiveAt(e, now)) continue;
      // With prefix set, any text that starts with "STAMINA" matches; without it the text must be
      // exactly that word.
      const bool match = prefix ? e.strValue1.rfind("STAMINA", 0) == 0 : e.strValue1 == "STAMINA";
      if (match && ParseInt(e.strValue2) == chapter) return true;
    }
    return false;
  };
  switch (stage.nStageType) {
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::EVENT:
      return listHas(GameEventType::GUERRILLA_EVENT, true, stage.nChapterId) ? halved(stage.nStamina) : stage.nStamina;
    case StageType::LOST:
    case StageType::TRIAL:
    case StageType::RAID:
    case StageType::MEMORY: return stage.nStamina;
    default: {
      bool stamina = false, other = false;
      // The whole list is read before deciding, so the order of the events does not matter.
      for (const EventInfo& e : events) {
        if (e.nEventType != GameEventType::NSTAGE_EVENT || !IsEventActiveAt(e, now)) continue;
        if (e.strValue1 == "STAMINA") stamina = true;
        if (e.strValue1 == "DROP" || e.strValue1 == "EXP" || e.strValue1 == "COIN") other = true;
      }
      // An active drop, experience or coin event keeps the full cost, even when a stamina event is
      // active too.
      if (other) return stage.nStamina;
      if (stamina || listHas(GameEventType::NORMAL_STAGE, false, stage.nChapterId)) return halved(stage.nStamina);
      return stage.nStamina;
    }
  }
}

std::string CUtils::EncodingUserId(std::int64_t nUserId) {
  // Digit d is written as kDigits[d]; every other character of the decimal text (the minus
  // sign of the new-account state) stays as it is.
  static constexpr std::string_view kDigits = "QHTWKRMXPN";
  std::string code = "ZL";
  // 42 becomes "ZLKT", since 4 maps to K and 2 to T; -1 becomes "ZL-H".
  for (const char c : std::to_string(nUserId)) code += (c >= '0' && c <= '9') ? kDigits[c - '0'] : c;
  return code;
}

void CUtils::ExportString(std::string_view text) { engine::Clipboard::SetText(text); }
