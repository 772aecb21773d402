#include "shop/packages/PackageShopSetup.h"

#include "engine/objects/GameObject.h"
#include "lobby/LobbyHooks.h"
#include "net/services/CBillingManager.h"
#include "shop/packages/PackagePrice.h"

namespace shop {

void InstallPackageShop() {
  // The package tiles' prices are the store's.
  SetPackagePriceSource([](const std::string& key) { return CBillingManager::PriceText(key); });
  // The gem shop's package page at the first section.
  LobbyRoutes::Register("gemshop:packages", [](engine::GameObject& lobby) {
    LobbyHooks::Current().neighbours.GemShopUI().ShowPackageShop(1, &lobby, "RefreshPlayerStatPanel");
  });
}

}  // namespace shop
