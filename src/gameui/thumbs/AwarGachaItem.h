// One reward cell of the defence war's draw page (the result popup's page, gacha): the defence
// war builds the real cell and installs its maker (LobbyHooks' neighbours.awarGachaItems).
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace gameui {

class AwarGachaItem : public engine::Component {
  ENGINE_COMPONENT(AwarGachaItem, engine::Component)
 public:
  // Draws the reward code for a draw of the bonus (0 none, 1 great, 2 perfect).
  virtual void SetItemInfo(const std::string& code, int nBonus);
  // The bonus multiplies the reward: the cell shows so.
  virtual void ShowBonus();
  // The cell has ended its own show.
  bool IsEnd() const { return m_bEnd; }

 protected:
  bool m_bEnd = false;
};

// Makes the page's cells under its grid.
using AwarGachaItemMaker = std::function<AwarGachaItem*(engine::GameObject& parent, int index)>;

}  // namespace gameui
