// The item shop's commands (answered by the sandbox's ShopCommands.cpp): the product lists and
// purchases of the shop popup's pages, and the coin shop, mini shops and VIP information.
#pragma once

#include <string>

namespace net::shop {

// --- Shop pages and purchases ---



// --- Coin and mini shops, VIP ---

// A purchase of one price row by its server code ("itemShopCoin_1", "itemShopInventory",
// "itemShopStamina"): the coin packs, the mini shops' slots and stamina. The answer carries
// only "user_data", which the request layer applies.
std::string ItemShopBuyText(const std::string& serverCode);


}  // namespace net::shop
