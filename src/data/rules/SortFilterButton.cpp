/*
 * Finds the button's on/off mark when it awakes and, on request, places the button beside its
 * reference widget.
 */
#include "data/rules/SortFilterButton.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Widget.h"

namespace tavrik {

void SortFilterButton::Awake() {
  for (const auto& c : gameObject().components()) {
    if (c->GetClass().name == "SimpleOnOff") onOff = c.get();
  }
}

void SortFilterButton::UpdateReferencePosition() {
  if (!posReference) return;
  const auto* own = gameObject().GetComponent<engine::ui::Widget>();
  const float ownWidth = own ? static_cast<float>(own->width()) : 0.0f;
  const engine::Vec3 ref = posReference->transform().localPosition();
  // Reference at x 200 and 60 wide, button 40 wide: 200 - 30 - 20 - 18 = 132.
  const float x = ref.x - static_cast<float>(posReference->width()) / 2.0f - ownWidth / 2.0f - 18.0f;
  transform().SetLocalPosition(engine::Vec3{x, ref.y, 0.0f});
}

}  // namespace tavrik
