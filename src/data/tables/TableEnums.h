// The small enumerations of the design tables: unit kinds and sub-kinds, elements, gender,
// stage modes, difficulties, bonuses and quests, tutorial steps and maze cells. Read by the
// table loaders and by every subsystem that looks at hero and stage records.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/tables/EnumNames.h"

// Unit kind of a hero record (BT is the defence-war tower, G the dragon).
enum class UnitType : std::int32_t { A, B, C, D, E, BT, G, P, COUNT, H, I, J, Z, ITEM };
template <>
struct EnumTraits<UnitType> {
  static constexpr std::array<std::string_view, 14> names{"A", "B",     "C", "D", "E", "BT", "G",
                                                          "P", "COUNT", "H", "I", "J", "Z",  "ITEM"};
};

// Sub-kind of a hero record.
enum class UnitSType : std::int32_t { BEASTKIN, DEMONOID, NONE };
template <>
struct EnumTraits<UnitSType> {
  static constexpr std::array<std::string_view, 3> names{"BEASTKIN", "DEMONOID", "NONE"};
};

// Element of a hero or a stage.
enum class Properties : std::int32_t { F, W, T, K, L, Z, H, V };
template <>
struct EnumTraits<Properties> {
  static constexpr std::array<std::string_view, 8> names{"F", "W", "T", "K", "L", "Z", "H", "V"};
};

enum class GENDER : std::int32_t { MALE, FEMALE, NONE };
template <>
struct EnumTraits<GENDER> {
  static constexpr std::array<std::string_view, 3> names{"MALE", "FEMALE", "NONE"};
};

// Battle mode of a stage. INFINITY is a macro of <cmath>, so that one enumerator carries a
// trailing underscore; its name as text (EnumName, table cells, server commands) stays
// "INFINITY".
enum class StageType : std::int32_t {
  NORMAL,
  SPECIAL,
  BONUS,
  DAILY,
  INFINITY_,
  PVP,
  PVP_REPLAY,
  ARENA,
  GUILD_WAR,
  MAZE,
  FMATCH,
  LOST,
  TRIAL,
  EVENT,
  AWAR,
  RAID,
  SANC,
  MEMORY,
  SKY_ARENA
};
template <>
struct EnumTraits<StageType> {
  static constexpr std::array<std::string_view, 19> names{
      "NORMAL", "SPECIAL", "BONUS", "DAILY", "INFINITY", "PVP",  "PVP_REPLAY", "ARENA",  "GUILD_WAR", "MAZE",
      "FMATCH", "LOST",    "TRIAL", "EVENT", "AWAR",     "RAID", "SANC",       "MEMORY", "SKY_ARENA"};
};

// Difficulty of a stage.
enum class StageLevel : std::int32_t { NORMAL, HARD, HELL, SUPER_HELL };
template <>
struct EnumTraits<StageLevel> {
  static constexpr std::array<std::string_view, 4> names{"NORMAL", "HARD", "HELL", "SUPER_HELL"};
};

// Bonus running on a stage (written by the stage screens, not by the tables).
enum class StageBunus : std::int32_t { NONE, DROP, EXP, COIN, STAMINA, DROP_STAMINA };
template <>
struct EnumTraits<StageBunus> {
  static constexpr std::array<std::string_view, 6> names{"NONE", "DROP", "EXP", "COIN", "STAMINA", "DROP_STAMINA"};
};

// Kind of a stage quest.
enum class StageQuestType : std::int32_t { LIMITED_MEMBER_COUNT, FIXED_LEADER, LIMITED_SKILL_COUNT, SINGLE_ATTRIBUTE };
template <>
struct EnumTraits<StageQuestType> {
  static constexpr std::array<std::string_view, 4> names{"LIMITED_MEMBER_COUNT", "FIXED_LEADER", "LIMITED_SKILL_COUNT",
                                                         "SINGLE_ATTRIBUTE"};
};

// Kind of a tutorial step: dialogue, highlight, touch, special popup.
enum class TutorialType : std::int32_t { LC, HL, TM, SP };
template <>
struct EnumTraits<TutorialType> {
  static constexpr std::array<std::string_view, 4> names{"LC", "HL", "TM", "SP"};
};

// Cell kind of a maze floor.
enum class MAZE_TYPE : std::int32_t {
  SECRET_ROAD,
  SECRET_OBSTACLE,
  SECRET_EVENT,
  START_POINT,
  OPEN_ROAD,
  OPEN_OBSTACLE,
  OPEN_ENEMY,
  END_POINT,
  CLOSE_ENEMY,
  BOX,
  SELECT,
  CLEAR_ENEMY,
  STAIR,
  NONE
};
template <>
struct EnumTraits<MAZE_TYPE> {
  static constexpr std::array<std::string_view, 14> names{
      "SECRET_ROAD", "SECRET_OBSTACLE", "SECRET_EVENT", "START_POINT", "OPEN_ROAD",   "OPEN_OBSTACLE", "OPEN_ENEMY",
      "END_POINT",   "CLOSE_ENEMY",     "BOX",          "SELECT",      "CLEAR_ENEMY", "STAIR",         "NONE"};
};
