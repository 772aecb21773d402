// The scrolling contents of one grade of the special challenge board: the grade's package row
// first, then its challenge rows in the order of the grade's list. Rebuilt from nothing at
// every refresh; afterwards the list is put back at its top (the scroll bar set to 0.5 and at
// once to 0, a frame after the view's reset).
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "events/challenge/SpecialChallengeExtension.h"

namespace engine::ui {
class Grid;
class ProgressBar;
class ScrollView;
}  // namespace engine::ui

namespace tavrik {

class SpecialChallengePackageItemUI;
class SpecialChallengeQuestItemUI;

class SpecialChallengeContentsUI : public engine::Component {
  ENGINE_COMPONENT(SpecialChallengeContentsUI, engine::Component)
 public:
  static constexpr float kHeight = 780.0f;
  static void Bind(engine::ClassBinder<SpecialChallengeContentsUI>&) {}
  static SpecialChallengeContentsUI* Make(engine::GameObject& parent, float y);

  // Destroys every row and resets the scroll view.
  void Clear();
  void Refresh();
  void Show(SpecialChallengeGrades grade);
  // The scroll bar's value (0 the top of the list, 1 its end); the view follows it.
  void SetScrollBarValue(float value);

  SpecialChallengeGrades Grade = SpecialChallengeGrades::BEGINNER;
  engine::ui::Grid* itemsGrid = nullptr;
  engine::ui::ScrollView* scrollView = nullptr;
  engine::ui::ProgressBar* verticalScrollBar = nullptr;

  // The rows built by the last refresh, in order (read by tests and screenshots).
  SpecialChallengePackageItemUI* packageRow() const { return m_package; }
  const std::vector<SpecialChallengeQuestItemUI*>& questRows() const { return m_rows; }

 private:
  engine::Routine RefreshRoutine();
  engine::RoutineHandle routineRefresh;
  SpecialChallengePackageItemUI* m_package = nullptr;
  std::vector<SpecialChallengeQuestItemUI*> m_rows;
};

}  // namespace tavrik
