// The item shop's commands (answered by the sandbox's ShopCommands.cpp): the product lists and
// purchases of the shop popup's pages, and the coin shop, mini shops and VIP information.
#pragma once

#include <string>

namespace net::shop {

// --- Shop pages and purchases ---



// --- Coin and mini shops, VIP ---



}  // namespace net::shop
