/*
 * Builds the VIP event claim through the item shop's general buy request.
 */
#include "net/commands/GemShopCommands.h"

#include "net/commands/CommandText.h"
#include "net/commands/ShopCommands.h"

namespace net::gemshop {

std::string VipEventClaimText() { return net::shop::ItemShopBuyText("bonusVip"); }

}  // namespace net::gemshop
