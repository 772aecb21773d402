#include "shop/ShopSetup.h"

#include "shop/popup/ShopPopupSetup.h"
#include "shop/side/SideShopsSetup.h"

namespace shop {

void InstallShop() {
  InstallShopPopup();
  InstallSideShops();
}

}  // namespace shop
