// The special token box's help popup: the current, next and following line-ups, each a row of
// hero cells (GachaSpTessarBoxHeroScript).
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "gacha/summon/GachaSpTessarBoxHeroScript.h"

namespace tavrik {

// The popup with the three line-ups.
class GachaSpTessarBoxHelpPopup : public engine::Component {
  ENGINE_COMPONENT(GachaSpTessarBoxHelpPopup, engine::Component)
 public:
  static constexpr int kCells = 3;
  static void Bind(engine::ClassBinder<GachaSpTessarBoxHelpPopup>& b);
  static GachaSpTessarBoxHelpPopup* Make(engine::GameObject& parent);
  void ShowHelpPopup();
  void OnClickClose();

  std::vector<GachaSpTessarBoxHeroScript*> curHeroCardUis, nextHeroCardUis, laterHeroCardUis;
};

}  // namespace tavrik
