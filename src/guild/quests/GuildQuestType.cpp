/*
 * Translates quest kinds to their protocol names and back through one table indexed by the kind's
 * number.
 */
#include "guild/quests/GuildQuestType.h"

#include <array>

namespace guild {
namespace {
// The position must equal the enumerator's value: entry 5 is "GMISSION_GET_SOULSTONE", which is 5
// in the enum. A new kind needs its name at the matching place and a larger array size.
constexpr std::array<std::string_view, 14> kNames = {
    "GMISSION_STAGE_CLEAR",   "GMISSION_INFINITY_START", "GMISSION_COLOSSEUM_START", "GMISSION_SPECIAL_START",
    "GMISSION_COLOSSEUM_WIN", "GMISSION_GET_SOULSTONE",  "GMISSION_NEW_MEMBER",      "GMISSION_GET_COIN",
    "GMISSION_WITH_HELPER",   "GMISSION_INFINITY_CLEAR", "GMISSION_ARENA_CLEAR",     "GMISSION_ARENA_WIN",
    "GMISSION_MAZE_WIN",      "GMISSION_MAZE_REWARD"};
}  // namespace

std::string_view GuildQuestTypeName(GuildQuestType type) {
  // A negative number becomes a huge unsigned one, so the single comparison below rejects both
  // ends.
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

std::optional<GuildQuestType> GuildQuestTypeByName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<GuildQuestType>(i);
  return std::nullopt;
}

}  // namespace guild
