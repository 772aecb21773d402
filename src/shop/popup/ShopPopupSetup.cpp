#include "shop/popup/ShopPopupSetup.h"

#include <memory>

#include "core/ui/PopupUI.h"
#include "data/game/DataHooks.h"
#include "data/rules/ShopHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "lobby/LobbyHooks.h"
#include "net/commands/LobbyCommands.h"
#include "shop/popup/ChoiceTessarBoxDetail.h"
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
  void ShowStaminaShop(engine::GameObject* receiver, const std::string& callback, int warningType, int need) override {
    ShopUI::Instance().ShowStaminaShop(receiver, callback, warningType, need);
  }
};

// The training room's screens with the booster page of the item shop; the room's other screen
// stays what was installed before.
class TrainingWithShop : public training::ITrainingScreens {
 public:
  explicit TrainingWithShop(std::shared_ptr<training::ITrainingScreens> before) : before_(std::move(before)) {}
  void ShowEvolutionResult(const HeroInfo& hero) override {
    if (before_) before_->ShowEvolutionResult(hero);
    else training::Neighbours().standIn->ShowEvolutionResult(hero);
  }
  void ShowBoosterShop(engine::GameObject* receiver, const std::string& okMethod) override {
    ShopUI::Instance().ShowBoosterShop(receiver, okMethod);
  }

 private:
  std::shared_ptr<training::ITrainingScreens> before_;
};

// The arena page's sample list for the route: seven products of the arena coin.
constexpr const char* kArenaSample = R"([
 {"PRODUCT_ID":1,"PRODUCT_KEY":1,"PRODUCT_VALUE":"P101_50","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P17_30","IS_MULTI":1},
 {"PRODUCT_ID":2,"PRODUCT_KEY":2,"PRODUCT_VALUE":"J101_30","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P17_120","IS_MULTI":0},
 {"PRODUCT_ID":3,"PRODUCT_KEY":3,"PRODUCT_VALUE":"OP_19","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P17_200","IS_MULTI":0},
 {"PRODUCT_ID":4,"PRODUCT_KEY":4,"PRODUCT_VALUE":"C50000","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P17_40","IS_MULTI":1},
 {"PRODUCT_ID":5,"PRODUCT_KEY":5,"PRODUCT_VALUE":"STAMINA_1","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P17_60","IS_MULTI":0},
 {"PRODUCT_ID":6,"PRODUCT_KEY":6,"PRODUCT_VALUE":"JGACHA_10","PRODUCT_STATUS":1,"PRODUCT_PRICE":"P17_300","IS_MULTI":0},
 {"PRODUCT_ID":7,"PRODUCT_KEY":7,"PRODUCT_VALUE":"P103","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P17_25","IS_MULTI":0}])";

}  // namespace

void InstallShopPopup() {
  auto screens = std::make_shared<ShopScreens>();
  LobbyHooks::Current().neighbours.shop = screens;
  DataHooks::Current().staminaShop = screens;
  PriceCheckPopup::Register();
  training::Neighbours().installed = std::make_shared<TrainingWithShop>(training::Neighbours().installed);
  heroes::GetInfoScreens& getInfo = heroes::GetInfoScreens::Current();
  getInfo.hideShop = [] {
    if (ShopUI::HasInstance()) ShopUI::Instance().Hide();
  };
  getInfo.showEventShop = [](const std::string& answer, int eventId, engine::GameObject* receiver) {
    const auto lists = net::lobby::ReadEventShopList(answer);
    if (!lists) {
      engine::log::Warning("item shop", "an event shop answer that cannot be read: " + lists.error());
      return;
    }
    ShopUI& ui = ShopUI::Instance();
    ui.SetEventShopList(lists->limits, lists->goods, eventId);
    ui.ShowEventShop(receiver, "SuccessConfirm");
  };

  LobbyRoutes::Register("shop:arena", [](engine::GameObject& lobby) {
    ShopUI& ui = ShopUI::Instance();
    ui.SetArenaShopList(kArenaSample, 17);
    ui.ShowArenaShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("shop:booster", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowBoosterShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("shop:inventory", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowInventoryShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("shop:stamina",
                        [](engine::GameObject& lobby) { ShopUI::Instance().ShowStaminaShop(&lobby, "SetPlayerStat"); });
  // The random page, the Sanc page with a sample ladder list, the choice box question.
  ChoiceTessarBoxDetail::Register();
  LobbyRoutes::Register("shop:random", [](engine::GameObject& lobby) {
    ShopUI::Instance().ShowRandomShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("shop:sanc", [](engine::GameObject& lobby) {
    static constexpr const char* kSancSample = R"([
 {"PRODUCT_ID":1,"PRODUCT_KEY":1,"PRODUCT_VALUE":"P101_50","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P53_40","IS_MULTI":1},
 {"PRODUCT_ID":2,"PRODUCT_KEY":2,"PRODUCT_VALUE":"J101_20","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P53_150","IS_MULTI":0},
 {"PRODUCT_ID":3,"PRODUCT_KEY":3,"PRODUCT_VALUE":"C30000","PRODUCT_STATUS":0,"PRODUCT_PRICE":"P53_30","IS_MULTI":1},
 {"PRODUCT_ID":4,"PRODUCT_KEY":4,"PRODUCT_VALUE":"STAMINA_1","PRODUCT_STATUS":1,"PRODUCT_PRICE":"P53_60","IS_MULTI":0}])";
    ShopUI& ui = ShopUI::Instance();
    ui.SetSancShopList(kSancSample);
    ui.ShowSancShop(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("choice-box", [](engine::GameObject& lobby) {
    PopupUI::Instance().ShowChoiceTessarBoxPopup(&lobby, "RefreshPlayerStatPanel");
  });
}

}  // namespace shop
