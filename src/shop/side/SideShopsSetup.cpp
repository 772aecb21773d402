#include "shop/side/SideShopsSetup.h"

#include <memory>

#include "core/base/CoreHooks.h"
#include "core/ui/ErrorPopupUI.h"
#include "lobby/LobbyHooks.h"
#include "lobby/PlayerStatPanel.h"
#include "shop/side/CoinShopUI.h"
#include "shop/side/MiniShopDetail.h"
#include "shop/side/VIPInfoPopupDetail.h"

using engine::GameObject;

namespace shop {

namespace {

// The header's coin button, the shop menu and the coin mini shop open the coin shop.
struct CoinShopNeighbour : lobby::ICoinShopUI {
  void Show(GameObject* receiver, const std::string& okMethod) override {
    CoinShopUI::Instance().ShowCoinShop(receiver, okMethod);
  }
};

// The gem shop's VIP page shows in its own host; the gem-pack page stays with the stand-in
// until the gem shop comes.
struct GemShopNeighbour : lobby::IGemShopUI {
  void ShowGemPack(GameObject* receiver) override { LobbyHooks::Current().neighbours.standIn->ShowGemPack(receiver); }
  void ShowVIPInfo(GameObject* receiver) override { VIPInfoHost::Instance().ShowVIPInfo(receiver); }
  void ShowPackageShop(int position, GameObject* receiver, const std::string& ok) override {
    StandIn().ShowPackageShop(position, receiver, ok);
  }
  void ShowPackageShop(const std::string& key, GameObject* receiver, const std::string& ok) override {
    StandIn().ShowPackageShop(key, receiver, ok);
  }
  void ShowNewbieShop(GameObject* receiver, const std::string& ok) override { StandIn().ShowNewbieShop(receiver, ok); }
  void ShowEventPopup(int eventId, GameObject* receiver, const std::string& ok) override {
    StandIn().ShowEventPopup(eventId, receiver, ok);
  }
  void BuyItem(const std::string& key) override { StandIn().BuyItem(key); }

 private:
  static lobby::IGemShopUI& StandIn() { return *LobbyHooks::Current().neighbours.standIn; }
};

GameObject* Header() {
  auto* header = GameObject::FindObjectOfType<PlayerStatPanel>();
  return header ? &header->gameObject() : nullptr;
}

}  // namespace

void InstallSideShops() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.neighbours.coinShop = std::make_shared<CoinShopNeighbour>();
  hooks.neighbours.gemShop = std::make_shared<GemShopNeighbour>();
  CoreHooks::Current().miniShop = std::make_shared<MiniShopContent>();
  LobbyRoutes::Register("coinshop", [](GameObject&) { CoinShopUI::Instance().ShowCoinShop(Header(), "SetPlayerStat"); });
  LobbyRoutes::Register("vip", [](GameObject&) { VIPInfoHost::Instance().ShowVIPInfo(Header()); });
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
