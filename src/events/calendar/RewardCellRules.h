// How the login calendar's day cells and the stamp board's reward slots read a reward code:
// one ordered rule list over RewardCode::Parse, with the stamp slot's own icons and counts.
// Pure, so the cells, their tests and the decoding benchmark share it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/rules/RewardCode.h"

namespace events {

// The rows of the calendar cell's list, in the order they are tested.
enum class RewardCellRule {
  COIN = 1,
  GACHA,
  GEM,
  STAMINA,
  JGACHA,
  RGACHA,
  EGACHA,
  PIECE,
  OP_EXACT,
  OP_PACK,
  OPTION,
  ITEM,
  HERO,
  OTHER,
};

// What the reward icon shows.
enum class RewardCellIcon {
  NONE,    // the icon stays hidden
  KEEP,    // the icon is shown with whatever sprite it had
  ETC,     // a misc icon by name
  ITEM,    // an item's icon by id
  PIECE,   // the hero piece token of a hero id
  OPTION,  // the option card token of an option id
  HERO,    // the hero token of a hero id
};

struct RewardCellLook {
  void SetCount(std::string text) {
    hasCount = true;
    count = std::move(text);
  }

  RewardCellRule rule = RewardCellRule::OTHER;
  RewardCellIcon icon = RewardCellIcon::NONE;
  std::string etcIcon;    // ETC
  int id = 0;             // ITEM, PIECE, OPTION, HERO
  bool hasCount = false;  // false: the count label is left as it was
  std::string count;      // the count label
  int size = 100;         // the icon's largest side
  std::string amount;     // the raw text the description quotes ("rest" or the count)
  std::string head;       // an item code's first part ("P96")
};

// The calendar day's reading (the full list).
RewardCellLook DayRewardLook(std::string_view code);
// The stamp slot's reading: the same list with its own gacha and pack icons and counts.
RewardCellLook StampRewardLook(std::string_view code);

}  // namespace events
