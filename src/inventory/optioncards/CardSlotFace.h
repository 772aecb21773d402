// The card slots of the combine and upgrade popups: a touchable frame named "Frame", the card
// ("OptionItem" with "OptionBg", "OptionIcon", the stars "RarityIcon/1".."6" and "Label") and
// the empty look ("Empty"), drawn with the card face.
#pragma once

#include "engine/objects/GameObject.h"

namespace inventory {

engine::GameObject* MakeCardSlot(engine::GameObject& parent, const char* name, engine::Vec3 pos);
// The card face on a slot, or its empty look for id 0.
void DrawCardSlot(engine::GameObject* slot, int optionId);

}  // namespace inventory
