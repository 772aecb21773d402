// The arena lobby's two-step season popup: step 1 the grade reached with its stars and rank,
// and the next grade with its stars; step 2 the closing page. The lobby's arena popup host
// asks OnClickClose whether it may close (false while step 1 shows).
#pragma once

#include <array>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class ArenaResultPopup : public engine::Component {
  ENGINE_COMPONENT(ArenaResultPopup, engine::Component)

 public:
  static void Bind(engine::ClassBinder<ArenaResultPopup>& b) {
    b.Method("OnClickNext", &ArenaResultPopup::OnClickNext);
  }

  static constexpr int kStarSets = 4;

  void Build();
  void SetGradeInfo(int nGrade, int nStar, int nRank, int nNextGrade, int nNextStar);
  void OnClickNext();
  bool OnClickClose();
  // The grade the season aims at next: 10 for every grade.
  static int GetNextGrade(int nGrade);

  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::Color m_colorGradeOutline;  // the grade label's outline colour
  std::array<engine::GameObject*, kStarSets> i_objStarSet{};
  engine::ui::Label* i_labelResultDesc = nullptr;
  engine::ui::Label* i_labelNextGradeDesc = nullptr;
  engine::ui::Sprite* i_spriteNextGrade = nullptr;
  engine::ui::Label* i_labelNextGrade = nullptr;
  std::array<engine::GameObject*, kStarSets> i_objNextStarSet{};
  engine::GameObject *i_objStep1 = nullptr, *i_objStep2 = nullptr;

 protected:
  void Awake() override { Build(); }
};
