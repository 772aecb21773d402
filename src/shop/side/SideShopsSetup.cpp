#include "shop/side/SideShopsSetup.h"

namespace shop {

void InstallSideShops() {}

}  // namespace shop
