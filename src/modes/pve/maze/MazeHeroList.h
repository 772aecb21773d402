// The hero list both maze editors share (the squad's and the battle team's): its stored sort,
// its keys, its cells in their maze form and the hero card's maze form.
#pragma once

#include "data/rules/SortingExtension.h"
#include "modes/ladder/LadderPolicy.h"

namespace modes {

inline void UseMazeHeroList(LadderPolicy& p) {
  p.sortSetting = "maze_sort";
  p.sortOrderSetting = "maze_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.cellMethod = "SetButtonMazeMode";
  p.cardForm = lobby::IHeroCellScreens::ModeForm::MAZE;
}

}  // namespace modes
