// The small rules the ranking rows and the ranking panel share: the rank badge, the star row
// of a ranking hero, the rank-change mark, the defence-war sort key and the own percentage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RankRowRules {
 public:
  // "rank_tessar_01" to "03" for ranks 1 to 3, "rank_tessar_04" for any other.
  static const char* Badge(int rank);

  // The sprite of each of `slotCount` star slots, empty for a hidden slot: `slots` shown
  // (the design row's star count), rarity r, fusion f, skin count k (limit stars).
  static std::vector<std::string> Stars(int slotCount, int slots, int rarity, int fusion, int skins);

  // The rank-change mark from the previous rank p and the current rank c.
  struct ChangeMark {
    enum class Arrow { NONE, GREEN_UP, RED_DOWN };
    bool changeShown = false;  // the change label with "-"
    Arrow arrow = Arrow::NONE;
    bool isNew = false;  // the difference label shows "BASIC_NEW"
    int difference = 0;  // shown when the arrow is
  };
  // A row's mark; `own` is the own guild's, which shows nothing for a current rank of 0.
  static ChangeMark Change(int previous, int current, bool own);

  // "{0:D6}_{1:D2}_{2}" of the rank, the grade and the user id's text without its first
  // character; the defence-war rows are sorted by it as text.
  static std::string AwarSortKey(int rank, int grade, std::int64_t userId);

  // The own percentage position: shown when the score is not 0 and the count is above the
  // threshold (none: -1); the ceiling of rank / count x 100 in single precision.
  static std::optional<int> Percentage(std::int64_t score, int rank, int count, int threshold);
};
