/*
 * Puts the child back at its local origin on enable, then adds a step scaled by frame time in each
 * Update.
 */
#include "core/ui/widgets/TweenMoveScript.h"

#include "engine/time/Time.h"

void TweenMoveScript::OnEnable() {
  if (engine::GameObject* c = i_objChild.Get()) c->transform().SetLocalPosition(engine::Vec3::Zero());
}

void TweenMoveScript::Update() {
  engine::GameObject* c = i_objChild.Get();
  if (!c) return;
  engine::Transform& t = c->transform();
  // Turning the x step by the child's local rotation expresses it in the parent's space, where
  // localPosition is measured.
  const engine::Vec3 step = t.localRotation() * engine::Vec3(i_fSpeed * engine::Time::deltaTime(), 0.0f, 0.0f);
  t.SetLocalPosition(t.localPosition() + step);
}
