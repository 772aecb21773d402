// Tweens on widgets: position, scale, alpha, colour and width, from a start value to an end
// value over a duration after a delay, once, looping or back and forth. They play forward or
// in reverse, can be reset to their start, carry a group number, call finish callbacks when a
// one-shot play ends, and run on real time by default (UI keeps moving while the battle is
// paused). PlayAll starts every tween under an object, optionally of one group only.
#pragma once

#include <optional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Callback.h"

namespace engine::ui {

enum class TweenStyle { Once, Loop, PingPong };

class UITweener : public Component {
  ENGINE_COMPONENT(UITweener, Component)
 public:
  static void Bind(ClassBinder<UITweener>& b) {
    b.Method("PlayForward", &UITweener::PlayForward);
    b.Method("PlayReverse", &UITweener::PlayReverse);
    b.Method("ResetToBeginning", &UITweener::ResetToBeginning);
  }

  float duration = 1.0f;
  float delay = 0.0f;
  TweenStyle style = TweenStyle::Once;
  tween::Ease ease = tween::Ease::Linear;
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  std::vector<Callback> onFinished;
  void AddOnFinished(std::function<void()> fn) { onFinished.push_back(Callback::Of(std::move(fn))); }
  static UITweener* current();  // the tween whose finish callbacks are running

  // Position of the play from 0 (start) to 1 (end).
  float tweenFactor() const { return factor_; }
  bool forward() const { return direction_ > 0; }
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction, applied now.
  void ResetToBeginning();
  // Applies a factor now (0 start, 1 end).
  void Sample(float factor, bool finished);
  // Switches direction mid-play.
  void Toggle();

  // Every tween under root (inactive ones too when asked), of one group when given.
  static std::vector<UITweener*> Under(GameObject* root, std::optional<int> group = std::nullopt,
                                       bool includeInactive = false);
  static void PlayAll(GameObject* root, bool forward, std::optional<int> group = std::nullopt,
                      bool includeInactive = false);
  static void ResetAll(GameObject* root, std::optional<int> group = std::nullopt);

 protected:
  void Update() override;
  virtual void OnUpdate(float eased, bool finished) = 0;

  float factor_ = 0.0f;
  int direction_ = 1;
  double delayLeft_ = 0.0;
  bool started_ = false;
};

class TweenPosition : public UITweener {
  ENGINE_COMPONENT(TweenPosition, UITweener)
 public:
  Vec3 from, to;
  bool worldSpace = false;
  static TweenPosition* Begin(GameObject* o, float duration, Vec3 to);

 protected:
  void OnUpdate(float t, bool) override;
};

class TweenScale : public UITweener {
  ENGINE_COMPONENT(TweenScale, UITweener)
 public:
  Vec3 from = Vec3::One(), to = Vec3::One();
  static TweenScale* Begin(GameObject* o, float duration, Vec3 to);

 protected:
  void OnUpdate(float t, bool) override;
};

// Alpha of the object's widget, or of its panel when it has no widget.
class TweenAlpha : public UITweener {
  ENGINE_COMPONENT(TweenAlpha, UITweener)
 public:
  float from = 1.0f, to = 1.0f;
  static TweenAlpha* Begin(GameObject* o, float duration, float to);

 protected:
  void OnUpdate(float t, bool) override;
};

class TweenColor : public UITweener {
  ENGINE_COMPONENT(TweenColor, UITweener)
 public:
  Color from = Color::White(), to = Color::White();
  static TweenColor* Begin(GameObject* o, float duration, Color to);

 protected:
  void OnUpdate(float t, bool) override;
};

class TweenWidth : public UITweener {
  ENGINE_COMPONENT(TweenWidth, UITweener)
 public:
  int from = 100, to = 100;
  static TweenWidth* Begin(GameObject* o, float duration, int to);

 protected:
  void OnUpdate(float t, bool) override;
};

}  // namespace engine::ui
