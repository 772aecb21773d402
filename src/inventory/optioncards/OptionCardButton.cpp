/*
 * Keeps a cell's selected flag and its highlight in step, with taps on a separate hit widget sent
 * to the cell.
 */
#include "inventory/optioncards/OptionCardButton.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"

namespace inventory {

void OptionCardButton::Bind(engine::ClassBinder<OptionCardButton>& b) {
  b.Method("OnClicked", &OptionCardButton::OnClicked);
}

OptionCardButton* OptionCardButton::Attach(engine::GameObject& cell, engine::GameObject& hit, int width, int height) {
  auto* b = cell.AddComponent<OptionCardButton>();
  engine::ui::Sprite* select = layerui::MakeSprite("SelectBG", &cell, {0, 0, 0}, width + 12, height + 12,
                                                   "effect_select", engine::Color{1, 0.85f, 0.3f, 1}, 0);
  b->i_objSelectBG = &select->gameObject();
  b->i_objSelectBG->SetActive(false);
  // A button already on the hit widget is reused, and the click is added to it.
  auto* button = hit.GetComponent<engine::ui::Button>();
  if (!button) button = hit.AddComponent<engine::ui::Button>();
  // The click names its method, so this string must match the entry in Bind.
  button->AddOnClick(&cell, "OnClicked");
  return b;
}

void OptionCardButton::IsSelected(bool selected) {
  m_bSelected = selected;
  // The flag changes even when the highlight object no longer exists.
  if (engine::GameObject* o = i_objSelectBG.Get()) o->SetActive(selected);
}

}  // namespace inventory
