// Reward, product and price codes read by every reward and price widget: a letter or word that
// names the kind followed by an amount, or an id and a count. Prefixes that overlap are tested
// longest first ("JGACHA" before "J", "OP" before "O", "EXP" before "E").
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/player/AccountRecords.h"
#include "engine/crypto/Result.h"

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

// One row of a reading of reward codes: a code starting with `prefix` is of `kind`. A table is
// tried in order; an empty prefix matches any code and takes the code's first character as its
// prefix.
struct RewardCodeRule {
  std::string_view prefix;
  RewardKind kind = RewardKind::NONE;
  // The id stands right after the prefix, where the form puts it: an empty id field names no
  // id ("P_3" names no item, where a screen's loose reading takes "J_230" as hero 230), and an
  // item, piece or weapon code without "_" names no count (0, where the loose reading gives 1).
  bool idAfterPrefix = false;
};

struct RewardCode {
  RewardKind kind = RewardKind::NONE;
  std::string prefix;      // the prefix that matched ("JGACHA", "P", ...)
  std::int64_t id = 0;     // item, hero, card or weapon id; gacha number; 0 when none
  std::int64_t count = 0;  // amount; 1 where the code names one thing
  int grade = 0;           // weapon grade
  std::string detail;      // the pack kind of "OP_" codes

  // Reads the code by the system's own prefixes (StandardRules), the forms every price and
  // reward code has; the screens that take more forms read by their own tables.
  static RewardCode Parse(std::string_view code);
  // Reads the code by a rule table: the first matching row gives kind and prefix, and the rest
  // after the prefix is split at "_". An amount kind (coins, gems, friendship, EXP, stamina)
  // reads its amount from the first field that is not empty ("C1500" and "C_1500" are 1500
  // coins); a ticket its number the same way; a weapon "{id}@{grade}" and a count; an item,
  // piece, hero or card its id from the first field, or from the second when the first is empty
  // ("J_230" names hero 230), and its count from the field after the id (1 without one) — unless
  // its row reads the id right after the prefix (RewardCodeRule::idAfterPrefix).
  // No matching row: kind NONE.
  static RewardCode Parse(std::string_view code, std::span<const RewardCodeRule> rules);
  // The system's prefixes, longest first where they overlap, with the id kinds read where
  // their forms put the id.
  static std::span<const RewardCodeRule> StandardRules();
};

// A weapon that a reward or shop screen draws: "W" + hero design id + "@" + level, optionally
// "@" + the inventory id of an owned weapon (a tap on it opens that weapon). Every screen that
// draws a "W" reward of this form reads it here; RewardCode::Parse keeps the drop form
// "W" + id + "@" + grade + "_" + n.
struct WeaponRewardCode {
  int nHeroId = 0;
  int nLevel = 0;
  int nWeaponId = -1;  // the owned weapon's inventory id; -1 when the code names none

  // The code's three numbers; an error naming the code when it is not of this form (a missing
  // or non-numeric field, a fourth field, another prefix).
  static engine::Result<WeaponRewardCode> Parse(std::string_view code);

  // The display-only weapon the screens draw: this hero and level, main type 99 (the hero's
  // plain weapon icon), the owned weapon's id or -1.
  UniqueWeapon ToDisplayWeapon() const;
};
