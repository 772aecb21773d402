// Installs the shop library over the lobby's shop stand-ins: the item-shop popup with its pages
// and purchases, and the coin shop, mini shops and VIP information.
#pragma once

namespace shop {
void InstallShop();
}
