// The sky arena's line-up on the ladders' team editor: one line-up of nine slots (the player
// model's sky array, edited in place; slots 0-2 team 19, 3-5 team 20, 6-8 team 21) under the
// league's one cost cap, drawn as three rows of three, with the "sky_arena_sort" hero list and
// the "SKY_ARENA" save of all three teams.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "modes/ladder/LadderPolicy.h"

namespace modes {

class SkyArenaLineUp {
 public:
  static constexpr int kSlots = 9;
  // The sky arena's row of the ladders' table; the panel lends the cost cap and the drawn
  // opponent's heroes.
  static LadderPolicy Policy(std::function<int()> costCap, std::function<const HeroInfo*(int)> opponentHero);
  // The player model's nine slots, sized to nine.
  static std::vector<int>& Slots();
  // The line-up check of an answer: a later hero of a base hero already in the line-up leaves
  // it (true when one did); ids the player does not own stay.
  static bool Dedupe(std::vector<int>& slots);
  // The leader test: slots 0, 3 and 6 all hold an owned hero.
  static bool CheckLeaderHero(const std::vector<int>& slots);
};

}  // namespace modes
