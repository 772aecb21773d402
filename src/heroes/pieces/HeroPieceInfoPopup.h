// The hero piece popup (the HERO_PIECE_INFO page of the common popup): the piece's name, icon
// and owned count, and its where-to-get rows, whose buttons navigate through the shared
// source table (greyed and inert when opened from a gacha result). Also opens the event shop.
#pragma once

#include <array>
#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class HeroPieceInfoPopup : public engine::Component, public popupmenu::IHeroPiecePanel {
  ENGINE_COMPONENT(HeroPieceInfoPopup, engine::Component)
 public:
  static constexpr std::size_t kRows = 4;
  static void Bind(engine::ClassBinder<HeroPieceInfoPopup>& b);
  static void Register();
  // Opens the page for a base hero with the card as receiver; dropped while a popup shows.
  static HeroPieceInfoPopup* Open(int baseHeroId, bool fromGacha, engine::GameObject* receiver);

  void ShowInfo(int baseHeroId, bool fromGacha, engine::GameObject* receiver);
  // The common popup's request for the page (the hero card's piece button).
  void Show(engine::GameObject* receiver, int baseHeroId, bool fromGacha) override {
    ShowInfo(baseHeroId, fromGacha, receiver);
  }
  void SetDropInfo();
  void GetInfoButtonActive(bool active);
  void OnClickGetInfo(const std::string& row);
  void GetEventShopList(int eventId);
  void ShowEventShop(const std::string& answer);
  void ErrorEventShop(const std::string& answer);
  void Hide();
  void OnClickClose();
  void OnPressOk();
  void OnPressCancel();

  // Read by tests and screenshots.
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* countLabel() const { return i_labelItemCount; }
  engine::ui::Label* rowLabel(std::size_t i) const { return i_labelGetInfo[i]; }
  bool rowShown(std::size_t i) const { return i_objGetInfo[i]->activeSelf(); }
  engine::ui::Button* rowButton(std::size_t i) const { return i_buttonGetInfo[i]; }
  const std::string& itemId() const { return m_strItemId; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Label* i_labelItemCount = nullptr;
  std::array<engine::GameObject*, kRows> i_objGetInfo{};
  std::array<engine::ui::Label*, kRows> i_labelGetInfo{};
  std::array<engine::ui::Button*, kRows> i_buttonGetInfo{};
  engine::Ref<engine::GameObject> m_objReceiver;
  int m_nBaseHeroId = 0;
  int m_nItemCount = 0;
  bool m_isActive = true;
  std::string m_strItemId;
};

}  // namespace heroes
