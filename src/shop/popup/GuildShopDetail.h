// The guild's shop page of the item-shop popup: the products of the player's own guild shop
// (the guild answer's "guild_shop_list", handed over by the guild lobby), paid with the guild
// coin (item 14), whose count stands beside the title. Scrolling turns on above six products;
// a list longer than the tiles shows the first tiles. Each call the popup makes on the page is
// also noted in `calls` for the shop's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

class GuildShopDetail : public ShopDetail {
  ENGINE_COMPONENT(GuildShopDetail, ShopDetail)
 public:
  static constexpr int kCoinItem = 14;  // the guild coin
  static void Bind(engine::ClassBinder<GuildShopDetail>& b);
  static GuildShopDetail* Make(engine::GameObject& parent);

  using ShopDetail::SetItemList;
  void SetItemList(const std::vector<net::shop::ProductRow>& list) override;
  // The coin owned, then a frame later the layout again with the scroll view at its start;
  // started whenever the page is shown, and by name ("RefreshCoinInfo") after a purchase.
  engine::Routine RefreshCoinInfoRoutine();
  void RefreshCoinInfo();

  void Record(const std::string& call);
  bool Called(const std::string& call) const;

  std::vector<std::string> calls;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteCoin = nullptr;
  engine::ui::Label* i_labelCoin = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace shop
