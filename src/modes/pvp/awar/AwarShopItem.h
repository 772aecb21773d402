// One upgrade tile of the defence war's tower shop: the kind's name and level, its icon, the
// two cost items with "owned/need" (red when short), the buy button, and the alert mark when
// the next level can be bought now. At the kind's highest level the button is grey and shows
// "AWAR_SHOP_MAX_LEVEL". The buy button asks the panel's UpgradeTower with the tile's
// before-and-after text.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class AWarInfoPanel;

class AwarShopItem : public engine::Component {
  ENGINE_COMPONENT(AwarShopItem, engine::Component)
 public:
  static void Bind(engine::ClassBinder<AwarShopItem>& b);
  static AwarShopItem* Make(engine::GameObject& parent, const char* name, engine::Vec3 pos);

  // Draws the tile for an upgrade kind (2-9) at its level; true when it can be bought now.
  bool SetAwarShopItem(int kind, int level, AWarInfoPanel* panel);
  void OnClickBuyButton();
  // The upgrade's before-and-after text for the tile's level.
  std::string GetUpgradeInfo() const;
  static std::string UpgradeInfo(int kind, int level);

  bool canBuy() const { return m_bCanBuy; }
  bool alertShown() const;
  int kind() const { return m_nAwarShopId; }
  std::string titleText() const;
  std::string buttonText() const;
  std::string countText(int i) const;
  std::string buttonSprite() const;
  bool buttonEnabled() const;

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteItem[2] = {nullptr, nullptr};
  engine::ui::Label* i_labelCount[2] = {nullptr, nullptr};
  engine::ui::Button* i_button = nullptr;
  engine::ui::Sprite* i_spriteButton = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
  engine::GameObject* i_objAlert = nullptr;
  int m_nAwarShopId = 0;
  int m_nLevel = 0;
  bool m_bCanBuy = false;
  engine::Ref<engine::GameObject> m_panel;
};

}  // namespace modes
