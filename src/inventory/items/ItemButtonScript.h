// A small item cell: an item's picture, or a hero's piece picture in its piece frame, with one
// star and a description. No screen lists it yet; it draws what it is handed.
#pragma once

#include <array>
#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace inventory {

class ItemButtonScript : public engine::Component {
  ENGINE_COMPONENT(ItemButtonScript, engine::Component)
 public:
  static constexpr int kStars = 6;

  // A cell of 100 x 100 units named "ItemButton" under the parent.
  static ItemButtonScript* Make(engine::GameObject& parent, engine::Vec3 pos = {});

  // Id 0 hides the body; otherwise the item's picture, or with isPiece the hero's piece
  // picture in its frame, then only the first star, and the description as given.
  void SetButton(int itemId, const std::string& desc, bool isPiece);

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  std::array<engine::ui::Sprite*, kStars> i_spriteRarity{};
  engine::ui::Label* i_labelDesc = nullptr;
};

}  // namespace inventory
