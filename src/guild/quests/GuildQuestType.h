// The kinds of guild quest. The server names a running quest's kind by these enumerator names
// ("QUEST_NAME"), so both the names and the numbers are part of the protocol.
#pragma once

#include <optional>
#include <string_view>

namespace guild {

enum class GuildQuestType {
  GMISSION_STAGE_CLEAR = 0,
  GMISSION_INFINITY_START = 1,
  GMISSION_COLOSSEUM_START = 2,
  GMISSION_SPECIAL_START = 3,
  GMISSION_COLOSSEUM_WIN = 4,
  GMISSION_GET_SOULSTONE = 5,
  GMISSION_NEW_MEMBER = 6,
  GMISSION_GET_COIN = 7,
  GMISSION_WITH_HELPER = 8,
  GMISSION_INFINITY_CLEAR = 9,
  GMISSION_ARENA_CLEAR = 10,
  GMISSION_ARENA_WIN = 11,
  GMISSION_MAZE_WIN = 12,
  GMISSION_MAZE_REWARD = 13,
};

// The enumerator's name ("GMISSION_STAGE_CLEAR"); empty for a number outside the kinds.
std::string_view GuildQuestTypeName(GuildQuestType type);
// The kind of an enumerator name, exactly as written; none for any other text.
std::optional<GuildQuestType> GuildQuestTypeByName(std::string_view name);

}  // namespace guild
