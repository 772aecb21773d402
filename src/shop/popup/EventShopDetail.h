// The event page of the item-shop popup: one event's products, handed in by the screen that
// opens it, paid with the event's own currency item (an event id up to 1000 is that item's id;
// above it the page shows the event's description instead of the currency owned). The page
// makes more tiles when an event lists more products than the pool holds.
#pragma once

#include <map>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

class EventShopDetail : public ShopDetail {
  ENGINE_COMPONENT(EventShopDetail, ShopDetail)
 public:
  static void Bind(engine::ClassBinder<EventShopDetail>& b);
  static EventShopDetail* Make(engine::GameObject& parent);

  // limits: "event_shop_limit", list: "event_shop_list".
  void SetItemList(const std::vector<net::shop::ProductLimit>& limits, const std::vector<net::shop::ListedRow>& list,
                   int eventId);
  // After a purchase: the new purchase counts, each on the tile whose product id it names.
  void RefreshLimitInfo(const std::vector<net::shop::ProductLimit>& limits);
  engine::Routine RefreshCoinInfo();
  void RefreshCoinInfoByName() { StartRoutine(RefreshCoinInfo()); }
  void OnClickDetail();

  int eventId() const { return m_nEventId; }

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelCoinInfo = nullptr;
  engine::ui::Sprite* i_spriteCoin = nullptr;
  engine::GameObject* i_objCoin = nullptr;
  engine::GameObject* i_objDesc = nullptr;
  engine::GameObject* i_objDetailButton = nullptr;
  int m_nEventId = 0;

 protected:
  void OnEnable() override;
};

}  // namespace shop
