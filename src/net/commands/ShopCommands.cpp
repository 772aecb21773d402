#include "net/commands/ShopCommands.h"

#include "net/commands/CommandText.h"

namespace net::shop {

// --- Shop pages and purchases ---



// --- Coin and mini shops, VIP ---

std::string ItemShopBuyText(const std::string& serverCode) {
  return CommandText("itemshop.buy.item.php").Add("buy_item", serverCode);
}


}  // namespace net::shop
