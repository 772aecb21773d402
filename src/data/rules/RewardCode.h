// Reward, product and price codes read by every reward and price widget: a letter or word that
// names the kind followed by an amount, or an id and a count. Prefixes that overlap are tested
// longest first ("JGACHA" before "J", "OP" before "O", "EXP" before "E").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class RewardKind {
  NONE,         // not a code the client knows
  COIN,         // "C" + n
  GEM,          // "G" + n
  FRIENDSHIP,   // "F" + n
  EXP,          // "EXP" + n
  ITEM,         // "P" + item id + "_" + n
  HERO_PIECE,   // "J" + base hero id + "_" + n
  HERO,         // "H" + hero id, optionally "_" + n
  OPTION,       // "O" + option card id
  WEAPON,       // "W" + weapon id + "@" + grade + "_" + n
  OPTION_PACK,  // "OP", or "OP_" + pack kind
  GACHA,        // "GACHA_" + number, "WGACHA", "EBOX"
  PIECE_GACHA,  // "JGACHA", "RGACHA", "EGACHA"
  STAMINA,      // "STAMINA_" + n
};

struct RewardCode {
  RewardKind kind = RewardKind::NONE;
  std::string prefix;      // the prefix that matched ("JGACHA", "P", ...)
  std::int64_t id = 0;     // item, hero, card or weapon id; gacha number; 0 when none
  std::int64_t count = 0;  // amount; 1 where the code names one thing
  int grade = 0;           // weapon grade
  std::string detail;      // the pack kind of "OP_" codes

  static RewardCode Parse(std::string_view code);
};
