// A button: a component next to a touchable widget. A click calls its callbacks (functions or
// methods by name on receivers) in the order added; its target widget shows the normal,
// hover, pressed and disabled looks by colour. A disabled button takes touches (so nothing
// under it gets them) but calls nothing.
#pragma once

#include <vector>

#include "engine/ui/Callback.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Button : public Component, public TouchReceiver {
  ENGINE_COMPONENT(Button, Component)
 public:
  std::vector<Callback> onClick;
  void AddOnClick(std::function<void()> fn) { onClick.push_back(Callback::Of(std::move(fn))); }
  void AddOnClick(GameObject* receiver, std::string method, Value arg = {}) {
    onClick.push_back(Callback::ByName(receiver, std::move(method), std::move(arg)));
  }
  // The button being clicked while its callbacks run.
  static Button* current();

  bool isEnabled() const { return isEnabled_; }
  void SetEnabled(bool on);

  // The widget that shows the looks (the button's own by default).
  void SetTweenTarget(Widget* w) { target_ = w; }
  // The normal look's colour (taken from the target widget when the button wakes, unless one
  // was set before: a button made under an object still off keeps the colour set on it).
  void SetDefaultColor(Color c) {
    defaultColor = c;
    defaultColorSet_ = true;
    ApplyLook();
  }
  Color defaultColor = Color::White();
  Color hoverColor = {0.88f, 0.88f, 0.88f, 1.0f};
  Color pressedColor = {0.72f, 0.72f, 0.72f, 1.0f};
  Color disabledColor = {0.5f, 0.5f, 0.5f, 1.0f};

  enum class State { Normal, Hover, Pressed, Disabled };
  State state() const { return state_; }

  // Calls the click callbacks as a tap would.
  void Click();

  void OnTouchPress(bool pressed) override;
  void OnTouchClick() override;
  void OnTouchHover(bool over) override;

 protected:
  void Awake() override;
  void ApplyLook();

  Ref<Widget> target_;
  bool isEnabled_ = true;
  State state_ = State::Normal;
  bool lookSet_ = false;
  bool defaultColorSet_ = false;  // SetDefaultColor was called: waking keeps that colour
};

}  // namespace engine::ui
