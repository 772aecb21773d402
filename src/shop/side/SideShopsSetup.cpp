/*
 * Connects the coin shop and the mini shops to the rest of the program. InstallSideShops fills two
 * hooks, one for lobby callers and one for the error layer, and registers named routes that open
 * the same popups directly. Nothing is opened during installation.
 */
#include "shop/side/SideShopsSetup.h"

#include <memory>

#include "core/base/CoreHooks.h"
#include "core/ui/ErrorPopupUI.h"
#include "lobby/LobbyHooks.h"
#include "lobby/PlayerStatPanel.h"
#include "shop/side/CoinShopUI.h"
#include "shop/side/MiniShopDetail.h"

using engine::GameObject;

namespace shop {

namespace {

// The header's coin button, the shop menu and the coin mini shop open the coin shop.
struct CoinShopNeighbour : lobby::ICoinShopUI {
  void Show(GameObject* receiver, const std::string& okMethod) override {
    CoinShopUI::Instance().ShowCoinShop(receiver, okMethod);
  }
};

// Null when no PlayerStatPanel exists; the coin shop is then opened without a receiver.
GameObject* Header() {
  auto* header = GameObject::FindObjectOfType<PlayerStatPanel>();
  return header ? &header->gameObject() : nullptr;
}

}  // namespace

void InstallSideShops() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.neighbours.coinShop = std::make_shared<CoinShopNeighbour>();
  CoreHooks::Current().miniShop = std::make_shared<MiniShopContent>();
  // Header() is called when the route runs, so it finds the panel present at that moment.
  LobbyRoutes::Register("coinshop",
                        [](GameObject&) { CoinShopUI::Instance().ShowCoinShop(Header(), "SetPlayerStat"); });
  // The mini shops with sample shortages.
  LobbyRoutes::Register("minishop:gems",
                        [](GameObject&) { ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::GEMS, 3000); });
  LobbyRoutes::Register("minishop:coins",
                        [](GameObject&) { ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::COINS, 200000); });
  LobbyRoutes::Register("minishop:stamina",
                        [](GameObject&) { ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::STAMINA, 60); });
  LobbyRoutes::Register("minishop:inventory", [](GameObject&) {
    ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::INVENTORY, 30, 1);
  });
}

}  // namespace shop
