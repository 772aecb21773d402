// The defence war's power-up popup after a tower upgrade: the horizontal popup for attack and
// for HP and defence (the LEVEL_UP sound), the vertical one for the skill and the element powers
// (FUSION_SUCCESS), each titled "AWAR_UPGRADE_COMPLETE_{kind}" with the level before and the new
// level side by side. A tap anywhere closes it.
#pragma once

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}

namespace modes {

class AwarPowerupItem;

class AwarPowerupPopup : public engine::Component {
  ENGINE_COMPONENT(AwarPowerupPopup, engine::Component)
 public:
  static AwarPowerupPopup* Make(engine::GameObject& parent);

  void ShowPowerupResult(int kind, int level);
  void Hide();

  bool horizontalShown() const;
  bool verticalShown() const;
  std::string titleText() const;
  AwarPowerupItem* item(bool vertical, int i) const { return vertical ? i_verticalItems[i] : i_horizontalItems[i]; }

 private:
  engine::GameObject* i_objHorizontal = nullptr;
  engine::GameObject* i_objVertical = nullptr;
  engine::ui::Label* i_labelHorizontalTitle = nullptr;
  engine::ui::Label* i_labelVerticalTitle = nullptr;
  AwarPowerupItem* i_horizontalItems[2] = {nullptr, nullptr};
  AwarPowerupItem* i_verticalItems[2] = {nullptr, nullptr};
  int m_nId = 0;
  int m_nLevel = 0;
};

}  // namespace modes
