// The stamp check-in boards answered by the sandbox's EventStampCommands.cpp: the calendar-event
// board ("event.gconnect.main.php") and the second board ("event.nconnect.main.php").
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::stamp {

std::string GEventText();
std::string NEventText();

struct StampAnswer {
  int day = 0;                    // the player's current day of the event
  bool isGet = false;             // "is_get" 1: today was stamped by this answer
  std::vector<std::string> days;  // each day's object ("day", "reward") as JSON text, in order
};
// Reads the board of either variant ("gconnect_reward" or "nconnect_reward"); an error when the
// answer is no JSON object or the list is missing. Entries that are no object are skipped.
engine::Result<StampAnswer> ReadStamp(const std::string& answer, const char* listKey);

}  // namespace net::stamp
