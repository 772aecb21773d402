#include "shop/gem/GemShopSetup.h"

namespace shop {

void InstallGemShop() {}

}  // namespace shop
