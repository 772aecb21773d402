// The daily settlement time of the rankings as the player's device shows it: today's server
// date at the hour of a game setting ("RANKING_TIME", or "RANKING_TIME_2" for the defence
// war), minutes 0, read as UTC and written in the device's local time as "HH:mm".
#pragma once

#include <string>

// The text for the hour of the named game setting (hour 0 when the setting is missing).
std::string DailySettlementTime(const std::string& settingKey);
// The same for a given hour, server time (Unix seconds, UTC) and local offset (seconds).
std::string DailySettlementTimeAt(int hour, long long serverUnixSeconds, int localOffsetSeconds);
