// How a mentor reward or gift code is drawn into one cell: which icon (a misc icon, a hero, an
// item or an option card), the name key and the count text, and the icon's width. The mentor
// reward rows and the gift cells read codes here, by the row table of the reward kinds the
// mentor pages know.
#pragma once

#include <string>

namespace social {

struct MentorRewardCell {
  enum class Icon { None, Etc, Hero, Item, Option };
  Icon icon = Icon::None;
  std::string sprite;   // the misc icon (Icon::Etc)
  int id = 0;           // hero, item or option card id
  std::string nameKey;  // localisation key of the name label, empty for none
  std::string count;    // the count label ("x3", "+500"), empty for none
  int width = 56;       // the width the icon is fitted to
  float iconY = 0;      // the icon's local height position
};

// The cell of one reward code; a code whose start matches no row draws nothing.
MentorRewardCell DescribeMentorReward(const std::string& code);

// The stars of an option card of `level` and `rarity`: star i is shown below the rarity, red
// from level 21 for the first (level - 20) stars.
bool OptionStarShown(int i, int rarity);
bool OptionStarRed(int i, int level);

// A gift code's cost: the item (the first part without its letter) and the count (the second
// part, 0 without one).
struct MentorGiftCost {
  int itemId = 0;
  int count = 0;
};
MentorGiftCost ReadGiftCost(const std::string& code);

}  // namespace social
