/*
 * Wires the shop's offer popups into the lobby, which then reaches them through hooks and named
 * routes and not by calling their classes. InstallOffers fills two main-screen openers, the
 * preview interface and three routes, and registers the purchase board's page; nothing opens until
 * one of these is used.
 */
#include "shop/offers/OffersSetup.h"

#include "core/ui/PopupUI.h"
#include "lobby/LobbyHooks.h"
#include "shop/offers/GoblinShopUI.h"
#include "shop/offers/PurchaseRewardPopup.h"
#include "shop/offers/ShopUI2.h"
#include "shop/offers/SuperChoicePopupDetail.h"

using engine::GameObject;

namespace shop {

namespace {
// The super choice shop's hero preview, for the item card and the special challenge.
struct SuperChoicePreview : lobby::ISuperChoiceShop {
  void ShowSuperChoicePreview() override { ShopUI2::Instance().ShowSuperChoicePreviewPopup(); }
};
}  // namespace

void InstallOffers() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.neighbours.mainScreens->Register(lobby::MainScreen::GoblinShop,
                                         [](GameObject*, const std::string&) { GoblinShopUI::Instance().GetInfo(); });
  hooks.neighbours.mainScreens->Register(lobby::MainScreen::SuperChoice,
                                         [](GameObject* receiver, const std::string& method) {
                                           // The receiver and method pass through unchanged: they
                                           // are called by name once a pick has succeeded.
                                           ShopUI2::Instance().ShowSuperChoicePopup(receiver, method);
                                         });
  hooks.neighbours.superChoice = std::make_shared<SuperChoicePreview>();
  PurchaseRewardPopup::Register();
  LobbyRoutes::Register("goblin", [](GameObject&) { GoblinShopUI::Instance().GetInfo(); });
  // The hero choice with the first offered hero's sub-popup open.
  LobbyRoutes::Register("hero-choice", [](GameObject& lobby) {
    ShopUI2& popup = ShopUI2::Instance();
    // Set before the opening, because showing the page asks for the offer and SetInfo opens the
    // first hero when the answer arrives.
    popup.choicePopup->OpenFirstOnInfo();
    popup.ShowSuperChoicePopup(&lobby, "RefreshPlayerStatPanel");
  });
  LobbyRoutes::Register("purchase-reward",
                        [](GameObject& lobby) { PopupUI::Instance().ShowPurchaseRewardPopup(&lobby, ""); });
}

}  // namespace shop
