// An on/off toggle next to a touchable widget. Toggles sharing a non-zero group are exclusive:
// turning one on turns the others off, and a tap on the one that is on leaves it on unless
// the group allows none. The check mark widget shows while on.
#pragma once

#include <vector>

#include "engine/ui/Callback.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Toggle : public Component, public TouchReceiver {
  ENGINE_COMPONENT(Toggle, Component)
 public:
  int group = 0;
  bool optionCanBeNone = false;
  std::vector<Callback> onChange;
  static Toggle* current();

  bool value() const { return value_; }
  void SetValue(bool on);
  void SetCheckmark(Widget* w) {
    checkmark_ = w;
    Apply();
  }
  // The toggle of a group that is on, or null.
  static Toggle* GetActiveToggle(int group);

  void OnTouchClick() override;

 protected:
  void Awake() override;

 private:
  void Apply();
  bool value_ = false;
  Ref<Widget> checkmark_;
};

}  // namespace engine::ui
