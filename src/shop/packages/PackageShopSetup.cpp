#include "shop/packages/PackageShopSetup.h"

namespace shop {

void InstallPackageShop() {}

}  // namespace shop
