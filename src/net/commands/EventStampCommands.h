// The stamp check-in boards answered by the sandbox's EventStampCommands.cpp: the calendar-event
// board ("event.gconnect.main.php") and the second board ("event.nconnect.main.php").
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::stamp {

std::string GEventText();
std::string NEventText();

// One day of the board: its number ("day", 0 when absent or no int) and its reward codes
// ("reward": the texts of the list, in order; none when it is no list).
struct StampDayInfo {
  int day = 0;
  std::vector<std::string> rewards;
};
struct StampAnswer {
  int day = 0;                     // the player's current day of the event
  bool isGet = false;              // "is_get" 1: today was stamped by this answer
  std::vector<StampDayInfo> days;  // each day's object, in order
};
// Reads the board of either variant ("gconnect_reward" or "nconnect_reward"); an error when the
// answer is no JSON object or the list is missing. Entries that are no object are skipped.
engine::Result<StampAnswer> ReadStamp(const std::string& answer, const char* listKey);

}  // namespace net::stamp
