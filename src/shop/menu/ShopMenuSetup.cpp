#include "shop/menu/ShopMenuSetup.h"

#include <memory>

#include "engine/objects/GameObject.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/OptionCardShop.h"
#include "shop/gem/GemShopHooks.h"
#include "shop/menu/FirstBonus.h"
#include "shop/menu/OptionCardEventInfoPopup.h"
#include "shop/menu/ShopPanel.h"
#include "shop/popup/ShopUI.h"

namespace shop {

namespace {

// The option-card result page's retries go to the shop menu that drew; the coin draws left
// are the option-card event's count. Before any answer has told the count, it limits nothing
// (the server refuses a coin draw past the day's maximum).
class OptionCardShopLink : public lobby::IOptionCardShop {
 public:
  void OnClickOptionCardNormal(engine::GameObject* shopPanel) override {
    if (ShopPanel* p = Of(shopPanel)) p->OnClickOptionCardNormal();
  }
  void OnClickOptionCardPremium(engine::GameObject* shopPanel) override {
    if (ShopPanel* p = Of(shopPanel)) p->OnClickOptionCardPremium();
  }
  void OnClickOptionCardPrism(engine::GameObject* shopPanel) override {
    if (ShopPanel* p = Of(shopPanel)) p->OnClickOptionCardPrism();
  }
  void HandlePurchaceCoinGacha() override {
    if (tavrik::OptionCardEventInfoPopup::RemainKnown()) tavrik::OptionCardEventInfoPopup::HandlePurchaceCoinGacha();
  }
  int RemainCount() const override {
    return tavrik::OptionCardEventInfoPopup::RemainKnown() ? tavrik::OptionCardEventInfoPopup::RemainCount() : 1;
  }

 private:
  static ShopPanel* Of(engine::GameObject* o) { return o ? o->GetComponent<ShopPanel>() : nullptr; }
};

}  // namespace

void InstallShopMenu() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.panels[LobbyMenu::SHOP] = [](engine::GameObject& parent) { return ShopPanel::Make(parent); };
  lobby::SetOptionCardShop(std::make_shared<OptionCardShopLink>());
  // The gem shop's free first bonus ("GEM_999") is the shop menu's claim.
  GemShopHooks::Current().firstBonusClaim = ClaimFirstBonus;
  tavrik::OptionCardEventInfoPopup::ForgetRemainCount();
  // `tessar --open shop:option-event`: the shop menu with its draws' event information open.
  LobbyRoutes::Register("shop:option-event", [](engine::GameObject& ui) {
    CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
    if (!m) return;
    m->ShowPanel(LobbyMenu::SHOP);
    ShopUI::Instance().ShowOptionCardEventInfo();
  });
}

}  // namespace shop
