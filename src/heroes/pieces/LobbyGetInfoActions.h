// The lobby's side of a where-to-get tap: toasts, closing the card and the popups above the
// lobby, opening lobby panels, the collection card, the VIP page and the event-shop request,
// for the piece popup or for the card.
#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "heroes/pieces/GetInfoNavigator.h"

namespace heroes {

class LobbyGetInfoActions : public GetInfoActions {
 public:
  // self: the popup's or the card's object (receiver of the event shop); receiver: the screen
  // that opened the card; hideSelf closes the popup or the card.
  LobbyGetInfoActions(GetInfoSide side, engine::GameObject* self, engine::GameObject* receiver,
                      std::function<void()> hideSelf);

  void Toast(const std::string& text) override;
  void CloseAll() override;
  void CloseAllButShop() override;
  void Open(LobbyMenu menu, bool go, const std::string& method, const engine::Value& arg) override;
  void ShowCollectionHero(const HeroBaseInfo& row) override;
  void ShowVIPInfo() override;
  LobbyMenu CurrentMenu() const override;
  void SendToPanel(LobbyMenu menu, const std::string& method) override;
  void GetEventShopList(int eventId) override;
  void CloseThree() override;
  void HideSelf() override;
  void ShowMento() override;
  void ShowCardCombine() override;
  void ShowCardUpgrade() override;
  void OpenEventLink(const EventLink& link) override;

 private:
  GetInfoSide side_;
  engine::Ref<engine::GameObject> self_;
  engine::Ref<engine::GameObject> receiver_;
  std::function<void()> hideSelf_;
  void Close(bool withShop, bool withCombine = true);
};

}  // namespace heroes
