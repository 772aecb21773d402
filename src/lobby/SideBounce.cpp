/*
 * Keeps a lobby button's bounce in step with its mark: SetMark switches the mark and leaves the
 * button to SetBounce, and a null button, null mark, missing child or missing tween is simply
 * passed over.
 */
#include "lobby/SideBounce.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/UITween.h"

namespace lobby {

void SetBounce(engine::GameObject* button, bool on, BounceOff form) {
  if (!button) return;
  const auto& children = button->transform().children();
  engine::GameObject* child = children.empty() ? nullptr : children.front();
  auto* tween = child ? child->GetComponent<engine::ui::TweenPosition>() : nullptr;
  if (on) {
    if (tween) tween->PlayForward();
    return;
  }
  // Stopped before the reset, or a running tween could move the child off zero again.
  if (tween) tween->SetEnabled(false);
  if (form == BounceOff::A) {
    if (child) child->transform().SetLocalPosition({0, 0, 0});
  } else {
    button->transform().SetLocalEulerAngles({0, 0, 0});
  }
}

void SetMark(engine::GameObject* button, engine::GameObject* mark, bool on, BounceOff form) {
  if (mark) mark->SetActive(on);
  SetBounce(button, on, form);
}

}  // namespace lobby
