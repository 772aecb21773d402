// Draws one reward code of a stage's drops or an area's rewards in a small cell: the icon of
// its kind and its amount. The stage rows and the trial and lost area cards share it.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace stage {

// The amount a reward code carries: the part after "_" ("P24_2", "J17_1"), else the number
// after the letters ("C1000", "G20", "EXP50"); empty when it carries none (a plain hero id).
std::string RewardAmount(std::string_view code);

// A piece "J<hero>" as the hero's thumbnail, an item "P<id>" as the item's, coins "C", gems "G"
// and experience "EXP" as their misc icons, a plain hero id as the hero's thumbnail, anything
// else as the misc icon named by its letters; the count label (may be null) shows the amount.
void ShowRewardCode(engine::ui::Sprite* icon, engine::ui::Label* count, std::string_view code);

}  // namespace stage
