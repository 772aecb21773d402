// The coin shop page of the arena (coin item 17) and of the sky arena (coin item 61) inside the
// item-shop popup: the product list paid with the arena's own coin, the coin owned beside it.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

class ArenaShopDetail : public ShopDetail {
  ENGINE_COMPONENT(ArenaShopDetail, ShopDetail)
 public:
  static void Bind(engine::ClassBinder<ArenaShopDetail>& b);
  static ArenaShopDetail* Make(engine::GameObject& parent);

  using ShopDetail::SetItemList;
  void SetItemList(const std::vector<net::shop::ProductRow>& list, int nItemId) override;
  // The coin owned, then a frame later the layout again.
  engine::Routine RefreshCoinInfo();
  // "RefreshCoinInfo" by name, after a purchase.
  void RefreshCoinInfoByName();

  int itemId() const { return m_nItemId; }

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_spriteItem = nullptr;
  engine::ui::Label* i_labelCoinInfo = nullptr;
  int m_nItemId = 17;

 protected:
  void OnEnable() override;
};

}  // namespace shop
