// Global game state and the lobby panels: the game manager keeps the state between the
// lobby and a battle and names the panel the lobby opens next.
#pragma once

enum class GameStatus {
  LOBBY = 0,
  READY = 1,
  GAME = 2,
  SKILL_TIME = 3,
  PAUSE = 4,
  GAMEOVER = 5,
  NEXT_WAVE = 6,
  TUTORIAL = 7
};

// The lobby panels (the lobby manager's menu).
enum class LobbyMenu {
  MAIN = 0,
  TEAM,
  TRAINING,
  GACHA,
  SHOP,
  MESSAGE,
  GUILD,
  FRIEND,
  RANKING,
  MISSION,
  COLLECTION,
  OPTION,
  DUNGEON,
  NORMAL_STAGE,
  SPECIAL_STAGE,
  LOST_STAGE,
  STAGE_INFO,
  INFINITY_INFO,
  PVP_INFO,
  ARENA_INFO,
  GUILD_WAR_INFO,
  MAZE_INFO,
  FMATCH_INFO,
  AWAR_INFO,
  TRIAL_INFO,
  RAID_INFO,
  SANC_INFO,
  MEMORY_INFO,
  SKY_ARENA_INFO,
  EVENT_ARENA_INFO,
  TEST_ARENA_INFO,
  BG,
  NONE,
  LOBBY,
  WORLD,
  READY,
};
