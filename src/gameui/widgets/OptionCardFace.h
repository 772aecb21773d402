// The face of an option card as every screen draws it: the family's cover background, the
// card icon, up to six stars (the first nLevel - 20 red on an upgraded card, the rest gold)
// and the level text. The thumbnail, the card cells, the reward thumbnail and the reward token
// each hand over their own sprites and labels.
#pragma once

#include <string>
#include <vector>

#include "data/tables/OptionInfo.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

struct OptionCardFace {
  engine::ui::Sprite* cover = nullptr;      // cover background
  engine::ui::Sprite* icon = nullptr;       // card icon
  std::vector<engine::ui::Sprite*> stars;   // the star objects' sprites, in order
  engine::ui::Grid* starGrid = nullptr;     // laid out again after the stars change
  engine::ui::Label* levelLabel = nullptr;  // level text

  // Draws the card of the id from the option table; an id the table lacks keeps the family's
  // cover and icon and shows no stars and no level text (logged).
  void Draw(int optionId) const;
  void Draw(int optionId, const OptionInfo* card) const;

  // The sprite of star i (from 0) of the card: red for the upgrade steps, else gold.
  static const char* StarSprite(const OptionInfo& card, int i);
  // The card's record from the option table; null when the table has none.
  static const OptionInfo* Find(int optionId);
};
