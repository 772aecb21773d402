/*
 * Claims the first bonus by one of two ways: an open shop menu takes it as a purchase by key, and
 * otherwise the claim goes straight to the server after a level check. That second way has its own
 * object to receive the answer, which removes itself on success or failure.
 */
#include "shop/menu/FirstBonus.h"

#include <string>

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopMenuCommands.h"
#include "shop/menu/ShopPanel.h"

namespace shop {

namespace {

// Sends the claim and takes its answer away from any screen; gone after the answer.
class FirstBonusClaim : public engine::Component {
  ENGINE_COMPONENT(FirstBonusClaim, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FirstBonusClaim>& b) {
    // The names bound here must match the strings given to Connect below, which name the methods
    // for the answer.
    b.Method("SuccessBuyEventItem", &FirstBonusClaim::SuccessBuyEventItem);
    b.Method("FailedBuyEventItem", &FirstBonusClaim::FailedBuyEventItem);
  }
  void SuccessBuyEventItem(const std::string&) {
    if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
    engine::GameObject::Destroy(&gameObject());
  }
  void FailedBuyEventItem(const std::string&) {
    engine::log::Info("shop menu", "the first bonus was not granted");
    engine::GameObject::Destroy(&gameObject());
  }
};

}  // namespace

void ClaimFirstBonus() {
  if (ShopPanel* menu = ShopPanel::Find()) {
    menu->BuyItem(ShopPanel::kFirstBonusKey);
    return;
  }
  // Level 39 is still refused and 40 is the first to pass; nothing is sent on a refusal.
  if (CUserData::Instance().userInfoData.nLevel <= 39) {
    ToastUI::Instance().Show(engine::ui::Localization::Get("FIRST_BONUS_LIMIT_LEVEL"));
    return;
  }
  engine::GameObject* claim = engine::GameObject::Create("FirstBonusClaim");
  claim->AddComponent<FirstBonusClaim>();
  CWWWConnect::Instance().Connect(net::shopmenu::BonusClaimText("FIRST_BONUS"), claim, "SuccessBuyEventItem",
                                  "FailedBuyEventItem");
}

}  // namespace shop
