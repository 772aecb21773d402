// The red dot on a menu button: lit while one of its tutorial steps is due and not yet done.
// Recomputed when made and whenever the lobby broadcasts "RefreshAlert".
#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Widget.h"

class AlertWidget : public engine::Component {
  ENGINE_COMPONENT(AlertWidget, engine::Component)
 public:
  static void Bind(engine::ClassBinder<AlertWidget>& b) { b.Method("RefreshAlert", &AlertWidget::RefreshAlert); }

  std::vector<std::int32_t> nTutorialList;  // the steps that light this dot, set by the layout

  void RefreshAlert();
  static bool IsActive(int nTutorialId);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::Widget> m_widget;  // the dot itself; enabled means visible
};
