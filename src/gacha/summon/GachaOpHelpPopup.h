// The popup of the option box's help: every card of every group, three a row, opened by the
// summon screen's "ShowGachaOpHelp" with the tile's groups.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "gacha/summon/GachaCardFace.h"

namespace gacha {

// The popup listing every card of the option box, group after group.
class GachaOpHelpPopup : public engine::Component {
  ENGINE_COMPONENT(GachaOpHelpPopup, engine::Component)
 public:
  static constexpr int kCards = 15;

  static void Bind(engine::ClassBinder<GachaOpHelpPopup>& b);
  static GachaOpHelpPopup* Make(engine::GameObject& parent);
  void ShowHelpPopup(const std::vector<std::vector<int>>& groups);
  void OnClickClose();

  std::vector<OptionCardObject> i_objOptionCards;
};

}  // namespace gacha
