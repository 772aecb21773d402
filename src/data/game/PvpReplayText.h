// The replay text of a PvP raid, as a battle mail keeps it: five parts joined by "#" — the
// attacker's header ("user id,level,name,mana"), its hero entries, the defender's header and
// entries, and three integer lists joined by "|" (frames, special skills, auto skills) — and
// a sixth part, the replay version, when the server wrote one. The revenge popup and the
// mail cell read it with this one parser.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "engine/crypto/Result.h"

struct PvpReplay {
  DefenderInfo attacker;
  DefenderInfo defender;
  std::array<std::vector<int>, 3> lists;  // the frame, special-skill and auto-skill lists
  std::optional<int> version;             // the sixth part, when there
};

class PvpReplayText {
 public:
  // The most numbers one list may hold; a longer list marks a damaged text.
  static constexpr std::size_t kMaxListLength = 10000;

  // Reads a replay text. Empty, "null", fewer than five parts, a header of fewer than four
  // fields or fewer than three lists are errors. Hero entries of fewer than ten fields and
  // unknown heroes are skipped; names are read with their escapes undone ("%2C", "\u0041"),
  // a malformed escape kept as text, and their typed colour marks made inert (Name).
  static engine::Result<PvpReplay> Parse(std::string_view text);
  // The version alone (the sixth part), without reading the rest.
  static std::optional<int> Version(std::string_view text);
  // A name as the headers carry it: percent escapes, then backslash escapes, undone; the name
  // shown as typed (a colour round the whole name kept, every colour mark inside made inert).
  static std::string Name(std::string_view field);
};
