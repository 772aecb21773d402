/*
 * Holds stateless rules that work only on their arguments, so the results depend on no scene or
 * stored data. ScaleUnit rewrites the unit it is given; the others return their answer.
 */
#include "guild/raid/RaidRules.h"

#include <algorithm>
#include <cmath>

#include "data/rules/CUtils.h"

namespace guild::raid {

// The second modulo lifts negative counters: -1 % 6 is -1, plus 6 is 5, while 7 gives 1.
int ShownCombo(int combo) { return ((combo % 6) + 6) % 6; }

EnterAsk AskBeforeEnter(int shownCombo, int stepIndex, bool lastHitIsMine) {
  if (shownCombo == 5) return EnterAsk::GROGGY;
  if (shownCombo >= 1 && shownCombo <= 4 && stepIndex == 0 && lastHitIsMine) return EnterAsk::COMBO;
  return EnterAsk::NONE;
}

// The row check comes first because std::clamp needs its lower bound not above the upper.
int LevelRow(int level, int rows) { return rows < 1 ? 0 : std::clamp(level, 1, rows); }

namespace {
// factor x value / unit rounded half to even, times unit, all in single precision.
int Scaled(float factor, int value, float unit) {
  const float product = factor * static_cast<float>(value);
  const float steps = product / unit;
  // Factor 1.5 on 30 in tens: 45 is 4.5 steps, which rounds to 4 and gives 40.
  return static_cast<int>(std::nearbyint(steps) * unit);
}
}  // namespace

void ScaleUnit(HeroInfo& unit, const std::array<float, 3>& f) {
  unit.nAttack = Scaled(f[0], unit.nAttack, 10.0f);
  unit.nDefense = Scaled(f[1], unit.nDefense, 10.0f);
  unit.nHP = Scaled(f[2], unit.nHP, 1000.0f);
}

BossHP ReadBossHP(const std::string& strHP, int firstUnitHP) {
  BossHP out;
  const std::size_t cut = strHP.find('_');
  if (cut == std::string::npos) {
    out.text = std::to_string(firstUnitHP) + "_0";
    out.index = 0;
    out.hp = firstUnitHP;
    return out;
  }
  out.text = strHP;
  // "5000_2" gives index 2 and hp 5000; a negative index becomes 0.
  out.index = std::max(0, CUtils::ParseInt(strHP.substr(cut + 1)));
  out.hp = CUtils::ParseInt(strHP.substr(0, cut));
  return out;
}

bool ShowsNewLevel(int storedStepId, int stepId, std::int64_t memberInsDate, std::int64_t bossInsDate, int level) {
  return storedStepId != stepId && memberInsDate <= bossInsDate && level >= 2;
}

}  // namespace guild::raid
