// The battle unit's enumerations and its result record: the unit states the state machine
// runs through, the kinds of hit side effect that protections and flags are indexed by, and
// the damage counters a unit carries (over into its revival too).
#pragma once

#include <cstdint>
#include <string_view>

enum class AIState : std::int32_t {
  Init = 0,
  Ready = 1,
  Idle = 2,
  Move = 3,
  Attack = 4,
  AfterAttack = 5,
  SkillAttack = 6,
  PreDamage = 7,
  Damage = 8,
  Knockback = 9,
  Bump = 10,
  Cyclone = 11,
  Die = 12,
  Victory = 13,
  Lose = 14,
  PPreDamage = 15,
};

// The states in which a unit does not stand: the target searches pass over it.
constexpr bool IsDownState(AIState state) { return state == AIState::Die || state == AIState::Cyclone; }

// The state's name as its routine is named without the "State" suffix ("Attack").
std::string_view AIStateName(AIState state);

enum class AttackType : std::int32_t {
  STUN = 0,
  GLACIAL = 1,
  KNOCKBACK = 2,
  CYCLONE = 3,
  SLOW = 4,
  DISEASE = 5,
  SILENCE = 6,
  POISON = 7,
  CHARM = 8,
  STONE = 9,
  REFLUX = 10,
  OVERCOST = 11,
  TRANSFORM = 12,
  BLEEDING = 13,
  ALL = 14,
  COUNT = 15,
};

constexpr int kAttackTypeCount = static_cast<int>(AttackType::COUNT);

// Damage dealt and taken and kills of one unit in one battle.
struct BattleResultInfo {
  std::int64_t nAttack = 0;   // damage dealt
  std::int64_t nDefense = 0;  // damage taken
  int nKillCount = 0;
};
