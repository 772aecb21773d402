// The grade block the arena grade popups share: the grade icon, its number (or the master
// rank in bronze) and the star row of the grade, built under one parent object.
#pragma once

#include <array>

#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace modes {

struct ArenaGradeView {
  static constexpr int kStarSets = 4;  // row r holds 5 - r stars named "0", "1", ...

  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  std::array<engine::GameObject*, kStarSets> i_objStarSet{};
  engine::Color outline = engine::Color::Black();  // the grade label's outline colour

  // Builds the block under parent ("Grade" with "Icon", "Number" and the star rows).
  void Build(engine::GameObject& parent, engine::Vec3 pos);
  // The block's object (the icon's parent).
  engine::GameObject* root() const;
  // Draws grade, stars and rank: a grade above 0 in black at height 98, the master (0) shows
  // its rank in bronze at height 104; the grade's star row with `stars` lit, none for a grade
  // outside 1 to 10.
  void Draw(int grade, int stars, int rank);
  static engine::Color MasterOutline();
};

}  // namespace modes
