// The ladders of the duel modes (the arena league, the event arena's season and Sanc), moved by a battle's outcome once
// the mode's result post (ModeCommands.cpp) has read it in the form the client sends, and the one refusal every duel
// result post gives a post that names its outcome in another form.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "WorldCommands.h"

namespace sandbox {

enum class DuelOutcome { WIN, LOSE, DRAW };

// Where a ladder of arena grades keeps its grade, stars, master rank and win streak.
struct ArenaLadderKeys {
  const char* level;
  const char* star;
  const char* rank;
  const char* streak;
};
// The grade, stars, master rank and win streak kept in `record` under `keys` after the
// outcome; the answer's "arena_data" (named as the league's).
nlohmann::json ArenaLadder(nlohmann::json& record, const ArenaLadderKeys& keys, DuelOutcome outcome);
// The account's league ladder after the outcome.
nlohmann::json ArenaLadder(CommandContext& c, DuelOutcome outcome);
// The account's Sanc points after the outcome (a draw moves none); the answer's "status" and
// "sanc_point".
nlohmann::json SancLadder(CommandContext& c, DuelOutcome outcome);

// The coins of an arena win stop at a daily cap: the day's points (kept in `record` under
// `points`, with the day they count under `day`) are the coins paid since the server day began.
struct DailyPointKeys {
  const char* points;
  const char* day;
};
// The day's points at `now` (0 once a new day began; a first look keeps what the record holds).
std::int64_t DayPoints(nlohmann::json& record, const DailyPointKeys& keys, std::int64_t now);
// Pays up to `coins` under `cap`: the day's points rise by what is paid, which is returned
// (0 once they reached the cap; the rest of the day's cap when less than `coins` is left).
std::int64_t PayDailyCapped(nlohmann::json& record, const DailyPointKeys& keys, std::int64_t cap, std::int64_t coins,
                            std::int64_t now);
// The league arena's day's points, in the player data, and the cap an account that names none
// ("ARENA_MAX_POINT") has; the event arena's, in its season's record ("EVENT_ARENA"), and the
// cap a season that names none ("MAX_POINT") has; the sky arena's, in the player data, and its
// cap (its main answer's "dmax_point").
inline constexpr DailyPointKeys kLeagueArenaPoints = {"ARENA_DAILY_POINT", "ARENA_POINT_DAY"};
inline constexpr std::int64_t kLeagueArenaDailyMax = 300;
inline constexpr DailyPointKeys kEventArenaPoints = {"DAILY_POINT", "POINT_DAY"};
inline constexpr std::int64_t kEventArenaDailyMax = 300;
inline constexpr DailyPointKeys kSkyArenaPoints = {"SKY_ARENA_DAILY_POINT", "SKY_ARENA_POINT_DAY"};
inline constexpr std::int64_t kSkyArenaDailyMax = 300;
// The marks of a sky arena grade: this many wins climb a grade, this many losses fall one.
inline constexpr std::int64_t kSkyArenaMarks = 3;

// A result post that lacks its outcome `key` but names a "result" is refused (result 2) with a
// reason that names the key the client posts: the sandbox reads no other form.
void RefuseOtherOutcomeForm(const CommandContext& c, const std::string& key);

}  // namespace sandbox
