// The ladder ranking commands: the top players of one arena league ("arena.rank.php", and
// "event.arena.rank.php" for the event arena), sent by the master rank popup, and their reader.
// Player names arrive quoted and with "\u" escapes; the reader gives them clean and coloured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::arenarank {

// The league number of the event arena, which asks its own command.
inline constexpr int kEventLeague = 10;

// One ranked player as the ranking screens show it.
struct ArenaRankInfo {
  int nRank = 0;
  std::int64_t nUserId = 0;
  int nScore = 0;           // kept, not shown
  std::string strUserName;  // with its colour mark
  int nUserLv = 0;
  std::string strTeam;  // the player's team as an opponent team text
};

// "arena.rank.php?arena_type=N" ("event.arena.rank.php" for league 10).
std::string RankText(int league);

// The rows of "aranking" in their order (elements that are no object are skipped); an error
// when the answer is no JSON object or has no "aranking" list.
engine::Result<std::vector<ArenaRankInfo>> ReadRankList(const std::string& answer);

// A player's name as the server sends it, made fit to show: double quotes removed, "\u"
// escapes resolved (a bad escape, a lone surrogate or a character below 0x20 stays as text),
// colour marks the name carries stripped, then wrapped in the colour of `hexColor`.
std::string ShownName(const std::string& raw, const std::string& hexColor);

// The unescape step alone (the one every server name goes through).
std::string UnescapeName(const std::string& text);
// Removes the label colour marks ("[rrggbb]", "[rrggbbaa]", "[-]") from a text.
std::string StripColourMarks(const std::string& text);

}  // namespace net::arenarank
