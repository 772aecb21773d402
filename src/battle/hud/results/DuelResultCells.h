// What the duel result screens (arena, defence war, Sanc, PvP) and the raid and friend-match
// results share: their text colours, titles and backdrop, the row of the player's hero cells
// with the ace mark on the statistics popup's rank-1 row, and the making of those cells, the
// statistics popup and the Details and Next panel under a screen.
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"

class HeroThumbScript;
class ResultDetailPopupUI;

namespace duel_result {

constexpr engine::Color kText = engine::Color::FromBytes(0xe8, 0xec, 0xf4);
constexpr engine::Color kGold = engine::Color::FromBytes(0xff, 0xd8, 0x6b);
constexpr engine::Color kDefeat = engine::Color::FromBytes(0xff, 0x6a, 0x5a);
constexpr engine::Color kGain = engine::Color::FromBytes(0x7a, 0xff, 0xc0);

// The colour of a change of points: a gain green, a loss in the defeat colour, none plain.
constexpr engine::Color ChangeColor(long long change) { return change > 0 ? kGain : change < 0 ? kDefeat : kText; }

// A centred line of text 600 wide at that size and colour.
engine::GameObject* MakeTitle(const char* name, engine::GameObject* parent, engine::Vec3 pos, const char* text,
                              int size, engine::Color c);
// The shade over the battle, and (board height above 0) the screen's board centred at boardY.
void MakeBackdrop(engine::GameObject* root, float boardY, float boardHeight);

// As many cells as the largest duel team: the league, event and test arenas field six.
constexpr int kHeroCells = 6;
constexpr float kHeroCellGap = 110.0f;
// The width the shown cells share on the 640-wide board: six cells sit closer and smaller.
constexpr float kHeroRowWidth = 620.0f;

// Cell i shows hero i of the launched team (and the ace mark when the popup ranks row i first);
// cells beyond the team are hidden and the shown ones are laid out centred.
void FillHeroCells(const std::vector<HeroThumbScript*>& cells, const ResultDetailPopupUI* popup);

// kHeroCells cells in a row under parent at pos.
std::vector<HeroThumbScript*> MakeHeroCells(engine::GameObject* parent, engine::Vec3 pos);

// The panel of the "DETAILS" and "NEXT" buttons under root at height y, shown.
engine::GameObject* MakeDetailNextPanel(engine::GameObject* root, float y, std::function<void()> onDetail,
                                        std::function<void()> onNext);

// The statistics popup under the screen's root (drawn over it), its body hidden.
ResultDetailPopupUI* MakeStatisticsPopup(engine::GameObject* root);

}  // namespace duel_result
