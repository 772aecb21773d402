// One reward cell of the defence war's draw page: the reward's icon (coins, gems or an item's
// thumbnail) and its count divided by the draw's multiplier, then, at the bonus step, the
// multiplier and the whole count. The defence war installs it as the page's cell.
#pragma once

#include <string>

#include "gameui/thumbs/AwarGachaItem.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class AwarGachaItem : public gameui::AwarGachaItem {
  ENGINE_COMPONENT(AwarGachaItem, gameui::AwarGachaItem)
 public:
  static AwarGachaItem* Make(engine::GameObject& parent, int index);

  // The code ("C_3000", "G_50", "P101_2") and the draw's bonus (0 none).
  void SetItemInfo(const std::string& code, int nBonus) override;
  void ShowBonus() override;
  void SetEnd() { m_bEnd = true; }
  // The friendship-point look, which no code letter selects.
  void SetFPointTessar(int count);

  std::string countText() const;
  std::string bonusText() const;
  std::string iconName() const;
  bool iconShown() const;
  bool bonusShown() const;

 private:
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::GameObject* i_objBonus = nullptr;
  engine::ui::Label* i_labelBonus = nullptr;
  std::string m_strReward;
  float m_nBonus = 1;
  int m_nOriginCount = 0;
};

}  // namespace modes
