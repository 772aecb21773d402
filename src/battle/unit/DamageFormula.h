// The damage a hit does after the target's factors: element advantage, the damage-taken
// factors by the attacker's element and unit type, the defence share (capped at 0.7) and the
// rage step. Kept in one place so that every hit path of the battle unit shares it.
#pragma once

#include "data/tables/TableEnums.h"

namespace battle {

// x1.5 when the attacker's element beats the target's: W over F, T over W, F over T, L over K,
// K over L; 1 otherwise.
float ElementAdvantage(Properties attacker, Properties target);

constexpr float kMaxDefenceShare = 0.7f;

struct DamageFactors {
  float propertyDamageFactor = 1.0f;  // target's factor for the attacker's element
  float unitTypeDamageFactor = 1.0f;  // target's factor for the attacker's unit type
  float basicDefenceFactor = 0.0f;
  float defenceFactor = 0.0f;
  float rageStep = 1.0f;
};

// power > 0. With withElement: trunc(power x advantage x property factor x unit-type factor x
// (1 - clamp(basic + defence, 0, 0.7)) x rage step); without it the advantage and the defence
// are left out. At least 1.
int ComputeDamage(int power, bool withElement, Properties attackerElement, Properties targetElement,
                  const DamageFactors& f);

}  // namespace battle
