/*
 * Turns LobbyMenu values into names and back through one table, whose positions are the enum's
 * values.
 */
#include "lobby/LobbyMenuNames.h"

#include <array>

namespace lobby {

namespace {
// The order must follow LobbyMenu, and the size must match the list: too few names would leave
// null pointers at the end, which MenuByName would then compare with.
constexpr std::array<const char*, 36> kNames = {
    "MAIN",
    "TEAM",
    "TRAINING",
    "GACHA",
    "SHOP",
    "MESSAGE",
    "GUILD",
    "FRIEND",
    "RANKING",
    "MISSION",
    "COLLECTION",
    "OPTION",
    "DUNGEON",
    "NORMAL_STAGE",
    "SPECIAL_STAGE",
    "LOST_STAGE",
    "STAGE_INFO",
    "INFINITY_INFO",
    "PVP_INFO",
    "ARENA_INFO",
    "GUILD_WAR_INFO",
    "MAZE_INFO",
    "FMATCH_INFO",
    "AWAR_INFO",
    "TRIAL_INFO",
    "RAID_INFO",
    "SANC_INFO",
    "MEMORY_INFO",
    "SKY_ARENA_INFO",
    "EVENT_ARENA_INFO",
    "TEST_ARENA_INFO",
    "BG",
    "NONE",
    "LOBBY",
    "WORLD",
    "READY",
};
}  // namespace

const char* MenuName(LobbyMenu menu) {
  // A negative value becomes a huge index here, so it gives "NONE" too.
  const auto i = static_cast<std::size_t>(menu);
  return i < kNames.size() ? kNames[i] : "NONE";
}

std::optional<LobbyMenu> MenuByName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<LobbyMenu>(i);
  return std::nullopt;
}

std::string PanelPath(LobbyMenu menu) { return std::string("UI/ScenePanel/") + MenuName(menu); }

}  // namespace lobby
