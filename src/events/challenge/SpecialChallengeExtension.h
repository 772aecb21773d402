// The special challenge board's enumerations and the per-grade facts every part of the board
// reads: the unlock level of a grade tab, the grade's package key, icon and mileage, and
// whether the player owns the grade's package.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrik {

// The board's grades; CHALLENGE_PROGRESS is the grade-wide challenge of the strip.
enum class SpecialChallengeGrades : std::int32_t { NONE = 0, BEGINNER, MID, HIGH, MASTER, CHALLENGE_PROGRESS };

enum class SpecialChallengeQuestStatusTypes : std::int32_t {
  IN_PROGRESS = 0,
  COMPLETE_WAIT_REWARD_RECEIVE = 1,  // finished, reward not yet claimed
  COMPLETE = 2,                      // reward claimed
};

enum class SpecialChallengeQuestPackageStates : std::int32_t {
  NONE = 0,           // an ordinary row
  PURCHASED = 1,      // a package row whose grade package the player owns
  NOT_PURCHASED = 2,  // a package row whose grade package the player does not own
};

enum class SpecialChallengeQuestTypes : std::int32_t {
  UNKNOWN = 0,
  TUTORIAL,
  HERO_LEVELUP,
  HERO_AWAKEN,
  HERO_SKILLUP,
  HERO_EVOLUTION,
  BLITZ,
  STAGE_CLEAR_NORMAL,
  LEVEL_REACH,
  INFINITE_MODE_PLAY,
  LOOT_MODE_PLAY,
  SOULSTONE_LOOT,
  ARENA_MODE_PLAY,
  ARENA_GRADE_REACH,
  ANNIHILATION_GRADE_REACH,
  SKY_ARENA_GRADE_REACH,
  BATTLE_SANCTUM_GRADE_REACH,
  CHALLENGE_COMPLETE,
  STAGE_CLEAR_HARD,
  STAGE_CLEAR_HELL,
  BATTLE_SANCTUM_MODE_PLAY,
  SP_DUNGEON_MODE_PLAY,
};

class SpecialChallengeExtension {
 public:
  // The four grades with tabs and packages, in tab order.
  static constexpr SpecialChallengeGrades kTabGrades[] = {SpecialChallengeGrades::BEGINNER, SpecialChallengeGrades::MID,
                                                          SpecialChallengeGrades::HIGH, SpecialChallengeGrades::MASTER};

  // The player level a grade tab opens at: MID 30, HIGH 60, MASTER 80, any other grade 1.
  static int UnlockLevel(SpecialChallengeGrades grade);
  // The grade's package key ("CHALLENGE_1" .. "CHALLENGE_4"); nothing for a grade without a
  // package.
  static std::optional<std::string> ToServerPurchaseKey(SpecialChallengeGrades grade);
  // "packagequest_icon_" and the grade's word ("beginner" ..), the prefix alone for another grade.
  static std::string IconSpriteName(SpecialChallengeGrades grade);
  // The mileage the grade's package gives: 30, 50, 100, 300; 0 for another grade.
  static int Mileage(SpecialChallengeGrades grade);
  // The player's purchased event packages hold the grade's package key.
  static bool IsPurchased(SpecialChallengeGrades grade);
  // The enumerator's name ("BEGINNER"), as the stored view counts spell it.
  static const char* Name(SpecialChallengeGrades grade);
  // The stored count of how often the grade's contents were shown.
  static std::string ShowCountKey(SpecialChallengeGrades grade);
};

}  // namespace tavrik
