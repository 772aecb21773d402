#include "shop/popup/ShopPopupSetup.h"

namespace shop {

void InstallShopPopup() {}

}  // namespace shop
