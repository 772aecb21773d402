// What the defence-war draw page needs of the defence war: its reward cells and its info
// panel's draw again. Until the defence war brings its own, a plain cell draws the reward's
// thumbnail and marks the bonus, and the retry asks the panel by name.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace gacha {

class AwarGachaResultDetail;

// One reward cell of the page.
class AwarGachaItem : public engine::Component {
  ENGINE_COMPONENT(AwarGachaItem, engine::Component)
 public:
  // Draws the reward code for a draw of the bonus (0 none, 1 great, 2 perfect).
  virtual void SetItemInfo(const std::string& code, int nBonus, AwarGachaResultDetail* page);
  // The bonus multiplies the reward: the cell shows so.
  virtual void ShowBonus();
  // The cell has ended its own show.
  bool IsEnd() const { return m_bEnd; }

 protected:
  bool m_bEnd = false;
};

// Makes the cells under the page's grid; the defence war installs its own maker.
using AwarGachaItemMaker = std::function<AwarGachaItem*(engine::GameObject& parent, int index)>;
AwarGachaItemMaker& AwarGachaItems();
// The plain cell: the reward's thumbnail and a bonus mark.
AwarGachaItem* MakePlainAwarGachaItem(engine::GameObject& parent, int index);

// `AWarInfoPanel.OnClickAwarGacha` of the panel that drew: checks the gem price, confirms and
// sends the next draw, whose answer opens the page again. Unset, "OnClickAwarGacha" is called
// by name on the panel.
using AwarInfoPanelRetry = std::function<void(engine::GameObject* awarInfoPanel)>;
AwarInfoPanelRetry& AwarRetry();

}  // namespace gacha
