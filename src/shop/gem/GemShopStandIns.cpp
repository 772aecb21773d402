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

void GuildVIPInfoPopupDetail::Show(engine::GameObject* objParent, int level, int mileage, int remainSeconds) {
  m_objParent = objParent;
  calls.push_back("Show " + std::to_string(level) + " " + std::to_string(mileage) + " " +
                  std::to_string(remainSeconds));
  engine::log::Info("gem shop", "the guild VIP page is not built yet; its title shows");
}

void GuildVIPInfoPopupDetail::OnClickClose() {
  if (engine::GameObject* owner = m_objParent.Get()) owner->SendMessage("HideVIPInfo", engine::Value(false));
}

}  // namespace shop

namespace tavrik {

int BonusBenefitPopup::state() {
  const auto& state = CoreHooks::Current().benefitBoard.state;
  return state ? state() : 0;
}

}  // namespace tavrik
