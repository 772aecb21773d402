/*
 * Picks one power out of a hero's leader skill row by the hero's leader skill level.
 */
#include "data/rules/LeaderSkillRules.h"

#include <algorithm>
#include <cstddef>

#include "data/game/HeroInfo.h"
#include "data/tables/LeaderSkillInfo.h"

float LeaderSkillPower(const HeroInfo& hero) {
  const LeaderSkillInfo* s = hero.leaderSkillInfo.get();
  // The empty test must come before the clamp, whose upper bound would otherwise be -1.
  if (!s || s->fSkillPowers.empty()) return 0.0f;
  const int i = std::clamp(hero.nLeaderSkillLevel - 1, 0, static_cast<int>(s->fSkillPowers.size()) - 1);
  return s->fSkillPowers[static_cast<std::size_t>(i)];
}
