#include "shop/ShopSetup.h"

#include "shop/gem/GemShopSetup.h"
#include "shop/menu/ShopMenuSetup.h"
#include "shop/offers/OffersSetup.h"
#include "shop/packages/PackageShopSetup.h"
#include "shop/popup/ShopPopupSetup.h"
#include "shop/side/SideShopsSetup.h"

namespace shop {

void InstallShop() {
  InstallShopPopup();
  InstallSideShops();
  // The gem shop replaces the side shops' VIP host.
  InstallGemShop();
  InstallPackageShop();
  InstallShopMenu();
  InstallOffers();
}

}  // namespace shop
