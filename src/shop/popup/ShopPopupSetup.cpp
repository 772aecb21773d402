/*
 * Connects the item-shop popup to the places that open it. InstallShopPopup puts one adapter
 * object into both the lobby's neighbours and the player-data hooks, wraps the training room's
 * screens, and registers named lobby routes and callbacks. The adapters look ShopUI up at the time
 * of each call and keep no pointer to it. Openers pass on a receiver and a method name, which the
 * popup uses to report a purchase.
 */
#include "shop/popup/ShopPopupSetup.h"

#include <memory>

#include "core/ui/PopupUI.h"
#include "data/game/DataHooks.h"
#include "data/rules/ShopHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/ShieldScreens.h"
#include "net/commands/LobbyCommands.h"
#include "shop/popup/ChoiceTessarBoxDetail.h"
#include "shop/popup/ListedShopRoutes.h"
#include "shop/popup/PriceCheckPopup.h"
#include "shop/popup/ShopUI.h"
#include "teams/training/TrainingNeighbours.h"

namespace shop {

namespace {

// The item shop as the lobby, the player data and the stamina check reach it.
class ShopScreens : public lobby::IShopUI, public IStaminaShop {
 public:
  void Init() override { ShopUI::Instance().Init(); }
  void ShowStaminaShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowStaminaShop(receiver, okMethod);
  }
  void ShowInventoryShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowInventoryShop(receiver, okMethod);
  }
  // A warningType other than 0 makes the popup set a warning on the stamina page, with need as its
  // count; 0 sets none.
  void ShowStaminaShop(engine::GameObject* receiver, const std::string& callback, int warningType, int need) override {
    ShopUI::Instance().ShowStaminaShop(receiver, callback, warningType, need);
  }
  // Filling a page and opening it are separate calls here, and setting a list does not open the
  // popup.
  void SetArenaShopList(const std::vector<net::shop::ProductRow>& list, int coinItem) override {
    ShopUI::Instance().SetArenaShopList(list, coinItem);
  }
  void ShowArenaShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowArenaShop(receiver, okMethod);
  }
  void SetSancShopList(const std::vector<net::shop::ProductRow>& list) override {
    ShopUI::Instance().SetSancShopList(list);
  }
  void ShowSancShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowSancShop(receiver, okMethod);
  }
  void SetGuildShopList(const std::vector<net::shop::ProductRow>& list) override {
    ShopUI::Instance().SetGuildShopList(list);
  }
  void ShowGuildShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowGuildShop(receiver, okMethod);
  }
  void SetMazeEventShopList(const std::vector<net::shop::ProductRow>& list, int seconds) override {
    ShopUI::Instance().SetMazeEventShopList(list, seconds);
  }
  void ShowMazeEventShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowMazeEventShop(receiver, okMethod);
  }
  void Hide() override { ShopUI::Instance().Hide(); }
};

// The training room's screens with the booster page of the item shop; the room's other screen
// stays what was installed before.
class TrainingWithShop : public training::ITrainingScreens {
 public:
  // The screens passed in may be null, which ShowEvolutionResult allows for.
  explicit TrainingWithShop(std::shared_ptr<training::ITrainingScreens> before) : before_(std::move(before)) {}
  void ShowEvolutionResult(const HeroInfo& hero) override {
    // With nothing installed before, the neighbours' standIn answers. Going through the
    // neighbours' installed screens instead would lead back to this object and recurse without
    // end, because the installer puts it in that very slot.
    if (before_) before_->ShowEvolutionResult(hero);
    else training::Neighbours().standIn->ShowEvolutionResult(hero);
  }
  void ShowBoosterShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowBoosterShop(receiver, okMethod);
  }

 private:
  // Shares ownership of the earlier screens, since the installer replaces the slot they were taken
  // from and they could otherwise be destroyed.
  std::shared_ptr<training::ITrainingScreens> before_;
};

}  // namespace

