// The warning before a multi-sale of heroes (the CONFIRM_SELL_HERO page of the common popup):
// thumbnails of the notable heroes about to be sold, "+n" when there are more than its slots,
// and OK (the sale goes on), cancel and close (the choice stays). The multi-sell overlay opens it.
#pragma once

#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace heroes {
class HeroThumbScript;
}

namespace inventory {

class ConfirmSellHeroPopup : public engine::Component, public popupmenu::IConfirmSellHeroPanel {
  ENGINE_COMPONENT(ConfirmSellHeroPopup, engine::Component)
 public:
  static constexpr int kSlots = 5;
  static void Bind(engine::ClassBinder<ConfirmSellHeroPopup>& b);
  static void Register();

  // What the slots show for a set of heroes: the heroes drawn (in order), whether the last slot
  // is blanked for the overflow, and the overflow text ("" or "+n"). A hero of rarity 4 or less
  // at level 1, fusion 1 and skin 0, and a Z hero, take no slot.
  struct Filling {
    std::vector<int> drawn;  // inventory ids
    std::string more;
  };
  static Filling Fill(const std::vector<HeroInfo>& heroes, int slots = kSlots);

  // Draws the owned heroes of these inventory ids; an id the account lacks is logged and left out.
  void ShowCkeckPopup(const std::vector<int>& inventoryIds) override;
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  // Read by tests and screenshots.
  heroes::HeroThumbScript* slot(int i) const { return i_heros[static_cast<std::size_t>(i)]; }
  engine::ui::Label* moreLabel() const { return i_labelHeroMore; }
  const std::vector<int>& drawn() const { return m_drawn; }

 protected:
  void Awake() override;

 private:
  std::vector<heroes::HeroThumbScript*> i_heros;
  engine::ui::Label* i_labelHeroMore = nullptr;
  std::vector<int> m_drawn;  // the inventory ids in the slots, in order
};

}  // namespace inventory
