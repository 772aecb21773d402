// The arena grade block: the grade icon, the grade or rank number and the four star rows (row r
// holds 5 - r stars named "0", "1", ...). The season popup, the versus screen and the arena
// panels draw a side's standing with it; the master line's target rank and percentage are here
// too, worked in single precision.
#pragma once

#include <array>
#include <string>

#include "engine/objects/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class ArenaGradeBlock {
 public:
  static constexpr int kStarSets = 4;
  // The number's place and outline for a grade and for a rank.
  static constexpr engine::Vec3 kGradeLabelPos{0, 98, 0};
  static constexpr engine::Vec3 kRankLabelPos{0, 104, 0};
  static engine::Color GradeOutline() { return engine::Color(0, 0, 0, 1); }
  static engine::Color RankOutline() { return engine::Color::FromBytes(154, 100, 4); }
  static constexpr const char* kStarOff = "arena_rank_star_a";
  static constexpr const char* kStarOn = "arena_rank_star_b";

  // Makes the icon (at the grade number's height), the number and the star rows under parent.
  static ArenaGradeBlock Make(engine::GameObject* parent, int iconSize, int fontSize, int depth);

  // The grade number at its place in the black outline, the icon and the star row.
  void ShowGrade(int nGrade, int nStar);
  // The rank number higher up in the bronze outline and the grade's icon; the stars untouched.
  void ShowRank(int nGrade, int nRank);
  // Hides every row and star, then shows the grade's row with its first nStar stars earned.
  void DrawStars(int nGrade, int nStar);

  // The master line. The target rank the next reward asks for: 0 at rank 1 (the first-place
  // text), 1 for ranks 2 to 10, else by the share p of rank / count: up to 10 % rank 10, then
  // the count times 0.1, 0.3, 0.5 or 0.7 (p up to 30, 50, 70, above) rounded up, at least 10.
  static int MasterTargetRank(int nRank, int nCount);
  // The whole part of rank / count x 100; 0 with no count.
  static int MasterRankPercent(int nRank, int nCount);
  // "ARENA_MASTER_1ST_REWARD_DESC" at rank 1, else "ARENA_MASTER_REWARD_DESC" with the target.
  static std::string MasterRewardText(int nRank, int nCount);
  // "{0} {1}%": "RANK_POSITION" and the percentage.
  static std::string MasterPositionText(int nRank, int nCount);

  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  std::array<engine::GameObject*, kStarSets> i_objStarSet{};
  engine::Color m_colorOutline = GradeOutline();  // the number's outline colour
};
