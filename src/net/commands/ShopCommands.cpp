#include "net/commands/ShopCommands.h"

#include "net/commands/CommandText.h"

namespace net::shop {

// --- Shop pages and purchases ---



// --- Coin and mini shops, VIP ---



}  // namespace net::shop
