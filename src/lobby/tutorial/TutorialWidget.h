// A mark on a control that tutorial steps point at: the step ids that highlight it and the
// control's widget. Its object carries the tag "tutowidget" so the tutorial overlay finds it.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Widget.h"

class TutorialWidget : public engine::Component {
  ENGINE_COMPONENT(TutorialWidget, engine::Component)
 public:
  static constexpr const char* kTag = "tutowidget";
  static void Bind(engine::ClassBinder<TutorialWidget>&) {}

  // Puts a mark on the object of a control (tagging it) for those steps.
  static TutorialWidget* Mark(engine::GameObject& control, std::vector<int> steps);
  bool Lists(int stepId) const;

  std::vector<int> nTutorialList;
  engine::ui::Widget* m_widget = nullptr;

 protected:
  void Awake() override;
};
