// The guild quest's progress figures, in single precision as the game computes them: the
// share of a goal reached and its "{0:0.0}%" label, and the arena opening time that quests
// reset at, shown in the device's zone.
#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace guild {

// points / goal. A goal of 0 (a quest the server sent without one) reads 1 once any point is
// made and 0 before, so a bar never divides by zero nor shows a stale value.
float ContributionRatio(int points, int goal);
// The ratio as a percentage with one decimal ("55.0", "120.0").
std::string PercentText(int points, int goal);
// "HH:MM" in the zone `localOffsetSeconds` from UTC of the hour `hourUtc` on the date of
// `serverNow` (device UTC plus the server offset).
std::string ResetTimeText(int hourUtc, engine::DateTime serverNow, int localOffsetSeconds);

}  // namespace guild
