// Reading a ranked player's team for the ranking popups: the entries of an opponent team text
// ("hero|hero|...#mana"), and the hero one entry of ten or more fields describes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"

namespace modes {

// The hero entries before "#", split at "|" (empty pieces kept, as slots).
std::vector<std::string> TeamEntries(const std::string& team);
// The hero of one entry: id, level, fusion, type, two skill levels, four option cards, then the
// skin (field 10) and the three sub stats (fields 11-13, the middle one a text, only when all
// three are there); nothing for an entry of fewer than ten fields or no hero id.
std::optional<HeroInfo> TeamHero(const std::string& entry);

}  // namespace modes
