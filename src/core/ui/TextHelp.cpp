/*
 * Show copies the parent label's current text and lifts the bubble 64 units above that label; Hide
 * only deactivates the object.
 */
#include "core/ui/TextHelp.h"

using namespace engine;

void TextHelp::Show() {
  GameObject& bubble = gameObject();
  bubble.SetActive(true);
  Transform* parent = bubble.transform().parent();
  const float y = parent ? parent->position().y : 0.0f;
  bubble.transform().SetPosition({0, y + kLift, 0});
  if (i_labelText && parent)
    if (auto* label = parent->gameObject().GetComponent<ui::Label>()) i_labelText->SetText(label->text());
}

void TextHelp::Hide() { gameObject().SetActive(false); }
