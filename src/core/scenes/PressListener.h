// Hands a widget's press and release to a function: for buttons that act while held (the
// prologue's fast-forward) rather than on a click.
#pragma once

#include <functional>
#include <utility>

#include "engine/objects/Component.h"

class PressListener : public engine::Component {
  ENGINE_COMPONENT(PressListener, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PressListener>& b) { b.Method("OnPress", &PressListener::OnPress); }

  std::function<void(bool pressed)> onPress;

  void OnPress(bool pressed) {
    if (onPress) onPress(pressed);
  }
};
