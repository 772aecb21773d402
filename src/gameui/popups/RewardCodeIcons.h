// Drawing one ladder reward code into an icon and its texts, shared by the two reward-row
// styles. A ladder reward text is one or more codes joined by "|"; each code is a type tag
// and values joined by "_" ("C_100", "GACHA_5_1", "OP_2_1", "EXP_50", "J101_5", "P12_3").
#pragma once

#include <string>
#include <vector>

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace rewardicons {

enum class RowStyle { WITH_NAMES, COMPACT };

// The parts of a code: its first character cut off and the rest split at "_".
std::vector<std::string> Parts(const std::string& code);
// Splits a reward text at "|".
std::vector<std::string> Codes(const std::string& rewardText);

// Where one code is drawn. The compact style draws a piece ("J") in its piece frame (pieceIcon).
struct Targets {
  engine::ui::Sprite* icon = nullptr;
  engine::ui::Sprite* pieceIcon = nullptr;  // compact style only
  engine::ui::Label* count = nullptr;
  engine::ui::Label* name = nullptr;  // may be absent
};
// Puts the code's icon, count and (for the style with names) name.
void Draw(const std::string& code, RowStyle style, const Targets& t);

}  // namespace rewardicons
