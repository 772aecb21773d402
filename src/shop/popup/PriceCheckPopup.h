// The price confirmation of the common popup (menu PRICE_CHECK): a title, a text and the price
// "x{0}" with a buy and a close button, asked before the sky arena's and the Sanc ladder's paid
// opponent refreshes. Opened only through PopupUI::ShowPriceCheckPopup.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace shop {

class PriceCheckPopup : public engine::Component, public popupmenu::IPriceCheckPanel {
  ENGINE_COMPONENT(PriceCheckPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PriceCheckPopup>&) {}
  static void Register();

  void Show(const std::string& title, const std::string& desc, int price) override;
  void OnClickBuy();
  void OnClickClose();

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace shop
