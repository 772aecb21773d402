/*
 * Turns a hit's power into whole damage by multiplying float factors in turn, then truncating once
 * at the end. Results too large for an int are capped before the cast.
 */
#include "battle/unit/DamageFormula.h"

#include <algorithm>
#include <cmath>

namespace battle {

float ElementAdvantage(Properties attacker, Properties target) {
  using P = Properties;
  const bool beats = (attacker == P::W && target == P::F) || (attacker == P::T && target == P::W) ||
                     (attacker == P::F && target == P::T) || (attacker == P::L && target == P::K) ||
                     (attacker == P::K && target == P::L);
  return beats ? 1.5f : 1.0f;
}

int ComputeDamage(int power, bool withElement, Properties attackerElement, Properties targetElement,
                  const DamageFactors& f) {
  // Returns before the factors, so no power of 0 or below reaches them.
  if (power <= 0) return 1;
  float v = static_cast<float>(power);
  if (withElement) v = v * ElementAdvantage(attackerElement, targetElement);
  v = v * f.propertyDamageFactor;
  v = v * f.unitTypeDamageFactor;
  if (withElement) v = v * (1.0f - std::clamp(f.basicDefenceFactor + f.defenceFactor, 0.0f, kMaxDefenceShare));
  v = v * f.rageStep;
  // Factors may be lowered to 0 (immunity by element); the least a hit does is still 1.
  if (!(v < 2147483520.0f)) return 2147483520;
  // Power 101 with advantage 1.5, defence 0.25 and other factors 1 gives 113.625, so 113.
  const int d = static_cast<int>(std::trunc(v));
  return std::max(d, 1);
}

}  // namespace battle
