// The star row of every hero face (hero cells, team and stage slots, the hero card, tokens,
// reward cells): which star sprite each slot shows for a hero's rarity, fusion count, skin
// count and star slots. The rule differs a little between rows, so it is a parameter here and
// the rows all draw through this one helper.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

// What a star row reads of a hero.
struct StarFigures {
  int rarity = 0;     // gold stars
  int fusion = 0;     // red (and blue) stars from the left
  int maxStars = 0;   // slots shown; the rest are hidden
  int skinCount = 0;  // coloured stars from the left that take the limit-break look
  bool transHero = false;
};

struct StarRule {
  enum class Blue {
    FusionOverRarity,  // the first fusion - rarity fused stars when the fusion passes the rarity
    TransHero,         // the same stars, only for a hero in its transcended form
  };
  Blue blue = Blue::FusionOverRarity;
  bool limitForms = true;         // stars below the skin count take "limit_star_*"
  bool goldAndClearOnly = false;  // a design row: gold below the rarity, clear beyond, no fusion

  static StarRule Hero() { return {}; }
  static StarRule Trans() { return {Blue::TransHero, true, false}; }
  static StarRule NoLimit() { return {Blue::FusionOverRarity, false, false}; }
  static StarRule Design() { return {Blue::FusionOverRarity, false, true}; }
};

class StarRow {
 public:
  // The sprite of slot i, empty for a hidden slot (a name of the star atlas, never freed).
  static const char* StarName(const StarFigures& hero, const StarRule& rule, int i);
  // Shows slot i with its sprite, or switches its object off; null slots are skipped.
  static void SetStars(const std::vector<engine::ui::Sprite*>& stars, const StarFigures& hero, const StarRule& rule);
};
