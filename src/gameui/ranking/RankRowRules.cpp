/*
 * Computes sprite names, rank marks, a sort key and a percentage from plain numbers, keeping no
 * state between calls.
 */
#include "gameui/ranking/RankRowRules.h"

#include <cmath>

#include "engine/ui/Format.h"

const char* RankRowRules::Badge(int rank) {
  switch (rank) {
    case 1: return "rank_tessar_01";
    case 2: return "rank_tessar_02";
    case 3: return "rank_tessar_03";
    default: return "rank_tessar_04";
  }
}

std::vector<std::string> RankRowRules::Stars(int slotCount, int slots, int r, int f, int k) {
  std::vector<std::string> out(static_cast<std::size_t>(std::max(0, slotCount)));
  for (int i = 0; i < slotCount; ++i) {
    std::string& s = out[static_cast<std::size_t>(i)];
    if (i >= slots) continue;
    if (i < f) {
      // Fusion beyond the rarity turns the leading stars blue: with r = 3 and f = 5, slots 0 and 1
      // are blue and 2 to 4 red; with f = 2, slots 0 and 1 are red and slot 2 gold.
      const bool blue = r < f && i < f - r;
      s = i < k ? (blue ? "limit_star_blue" : "limit_star_red")
                : (blue ? "team_thumb_star_blue" : "team_thumb_star_red");
    } else if (i < r) {
      s = i < k ? "limit_star_gold" : "team_thumb_star_gold";
    } else {
      s = "team_thumb_star_clear";
    }
  }
  return out;
}

RankRowRules::ChangeMark RankRowRules::Change(int p, int c, bool own) {
  ChangeMark m;
  if (own && c == 0) return m;
  // Tested before the comparisons, since a previous rank of 0 would otherwise read as a drop: 0 to
  // 4 is new, 5 to 8 is down 3, 8 to 5 is up 3.
  if (p == 0 && c != 0) {
    m.arrow = ChangeMark::Arrow::GREEN_UP;
    m.isNew = true;
  } else if (p == c) {
    m.changeShown = true;
  } else if (c > p) {
    m.arrow = ChangeMark::Arrow::RED_DOWN;
    m.difference = c - p;
  } else {
    m.arrow = ChangeMark::Arrow::GREEN_UP;
    m.difference = p - c;
  }
  return m;
}

std::string RankRowRules::AwarSortKey(int rank, int grade, std::int64_t userId) {
  const std::string id = std::to_string(userId);
  // Zero padding makes text order match number order up to rank 999999 and grade 99: rank 12,
  // grade 3, user 1000045 gives "000012_03_000045".
  return engine::ui::Format("{0:D6}_{1:D2}_{2}", rank, grade, id.substr(1));
}

std::optional<int> RankRowRules::Percentage(std::int64_t score, int rank, int count, int threshold) {
  // With a threshold of -1 a count of 0 would pass the last test, so count <= 0 guards the
  // division. Rank 7 of 300 is 2.33 and gives 3.
  if (score == 0 || count <= 0 || count <= threshold) return std::nullopt;
  const float value = static_cast<float>(rank) / static_cast<float>(count) * 100.0f;
  return static_cast<int>(std::ceil(value));
}
