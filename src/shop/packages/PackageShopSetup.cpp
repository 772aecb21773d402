#include "shop/packages/PackageShopSetup.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "lobby/LobbyHooks.h"
#include "shop/packages/PackagePreviewHost.h"

namespace shop {

void InstallPackageShop() {
  // The gem shop's package page at the first section. While the gem shop only records its
  // openings, the page opens in a frame of its own so the route still shows it.
  LobbyRoutes::Register("gemshop:packages", [](engine::GameObject& lobby) {
    auto& neighbours = LobbyHooks::Current().neighbours;
    const std::size_t before = neighbours.standIn->calls.size();
    neighbours.GemShopUI().ShowPackageShop(1, &lobby, "RefreshPlayerStatPanel");
    if (neighbours.standIn->calls.size() > before) {
      engine::log::Info("package shop", "no gem shop hosts the package page: it opens on its own");
      PackagePreviewHost::Open(1);
    }
  });
}

}  // namespace shop
