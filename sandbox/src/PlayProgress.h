// What a finished play counts toward an account's progress, as a live server counts it: each
// accepted world command is read for the plays it reports (a stage won, a battle fought, a
// summon drawn, a hero trained, a friend made) and what it changed (heroes owned, levels,
// evolutions, the player's level), and those counts move the daily and sub missions
// (MissionCommands.cpp), the running guild quest (GuildQuestCommands.cpp), the special
// challenges (EventChallengeCommands.cpp) and the gold box's points (EventBoxCommands.cpp).
// Internal to the sandbox.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "WorldCommands.h"

namespace sandbox {

enum class Play {
  StoryClear,       // a story stage won (normal difficulty) or passed quickly
  HardClear,        // a hard story stage won
  HellClear,        // a hell story stage won
  SpecialClear,     // a special or daily dungeon won
  EventClear,       // an event stage won
  MemoryClear,      // a memory stage won
  SideClear,        // a trial or lost stage won
  SpecialStart,     // a special or daily dungeon entered
  HelperUsed,       // a stage won with a helper
  Blitz,            // blitz finishers of a stage
  CoinsWon,         // coins a battle paid
  TowerStart,       // an infinity tower run begun
  TowerClear,       // an infinity tower run ended, or a floor passed quickly
  PvpStart,         // a pillage battle begun
  PvpPlay,          // a pillage battle fought
  PvpWin,           // a pillage battle won
  ArenaPlay,        // a league or event arena battle fought
  ArenaWin,         // ... won
  SancPlay,         // a Sanc battle fought
  SancWin,          // ... won
  SkyPlay,          // a sky arena battle fought
  MazePlay,         // a maze battle fought
  MazeWin,          // ... won
  MazeReward,       // a maze reward taken
  DefencePlay,      // a defence war battle fought
  GuildWarPlay,     // a guild war battle fought
  StaminaBought,    // stamina bought in a shop
  HeroLiked,        // a hero liked (locked)
  TrainingStarted,  // a training room started
  HeroLevelled,     // levels heroes gained
  HeroEvolved,      // heroes evolved
  SkillTrained,     // active skill levels heroes gained
  HeroesReceived,   // heroes that joined the account
  FriendMade,       // friends the account gained
  GuildJoined,      // the account joined a guild
  LobbyArrival,     // a token login
};

using Plays = std::map<Play, std::int64_t>;

// What the account holds that progress is counted from (owned heroes, friends, levels).
struct Holdings {
  std::int64_t heroes = 0;
  std::int64_t friends = 0;
  std::int64_t level = 0;
};

// The plays of a command the world accepted: `path` and its request in `c`, the account's
// player data before it in `before` (now in `c.account.userData`).
Plays PlaysOf(const CommandContext& c, const std::string& path, const nlohmann::json& before);
Holdings HoldingsOf(const nlohmann::json& userData);

// The counters. Each adds what it answers ("DAILY_MISSION", "MISSION_COUNT") to `answer`.
void CountMissions(CommandContext& c, const Plays& plays, nlohmann::json& answer);
void CountGuildQuest(CommandContext& c, const Plays& plays);
void CountChallenges(CommandContext& c, const Plays& plays);
// During a running gold box event every stage or battle won earns kGoldBoxPointsPerWin gold box
// points; the accumulation rewards they reach are paid into the answer's "user_data" (a piece
// draw's pieces also in its list).
inline constexpr std::int64_t kGoldBoxPointsPerWin = 500;
void CountGoldBoxPoints(CommandContext& c, const Plays& plays, nlohmann::json& answer);

// Wraps every command of the table with the counting (added last: it wraps the others).
void AddPlayProgress(CommandTable& table);

}  // namespace sandbox