// Fills the hooks and the route table. A second run would wrap the training screens once more;
// evolution results would then pass through both wrappers to the same earlier screens.
void InstallShopPopup() {
  auto screens = std::make_shared<ShopScreens>();
  // The same object goes into two hooks under two different interfaces, and lives as long as
  // either of them holds it.
  LobbyHooks::Current().neighbours.shop = screens;
  DataHooks::Current().staminaShop = screens;
  PriceCheckPopup::Register();
  // The argument copies the current pointer before the assignment replaces it, so the wrapper
  // receives the earlier screens and not itself.
  training::Neighbours().installed = std::make_shared<TrainingWithShop>(training::Neighbours().installed);
  heroes::GetInfoScreens& getInfo = heroes::GetInfoScreens::Current();
  getInfo.hideShop = [] {
    // Asks HasInstance first, so a request to hide the shop does not reach for a popup that does
    // not exist.
    if (ShopUI::HasInstance()) ShopUI::Instance().Hide();
  };
  getInfo.showEventShop = [](const std::string& answer, int eventId, engine::GameObject* receiver) {
    // The answer is read before the popup is touched: one that cannot be read leaves a warning in
    // the log and the popup as it was.
    const auto lists = net::lobby::ReadEventShopList(answer);
    if (!lists) {
      engine::log::Warning("item shop", "an event shop answer that cannot be read: " + lists.error());
      return;
    }
    ShopUI& ui = ShopUI::Instance();
    // The lists go in first so that the page opens filled. If the popup is already open,
    // ShowEventShop changes nothing on show, but the event page has still taken the new lists.
    ui.SetEventShopList(lists->limits, lists->goods, eventId);
    ui.ShowEventShop(receiver, "SuccessConfirm");
  };

  // The lobby object becomes the receiver, and the method named here is called on it after a
  // purchase. The name is plain text, so renaming the lobby's method means changing it here as
  // well.
  LobbyRoutes::Register("shop:arena", [](engine::GameObject& lobby) {
    // The page opens at once and, holding no list yet, shows the server's arena list when it
    // answers.
    ShopUI::Instance().ShowArenaShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("shop:booster", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowBoosterShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("shop:inventory", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowInventoryShop(&lobby, "RefreshPlayerStatPanel");
  });
  // Here the caller chooses the receiver and the method, while the route below fixes both to the
  // lobby.
  lobby::ShieldScreens::RegisterShop([](engine::GameObject* receiver, const std::string& okMethod) {
    ShopUI::Instance().ShowShieldShop(receiver, okMethod);
  });
  LobbyRoutes::Register("shop:shield", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowShieldShop(&lobby, "RefreshPlayerStatPanel");
  });
  // This route reports to SetPlayerStat, unlike its neighbours, which name RefreshPlayerStatPanel.
  LobbyRoutes::Register("shop:stamina",
                        [](engine::GameObject& lobby) { ShopUI::Instance().ShowStaminaShop(&lobby, "SetPlayerStat"); });

  // The main screen's event shop button: the item shop's event page with the answer's lists.
  LobbyHooks::Current().neighbours.MainScreens().RegisterEventShop([](const net::lobby::EventShopListAnswer& lists,
                                                                      int shopId, engine::GameObject* receiver,
                                                                      const std::string& method) {
    // The lists arrive already read, so no parse failure has to be handled as in showEventShop
    // above.
    ShopUI& ui = ShopUI::Instance();
    ui.SetEventShopList(lists.limits, lists.goods, shopId);
    ui.ShowEventShop(receiver, method);
  });
  // The event and mileage pages' routes.
  RegisterListedShopRoutes();
  // The random page, the Sanc page with a sample ladder list, the choice box question.
  ChoiceTessarBoxDetail::Register();
  LobbyRoutes::Register("shop:random", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowRandomShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("shop:sanc", [](engine::GameObject& lobby) {
    // Built once, when the route is first taken, and reused afterwards. The rows differ in product
    // code, status and isMulti, so the page receives several forms of product.
    static const std::vector<net::shop::ProductRow> kSancSample = {
        {.productId = 1, .productKey = 1, .productValue = "P101_50", .status = 0, .price = "P53_40", .isMulti = true},
        {.productId = 2, .productKey = 2, .productValue = "J101_20", .status = 0, .price = "P53_150", .isMulti = false},
        {.productId = 3, .productKey = 3, .productValue = "C30000", .status = 0, .price = "P53_30", .isMulti = true},
        {.productId = 4,
         .productKey = 4,
         .productValue = "STAMINA_1",
         .status = 1,
         .price = "P53_60",
         .isMulti = false}};
    ShopUI& ui = ShopUI::Instance();
    ui.SetSancShopList(kSancSample);
    ui.ShowSancShop(&lobby, "RefreshPlayerStatPanel");
  });
  // This route goes through PopupUI and does not open the shop's own frame.
  LobbyRoutes::Register("choice-box", [](engine::GameObject& lobby) {
    PopupUI::Instance().ShowChoiceTessarBoxPopup(&lobby, "RefreshPlayerStatPanel");
  });
}

}  // namespace shop
