/*
 * Connects the gem shop to the lobby through its IGemShopUI face, the event popup kinds, the main
 * screen's pages and the named routes. The adapters fetch GemShopUI::Instance() at the moment of a
 * call and pass their arguments on, so installing them does not touch the shop itself.
 * GemShopEvents also remembers the handler it replaced and passes on the kinds it does not know.
 */
#include "shop/gem/GemShopSetup.h"

#include <memory>
#include <string>

#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"
#include "lobby/LobbyHooks.h"
#include "lobby/PlayerStatPanel.h"
#include "shop/gem/FirstGemPopup.h"
#include "shop/gem/GemShopUI.h"

using engine::GameObject;

namespace shop {

namespace {

// Every screen reaches the gem shop through lobby::IGemShopUI.
struct GemShopNeighbour : lobby::IGemShopUI {
  // The empty method name means that OK on the gem page calls nobody back, because
  // GemShopUI::OnPressOk skips the call when the name is empty.
  void ShowGemPack(GameObject* receiver) override { GemShopUI::Instance().ShowGemShop(receiver, ""); }
  void ShowVIPInfo(GameObject*) override { GemShopUI::Instance().ShowVIPInfo(); }
  void ShowPackageShop(int position, GameObject* receiver, const std::string& ok) override {
    GemShopUI::Instance().ShowPackageShop(position, receiver, ok);
  }
  void ShowPackageShop(const std::string& key, GameObject* receiver, const std::string& ok) override {
    GemShopUI::Instance().ShowPackageShop(key, receiver, ok);
  }
  void ShowNewbieShop(GameObject* receiver, const std::string& ok) override {
    GemShopUI::Instance().ShowNewbieShop(receiver, ok);
  }
  void ShowEventPopup(int eventId, GameObject* receiver, const std::string& ok) override {
    GemShopUI::Instance().ShowEventPopup(eventId, receiver, ok);
  }
  void ShowRaidShop(GameObject* receiver, const std::string& ok) override {
    GemShopUI::Instance().ShowRaidShop(receiver, ok);
  }
  void ShowMBoosterShop(GameObject* receiver, const std::string& ok) override {
    GemShopUI::Instance().ShowMBoosterShop(receiver, ok);
  }
  void ShowGVIPInfo(int level, int mileage, int remainSeconds) override {
    GemShopUI::Instance().ShowGVIPInfo(level, mileage, remainSeconds);
  }
  void BuyItem(const std::string& key) override { GemShopUI::Instance().BuyItem(key); }
};

// The banners' and the start-up chain's kinds of the gem shop; every other kind goes where it
// went before (the earlier screen, else the recording stand-in).
struct GemShopEvents : lobby::IEventPopups {
  // May be null when no handler was installed earlier; Show then falls back to the standIn of the
  // lobby hooks.
  std::shared_ptr<lobby::IEventPopups> before;
  void Show(const std::string& kind) override {
    static const std::string kPackage = "GemShopUI.ShowPackageShop ";
    if (kind == "GemShopUI.ShowGemShop") {
      GemShopUI::Instance().ShowGemShop(nullptr, "");
    } else if (kind.rfind(kPackage, 0) == 0) {
      GemShopUI::Instance().ShowPackageShop(kind.substr(kPackage.size()), nullptr, "");
    } else if (kind == "VIPEvent") {
      GemShopUI::Instance().ShowVIPEventPopup();
    } else if (before) {
      before->Show(kind);
    } else {
      LobbyHooks::Current().neighbours.standIn->Show(kind);
    }
  }
};

// Looked up anew each time a route runs, because the panel may not exist when the routes are
// registered. The result may be null; the routes pair it with an empty method name, so it is not
// called on OK.
GameObject* Header() {
  auto* header = GameObject::FindObjectOfType<PlayerStatPanel>();
  return header ? &header->gameObject() : nullptr;
}

}  // namespace

void InstallGemShopFace() { LobbyHooks::Current().neighbours.gemShop = std::make_shared<GemShopNeighbour>(); }

void InstallGemShop() {
  LobbyHooks& hooks = LobbyHooks::Current();
  InstallGemShopFace();
  auto events = std::make_shared<GemShopEvents>();
  // The earlier handler has to be saved before the next line overwrites it. In the other order
  // this object would hold itself as before, and an unknown kind would recurse without end.
  events->before = hooks.neighbours.events;
  hooks.neighbours.events = events;
  lobby::MainScreenRegistry& screens = hooks.neighbours.MainScreens();
  screens.Register(lobby::MainScreen::NewbieShop, [](GameObject* receiver, const std::string& method) {
    GemShopUI::Instance().ShowNewbieShop(receiver, method);
  });
  screens.RegisterPackageShop([](int packageType, GameObject* receiver, const std::string& method) {
    GemShopUI::Instance().ShowPackageShop(packageType, receiver, method);
  });
  FirstGemPopup::Register();
  LobbyRoutes::Register("vip", [](GameObject&) { GemShopUI::Instance().ShowVIPInfo(); });
  LobbyRoutes::Register("gemshop:gems", [](GameObject&) { GemShopUI::Instance().ShowGemShop(Header(), ""); });
  LobbyRoutes::Register("gemshop:raid", [](GameObject&) { GemShopUI::Instance().ShowRaidShop(Header(), ""); });
  LobbyRoutes::Register("gemshop:booster", [](GameObject&) { GemShopUI::Instance().ShowMBoosterShop(Header(), ""); });
  LobbyRoutes::Register("gemshop:newbie", [](GameObject&) { GemShopUI::Instance().ShowNewbieShop(Header(), ""); });
  LobbyRoutes::Register("gemshop:vipevent", [](GameObject&) { GemShopUI::Instance().ShowVIPEventPopup(); });
  LobbyRoutes::Register("gemshop:property", [](GameObject&) { GemShopUI::Instance().ShowPropertyInfo(); });
  // This route opens the common popup rather than the shop, so it relies on
  // FirstGemPopup::Register having run above.
  LobbyRoutes::Register("first-gem",
                        [](GameObject&) { PopupUI::Instance().ShowFirstGemPopup(nullptr, "", "", engine::Value()); });
}

}  // namespace shop
