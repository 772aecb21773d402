// The Sanc ladder's shop page inside the item-shop popup: the product list the ladder panel's
// main answers hand on ("sanc_shop_list"), paid with the ladder coin (item 53), whose owned
// count the page shows each time it is enabled.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

class SancShopDetail : public ShopDetail {
  ENGINE_COMPONENT(SancShopDetail, ShopDetail)
 public:
  static constexpr int kCoinItem = 53;
  static void Bind(engine::ClassBinder<SancShopDetail>& b);
  static SancShopDetail* Make(engine::GameObject& parent);

  using ShopDetail::SetItemList;
  void SetItemList(const std::vector<net::shop::ProductRow>& list) override;
  // The coins owned, then a frame later the layout again.
  engine::Routine RefreshCoinInfo();
  // "RefreshCoinInfo" by name, after a purchase.
  void RefreshCoinInfoByName();

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteCoin = nullptr;
  engine::ui::Label* i_labelCoinInfo = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace shop
