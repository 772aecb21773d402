// A small bubble that repeats a label's text just above it; the hero card shows it over its
// shortened texts and hides every bubble when it closes. The bubble's object is a child of the
// label's object.
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class TextHelp : public engine::Component {
  ENGINE_COMPONENT(TextHelp, engine::Component)
 public:
  // How far above the label the bubble sits, in screen units.
  static constexpr float kLift = 64.0f;

  engine::ui::Label* i_labelText = nullptr;  // the bubble's text

  void Show();
  void Hide();

  static void Bind(engine::ClassBinder<TextHelp>& b) {
    b.Method("Show", &TextHelp::Show);
    b.Method("Hide", &TextHelp::Hide);
  }
};
