// Target pattern of an active skill (numbered 0 to 71), as the active-skill table names it.
// The table loaders read it into ActiveSkillInfo; the skill casting code decides what each
// pattern does.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/tables/EnumNames.h"

// No enumerator has a value of its own, so each number is its position: NONE is 0, DASH 5, DASH_K
// 44, TEAM_1C 71. Inserting or moving one renumbers those behind it, which is why a new pattern
// belongs at the end, as DASH_L (67) stands far from DASH_K.
enum class SkillType : std::int32_t {
  NONE, ATTACK_1, ATTACK_2, ATTACK_3, ATTACK_5, DASH, SELF_BUFF, TEAM_1, TEAM_ALL,
  TEAM_ALL_PLUS_1, TEAM_F, TEAM_W, TEAM_T, TEAM_DIE, ENEMY_ALL, ENEMY_ALL_HALF,
  ENEMY_ALL_PLUS_R, ENEMY_ALL_PLUS_1, ENEMY_ALL_PLUS_1W, ENEMY_ALL_SHUFFLE, SHOT, DASH_S, ALL,
  ALL_EM, HEAL_N_ATTACK, BUFF_N_ATTACK, ENEMY_R_1, ENEMY_R_1H, ENEMY_R_4, ENEMY_R_5,
  ENEMY_R_ALL, ENEMY_R_SET, ENEMY_B_1W, ENEMY_1W, DASH_A, DASH_B, DASH_C, DASH_D, DASH_E,
  DASH_F, DASH_G, DASH_H, DASH_I, DASH_J, DASH_K, SHOT_A, ENEMY_1, ENEMY_1S, PA_TEAM_ALL,
  PA_ENEMY_ALL, PA_ENEMY_1, PA_ENEMY_1W, PA_ENEMY_ALL_PLUS_1W, PA_SHOT_A, PA_DASH, PA_DASH_B,
  PA_DASH_H, PD_TEAM_ALL, PD_ENEMY_ALL, PD_ENEMY_1, PD_ENEMY_1W, PD_ENEMY_ALL_PLUS_1W,
  PD_SHOT_A, PD_DASH, PD_DASH_B, PD_DASH_H, ENEMY_1N, DASH_L, DASH_M, DASH_N, TEAM_1D, TEAM_1C
};

// Gives the text of each pattern, in the same order as the enumerators: names[5] is "DASH" and
// SkillType::DASH is 5. A change to one list has to be made at the same place in the other.
template <>
struct EnumTraits<SkillType> {
  // The length is written out, so it grows together with the list and with the check below.
  static constexpr std::array<std::string_view, 72> names{
      "NONE", "ATTACK_1", "ATTACK_2", "ATTACK_3", "ATTACK_5", "DASH", "SELF_BUFF", "TEAM_1",
      "TEAM_ALL", "TEAM_ALL_PLUS_1", "TEAM_F", "TEAM_W", "TEAM_T", "TEAM_DIE", "ENEMY_ALL",
      "ENEMY_ALL_HALF", "ENEMY_ALL_PLUS_R", "ENEMY_ALL_PLUS_1", "ENEMY_ALL_PLUS_1W",
      "ENEMY_ALL_SHUFFLE", "SHOT", "DASH_S", "ALL", "ALL_EM", "HEAL_N_ATTACK", "BUFF_N_ATTACK",
      "ENEMY_R_1", "ENEMY_R_1H", "ENEMY_R_4", "ENEMY_R_5", "ENEMY_R_ALL", "ENEMY_R_SET",
      "ENEMY_B_1W", "ENEMY_1W", "DASH_A", "DASH_B", "DASH_C", "DASH_D", "DASH_E", "DASH_F",
      "DASH_G", "DASH_H", "DASH_I", "DASH_J", "DASH_K", "SHOT_A", "ENEMY_1", "ENEMY_1S",
      "PA_TEAM_ALL", "PA_ENEMY_ALL", "PA_ENEMY_1", "PA_ENEMY_1W", "PA_ENEMY_ALL_PLUS_1W",
      "PA_SHOT_A", "PA_DASH", "PA_DASH_B", "PA_DASH_H", "PD_TEAM_ALL", "PD_ENEMY_ALL",
      "PD_ENEMY_1", "PD_ENEMY_1W", "PD_ENEMY_ALL_PLUS_1W", "PD_SHOT_A", "PD_DASH", "PD_DASH_B",
      "PD_DASH_H", "ENEMY_1N", "DASH_L", "DASH_M", "DASH_N", "TEAM_1D", "TEAM_1C"};
};
// Pins the length only; order and spelling are not compared with the enumerators here.
static_assert(EnumTraits<SkillType>::names.size() == 72);
