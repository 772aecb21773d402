#include "shop/menu/ShopMenuSetup.h"

namespace shop {

void InstallShopMenu() {}

}  // namespace shop
