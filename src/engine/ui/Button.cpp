/*
 * Turns touches into a state and the state into a colour on the target widget. SetEnabled and the
 * touch handlers set the state, then call ApplyLook, which waits for Awake. Touch clicks and
 * direct calls share Click.
 */
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {
Ref<Button> g_current;
}

Button* Button::current() { return g_current.Get(); }

void Button::Awake() {
  if (Widget* w = GetComponent<Widget>()) {
    w->SetTouchable(true);
    if (!target_) target_ = w;
  }
  if (Widget* t = target_.Get(); t && !defaultColorSet_) defaultColor = t->color();
  // Set only here: an earlier ApplyLook would have painted over the widget's colour before it was
  // read above.
  lookSet_ = true;
  ApplyLook();
}

void Button::SetEnabled(bool on) {
  isEnabled_ = on;
  state_ = on ? State::Normal : State::Disabled;
  ApplyLook();
}

void Button::ApplyLook() {
  Widget* t = target_.Get();
  if (!t || !lookSet_) return;
  Color c = defaultColor;
  switch (state_) {
    case State::Normal: c = defaultColor; break;
    case State::Hover: c = hoverColor; break;
    case State::Pressed: c = pressedColor; break;
    case State::Disabled: c = disabledColor; break;
  }
  // Alpha stays the widget's own, so a fade survives a change of state.
  c.a = t->color().a;
  t->SetColor(c);
}

void Button::Click() {
  if (!isEnabled_) return;
  // A callback may click another button; putting the previous one back keeps current() right for
  // the rest of the outer click.
  Ref<Button> previous = g_current;
  g_current = this;
  CallAll(onClick);
  g_current = previous;
}

void Button::OnTouchPress(bool pressed) {
  if (!isEnabled_) return;
  state_ = pressed ? State::Pressed : State::Normal;
  ApplyLook();
}

void Button::OnTouchClick() { Click(); }

void Button::OnTouchHover(bool over) {
  if (!isEnabled_ || state_ == State::Pressed) return;
  state_ = over ? State::Hover : State::Normal;
  ApplyLook();
}

}  // namespace engine::ui
