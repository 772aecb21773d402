/*
 * Builds a quaternion from Euler degrees and multiplies it onto the transform's rotation, each
 * frame for the component itself.
 */
#include "core/ui/widgets/AutoRotate.h"

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

void AutoRotate::Rotate(engine::Transform& t, engine::Vec3 degrees, RotationSpace space) {
  const engine::Quat turn = engine::Quat::Euler(degrees);
  // The multiplication side picks the axes: on the right the object's own, on the left the
  // world's.
  if (space == RotationSpace::Self) t.SetLocalRotation(t.localRotation() * turn);
  else t.SetRotation(turn * t.rotation());
}

void AutoRotate::Update() { Rotate(transform(), rotation * engine::Time::deltaTime(), space); }
