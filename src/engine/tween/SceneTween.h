// Tweens on scene objects: move to a point or along a curved path of points (local or world),
// scale, rotate, shake, and colour or value tweens that report each step to an update method.
// Each has a duration, a delay, an easing curve, scaled or real time, a name (to stop it or
// ask which one runs) and a completion: a method by name on a target object (the tweened
// object by default) or a function. Tweens advance in the frame's tween phase, after
// LateUpdate, the same in headless runs as in the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Easing.h"

namespace engine::tween {

struct TweenArgs {
  std::string name;
  float time = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  bool ignoreTimeScale = false;  // real time: goes on while the time scale is 0
  bool isLocal = false;          // positions in the parent's space
  bool moveToPath = true;        // a path starts from where the object is now
  // Completion: a method by name on a target (null: the tweened object), or a function.
  std::string onComplete;
  Ref<GameObject> onCompleteTarget;
  Value onCompleteParams;
  std::function<void()> onCompleteFn;
  // Update of value and colour tweens: a method by name (the value as a float, a colour as a
  // JSON array [r, g, b, a]) on a target (null: the tweened object), or functions.
  std::string onUpdate;
  Ref<GameObject> onUpdateTarget;
  std::function<void(float)> onUpdateValue;
  std::function<void(Color)> onUpdateColor;
};

class SceneTween : public Component {
  ENGINE_COMPONENT(SceneTween, Component)
 public:
  enum class Kind { Move, Path, Scale, Rotate, Shake, Value, Colour };

  SceneTween();
  ~SceneTween() override;

  Kind kind() const { return kind_; }
  const TweenArgs& args() const { return args_; }
  // Fraction of the tween done, 0 to 1 (before easing).
  float progress() const;
  bool finished() const { return finished_; }
  // Stops without completing.
  void Stop();

  // Advances every running tween (the engine's tween phase calls this). The tweens alive are
  // kept in a list of their own, in the order they were made, so a frame's cost follows the
  // number of tweens, not the number of objects in the scene.
  static void AdvanceAll(Engine& engine);

 private:
  friend class Tweens;
  void Begin();
  void Advance(float dt);
  void Apply(float eased);
  Vec3 PathPoint(float t) const;

  Kind kind_ = Kind::Move;
  TweenArgs args_;
  Vec3 from_, to_;
  std::vector<Vec3> path_;
  float valueFrom_ = 0, valueTo_ = 0;
  Color colourFrom_, colourTo_;
  double elapsed_ = 0.0;
  bool begun_ = false, finished_ = false;
};

class Tweens {
 public:
  static SceneTween* MoveTo(GameObject* o, Vec3 to, TweenArgs args);
  static SceneTween* MoveAlongPath(GameObject* o, std::vector<Vec3> path, TweenArgs args);
  static SceneTween* ScaleTo(GameObject* o, Vec3 to, TweenArgs args);
  static SceneTween* RotateTo(GameObject* o, Vec3 eulerDegrees, TweenArgs args);
  // Shakes the position by up to amount on each axis, back at the start at the end.
  static SceneTween* ShakePosition(GameObject* o, Vec3 amount, TweenArgs args);
  static SceneTween* ValueTo(GameObject* o, float from, float to, TweenArgs args);
  static SceneTween* ColorTo(GameObject* o, Color from, Color to, TweenArgs args);

  // Stops every tween on the object (and under it when asked).
  static void Stop(GameObject* o, bool includeChildren = false);
  // Stops the tweens of that name on the object, or anywhere when o is null.
  static void StopByName(GameObject* o, const std::string& name);
  static int Count(GameObject* o);
  // The name of the object's first running tween; empty when none runs.
  static std::string RunningName(GameObject* o);

 private:
  static SceneTween* Make(GameObject* o, SceneTween::Kind kind, TweenArgs args);
};

}  // namespace engine::tween
