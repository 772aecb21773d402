// What a battle unit needs of its skeleton figure: play animations by name, their lengths, a
// time scale (0 holds it), the animation events, a swap of skeleton data ("hero_10002" for a
// transformation), alpha, tint and facing, and its own transform under the unit's. CUnitFigure
// adapts the engine's figure to it.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Math.h"

namespace engine {
class Transform;
}

// The radius of a unit's drawn token in world units at the figure's scale 1. Seen from the
// battle camera, neighbours of a side's formation stand about 1.6 apart: a token of this size
// fills the field without covering the middle of its neighbour's face. The HP gauge rides on
// its upper rim.
inline constexpr float kUnitTokenRadius = 1.65f;

class IUnitFigure {
 public:
  // (animation playing, track, event name), delivered on the physics step the event falls on.
  using EventHandler = std::function<void(const std::string& animation, int track, const std::string& event)>;

  virtual ~IUnitFigure() = default;
  virtual bool HasAnimation(const std::string& name) const = 0;
  virtual float AnimationLength(const std::string& name) const = 0;
  // Plays on track 0; false when the skeleton has no such animation.
  virtual bool Play(const std::string& name, bool loop) = 0;
  virtual std::string CurrentAnimation() const = 0;
  virtual bool IsLooping() const = 0;
  virtual void SetTimeScale(float scale) = 0;
  virtual float TimeScale() const = 0;
  virtual int AddEventHandler(EventHandler handler) = 0;
  virtual void RemoveEventHandler(int id) = 0;
  // Swaps the skeleton data for the named one; false when there is none of that name.
  virtual bool SetSkeleton(const std::string& name) = 0;
  // Back to the unit's own skeleton data.
  virtual void ResetSkeleton() = 0;
  // The name of the skeleton data worn in place of the unit's own ("hero_10002"); empty when
  // the unit wears its own.
  virtual std::string WornSkeleton() const { return {}; }
  virtual void SetAlpha(float alpha) = 0;
  virtual void SetTint(engine::Color color, float amount, bool grey, engine::Color outline, float outlineWidth) = 0;
  // True: the figure faces and walks towards larger x.
  virtual void SetFacing(bool towardsPositiveX) = 0;

  // The skin swap of a skill: the figure wears that skin from now on.
  virtual void ResetWithSkin(const std::string& skin) {}
  // The figure's own transform, a child of the unit's: a skill lifts, drops and resizes the
  // figure through it and hangs effects on it, while the unit (its place on the field, its
  // targeting, its life gauge) stays where it is. Null when the figure is gone.
  virtual engine::Transform* transform() const { return nullptr; }
  // The figure's uniform local scale (its size relative to the unit).
  virtual void SetScale(float scale) {}
  virtual float Scale() const { return 1.0f; }
};
