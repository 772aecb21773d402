// Hides its object (scale 0) while the stored setting "HIDE_UI" is 1; refreshed by name from
// the scene's wiring.
#pragma once

#include "engine/objects/Component.h"

class HideUI : public engine::Component {
  ENGINE_COMPONENT(HideUI, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HideUI>& b) { b.Method("RefreshHideUI", &HideUI::RefreshHideUI); }
  void RefreshHideUI();
};
