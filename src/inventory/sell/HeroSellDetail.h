// The sale confirmation of one owned hero (the HERO_SELL page of the common popup): the coins
// and mileage the sale gives, OK (the hero card sells) and cancel or close. The hero card and the
// hero-sale tutorial open it; the back key cancels it outside the tutorial.
#pragma once

#include "core/ui/PopupMenuPanels.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace inventory {

class HeroSellDetail : public engine::Component, public popupmenu::IHeroSellPanel {
  ENGINE_COMPONENT(HeroSellDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroSellDetail>& b);
  static void Register();

  // The hero record the card or the tutorial shows (the tutorial's stand-in is owned by no one).
  void SetHero(const HeroInfo& hero) override;
  // Coins: the hero's sell price; mileage: its sale mileage times every active "P25" sale event.
  void SetCoins(const HeroInfo& hero);
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  engine::ui::Label* i_labelCoins = nullptr;
  engine::ui::Label* i_labelPowder = nullptr;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace inventory
