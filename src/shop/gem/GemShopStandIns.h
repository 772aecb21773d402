// The gem shop's page that later work builds: the limited-time package of an event
// (GuerrilaEventPopupDetail). It shows its title and records and logs what the gem shop tells
// it, so the shop's road stays whole.
// tavrik::BonusBenefitPopup reads the benefits board's state through CoreHooks::benefitBoard
// and keeps the flag by which the gem shop's back key leaves the board open once.
#pragma once

#include <string>
#include <vector>

#include "core/ui/BonusBenefitOpenState.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"

namespace shop {

class GuerrilaEventPopupDetail : public engine::Component {
  ENGINE_COMPONENT(GuerrilaEventPopupDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuerrilaEventPopupDetail>&) {}
  void SetInfo(int eventId);
  std::vector<std::string> calls;
  engine::ui::Label* i_labelNote = nullptr;
};

}  // namespace shop

namespace tavrik {

// The open state and willPerformEscaping (set by an overlay that closes on the back key over
// the board: the board's own back-key close skips once and clears it) come from the base.
struct BonusBenefitPopup : BonusBenefitOpenState {
  // 1 while the board shows (CoreHooks::benefitBoard.state; 0 without it).
  static int state();
};

}  // namespace tavrik
