// The option-card thumbnail: a card's cover, icon, six stars and level, drawn by the card face.
// The daily-mission event item and the card lists draw a card with SetOption.
#pragma once

#include <array>

#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/widgets/OptionCardFace.h"

namespace gameui {

class OptionThumbScript : public engine::Component {
  ENGINE_COMPONENT(OptionThumbScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OptionThumbScript>& b);
  // A thumbnail of 120 x 160 units under the parent, named "OptionThumb".
  static OptionThumbScript* Make(engine::GameObject& parent, engine::Vec3 pos = {});

  // Draws the card from the option table; an id the table lacks shows the family's cover and
  // icon without stars or level (logged).
  void SetOption(int nValue);

  engine::ui::Sprite* i_spriteOptionBG = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  std::array<engine::ui::Sprite*, 6> i_spriteOptionRarity{};
  engine::ui::Grid* i_gridOptionRarity = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;

 private:
  void SetOptionByValue(const engine::Value& v) { SetOption(static_cast<int>(v.AsInt(0))); }
  OptionCardFace Face() const;
};

}  // namespace gameui
