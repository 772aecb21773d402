// What the hero card's side panels and feature parts (likes and rating, option slots, the
// potential and skin panels) ask of the card that holds them: the hero shown, its opener, its
// scene object for answers, and the card's own redraws. The card implements it; tests use a
// fake.
#pragma once

#include "data/game/HeroInfo.h"

namespace engine {
class GameObject;
}

namespace heroes {

class HeroCardHost {
 public:
  virtual ~HeroCardHost() = default;
  // The hero the card shows.
  virtual const HeroInfo& CardHero() const = 0;
  // The card's scene object (receiver of the card's own commands).
  virtual engine::GameObject* CardObject() = 0;
  // The screen that opened the card, or null.
  virtual engine::GameObject* Receiver() = 0;
  // Redraws the card with another look of the hero (a skin preview); the owned hero stays.
  virtual void SetHero(const HeroInfo& preview) = 0;
  // Rebuilds the card from the player model (after a purchase).
  virtual void Refresh() = 0;
  // Closes the skin panel and puts back what it covered.
  virtual void CloseSkin() = 0;
  // Redraws the collection reward boxes.
  virtual void SetRewardStatus() = 0;
};

}  // namespace heroes
