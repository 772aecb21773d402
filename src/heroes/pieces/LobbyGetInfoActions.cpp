/*
 * Carries out the navigator's actions on the real lobby. Targets are looked up at the moment of
 * the call, through GetInfoScreens, the LobbyHooks neighbours or CLobbyUIManager, so an absent
 * lobby or screen function is met by a log line or a skipped call. The side given at construction
 * decides which screens Close shuts, and the three closing actions differ only in the flags they
 * pass to it.
 */
#include "heroes/pieces/LobbyGetInfoActions.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/ToastUI.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"

namespace heroes {
namespace {
constexpr const char* kArea = "getinfo";

// Calling an empty std::function throws, so a screen that is not installed is logged and the
// remaining closing steps still run.
void Call(const std::function<void()>& fn, const char* what) {
  if (fn) fn();
  else engine::log::Info(kArea, std::string(what) + ": no screen installed");
}
}  // namespace

LobbyGetInfoActions::LobbyGetInfoActions(GetInfoSide side, engine::GameObject* self, engine::GameObject* receiver,
                                         std::function<void()> hideSelf)
    : side_(side), self_(self), receiver_(receiver), hideSelf_(std::move(hideSelf)) {}

void LobbyGetInfoActions::Toast(const std::string& text) { ToastUI::Instance().Show(text); }

void LobbyGetInfoActions::CloseAll() { Close(true); }
void LobbyGetInfoActions::CloseAllButShop() { Close(false); }

// Differs from CloseAll only for the item detail, the one side where Close reads withCombine: the
// detail, the shop and the gacha popup go, the combine popup stays.
void LobbyGetInfoActions::CloseThree() { Close(true, false); }

void LobbyGetInfoActions::HideSelf() {
  if (hideSelf_) hideSelf_();
}

// Closes its own window first, then the shop if asked, then what belongs to the side. From the
// card that is the gacha and hunt popups; from the piece popup, the card and the gacha popup.
void LobbyGetInfoActions::Close(bool withShop, bool withCombine) {
  if (hideSelf_) hideSelf_();
  const GetInfoScreens& s = GetInfoScreens::Current();
  if (withShop) Call(s.hideShop, "ShopUI.Hide");
  if (side_ == GetInfoSide::ITEM_DETAIL) {
    // The item detail sits over the shop, the result popup and the combine popup.
    Call(s.hideGachaPopup, "GachaPopupUI.Hide");
    if (withCombine) Call(s.hideCardCombine, "CardCombineUI.Hide");
    return;
  }
  // The piece popup's hideSelf closes just the popup, so the card needs its own call. On the CARD
  // side hideSelf has already dealt with it.
  if (side_ == GetInfoSide::PIECE_POPUP) LobbyHooks::Current().neighbours.HeroCellScreens().HideCard();
  Call(s.hideGachaPopup, "GachaPopupUI.Hide");
  if (side_ == GetInfoSide::CARD) Call(s.hideHuntPopup, "HuntPopupUI.Hide");
}

// The go flag only adds the travel sound; the panel opens the same way without it.
void LobbyGetInfoActions::Open(LobbyMenu menu, bool go, const std::string& method, const engine::Value& arg) {
  if (go) CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ShowPanel(menu, method, arg);
  else engine::log::Warning(kArea, "no lobby to open a panel in");
}

void LobbyGetInfoActions::ShowCollectionHero(const HeroBaseInfo& row) {
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowCollectionHero(&row, receiver_.Get(), -1);
}

void LobbyGetInfoActions::ShowVIPInfo() { LobbyHooks::Current().neighbours.GemShopUI().ShowVIPInfo(nullptr); }

// NONE stands for having no lobby, so callers can compare menus without looking for the manager.
LobbyMenu LobbyGetInfoActions::CurrentMenu() const {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  return m ? m->CurrentManu() : LobbyMenu::NONE;
}

// With no lobby or no such panel the message is dropped without a log line, unlike in Open.
void LobbyGetInfoActions::SendToPanel(LobbyMenu menu, const std::string& method) {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  if (engine::GameObject* p = m ? m->Panel(menu) : nullptr) p->SendMessage(method);
}

// Sent by name because self_ may be the popup's or the card's object. A component on it has to
// bind GetEventShopList, as HeroPieceInfoPopup does.
void LobbyGetInfoActions::GetEventShopList(int eventId) {
  if (engine::GameObject* o = self_.Get()) o->SendMessage("GetEventShopList", engine::Value(eventId));
}

void LobbyGetInfoActions::ShowMento() {
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::Mento, nullptr, "");
}

void LobbyGetInfoActions::ShowCardCombine() {
  LobbyHooks::Current().neighbours.HeroCellScreens().CardCombineShow(nullptr);
}

void LobbyGetInfoActions::ShowCardUpgrade() {
  LobbyHooks::Current().neighbours.HeroCellScreens().CardUpgradeShow(nullptr);
}

// The kind decides how link.target is read: a page for the web view, an article for the community,
// a placement for the offer wall. NOT_READY does not use it.
void LobbyGetInfoActions::OpenEventLink(const EventLink& link) {
  switch (link.kind) {
    case EventLink::Kind::WEB_VIEW: CNativeManager::Instance().ShowWebView(link.target, nullptr, ""); return;
    case EventLink::Kind::COMMUNITY: CSDKManager::Instance().ShowCommunityArticle(link.target); return;
    case EventLink::Kind::OFFER_WALL: CSDKManager::Instance().TJShowPlacement(link.target); return;
    case EventLink::Kind::NOT_READY: Toast(engine::ui::Localization::Get("ERROR_NOT_READY")); return;
  }
}

}  // namespace heroes
