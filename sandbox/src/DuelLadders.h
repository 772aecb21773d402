// The ladders of the duel modes (the arena league, the event arena's season and Sanc), moved by a battle's outcome once
// the mode's result post (ModeCommands.cpp) has read it in the form the client sends, and the one refusal every duel
// result post gives a post that names its outcome in another form.
#pragma once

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

// A result post that lacks its outcome `key` but names a "result" is refused (result 2) with a
// reason that names the key the client posts: the sandbox reads no other form.
void RefuseOtherOutcomeForm(const CommandContext& c, const std::string& key);

}  // namespace sandbox
