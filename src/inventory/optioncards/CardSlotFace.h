// The card slots of the combine and upgrade popups: a touchable frame named "Frame", the card
// ("OptionItem" with "OptionBg", "OptionIcon", the stars "RarityIcon/1".."6" and "Label") and
// the empty look ("Empty"), drawn with the card face.
#pragma once

#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"

namespace inventory {

engine::GameObject* MakeCardSlot(engine::GameObject& parent, const char* name, engine::Vec3 pos);
// The card face on a slot, or its empty look for id 0.
void DrawCardSlot(engine::GameObject* slot, int optionId);

// A deck's pack button: a touchable cover sprite with the child "In" (the inner cover) and an
// OptionCardButton whose highlight sits behind it; a tap calls `onClick`.
engine::GameObject* MakePackButton(engine::GameObject& parent, const char* name, engine::Vec3 pos,
                                   std::function<void()> onClick);
// A pack's held count: "x{n}" at full alpha, or the red "NONE" with the button half transparent.
void DrawPackCount(engine::GameObject* button, engine::ui::Label* label, int count);

}  // namespace inventory
