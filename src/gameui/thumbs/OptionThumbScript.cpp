/*
 * Builds an option-card thumbnail and leaves the drawing to the shared card face. Make creates the
 * widgets once and keeps plain pointers to them; each SetOption gathers those pointers into a
 * temporary OptionCardFace and has it draw the card's number. The bound script method turns its
 * value into an int and takes the same path.
 */
#include "gameui/thumbs/OptionThumbScript.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"

using engine::Color;
using engine::GameObject;

namespace gameui {

void OptionThumbScript::Bind(engine::ClassBinder<OptionThumbScript>& b) {
  b.Method("SetOption", &OptionThumbScript::SetOptionByValue);
}

OptionThumbScript* OptionThumbScript::Make(GameObject& parent, engine::Vec3 pos) {
  GameObject* root = GameObject::Create("OptionThumb", &parent);
  root->transform().SetLocalPosition(pos);
  auto* t = root->AddComponent<OptionThumbScript>();
  t->i_spriteOptionBG = layerui::MakeSprite("OptionBG", root, {0, 0, 0}, 120, 160, "opcard_cover_red01", Color::White(),
                                            1);
  t->i_spriteOptionIcon = layerui::MakeSprite("OptionIcon", root, {0, 8, 0}, 96, 96, "opcard_123", Color::White(), 2);
  GameObject* stars = GameObject::Create("Rarity", root);
  // The cell centres run from -45 to -45 + 5 * 18 = 45, so a change of cell width needs a new
  // start here.
  stars->transform().SetLocalPosition({-45, 64, 0});  // six 18-unit cells centred on the card
  t->i_gridOptionRarity = stars->AddComponent<engine::ui::Grid>();
  t->i_gridOptionRarity->cellWidth = 18.0f;
  t->i_gridOptionRarity->cellHeight = 18.0f;
  for (auto& star : t->i_spriteOptionRarity)
    star = layerui::MakeSprite("Star", stars, {0, 0, 0}, 18, 18, "team_thumb_star_gold", Color::White(), 3);
  t->i_labelOptionLv = layerui::MakeLabel("OptionLv", root, {0, -62, 0}, 112, 26, 20, 4);
  return t;
}

OptionCardFace OptionThumbScript::Face() const {
  return {i_spriteOptionBG,
          i_spriteOptionIcon,
          {i_spriteOptionRarity.begin(), i_spriteOptionRarity.end()},
          i_gridOptionRarity,
          i_labelOptionLv};
}

void OptionThumbScript::SetOption(int nValue) {
  // A cover that was switched off earlier shows again with the next card; the pointer is null
  // until Make fills it.
  if (i_spriteOptionBG) i_spriteOptionBG->gameObject().SetActive(true);
  Face().Draw(nValue);
}

}  // namespace gameui
