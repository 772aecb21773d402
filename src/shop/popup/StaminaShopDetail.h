// The stamina page of the item-shop popup: the server's stamina products (asked for when the
// page is shown), the stamina and stamina items owned, and the shortage banner a screen opens it
// with.
#pragma once

#include "engine/ui/Label.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

class StaminaShopDetail : public ShopDetail {
  ENGINE_COMPONENT(StaminaShopDetail, ShopDetail)
 public:
  static constexpr int kStaminaItem = 24;
  static void Bind(engine::ClassBinder<StaminaShopDetail>& b);
  static StaminaShopDetail* Make(engine::GameObject& parent);

  void GetServerData();
  using ShopDetail::SetItemList;
  void SetItemList(const std::string& answer) override;
  void ServerError(const std::string& answer);
  // kind 1: stamina short of amount; 2: stamina items short of amount.
  void SetWarning(int kind, int amount);
  void HideWarning();

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objWarning = nullptr;
  engine::ui::Label* i_labelWarning = nullptr;
  int m_nType = -1;
  int m_nCount = 0;

 protected:
  void OnEnable() override;
};

}  // namespace shop
