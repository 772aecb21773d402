// Puts the hero card's parts (likes and rating, option slots and side panels, the potential
// and skin panels, the where-to-get buttons) on the card and into its hooks, shows the temple's
// summon result on it, and registers the `card:skin` and `card:potential` routes.
#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "heroes/card/HeroCardHost.h"

namespace heroes {

class HeroDetailUI;
class HeroOptionSlots;
class HeroCardLikes;
class HeroCardGetInfo;

// The parts of one card, made on its object the first time a hook needs them.
class HeroCardParts : public engine::Component {
  ENGINE_COMPONENT(HeroCardParts, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroCardParts>&) {}
  static HeroCardParts& Of(HeroDetailUI& card);

  std::unique_ptr<HeroCardHost> host;
  HeroOptionSlots* slots = nullptr;
  HeroCardLikes* likes = nullptr;
  HeroCardGetInfo* getInfo = nullptr;
};

void InstallHeroCardParts();

}  // namespace heroes
