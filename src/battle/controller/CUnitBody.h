// The body of a pooled battle unit: the figure object under the unit and the figure port the
// unit plays through. It lives on the unit's object, so the port outlives nothing it serves.
#pragma once

#include <memory>

#include "battle/unit/CUnitFigure.h"
#include "data/game/HeroInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"

class CUnitBody : public engine::Component {
  ENGINE_COMPONENT(CUnitBody, engine::Component)

 public:
  // Gives the figure the hero's skeleton data, element ring and name; the port's loader maps
  // "hero_{id}" (transformations) to that hero's data.
  // An enemy wears its enemy figure ("enemy_<design>").
  void SetHero(const HeroInfo& hero, bool isEnemy = false);
  engine::figure::Figure* FigureComponent() const { return figure_; }
  IUnitFigure* Port() const { return port_.get(); }
  void SetFigure(engine::figure::Figure* figure);

 private:
  engine::figure::Figure* figure_ = nullptr;                 // on a child object of the unit
  std::unique_ptr<CUnitFigure> port_;                        // made once with the figure
  std::shared_ptr<const engine::figure::SkeletonData> own_;  // the current hero's data
};
