// The guild raid's rules that the panel and its popups share: the combo counter as shown, the
// confirmation asked before an entry, the boss units' scaling by the raid level table, the
// main boss's HP text and the once-per-boss "new level" check.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/game/HeroInfo.h"

namespace guild::raid {

// The main boss's combo counter as shown: 0 to 5, 5 the groggy boss.
int ShownCombo(int combo);

// What an entry asks first.
enum class EnterAsk { NONE, GROGGY, COMBO };
// A groggy boss asks for any step; a combo of 1 to 4 asks only for the main boss (step 0) and
// only when the player made the last combo hit.
EnterAsk AskBeforeEnter(int shownCombo, int stepIndex, bool lastHitIsMine);

// The level table row a step level uses: clamped to 1 .. rows (0 rows: 0, no row).
int LevelRow(int level, int rows);

// A boss unit scaled by the three factors of its level row: attack and defence to tens, HP to
// thousands, each product in single precision and halves to the even number.
void ScaleUnit(HeroInfo& unit, const std::array<float, 3>& factors);

// The main boss's HP text and unit index: a text without "_" becomes "{fullHP}_0".
struct BossHP {
  std::string text;
  int index = 0;
  int hp = 0;  // the number before "_"
};
BossHP ReadBossHP(const std::string& strHP, int firstUnitHP);

// Whether the "new level" popup shows: the main boss step differs from the one last seen, the
// member's raid record is not newer than the boss and the level is 2 or more.
bool ShowsNewLevel(int storedStepId, int stepId, std::int64_t memberInsDate, std::int64_t bossInsDate, int level);

}  // namespace guild::raid
