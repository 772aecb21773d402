// A plain hero thumbnail: icon, star row, element ring, unit type and level line. A tap
// opens the hero card in its plain view for the hero, as the player's own.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class HeroBasicThumbScript : public engine::Component {
  ENGINE_COMPONENT(HeroBasicThumbScript, engine::Component)
 public:
  static constexpr int kStarSlots = 7;
  static void Bind(engine::ClassBinder<HeroBasicThumbScript>& b);

  static HeroBasicThumbScript* MakeThumb(engine::GameObject& parent);

  void SetHeroInfo(int index, const HeroInfo& hero);
  void OnClick();

  // Read-only views for tests.
  const HeroInfo& heroInfo() const { return m_heroInfo; }
  engine::ui::Sprite* icon() const { return i_spriteIcon; }
  engine::ui::Label* desc() const { return i_labelDesc; }
  std::vector<std::string> stars() const;

 private:
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  HeroInfo m_heroInfo;  // a copy: the thumbnail outlives the list that filled it
};

}  // namespace heroes
