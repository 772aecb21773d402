// The option-card faces of the box screens: a card object as the box cell, the option-box tile
// and its help popup lay it out (a cover sprite, "Icon", a "RarityIcon" grid of six stars and
// "OptionLVLabel"), drawn by the shared card face. The tile and the help popup show the star
// group before drawing ("show stars"); the box cell leaves the group as it is.
#pragma once

#include "engine/objects/GameObject.h"
#include "gameui/widgets/OptionCardFace.h"

namespace gacha {

struct OptionCardObject {
  engine::GameObject* root = nullptr;
  OptionCardFace face;
};

// Builds a card object of `size` units under `parent`.
OptionCardObject MakeOptionCardObject(engine::GameObject& parent, const char* name, engine::Vec3 pos, int size,
                                      int depth);
// Shows the object and draws the card; `showStars` shows the "RarityIcon" group first.
void ShowOptionCard(const OptionCardObject& card, int optionId, bool showStars);
// The face-down state: the prism family's back, no stars, no level text.
void HideOptionCard(const OptionCardObject& card);

}  // namespace gacha
