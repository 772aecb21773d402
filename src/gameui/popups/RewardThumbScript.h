// One reward picture with its caption, used by the purchase-bonus screen: a hero (icon, stars,
// unit type, element guide, level), an option card (cover, icon, stars, level), an item, a hero
// piece or a piece-draw ticket. The caption label belongs to the caller's screen.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class RewardThumbScript : public engine::Component {
  ENGINE_COMPONENT(RewardThumbScript, engine::Component)
 public:
  static constexpr int kStars = 6;

  engine::GameObject* i_objHero = nullptr;
  engine::GameObject* i_objItem = nullptr;
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_spriteNormalIcon = nullptr;
  engine::ui::Sprite* i_spriteOptionBG = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  std::vector<engine::GameObject*> i_spriteOptionRarity;  // star objects
  engine::ui::Grid* i_gridOptionRarity = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Sprite* i_spritePieceBG = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Label* i_labelNormalData = nullptr;  // the count

  void SetHero(int heroId, engine::ui::Label* caption);
  void SetOption(int optionId, engine::ui::Label* caption);
  void SetItem(const std::string& code, int count, engine::ui::Label* caption);

 protected:
  void Awake() override;

 private:
  void ItemLook(bool optionBG, bool normalIcon, bool piece);
};
