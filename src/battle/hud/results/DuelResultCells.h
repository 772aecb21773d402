// What the arena, Sanc and PvP result screens share: the row of the player's hero cells with
// the ace mark on the statistics popup's rank-1 row, and the making of those cells, the
// statistics popup and the Details button under a screen.
#pragma once

#include <vector>

#include "engine/objects/GameObject.h"

class HeroThumbScript;
class ResultDetailPopupUI;

namespace duel_result {

constexpr int kHeroCells = 5;
constexpr float kHeroCellGap = 110.0f;

// Cell i shows hero i of the launched team (and the ace mark when the popup ranks row i first);
// cells beyond the team are hidden and the shown ones are laid out centred.
void FillHeroCells(const std::vector<HeroThumbScript*>& cells, const ResultDetailPopupUI* popup);

// kHeroCells cells in a row under parent at pos.
std::vector<HeroThumbScript*> MakeHeroCells(engine::GameObject* parent, engine::Vec3 pos);

// The statistics popup under the screen's root (drawn over it), its body hidden.
ResultDetailPopupUI* MakeStatisticsPopup(engine::GameObject* root);

}  // namespace duel_result
