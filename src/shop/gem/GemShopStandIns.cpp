#include "shop/gem/GemShopStandIns.h"

#include "core/base/CoreHooks.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/messages/Value.h"

namespace shop {

void GuerrilaEventPopupDetail::SetInfo(int eventId) {
  calls.push_back("SetInfo " + std::to_string(eventId));
  engine::log::Info("gem shop", "the limited-time package page of event " + std::to_string(eventId) +
                                    " is not built yet; its title shows");
}

}  // namespace shop

namespace tavrik {

int BonusBenefitPopup::state() {
  const auto& state = CoreHooks::Current().benefitBoard.state;
  return state ? state() : 0;
}

}  // namespace tavrik
