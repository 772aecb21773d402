// The holdings page of the gem shop: the player's gems and coins, each split into paid and
// free, drawn each time the page is enabled. Coins are 64-bit amounts.
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace heroes {

class PropertyInfoPopup : public engine::Component {
  ENGINE_COMPONENT(PropertyInfoPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PropertyInfoPopup>&) {}

  // Draws the four amounts ("{0:n0}").
  void Refresh();

  engine::ui::Label* paidGem() const { return i_labelPaidGem; }
  engine::ui::Label* freeGem() const { return i_labelFreeGem; }
  engine::ui::Label* paidCoin() const { return i_labelPaidCoin; }
  engine::ui::Label* freeCoin() const { return i_labelFreeCoin; }

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  engine::ui::Label* i_labelPaidGem = nullptr;
  engine::ui::Label* i_labelFreeGem = nullptr;
  engine::ui::Label* i_labelPaidCoin = nullptr;
  engine::ui::Label* i_labelFreeCoin = nullptr;
};

}  // namespace heroes
