// The small cell that shows one reward of a stage or shop offer from its reward code: a hero
// (a plain hero id), a hero piece ("J"), an option card ("O"), an item ("P"), experience
// ("EXP"), coins ("C") or a weapon ("W"). Any other code leaves the cell empty.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class RewardHeroButton : public engine::Component {
  ENGINE_COMPONENT(RewardHeroButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RewardHeroButton>&) {}
  // Builds the cell under parent (110 x 110 units) and returns it.
  static RewardHeroButton* MakeCell(engine::GameObject& parent);

  void SetDim();
  void SetDropInfo(const std::string& reward, bool enabled);
  void SetPiece(const std::string& reward, bool enabled);
  void SetOptionCard(const std::string& reward);
  void SetItem(const std::string& reward);
  void SetHeroInfo(int heroId);

  // Which content shows: "hero", "piece", "item", "option" or "" for an empty cell.
  std::string shown() const;
  bool backgroundShown() const;
  const std::string& itemSprite() const { return i_spriteItemIcon->spriteName(); }
  const std::string& unitTypeSprite() const { return i_spriteUnitType->spriteName(); }
  // Sprite names of the switched-on stars.
  std::vector<std::string> stars() const;

 private:
  engine::Ref<engine::GameObject> i_objBG;
  engine::Ref<engine::GameObject> i_objHero;
  engine::Ref<engine::GameObject> i_objPiece;
  engine::Ref<engine::GameObject> i_objItem;
  engine::Ref<engine::GameObject> i_objOptionCard;
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Sprite* i_spriteItemIcon = nullptr;
  engine::ui::Sprite* i_spriteOption = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
};

}  // namespace heroes
