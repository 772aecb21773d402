// The inventory expansion page of the item-shop popup: the price row "INVENTORY", the slots it
// adds and its gem price, bought through the popup without a question.
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace shop {

class InventoryShopDetail : public engine::Component {
  ENGINE_COMPONENT(InventoryShopDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<InventoryShopDetail>&) {}
  static InventoryShopDetail* Make(engine::GameObject& parent);
  void ShowInfo();

  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelGem = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;

 protected:
  void OnEnable() override { ShowInfo(); }
};

}  // namespace shop
