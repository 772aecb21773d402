// The small hero token widget: thumbnail of the hero's form, stars, element ring and background,
// and the rarity frame. Result pages and the ready screens of the duel modes show team members
// with it.
#pragma once

#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class Tessar : public engine::Component {
  ENGINE_COMPONENT(Tessar, engine::Component)
 public:
  // Builds a token object (its sprites, then this component) under parent.
  static Tessar* Create(engine::GameObject& parent, const char* name);

  void SetHeroTessar(const HeroInfo& heroInfo);

  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteTessar = nullptr;
  engine::ui::Sprite* i_spritePropertyBG = nullptr;
  engine::ui::Sprite* i_spriteGuideProperty = nullptr;
};

}  // namespace heroes
