/*
 * Registers two lobby routes that open listed shop pages. The mileage route calls ShopUI at once;
 * the event route first requests the product list and lets an EventShopOpener on the lobby object
 * receive the answer, since Connect calls back by object and method name.
 */
#include "shop/popup/ListedShopRoutes.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/LobbyCommands.h"
#include "shop/popup/ShopUI.h"

namespace shop {

namespace {

// The request and the page it opens use the same id, so the products shown belong to the event
// asked for.
constexpr int kRouteEvent = 63;

// Sits on the lobby while the event list is asked for; opens the event page with the answer.
class EventShopOpener : public engine::Component {
  ENGINE_COMPONENT(EventShopOpener, engine::Component)
 public:
  static void Bind(engine::ClassBinder<EventShopOpener>& b) {
    b.Method("Open", &EventShopOpener::Open);
    b.Method("Fail", &EventShopOpener::Fail);
  }
  void Open(const std::string& answer) {
    const auto lists = net::lobby::ReadEventShopList(answer);
    // An answer that cannot be read is logged and opens no page.
    if (!lists) {
      engine::log::Warning("item shop", "an event shop answer that cannot be read: " + lists.error());
      return;
    }
    ShopUI& ui = ShopUI::Instance();
    // The list is handed over before the page is asked to show.
    ui.SetEventShopList(lists->limits, lists->goods, kRouteEvent);
    ui.ShowEventShop(&gameObject(), "RefreshPlayerStatPanel");
  }
  void Fail(const std::string&) { engine::log::Info("item shop", "the event shop list was refused"); }
};

}  // namespace

void RegisterListedShopRoutes() {
  LobbyRoutes::Register("shop:event", [](engine::GameObject& lobby) {
    EventShopOpener* opener = lobby.GetComponent<EventShopOpener>();
    // An opener from an earlier use is taken again, so repeated visits do not pile up components
    // on the lobby.
    if (!opener) opener = lobby.AddComponent<EventShopOpener>();
    CWWWConnect::Instance().Connect(net::lobby::EventShopListText(kRouteEvent), &lobby, "Open", "Fail");
  });
  LobbyRoutes::Register("shop:mileage", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowMileageShop(&lobby, "RefreshPlayerStatPanel");
  });
}

}  // namespace shop
