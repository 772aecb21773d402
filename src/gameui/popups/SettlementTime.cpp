/*
 * Takes the calendar date from the server's clock, sets the wanted hour on it as UTC, and shifts
 * the result by the device's offset to get a local clock time.
 */
#include "gameui/popups/SettlementTime.h"

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"

std::string DailySettlementTimeAt(int hour, long long serverUnixSeconds, int localOffsetSeconds) {
  const engine::DateTime server = engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(serverUnixSeconds));
  const engine::DateTime utc = engine::DateTime::FromCivil(server.Year(), server.Month(), server.Day(), hour, 0, 0);
  // Hour 15 with an offset of 32400 seconds gives 00:00 of the next day; the date is dropped and
  // "00:00" is returned.
  const engine::DateTime local = utc.AddWholeSeconds(localOffsetSeconds);
  return engine::ui::Format("{0:D2}:{1:D2}", local.Hour(), local.Minute());
}

std::string DailySettlementTime(const std::string& settingKey) {
  const int* hour = CGameManager::Instance().GameData().dicZLSetting.Find(settingKey);
  const engine::DateTime server = CUtils::GetServerTime();
  const engine::DateTime utc = engine::DateTime::FromCivil(server.Year(), server.Month(), server.Day(),
                                                           hour ? *hour : 0, 0, 0);
  // The offset is asked for the settlement moment, not for now, so a daylight-saving change
  // between the two is respected.
  return DailySettlementTimeAt(hour ? *hour : 0, server.UnixSeconds(),
                               engine::WallClock::LocalOffsetSeconds(utc.UnixSecondsExact()));
}
