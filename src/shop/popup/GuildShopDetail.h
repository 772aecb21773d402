// The guild's shop page of the item-shop popup, standing in until the guild lobby lands: it
// shows its title and the products the popup hands it (paid with the guild's coin) on the
// shared pool of tiles, and records and logs every call the popup makes on it.
#pragma once

#include <string>
#include <vector>

#include "shop/popup/ShopDetail.h"

namespace shop {

class GuildShopDetail : public ShopDetail {
  ENGINE_COMPONENT(GuildShopDetail, ShopDetail)
 public:
  static void Bind(engine::ClassBinder<GuildShopDetail>& b);
  static GuildShopDetail* Make(engine::GameObject& parent);

  using ShopDetail::SetItemList;
  void SetItemList(const std::string& list) override;
  // "RefreshCoinInfo" by name, after a purchase.
  void RefreshCoinInfo();

  void Record(const std::string& call);
  bool Called(const std::string& call) const;

  std::vector<std::string> calls;
  engine::ui::Label* i_labelTitle = nullptr;
};

}  // namespace shop
