// The shield page of the item-shop popup: six price rows "SHIELD_1" to "SHIELD_6" (the hours
// a shield lasts and its gem price; rows above 3 are plus shields). A tile asks whether to
// replace the running shield, then opens the page's own confirmation panel with the chosen
// shield; its Buy sends the purchase through the popup's price-table road. Above the tiles the
// page says which shield runs now and how long (the account's "SHIELD_END"), and its info
// button opens the shield's information panel.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace shop {

class ShiledShopDetail : public engine::Component {
  ENGINE_COMPONENT(ShiledShopDetail, engine::Component)
 public:
  static constexpr int kTiles = 6;
  static void Bind(engine::ClassBinder<ShiledShopDetail>& b);
  static ShiledShopDetail* Make(engine::GameObject& parent);

  void ShowInfo(engine::GameObject* receiver);
  void OnClickShiledShopItem(engine::GameObject* tile);
  void ShowConfirmPopup();
  void OnClickCancel();
  void OnClickBuy();
  // The running shield's line and info button, drawn again from the account.
  void ShowShieldNow();
  void OnClickShieldInfo();

  // The number after "_" in a row id: above 3 a plus shield.
  static bool IsPlusShield(const std::string& rowId);
  engine::GameObject* chosenTile() const { return m_objBuyItem.Get(); }
  bool confirmShown() const { return i_objConfirmPopup && i_objConfirmPopup->activeSelf(); }

  std::vector<engine::GameObject*> i_objItems;
  engine::GameObject* i_objConfirmPopup = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  engine::ui::Sprite* i_spriteShield = nullptr;
  engine::ui::Label* i_labelShieldTime = nullptr;
  engine::ui::Label* i_labelShieldNormal = nullptr;
  engine::ui::Label* i_labelShieldPlus = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::Ref<engine::GameObject> m_objBuyItem;
  engine::Ref<engine::GameObject> m_objReceiver;
  engine::ui::Label* i_labelShieldNow = nullptr;  // the running shield and its time left, or none
  engine::GameObject* i_objShieldInfo = nullptr;  // the info button, while a shield runs
};

}  // namespace shop
