// A progress bar shows a value from 0 to 1 on a foreground widget: a filled sprite's fill
// amount, or else the foreground's width as a part of the bar's full width. A slider is a
// progress bar the player can press and drag. Both may snap to a number of steps.
#pragma once

#include <vector>

#include "engine/ui/Callback.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Sprite;

class ProgressBar : public Component {
  ENGINE_COMPONENT(ProgressBar, Component)
 public:
  float value() const { return value_; }
  void SetValue(float v);
  int numberOfSteps = 0;  // 0 or 1: continuous
  std::vector<Callback> onChange;
  // The foreground and the width it has at value 1 (taken from the foreground when 0).
  void SetForeground(Widget* w, int fullWidth = 0);
  Widget* foreground() const { return foreground_.Get(); }

 protected:
  void Apply();
  Ref<Widget> foreground_;
  Sprite* filledForeground_ = nullptr;  // the foreground as a sprite (null for other widgets)
  int fullWidth_ = 0;
  float value_ = 1.0f;
};

class Slider : public ProgressBar, public TouchReceiver {
  ENGINE_COMPONENT(Slider, ProgressBar)
 public:
  void OnTouchPress(bool pressed) override;
  bool OnTouchDrag(Vec2 delta) override;

 protected:
  void Awake() override;

 private:
  void SetFromPointer();
};

}  // namespace engine::ui
