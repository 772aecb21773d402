// The gem shop's world commands: the VIP event's claim.
#pragma once

#include <string>

namespace net::gemshop {

// "itemshop.buy.item.php?buy_item=bonusVip": the VIP event's gems, once per account (the
// server refuses a second claim with result 2). The answer's "user_data" is applied by the
// request layer; the claim has nothing else to read.
std::string VipEventClaimText();

}  // namespace net::gemshop
