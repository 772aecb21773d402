#include "net/commands/GemShopCommands.h"

#include "net/commands/CommandText.h"

namespace net::gemshop {

std::string VipEventClaimText() { return CommandText("itemshop.buy.item.php").Add("buy_item", "bonusVip"); }

}  // namespace net::gemshop
